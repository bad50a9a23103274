// What differs between the two tabbed windows, frmPager5360 (Q6) and frmPagerQ7 (Q7).
#pragma once

#include "tabbedRecord.h"

#include <QString>

struct TabbedFamilyTraits {
    TabbedFamily family;
    const char* formName;          // "frmPager5360" / "frmPagerQ7"
    const char* designCaption;     // never seen: the start-up window sets the caption
    int pagerType;                 // 2 / 5
    int reportHeaderRow;           // language row of the model name in the report header
    bool translatedCaptions;       // Q6 takes its captions from the language table
    bool tabsShownBeforePages;     // Q6 shows SSTab1 before showAllPages, Q7 after
    bool fillKeepsIncrementModes;  // Q6's increment lists show the modes; Q7's select 0
    bool editableIncrementLists;   // Q6's increment lists have an editable text; Q7's do not
    const char* keepSerialName;    // "Q6_SerNumKeep" / "Q7_SerNumKeep"
    const char* textDisplayName;   // the Names tab's text-display box
    double buttonFontPoints;
};

const TabbedFamilyTraits& tabbedFamilyTraits(TabbedFamily family);
