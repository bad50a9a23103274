// Capcode auto-increment shared by the editor windows: the increment modes of
// the capcode rows, the pending flag, the increment lists and the range
// message. The windows apply the modes to their own capcode boxes.
#pragma once

#include "CapcodeRange.h"
#include "toolkit.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// Mode of capcode row i of the open editor window: 0 none, 1 +8, 2 -8,
// 3 +1, 4 -1 (the position in the increment list). One array for the whole
// run: a window opened later finds the modes the previous one left.
extern std::array<int16_t, 7> capcodeIncrementModes;

// -1 right before a window's change handling runs to apply the modes once;
// the handling clears it while it applies them, so it never stays set
// between two events.
extern int16_t incrementPending;

// The step of a mode: +8, -8, +1, -1, or 0 for none and any other value.
int capcodeIncrementStep(int16_t mode);

// The increment lists: items "0", "+8", "-8", "+1", "-1" and their tool tip.
const QStringList& capcodeIncrementItems();
QString capcodeIncrementToolTip();
// Adds the five items to what the list holds.
void fillIncrementList(tk::ListControl& list);
// A choice in row `row`'s list: a position 0..4 becomes the row's mode; no
// selection changes nothing.
void incrementListClick(const tk::ListControl& list, int row);

// Each family's ending of the range message.
enum class CapcodeRangeWording {
    keepingOldValue,  // Q6 and Q7 General pages
    oldValueRetained, // Q4 window
    checkValue,       // Q2/Q3 and Q3R windows
};
// "Capcode " + (row + 1) + the ending, e.g. "Capcode 1 is out of range, Old value retained".
QString capcodeRangeMessageText(int row, CapcodeRangeWording wording);
// The message in a box with an OK button and no title of its own.
void showCapcodeRangeMessage(int row, CapcodeRangeWording wording);
