#pragma once

#include "PagerDataFile.h"

#include <functional>
#include <span>
#include <vector>

#include <QString>

class simpleCapcodeControl;

namespace tk {
class Control;
class MaskedEdit;
class TextBox;
}

// One check of a window's validation before Write and Save: a box, or a record
// value that the view keeps without showing it (no control).
struct ViewCheck {
    tk::Control* control;
    std::function<void(bool& cancel)> validate;
};

// Runs the checks, the focused box's first (as leaving it would), and stops at
// the first that cancels, bringing its box's tab forward and putting the focus
// into it (a check without a box leaves the focus). True when all passed.
bool runViewChecks(std::vector<ViewCheck> checks, const tk::Control* focused);

// The checks of a simple view, which shows the capcode control and keeps the rest of the record
// unshown, each as its full view checks it: the capcode box of every enabled row of the control
// goes through `checkCapcodeBox`; the record's frequency (as the full view stores it,
// frequencyBoxValue) goes through `checkWindowFrequency`, and its password through
// checkPassword while the record asks for it. Only the capcode boxes take the focus.
std::vector<ViewCheck> simpleViewChecks(pagerfile::Family family, std::span<const std::byte> record,
                                        simpleCapcodeControl& control,
                                        const std::function<void(tk::TextBox& box, bool& cancel)>& checkCapcodeBox,
                                        const std::function<void(const QString& frequency, bool& cancel)>& checkWindowFrequency);

// The frequency a frequency box gives, which the windows check and store: its text with
// the unfilled places of its mask read as zeros.
QString frequencyBoxValue(const tk::MaskedEdit& box);

// What a frequency box ("###.####", prompt pagerfile::frequencyPrompt) shows for a record's
// frequency: the text when each digit place holds a digit, a blank or the prompt and the
// fourth place the "." (a text cut short leaves the places after it unfilled), else an empty
// box, which the frequency check refuses; so a box never keeps another record's frequency.
QString frequencyBoxText(std::span<const char> frequency);
// The frequency a box showing the record's frequency gives: frequencyBoxText with the
// unfilled places read as zeros. The simple views, which keep the record's frequency, check
// this. Unlike pagerfile::storedFrequency, a text the box cannot show gives "000.0000".
QString frequencyBoxValue(std::span<const char> frequency);

// The frequency check of the windows: unless the frequency has a band, lies on the
// synthesizer grid and `windowAccepts` it, shows "Frequency is Invalid, please try
// again" and cancels.
void checkFrequency(const QString& frequency, bool& cancel, bool windowAccepts = true);

// The password check of the windows: a password that the pager would not give back as it
// stands (pagerfile::keptPassword: fewer than four characters, a blank, anything but
// hexadecimal digits for Q2/Q3) shows "Password MUST be 4 digits" and cancels.
void checkPassword(pagerfile::Family family, const QString& password, bool& cancel);
// The same for the text of a password box, enabled or not: a record keeps the password of a
// disabled box, and the pager gets it.
void checkPassword(pagerfile::Family family, const tk::TextBox& box, bool& cancel);
