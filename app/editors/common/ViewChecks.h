#pragma once

#include <functional>
#include <vector>

namespace tk {
class Control;
}

// One box check of a window's validation before Write and Save.
struct ViewCheck {
    tk::Control* control;
    std::function<void(bool& cancel)> validate;
};

// Runs the checks, the focused box's first (as leaving it would), and stops at
// the first that cancels, putting the focus into its box. True when all passed.
bool runViewChecks(std::vector<ViewCheck> checks, const tk::Control* focused);
