/*
 * Holds the capcode increment modes and pending flag that the editor windows share, turns a mode
 * into its signed step, and supplies the increment lists' items, their tool tip and the
 * out-of-range message. A list click stores the list's selected position directly as the row's
 * mode. The order of items in capcodeIncrementItems must therefore match the cases in
 * capcodeIncrementStep.
 */
#include "CapcodeIncrement.h"

std::array<int16_t, 7> capcodeIncrementModes{};
int16_t incrementPending = 0;

int capcodeIncrementStep(int16_t mode)
{
    switch (mode) {
    case 1: return 8;
    case 2: return -8;
    case 3: return 1;
    case 4: return -1;
    default: return 0;
    }
}

const QStringList& capcodeIncrementItems()
{
    static const QStringList items{"0", "+8", "-8", "+1", "-1"};
    return items;
}

QString capcodeIncrementToolTip()
{
    return QStringLiteral("The selected increment will apply after a successful 'Write' cycle or when the "
                          "'Manually Increment' button is pressed.");
}

void fillIncrementList(tk::ListControl& list)
{
    for (const QString& item : capcodeIncrementItems())
        list.addItem(item);
}

void incrementListClick(const tk::ListControl& list, int row)
{
    const int p = list.listIndex();
    // Selecting position 2 in row 0 stores mode 2, which capcodeIncrementStep turns into -8. A
    // position above 4 or a row outside 0..6 leaves the modes as they were.
    if (p < 0 || p > 4 || row < 0 || row >= static_cast<int>(capcodeIncrementModes.size()))
        return;
    capcodeIncrementModes[static_cast<std::size_t>(row)] = static_cast<int16_t>(p);
}

QString capcodeRangeMessageText(int row, CapcodeRangeWording wording)
{
    const char* ending = "";
    switch (wording) {
    case CapcodeRangeWording::keepingOldValue: ending = " is out of range, Keeping old value"; break;
    case CapcodeRangeWording::oldValueRetained: ending = " is out of range, Old value retained"; break;
    case CapcodeRangeWording::checkValue: ending = " is out of range, Check value"; break;
    }
    return QStringLiteral("Capcode ") + QString::number(row + 1) + QLatin1String(ending);
}

void showCapcodeRangeMessage(int row, CapcodeRangeWording wording)
{
    tk::msgBox(capcodeRangeMessageText(row, wording));
}
