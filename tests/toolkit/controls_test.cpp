// Value rules of the controls: fills never select, sets fire once, impossible values are
// errors that keep the value.
#include "gui_test.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QTest>

#include <stdexcept>

namespace {

// A test window whose handlers log each event as name:value in `clicks`, so a test checks which
// events fired, in what order and with what value.
class ListWindow : public tk::Form {
public:
    ListWindow() : tk::Form(QStringLiteral("ListWindow"))
    {
        // The handler reads listIndex() when it runs, so the log shows the value already set.
        cbBaud.onClick = [this] { clicks << QStringLiteral("cb:%1").arg(cbBaud.listIndex()); };
        lstUSB.onClick = [this] { clicks << QStringLiteral("lst:%1").arg(lstUSB.listIndex()); };
        chkKeep.onClick = [this] { clicks << QStringLiteral("chk:%1").arg(chkKeep.value()); };
        // A text box logs through onChange, not onClick.
        txtSerial.onChange = [this] { clicks << QStringLiteral("txt:") + txtSerial.text(); };
    }
    QStringList clicks;
    tk::ComboBox cbBaud{this, QStringLiteral("cbBaud")};
    tk::ListBox lstUSB{this, QStringLiteral("lstUSB")};
    tk::CheckBox chkKeep{this, QStringLiteral("chkKeep")};
    tk::TextBox txtSerial{this, QStringLiteral("txtSerial")};
    tk::MaskedEdit txtFrequency{this, QStringLiteral("txtFrequency")};
};

// Works for any list control with addItem; ComboBox and ListBox get the same three items.
template <class List>
void fill(List& l)
{
    l.addItem(QStringLiteral("512bps"));
    l.addItem(QStringLiteral("1200bps"));
    l.addItem(QStringLiteral("2400bps"));
}

TEST(ListControls, FillingSelectsNothingAndFiresNothing)
{
    ListWindow w;
    w.show();
    fill(w.cbBaud);
    fill(w.lstUSB);
    // Adding items leaves listIndex at -1 and the combo text empty, and fires no onClick.
    EXPECT_EQ(w.cbBaud.listIndex(), -1);
    EXPECT_EQ(w.lstUSB.listIndex(), -1);
    EXPECT_EQ(w.cbBaud.text(), QString());
    EXPECT_EQ(w.cbBaud.listCount(), 3);
    EXPECT_TRUE(w.clicks.isEmpty());

    w.cbBaud.setListIndex(1);
    w.lstUSB.setListIndex(1);
    // Inserting at 0 shifts the selected 1200bps from index 1 to 2; newIndex() reports where the
    // added item went.
    w.cbBaud.addItem(QStringLiteral("300bps"), 0);  // the selection follows its item
    EXPECT_EQ(w.cbBaud.listIndex(), 2);
    EXPECT_EQ(w.cbBaud.text(), QStringLiteral("1200bps"));
    EXPECT_EQ(w.cbBaud.newIndex(), 0);
    // Removing index 1, the selected row, drops the selection to -1 without an event.
    w.lstUSB.removeItem(1);  // removing the selected entry leaves no selection
    EXPECT_EQ(w.lstUSB.listIndex(), -1);
    w.cbBaud.clear();
    EXPECT_EQ(w.cbBaud.listIndex(), -1);
    // Only the two setListIndex(1) calls fired; insertions, removals and clear() fire nothing.
    EXPECT_EQ(w.clicks, QStringList({"cb:1", "lst:1"}));
}

TEST(ListControls, SetFiresOnceOnlyWhenTheValueChanges)
{
    ListWindow w;
    fill(w.cbBaud);
    // The repeated 2 is silent; -1 is a change and fires.
    w.cbBaud.setListIndex(2);
    w.cbBaud.setListIndex(2);
    w.cbBaud.setListIndex(-1);
    w.chkKeep.setValue(1);
    w.chkKeep.setValue(1);
    w.chkKeep.setValue(0);
    w.txtSerial.setText(QStringLiteral("12"));
    w.txtSerial.setText(QStringLiteral("12"));
    // Each setter fires once per real change: 2, then -1, 1, 0, and the text 12 once.
    EXPECT_EQ(w.clicks, QStringList({"cb:2", "cb:-1", "chk:1", "chk:0", "txt:12"}));
}

TEST(ListControls, UserSelectionFiresLikeCode)
{
    ListWindow w;
    fill(w.cbBaud);
    fill(w.lstUSB);
    // Through the Qt widgets, as a user's choice arrives.
    static_cast<QComboBox*>(w.cbBaud.widget())->setCurrentIndex(0);
    static_cast<QListWidget*>(w.lstUSB.widget())->setCurrentRow(2);
    EXPECT_EQ(w.clicks, QStringList({"cb:0", "lst:2"}));
    EXPECT_EQ(w.lstUSB.listIndex(), 2);
}

TEST(ListControls, ImpossibleValuesAreErrorsThatKeepTheValue)
{
    ListWindow w;
    fill(w.cbBaud);
    w.cbBaud.setListIndex(1);
    w.chkKeep.setValue(1);
    w.clicks.clear();

    // Each case names a statement and the error number it must raise.
    struct Case {
        const char* what;
        std::function<void()> statement;
        int number;
    };
    // Three items allow list indices -1 to 2 and check values 0 to 2, so each set is one step
    // outside its range; itemData and removeItem raise other numbers.
    const Case cases[] = {
        {"list index past the end", [&] { w.cbBaud.setListIndex(3); }, tk::err::invalidPropertyValue},
        {"list index below -1", [&] { w.cbBaud.setListIndex(-2); }, tk::err::invalidPropertyValue},
        {"check value 3", [&] { w.chkKeep.setValue(3); }, tk::err::invalidPropertyValue},
        {"check value -1", [&] { w.chkKeep.setValue(-1); }, tk::err::invalidPropertyValue},
        {"item data of a missing item", [&] { (void)w.cbBaud.itemData(5); }, tk::err::invalidArrayIndex},
        {"remove a missing item", [&] { w.cbBaud.removeItem(3); }, tk::err::invalidCall},
    };
    // A statement that raises nothing is a failure, and one raising the wrong number fails the
    // expectation.
    for (const Case& c : cases) {
        try {
            c.statement();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const tk::Error& e) {
            EXPECT_EQ(e.number(), c.number) << c.what;
        }
    }
    // After every failed set, the earlier values remain and no event fired.
    EXPECT_EQ(w.cbBaud.listIndex(), 1);
    EXPECT_EQ(w.chkKeep.value(), 1);
    EXPECT_TRUE(w.clicks.isEmpty());

    // A record-to-controls procedure skips the failing statement and goes on.
    EXPECT_FALSE(tk::attempt([&] { w.cbBaud.setListIndex(9); }));
    EXPECT_TRUE(tk::attempt([&] { w.chkKeep.setValue(0); }));
    EXPECT_EQ(w.cbBaud.listIndex(), 1);
    EXPECT_EQ(w.chkKeep.value(), 0);
    // A fault of the program is no failing statement: nothing skips it.
    EXPECT_FALSE(tk::attempt([] { throw std::runtime_error("any other error"); }));
    EXPECT_THROW(tk::attempt([] { throw tk::ProgrammingError("no control named cbNone"); }), tk::ProgrammingError);
}

// Check boxes take 0, 1 and 2 (greyed) and give back what they were given until the user
// clicks; a click never greys a box.
TEST(CheckBoxes, ThreeStatesUntilTheUserClicks)
{
    ListWindow w;
    // Shown and active so the clicks below reach the box as mouse events.
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    auto* box = static_cast<QCheckBox*>(w.chkKeep.widget());

    // Value 2 is the greyed state: ticked() counts it as ticked, and the Qt box shows
    // PartiallyChecked.
    w.chkKeep.setValue(2);
    EXPECT_EQ(w.chkKeep.value(), 2);
    EXPECT_TRUE(w.chkKeep.ticked());
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    w.chkKeep.setValue(2);
    // The repeated 2 fires nothing, so only one event is logged.
    EXPECT_EQ(w.clicks, QStringList({"chk:2"}));

    struct Click {
        std::function<void()> before;
        int value;  // after the user's click
    };
    // From greyed a click ticks (1), from ticked it clears (0), and from clear it ticks (1).
    const Click clicks[] = {
        {[&] { w.chkKeep.setValue(2); }, 1},
        {[&] { w.chkKeep.setValue(1); }, 0},
        {[&] { w.chkKeep.setValue(0); }, 1},
    };
    for (const Click& c : clicks) {
        c.before();
        tk::testing::clickOn(w.chkKeep);
        EXPECT_EQ(w.chkKeep.value(), c.value);
        EXPECT_EQ(box->checkState(), c.value == 1 ? Qt::Checked : Qt::Unchecked);
    }
    // Never greyed by a click: two more clicks go back and forth.
    tk::testing::clickOn(w.chkKeep);
    tk::testing::clickOn(w.chkKeep);
    // From 1, two clicks go to 0 and back to 1, so no click reached the greyed state.
    EXPECT_EQ(w.chkKeep.value(), 1);
}

TEST(CheckBoxes, AlignedRightTheCaptionStandsLeftAndTheBoxRight)
{
    ListWindow w;
    w.chkKeep.setCaption(QStringLiteral("4"));
    w.chkKeep.setBounds(0, 0, 930, 315);
    w.chkKeep.setAlignment(tk::Alignment::Right);
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    QWidget* box = w.chkKeep.widget();

    // As drawn: ink at both ends, the caption's at the left and the box's at the right.
    const QImage picture = box->grab().toImage();
    // The ground is sampled in the middle of the top row, where neither caption nor box draws.
    const QRgb ground = picture.pixel(picture.width() / 2, 1);
    // True when any pixel in the columns from to to, both included, differs from the ground.
    const auto inkInColumns = [&](int from, int to) {
        for (int x = from; x <= to; ++x)
            for (int y = 0; y < picture.height(); ++y)
                if (picture.pixel(x, y) != ground)
                    return true;
        return false;
    };
    const int width = picture.width();
    // Columns 0 to 8 must hold the caption and the last three the box's edge, with the middle
    // third empty.
    EXPECT_TRUE(inkInColumns(0, 8)) << "no caption at the left";
    EXPECT_TRUE(inkInColumns(width - 3, width - 1)) << "no box at the right";
    EXPECT_FALSE(inkInColumns(width / 3, 2 * width / 3)) << "something between caption and box";

    // The caption and the box answer clicks alike.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, box->height() / 2));
    EXPECT_EQ(w.chkKeep.value(), 1);
    // A click 3 px from the left lands on the caption and ticks the box (0 to 1); one 7 px from
    // the right lands on the box and clears it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(width - 7, box->height() / 2));
    EXPECT_EQ(w.chkKeep.value(), 0);

    // Left again: the box comes first.
    w.chkKeep.setAlignment(tk::Alignment::Left);
    const QImage left = box->grab().toImage();
    bool inkAtTheRight = false;
    // With left alignment the last three columns, compared with the same ground sample, hold no
    // ink.
    for (int x = width - 3; x < width; ++x)
        for (int y = 0; y < left.height(); ++y)
            inkAtTheRight = inkAtTheRight || left.pixel(x, y) != left.pixel(width / 2, 1);
    EXPECT_FALSE(inkAtTheRight);
}

TEST(ListControls, ItemDataAndTexts)
{
    ListWindow w;
    w.lstUSB.addItem(QStringLiteral("<Configure Offline>"));
    // newIndex() is the index of the item just added, so each item gets its data right after
    // addItem.
    w.lstUSB.setItemData(w.lstUSB.newIndex(), -1);
    w.lstUSB.addItem(QStringLiteral("5360 Programmer"));
    w.lstUSB.setItemData(w.lstUSB.newIndex(), 2);
    // setList replaces the text of item 1 and keeps its data 2.
    w.lstUSB.setList(1, QStringLiteral("Dravimo Programmer"));
    EXPECT_EQ(w.lstUSB.itemData(0), -1);
    EXPECT_EQ(w.lstUSB.itemData(1), 2);
    EXPECT_EQ(w.lstUSB.list(1), QStringLiteral("Dravimo Programmer"));
    // list() of a missing index gives an empty string, where itemData raises an error.
    EXPECT_EQ(w.lstUSB.list(7), QString());
    w.lstUSB.removeItem(0);
    // The data moves with its item when an earlier item is removed.
    EXPECT_EQ(w.lstUSB.itemData(0), 2);
}

TEST(TextBoxes, CodeTextIsCutAtNulAndNotLimitedByMaxLength)
{
    ListWindow w;
    // The limit of 7 holds for typing only; code sets all 10 characters and fires once.
    w.txtSerial.setMaxLength(7);
    w.txtSerial.setText(QStringLiteral("1234567890"));
    EXPECT_EQ(w.txtSerial.text(), QStringLiteral("1234567890"));
    // The 5-character string holds a NUL at index 2; the text keeps only what stands before it.
    w.txtSerial.setText(QString::fromLatin1("AB\0CD", 5));
    EXPECT_EQ(w.txtSerial.text(), QStringLiteral("AB"));
    EXPECT_EQ(w.clicks, QStringList({"txt:1234567890", "txt:AB"}));
}

TEST(TextBoxes, MaskedEditShowsPromptCharacters)
{
    ListWindow w;
    // An empty masked edit shows its mask, each digit place filled with the prompt character.
    EXPECT_EQ(w.txtFrequency.text(), QStringLiteral("___.____"));
    EXPECT_EQ(w.txtFrequency.promptChar(), QLatin1Char('_'));
    w.txtFrequency.setText(QStringLiteral("12_.____"));
    EXPECT_EQ(w.txtFrequency.text(), QStringLiteral("12_.____"));
    w.txtFrequency.setText(QStringLiteral("135.0125"));
    EXPECT_EQ(w.txtFrequency.text(), QStringLiteral("135.0125"));
    // A letter in a digit place, or a comma for the literal dot, raises tk::Error, and the text
    // stays 135.0125.
    EXPECT_THROW(w.txtFrequency.setText(QStringLiteral("13a.0125")), tk::Error);
    EXPECT_THROW(w.txtFrequency.setText(QStringLiteral("135,0125")), tk::Error);
    EXPECT_EQ(w.txtFrequency.text(), QStringLiteral("135.0125"));
}

TEST(TabsAndStatus, PropertiesByIndex)
{
    ListWindow w;
    // A control with 13 tabs, indices 0 to 12.
    tk::TabControl tabs(&w, QStringLiteral("SSTab1"), 13, 7);
    tk::StatusBar bar(&w, QStringLiteral("StatusBar1"));
    // A control made on a tab page still belongs to the window: find() locates it by name from the
    // form.
    tk::CheckBox onTab(tabs.page(3), QStringLiteral("chkOnTab"));
    EXPECT_EQ(tabs.tabs(), 13);
    tabs.setTabVisible(10, false);
    tabs.setTabsPerRow(6);
    tabs.setTab(0);
    EXPECT_FALSE(tabs.tabVisible(10));
    EXPECT_TRUE(tabs.tabVisible(9));
    EXPECT_EQ(tabs.tabsPerRow(), 6);
    tabs.setTab(3);
    EXPECT_EQ(tabs.tab(), 3);
    EXPECT_TRUE(tabs.page(3)->isVisibleTo(tabs.widget()));
    tabs.setTabVisible(3, false);  // hiding the selected tab selects the next one shown
    EXPECT_EQ(tabs.tab(), 4);
    EXPECT_FALSE(tabs.page(3)->isVisibleTo(tabs.widget()));
    tabs.setTabVisible(3, true);
    // 13 is one past the last tab.
    EXPECT_THROW(tabs.setTab(13), tk::Error);
    EXPECT_EQ(tk::find<tk::CheckBox>(&w, QStringLiteral("chkOnTab")), &onTab);

    bar.setPanelText(1, QStringLiteral("USB programmer disconnected"));
    bar.setPanelText(3, QString());
    // Setting panel 3 is accepted and panelCount() is 3, so 4 is past the end.
    EXPECT_EQ(bar.panelCount(), 3);
    EXPECT_EQ(bar.panelText(1), QStringLiteral("USB programmer disconnected"));
    EXPECT_THROW(bar.setPanelText(4, QStringLiteral("x")), tk::Error);
}

TEST(ControlArrays, ElementsAreNamedByIndex)
{
    ListWindow w;
    // Eight elements, found by name as txtCapcode(i).
    tk::ControlArray<tk::TextBox> txtCapcode(&w, QStringLiteral("txtCapcode"), 8);
    QStringList changed;
    txtCapcode.forEach([&](tk::TextBox& t, int i) {
        // Each handler captures its own index by value, so the log shows which element changed.
        t.onChange = [&changed, i] { changed << QString::number(i); };
    });
    txtCapcode[3].setText(QStringLiteral("1234"));
    EXPECT_EQ(txtCapcode.count(), 8);
    EXPECT_EQ(txtCapcode[3].index(), 3);
    EXPECT_EQ(tk::find<tk::TextBox>(&w, QStringLiteral("txtCapcode(3)")), &txtCapcode[3]);
    // Only element 3 changed, so only 3 is logged.
    EXPECT_EQ(changed, QStringList({"3"}));
}

}  // namespace

// Controls made while their window is on screen, as the pages of a tabbed window are when the
// user switches to its full view: each shows whole, and a box takes the focus.
TEST(Controls, MadeOnAWindowOnScreenTheyShowWholeAndTakeTheFocus)
{
    // The window is shown and active before any control exists, so each control is made onto a
    // visible parent.
    tk::Form w(QStringLiteral("Shown"));
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    tk::Frame frame(&w, QStringLiteral("Frame1"));
    tk::TextBox txtName(frame, QStringLiteral("txtName"));
    tk::MaskedEdit txtFrequency(frame, QStringLiteral("txtFrequency"));
    tk::ComboBox cbBaud(frame, QStringLiteral("cbBaud"));
    tk::CheckBox chkKeep(frame, QStringLiteral("chkKeep"));
    tk::Control* const made[] = {&frame, &txtName, &txtFrequency, &cbBaud, &chkKeep};
    for (tk::Control* c : made) {
        SCOPED_TRACE(c->name().toStdString());
        EXPECT_TRUE(c->widget()->isVisible());
        // A control that forwards focus to an inner widget must have that inner widget visible
        // too.
        if (QWidget* inner = c->widget()->focusProxy()) {
            EXPECT_TRUE(inner->isVisible());
        }
    }
    // The masked edit is used through TextBox, the type the static_cast requires it to derive
    // from.
    for (tk::TextBox* box : {&txtName, static_cast<tk::TextBox*>(&txtFrequency)}) {
        box->setFocus();
        EXPECT_TRUE(box->hasFocus()) << box->name().toStdString();
    }
}
