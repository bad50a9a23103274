/*
 * Holds the fixed traits of the Q6 and Q7 tabbed windows and returns the one that belongs to a
 * family.
 */
#include "tabbedFamily.h"

namespace {

const TabbedFamilyTraits q6Traits{
    TabbedFamily::Q6, "frmPager5360", "Q6+ Pager Programmer", 2, 10, true, true, true, true,
    "Q6_SerNumKeep", "chkNamesEnableTextDisplay", 9.75};

const TabbedFamilyTraits q7Traits{
    TabbedFamily::Q7, "frmPagerQ7", "Q7+ Pager Programmer", 5, 11, false, false, false, false,
    "Q7_SerNumKeep", "chkEnableTextDisplay", 12.0};

}  // namespace

const TabbedFamilyTraits& tabbedFamilyTraits(TabbedFamily family)
{
    // Any family other than Q6 gets the Q7 traits.
    return family == TabbedFamily::Q6 ? q6Traits : q7Traits;
}
