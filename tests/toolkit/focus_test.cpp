// Key filters and validation: what reaches a filtered box, and a validate that keeps the
// focus and stops buttons.
#include "gui_test.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTest>

namespace {

// A form whose capcode box lets only digits, 8 (backspace) and 22 through its key filter, holds at
// most 7 characters and fails validation outside 8 to 2097151. The lists and counters record what
// each handler saw, for the tests to compare.
class CapcodeWindow : public tk::Form {
public:
    CapcodeWindow() : tk::Form(QStringLiteral("frmCapcode"))
    {
        setClientSize(6000, 3000);
        txtCapcode.setBounds(120, 120, 1500, 315);
        txtOther.setBounds(120, 600, 1500, 315);
        chkKeep.setBounds(120, 1100, 1500, 315);
        btnWrite.setBounds(120, 1600, 1500, 400);
        txtCapcode.setMaxLength(7);
        // Every key is recorded before it is filtered, so the tests can tell the keys the filter
        // saw from the text that reached the box. Setting k to 0 swallows the key.
        txtCapcode.onKeyPress = [this](int& k) {
            keys << k;
            if (!(k == 8 || k == 22 || (k >= '0' && k <= '9')))
                k = 0;
        };
        // Empty text passes. "5" gives v = 5 < 8 and "3000000" gives v > 2097151, so both show the
        // box and cancel. "16" and "1234" pass silently.
        txtCapcode.onValidate = [this](bool& cancel) {
            ++validations;
            const int v = txtCapcode.text().toInt();
            if (!txtCapcode.text().isEmpty() && (v < 8 || v > 2097151)) {
                tk::msgBox(QStringLiteral("CapCode value MUST lie within the range 8 through 2097151"));
                cancel = true;
            }
        };
        // These two record focus moves, so a test can prove that a cancelled validation fired
        // neither.
        txtCapcode.onLostFocus = [this] { events << QStringLiteral("lost capcode"); };
        txtOther.onGotFocus = [this] { events << QStringLiteral("got other"); };
        btnWrite.onClick = [this] { ++writes; };
    }
    QList<int> keys;
    QStringList events;
    int validations = 0;
    int writes = 0;
    tk::TextBox txtCapcode{this, QStringLiteral("txtCapcode")};
    tk::TextBox txtOther{this, QStringLiteral("txtOther")};
    tk::CheckBox chkKeep{this, QStringLiteral("chkKeep")};
    tk::Button btnWrite{this, QStringLiteral("btnWrite")};
};

// The keys and input events go to the box's focus proxy, which this cast takes to be its
// QLineEdit.
QLineEdit* lineEdit(tk::TextBox& t)
{
    return static_cast<QLineEdit*>(t.widget()->focusProxy());
}

// Traced: "1a2-3" gives the filter five keys; 'a' and '-' become 0, leaving "123".
TEST(KeyFilter, SwallowsKeysAndFiltersPastedAndComposedText)
{
    CapcodeWindow w;
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    w.txtCapcode.setFocus();
    tk::testing::typeInto(w.txtCapcode, QStringLiteral("1a2-3"));
    EXPECT_EQ(w.txtCapcode.text(), QStringLiteral("123"));
    EXPECT_EQ(w.keys, QList<int>({'1', 'a', '2', '-', '3'}));

    w.keys.clear();
    QWidget* edit = lineEdit(w.txtCapcode);
    for (Qt::Key k : {Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(edit, k);
    EXPECT_TRUE(w.keys.isEmpty()) << "navigation keys are not key presses";
    // Backspace is key 8, which the filter lets through, so "123" loses its last digit.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(w.keys, QList<int>({8}));
    EXPECT_EQ(w.txtCapcode.text(), QStringLiteral("12"));

    // Paste: Ctrl+V is a command, not a key press; every pasted character passes the filter.
    w.keys.clear();
    // The filter drops 'x' and '\n' from the pasted "4x5\n6", so "456" is appended to "12".
    QGuiApplication::clipboard()->setText(QStringLiteral("4x5\n6"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.keys, QList<int>({'4', 'x', '5', '\n', '6'}));
    EXPECT_EQ(w.txtCapcode.text(), QStringLiteral("12456"));
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);  // no key press, still filtered
    // The same paste again adds "456" to the 5 characters already there, but only 2 fit under 7:
    // "12456" + "45".
    EXPECT_EQ(w.txtCapcode.text(), QStringLiteral("1245645"));  // cut at MaxLength 7

    // Input-method commits are filtered too.
    w.txtCapcode.setText(QString());
    // 'y' is dropped from the commit "9y8", so only "98" reaches the box.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("9y8"));
    QApplication::sendEvent(edit, &commit);
    EXPECT_EQ(w.txtCapcode.text(), QStringLiteral("98"));

    // The filter never sees the paste key itself (Ctrl+V as the character 22, which it could
    // swallow): the paste's characters alone pass it.
    w.txtCapcode.onKeyPress = [](int& k) {
        if (k == 22 || k == 'x')
            k = 0;
    };
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.txtCapcode.text(), QStringLiteral("98456"));
    EXPECT_FALSE(edit->acceptDrops());
}

// The filter may replace the key instead of swallowing it: 'a'..'z' minus 32 gives the capital
// letter. Only the first three fit under MaxLength 3.
TEST(KeyFilter, MaxLengthLimitsTypingAndAFilterCanReplaceTheKey)
{
    CapcodeWindow w;
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    w.txtOther.setMaxLength(3);
    w.txtOther.onKeyPress = [](int& k) {
        if (k >= 'a' && k <= 'z')
            k -= 32;
    };
    w.txtOther.setFocus();
    tk::testing::typeInto(w.txtOther, QStringLiteral("abcdef"));
    EXPECT_EQ(w.txtOther.text(), QStringLiteral("ABC"));
}

// Home puts the caret at the mask's start. 'x' is swallowed, so "1x2" fills the first two places.
// Every typed key, the swallowed 'x' and the '.' included, reaches the filter: 3 + 6 = 9.
TEST(KeyFilter, MaskedEditTakesDigitsIntoTheMask)
{
    CapcodeWindow w;
    tk::MaskedEdit txtFrequency(&w, QStringLiteral("txtFrequency"));
    QList<int> keys;
    txtFrequency.onKeyPress = [&](int& k) {
        keys << k;
        if (k == 'x')
            k = 0;
    };
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    txtFrequency.setFocus();
    QTest::keyClick(txtFrequency.widget()->focusProxy(), Qt::Key_Home);
    tk::testing::typeInto(txtFrequency, QStringLiteral("1x2"));
    EXPECT_EQ(txtFrequency.text(), QStringLiteral("12_.____"));
    tk::testing::typeInto(txtFrequency, QStringLiteral("5.0125"));
    EXPECT_EQ(txtFrequency.text(), QStringLiteral("125.0125"));
    EXPECT_EQ(keys.size(), 9);
}

TEST(Validate, KeepsTheFocusWithoutLoopingAndStopsButtons)
{
    tk::testing::MessageBoxes boxes;
    CapcodeWindow w;
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    // The real box takes the focus while it is shown; the validation must not run again.
    boxes.whileShown = [&](const tk::MessageBoxRequest&) {
        w.txtOther.setFocus();
        w.txtCapcode.setFocus();
    };
    w.txtCapcode.setFocus();
    // 5 is below 8, so every validation from here on fails.
    w.txtCapcode.setText(QStringLiteral("5"));

    // One failed validation, one box, the focus kept, and no lost or got focus event.
    w.txtOther.setFocus();
    EXPECT_EQ(w.validations, 1);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(w.txtCapcode.hasFocus());
    EXPECT_TRUE(w.events.isEmpty()) << w.events.join(", ").toStdString();

    // Three ways to leave the box, each validating once: the button press, the check box press,
    // and a click from code that returns false. Adding these to the first validation gives 4, with
    // no write and no tick.
    tk::testing::clickOn(w.btnWrite);  // the press moves the focus: validation cancels it
    tk::testing::clickOn(w.chkKeep);
    EXPECT_TRUE(w.btnWrite.click() == false);  // an access key or code press validates too
    EXPECT_EQ(w.writes, 0);
    EXPECT_EQ(w.chkKeep.value(), 0);
    EXPECT_EQ(w.validations, 4);
    EXPECT_EQ(boxes.count(), 4);
    EXPECT_TRUE(w.txtCapcode.hasFocus());

    // "1234" passes. The click validates without a box, writes once, and only now fires the box's
    // lost focus event.
    w.txtCapcode.setText(QStringLiteral("1234"));
    tk::testing::clickOn(w.btnWrite);
    EXPECT_EQ(w.writes, 1);
    EXPECT_EQ(boxes.count(), 4);
    EXPECT_TRUE(w.btnWrite.hasFocus());
    EXPECT_EQ(w.events, QStringList({"lost capcode"}));

    w.txtOther.setFocus();
    EXPECT_EQ(w.events, QStringList({"lost capcode", "got other"}));
}

TEST(Validate, RealMessageBoxInsideValidateDoesNotLoop)
{
    CapcodeWindow w;
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    w.txtCapcode.setFocus();
    w.txtCapcode.setText(QStringLiteral("5"));
    tk::testing::RealMessageBoxes closer([](QMessageBox& box) { box.accept(); });

    w.txtOther.setFocus();
    EXPECT_EQ(closer.texts().size(), 1);
    EXPECT_EQ(w.validations, 1);
    // The window's focus stays in the box (the offscreen platform does not activate the
    // window again after the box, so look at the window's own focus).
    QWidget* capcodeEdit = w.txtCapcode.widget()->focusProxy();
    EXPECT_EQ(w.focusWidget(), capcodeEdit);
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    ASSERT_TRUE(w.txtCapcode.hasFocus());

    tk::testing::clickOn(w.btnWrite);
    EXPECT_EQ(closer.texts().size(), 2);
    EXPECT_EQ(w.validations, 2);
    EXPECT_EQ(w.writes, 0);
    EXPECT_EQ(w.focusWidget(), capcodeEdit);
    // Nothing more happens once the window is idle again.
    QTest::qWait(50);
    EXPECT_EQ(w.validations, 2);
}

TEST(Validate, ButtonValidatesTheFocusedBoxBeforeActing)
{
    tk::testing::MessageBoxes boxes;
    CapcodeWindow w;
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    w.txtCapcode.setFocus();
    w.txtCapcode.setText(QStringLiteral("3000000"));
    EXPECT_FALSE(w.btnWrite.click());
    EXPECT_EQ(w.writes, 0);
    w.txtCapcode.setText(QStringLiteral("16"));
    EXPECT_TRUE(w.btnWrite.click());
    EXPECT_EQ(w.writes, 1);
    EXPECT_EQ(boxes.prompts(), QStringList({"CapCode value MUST lie within the range 8 through 2097151"}));
}

}  // namespace
