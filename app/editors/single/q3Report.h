// The printed report of a Q3 record: every setting for the Q2/Q3 window, the
// settings of its reduced view for the Q3R window.
#pragma once

#include "toolkit.h"

#include <kestrix/records.h>

#include <QString>

enum class Q3Variant { Q3, Q3R };

// The header line and the value lines; the caller shows the printer dialog
// and ends the document. A failing line is skipped.
void printQ3Report(tk::Printer& printer, const kestrix::Q3Record& record, Q3Variant variant);
