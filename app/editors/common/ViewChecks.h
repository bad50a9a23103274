#pragma once

#include <functional>
#include <vector>

#include <QString>

class simpleCapcodeControl;

namespace tk {
class Control;
class MaskedEdit;
class TextBox;
}

// One box check of a window's validation before Write and Save.
struct ViewCheck {
    tk::Control* control;
    std::function<void(bool& cancel)> validate;
};

// Runs the checks, the focused box's first (as leaving it would), and stops at
// the first that cancels, bringing its box's tab forward and putting the focus
// into it. True when all passed.
bool runViewChecks(std::vector<ViewCheck> checks, const tk::Control* focused);

// The simple view's capcode checks: the capcode box of every enabled row of the capcode
// control goes through `checkCapcodeBox`, the check the window's full view gives an enabled
// capcode, so that a loaded capcode is refused there as it is in the full view.
std::vector<ViewCheck> capcodeControlChecks(simpleCapcodeControl& control,
                                            const std::function<void(tk::TextBox& box, bool& cancel)>& checkCapcodeBox);

// A frequency box's text with the unfilled places of its mask read as zeros.
QString frequencyWithZeros(const tk::MaskedEdit& box);

// The frequency check of the windows: unless the frequency has a band, lies on the
// synthesizer grid and `windowAccepts` it, shows "Frequency is Invalid, please try
// again" and cancels.
void checkFrequency(const QString& frequency, bool& cancel, bool windowAccepts = true);

// The password check of the windows: while the box is enabled, a password of fewer than
// four digits (fewer than four characters, or a blank among them, which the pager would
// hold as 0) shows "Password MUST be 4 digits" and cancels.
void checkPassword(const tk::TextBox& box, bool& cancel);
