#include "ViewChecks.h"

#include "toolkit.h"

#include <algorithm>

bool runViewChecks(std::vector<ViewCheck> checks, const tk::Control* focused)
{
    auto first = std::find_if(checks.begin(), checks.end(),
                              [focused](const ViewCheck& check) { return check.control == focused; });
    if (first != checks.end())
        std::iter_swap(checks.begin(), first);
    for (const ViewCheck& check : checks) {
        bool cancel = false;
        check.validate(cancel);
        if (cancel) {
            check.control->setFocus();
            return false;
        }
    }
    return true;
}
