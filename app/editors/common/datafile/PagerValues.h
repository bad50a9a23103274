// A data file may hold any byte where the pager keeps only a few bits. A loaded
// record is brought to what a pager can hold before anything shows it, so that
// its boxes and lists, its report, a saved file and the pager all agree.
#pragma once

#include "PagerDataFile.h"

#include <cstddef>
#include <span>

namespace pagerfile {

// Every field that the pager image keeps in fewer bits than its byte gets the value the
// pager can hold: a one-bit field (a flag, a capcode's disabled or alert-reset flag, a
// two-item list) that is not 0 becomes 1; a Q6/Q7 capcode's enable and private bytes count
// only 1 as on and become 0 otherwise; a wider field keeps its low bits as the encoder writes
// them. Capcodes, texts, frequency, band, password and synthesizer words stay as they are.
// `record` has the family's record length.
void keepPagerValues(Family family, std::span<std::byte> record);

} // namespace pagerfile
