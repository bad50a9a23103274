// The shared capcode increment helpers every editor window uses.
#include "CapcodeIncrement.h"
#include "gui_test.h"

#include <gtest/gtest.h>

#include <QWidget>

// The row is zero-based in the call and one-based in the text, and the wording value picks the
// ending; showCapcodeRangeMessage shows the same text in one Ok-only box.
TEST(CapcodeIncrement, RangeMessagesNameTheRowFromOne)
{
    EXPECT_EQ(capcodeRangeMessageText(0, CapcodeRangeWording::keepingOldValue).toStdString(),
              "Capcode 1 is out of range, Keeping old value");
    EXPECT_EQ(capcodeRangeMessageText(3, CapcodeRangeWording::oldValueRetained).toStdString(),
              "Capcode 4 is out of range, Old value retained");
    EXPECT_EQ(capcodeRangeMessageText(1, CapcodeRangeWording::checkValue).toStdString(),
              "Capcode 2 is out of range, Check value");

    tk::testing::MessageBoxes boxes;
    showCapcodeRangeMessage(5, CapcodeRangeWording::keepingOldValue);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.shown()[0].prompt.toStdString(), "Capcode 6 is out of range, Keeping old value");
    EXPECT_EQ(boxes.shown()[0].buttons, tk::MsgButtons::Ok);
}

TEST(CapcodeIncrement, StepsAndRange)
{
    // Modes 1 to 4 step by +8, -8, +1 and -1, while modes 0, 5, 6 and -1 step by nothing.
    const int steps[] = {0, 8, -8, 1, -1, 0, 0};
    for (int16_t mode = 0; mode < 7; ++mode)
        EXPECT_EQ(capcodeIncrementStep(mode), steps[mode]) << mode;
    EXPECT_EQ(capcodeIncrementStep(-1), 0);
    // Capcodes from 8 to 2097151 are in range, both ends included.
    EXPECT_FALSE(isCapcodeInRange(7));
    EXPECT_TRUE(isCapcodeInRange(8));
    EXPECT_TRUE(isCapcodeInRange(2097151));
    EXPECT_FALSE(isCapcodeInRange(2097152));
}

TEST(CapcodeIncrement, ListChoiceSetsTheRowsMode)
{
    QWidget parent;
    tk::ComboBox list(&parent, QStringLiteral("ccinc"), 2);
    fillIncrementList(list);
    ASSERT_EQ(list.listCount(), 5);
    EXPECT_EQ(list.list(1).toStdString(), "+8");
    EXPECT_EQ(list.list(4).toStdString(), "-1");

    capcodeIncrementModes.fill(0);
    capcodeIncrementModes[2] = 3;
    // With no selection the row's mode stays as it was; selecting entry 4 then stores 4, the list
    // index itself.
    incrementListClick(list, 2); // no selection: nothing changes
    EXPECT_EQ(capcodeIncrementModes[2], 3);
    list.setListIndex(4);
    incrementListClick(list, 2);
    EXPECT_EQ(capcodeIncrementModes[2], 4);
    // The call for row 7 only has to return, and the shared modes are cleared afterwards so that
    // later tests start from zero.
    incrementListClick(list, 7); // no such row
    capcodeIncrementModes.fill(0);
}
