// Every shared helper of the application shell in one include.
#pragma once

#include "CapcodeRange.h"
#include "Dllinclude.h"
#include "FrequencyBands.h"
#include "KeyFilters.h"
#include "Language.h"
#include "NumberText.h"
#include "RecordLengths.h"
#include "ReportTexts.h"
#include "SynthesizerGrid.h"
#include "TextBytes.h"
#include "VersionInfo.h"
