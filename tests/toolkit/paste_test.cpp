// Editing keys and pastes in text boxes: the editing keys are commands that every box obeys,
// a paste brings its characters through the box's filter, a digit box takes a paste character
// for character or not at all, and a masked box places a pasted value at its point.
#include "gui_test.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <functional>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;  // a table's text with a NUL is a "..."sv literal

QLineEdit* lineEdit(tk::TextBox& t)
{
    return static_cast<QLineEdit*>(t.widget()->focusProxy());
}

bool isDigitKey(int k)
{
    return k == 8 || (k >= '0' && k <= '9');
}

// A window with one box of each kind the editors use.
class BoxWindow : public tk::Form {
public:
    BoxWindow() : tk::Form(QStringLiteral("frmBoxes"))
    {
        setClientSize(6000, 3000);
        txtNumber.setBounds(120, 120, 1500, 315);
        txtNumber.setMaxLength(7);
        txtNumber.setDigitBox(true);
        txtNumber.onKeyPress = [this](int& k) {
            keys << k;
            if (!isDigitKey(k))
                k = 0;
        };
        txtText.setBounds(120, 600, 1500, 315);
        txtText.setMaxLength(7);
        txtText.onKeyPress = [this](int& k) {
            keys << k;
            if (k > 0xFF)
                k = 0;
        };
        txtFrequency.setBounds(120, 1100, 1500, 315);
        txtPlainFrequency.setBounds(120, 1600, 1500, 315);
        // The frequency filter of the editors: digits, and a point while the text has none
        // (the masked text always has one).
        txtFrequency.onKeyPress = [this](int& k) {
            keys << k;
            if (!isDigitKey(k) && !(k == '.' && !txtFrequency.text().contains(QLatin1Char('.'))))
                k = 0;
        };
    }
    QList<int> keys;
    tk::TextBox txtNumber{this, QStringLiteral("txtNumber")};
    tk::TextBox txtText{this, QStringLiteral("txtText")};
    tk::MaskedEdit txtFrequency{this, QStringLiteral("txtFrequency")};
    tk::MaskedEdit txtPlainFrequency{this, QStringLiteral("txtPlainFrequency")};  // no filter
};

// The ways a user pastes.
enum class PasteBy { CtrlV, ShiftInsert, ContextMenu };

void paste(tk::TextBox& box, PasteBy by)
{
    QLineEdit* edit = lineEdit(box);
    switch (by) {
    case PasteBy::CtrlV:
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case PasteBy::ShiftInsert:
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteBy::ContextMenu: {
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(edit, &menuEvent);
        QMenu* menu = edit->findChild<QMenu*>();
        ASSERT_NE(menu, nullptr);
        // The entry that shows the paste key.
        QAction* action = nullptr;
        const QString key = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* a : menu->actions()) {
            if (a->text().endsWith(QLatin1Char('\t') + key))
                action = a;
        }
        ASSERT_NE(action, nullptr);
        action->trigger();
        menu->close();
        delete menu;
        break;
    }
    }
}

const char* pasteName(PasteBy by)
{
    switch (by) {
    case PasteBy::CtrlV:
        return "Ctrl+V";
    case PasteBy::ShiftInsert:
        return "Shift+Insert";
    case PasteBy::ContextMenu:
        return "context menu";
    }
    return "";
}

// A table's pasted text, which may hold a NUL.
QString textOf(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The same text for a trace, a NUL shown as "<NUL>".
std::string shown(std::string_view s)
{
    std::string out;
    for (const char c : s)
        out += c == '\0' ? std::string("<NUL>") : std::string(1, c);
    return out;
}

// Puts `text` into the box, focuses it and selects everything (or puts the cursor at `cursor`).
void prepare(tk::TextBox& box, const QString& text, int cursor = -1)
{
    box.setText(text);
    box.setFocus();
    if (cursor < 0)
        lineEdit(box)->selectAll();
    else
        lineEdit(box)->setCursorPosition(cursor);
}

}  // namespace

TEST(EditingKeys, WorkInEveryBoxWithoutReachingItsFilter)
{
    BoxWindow w;
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    const struct {
        tk::TextBox& box;
        QString text;
        QString emptied;  // after cutting everything
    } boxes[] = {
        {w.txtNumber, QStringLiteral("1234567"), QString()},
        {w.txtText, QStringLiteral("Abc d"), QString()},
        {w.txtFrequency, QStringLiteral("148.3375"), QStringLiteral("___.____")},
        {w.txtPlainFrequency, QStringLiteral("148.3375"), QStringLiteral("___.____")},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box.name().toStdString());
        QLineEdit* edit = lineEdit(b.box);
        prepare(b.box, b.text, 0);
        w.keys.clear();
        QGuiApplication::clipboard()->clear();

        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(b.box.selText(), b.text);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), b.text);
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(b.box.text(), b.emptied);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(b.box.text(), b.text);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        EXPECT_EQ(b.box.text(), b.emptied);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b.box.text(), b.text);
        // Only the pasted characters reached the filter, none of the editing keys.
        for (int k : std::as_const(w.keys))
            EXPECT_GE(k, 32) << "the filter got the control code " << k;
    }
}

TEST(Paste, ANumberBoxTakesAPasteWholeOrNotAtAll)
{
    BoxWindow w;
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    const struct {
        bool numberBox;
        const char* before;
        int cursor;  // -1: everything selected
        std::string_view pasted;
        const char* after;
    } cases[] = {
        {true, "", 0, "12345678", ""},           // one digit too many: refused, not cut
        {true, "0001234", -1, "12345678", "0001234"},
        {true, "", 0, "12a3-4 5", ""},           // a character the box does not take: refused whole
        {true, "0001234", -1, "12.5", "0001234"},
        {true, "123", 3, "-1", "123"},
        {true, "123", 3, "4\n", "1234"},        // white space around a number is no part of it
        {true, "", 0, " 1234567 ", "1234567"},
        {true, "", 0, "\t1234567\r\n", "1234567"},
        {true, "0001234", -1, "\r\n", "0001234"},
        {true, "", 0, "12 34", ""},
        {true, "123", 3, "4567", "1234567"},
        {true, "123", 3, "45678", "123"},        // four places left
        {true, "0001234", -1, "7654321", "7654321"},
        {true, "12", 2, "x-y", "12"},
        {true, "0001234", -1, "12\0 99"sv, "0001234"},  // a NUL is a character the box does not take
        {true, "", 0, "1234\0"sv, ""},
        {true, "", 0, "12\0" "34"sv, ""},
        {false, "", 0, "12345678", "1234567"},   // a text box takes what fits
        {false, "Abc", 3, "d\u20ac\u4e2def", "Abcdef"},
        {false, "", 0, " ab \n", " ab "},        // a text keeps its blanks
        {false, "", 0, "ab\0cd"sv, "abcd"},       // nor does a text box; the paste goes on after it
        {false, "x", 1, "\0" "12\0\0" "3"sv, "x123"},
    };
    for (const PasteBy by : {PasteBy::CtrlV, PasteBy::ShiftInsert, PasteBy::ContextMenu}) {
        for (const auto& c : cases) {
            tk::TextBox& box = c.numberBox ? w.txtNumber : w.txtText;
            SCOPED_TRACE(std::string(pasteName(by)) + ": \"" + shown(c.pasted) + "\" into " +
                         box.name().toStdString() + " holding \"" + c.before + "\"");
            prepare(box, QString::fromUtf8(c.before), c.cursor);
            QGuiApplication::clipboard()->setText(textOf(c.pasted));
            ASSERT_EQ(QGuiApplication::clipboard()->text().size(), textOf(c.pasted).size());
            paste(box, by);
            EXPECT_EQ(box.text(), QString::fromUtf8(c.after));
        }
    }
}

TEST(Paste, AMaskedBoxPlacesAPastedValueAtItsPointOrRefusesItWhole)
{
    BoxWindow w;
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    const struct {
        const char* before;
        int cursor;  // -1: everything selected
        std::string_view pasted;
        const char* after;
    } cases[] = {
        {"", -1, "42.5125", "_42.5125"},  // not "425.125_": the digits stay before the point
        {"148.3375", -1, "42.5125", "_42.5125"},
        {"148.3375", 5, "159.0125", "159.0125"},  // a value with its point is the whole box
        {"", -1, "  159.0125 MHz", "159.0125"},
        {"148.3375", -1, ".5", "___.5___"},
        {"148.3375", -1, "1483.375", "148.3375"},  // refused whole
        {"148.3375", -1, "148.33755", "148.3375"},
        {"148.3375", -1, "1.2.3", "148.3375"},
        {"148.3375", -1, "abc.def", "148.3375"},
        {"148.3375", -1, "\uff11\uff14\uff18.\uff13", "148.3375"},  // fullwidth digits are no digits
        {"", 0, "1590125", "159.0125"},   // without a point the digits go in from the cursor as typed
        {"148.3375", 4, "12", "148.1275"},
        {"148.3375", 4, "12345", "148.3375"},  // four places left
        {"", 0, "12345678", "___.____"},
        {"", 0, "15x9", "159.____"},
        {"", 0, "15\0" "9"sv, "159.____"},  // a NUL is no digit, and the paste goes on after it
        {"148.3375", -1, "1\0" "59.0125"sv, "159.0125"},
    };
    for (tk::MaskedEdit* box : {&w.txtFrequency, &w.txtPlainFrequency}) {
        for (const PasteBy by : {PasteBy::CtrlV, PasteBy::ShiftInsert}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(pasteName(by)) + ": \"" + shown(c.pasted) + "\" into " +
                             box->name().toStdString() + " holding \"" + c.before + "\"");
                prepare(*box, QString::fromUtf8(c.before), c.cursor);
                QGuiApplication::clipboard()->setText(textOf(c.pasted));
                paste(*box, by);
                EXPECT_EQ(box->text(), QString::fromUtf8(c.after));
            }
        }
    }
}

TEST(KeyFilter, AMaskTakesTheDigitsZeroToNineOnly)
{
    BoxWindow w;
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    for (tk::MaskedEdit* box : {&w.txtFrequency, &w.txtPlainFrequency}) {
        SCOPED_TRACE(box->name().toStdString());
        prepare(*box, QString(), 0);
        tk::testing::typeInto(*box, QString::fromUtf16(u"\uff11\u00b2a1\u0663"));
        EXPECT_EQ(box->text(), QStringLiteral("1__.____"));
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf16(u"\uff14\u00b34-8"));
        QApplication::sendEvent(lineEdit(*box), &commit);
        EXPECT_EQ(box->text(), QStringLiteral("148.____"));
    }
}

TEST(KeyFilter, ACharacterBeyondLatin1ReachesTheFilterAsItself)
{
    BoxWindow w;
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    prepare(w.txtText, QString(), 0);
    w.keys.clear();
    tk::testing::typeInto(w.txtText, QString::fromUtf16(u"\u00e9\u20ac\u4e2d!"));
    EXPECT_EQ(w.keys, QList<int>({0xE9, 0x20AC, 0x4E2D, '!'}));
    EXPECT_EQ(w.txtText.text(), QString::fromUtf16(u"\u00e9!"));

    w.keys.clear();
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf16(u"\u4e2d\u00fc"));
    QApplication::sendEvent(lineEdit(w.txtText), &commit);
    EXPECT_EQ(w.keys, QList<int>({0x4E2D, 0xFC}));
    EXPECT_EQ(w.txtText.text(), QString::fromUtf16(u"\u00e9!\u00fc"));

    // A character beyond 0xFFFF is one key press, and no box takes it: half of it never goes in.
    w.txtText.onKeyPress = [&w](int& k) { w.keys << k; };
    w.keys.clear();
    const QString smile = QString::fromUtf16(u"\U0001F642");
    QTest::sendKeyEvent(QTest::Press, lineEdit(w.txtText), Qt::Key_unknown, smile, Qt::NoModifier);
    commit.setCommitString(smile + QStringLiteral("a"));
    QApplication::sendEvent(lineEdit(w.txtText), &commit);
    EXPECT_EQ(w.keys, QList<int>({0x1F642, 0x1F642, 'a'}));
    EXPECT_EQ(w.txtText.text(), QString::fromUtf16(u"\u00e9!\u00fca"));
}

// Whatever the filter passes, a box takes no character it does not draw (a control or format
// character), by any road: the text would hold more than the box shows.
TEST(KeyFilter, NoBoxTakesACharacterItDoesNotDraw)
{
    BoxWindow w;
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    w.txtText.onKeyPress = [&w](int& k) { w.keys << k; };
    // The soft hyphen, a control character, zero-width characters, a private-use character and
    // half of a surrogate pair.
    const QString undrawn = QString::fromUtf16(u"\u00ad\u0085\u200b\ufeff\ue000") + QChar(0xDC00);
    const QString text = QStringLiteral("a") + undrawn + QStringLiteral("b");

    prepare(w.txtText, QString(), 0);
    w.keys.clear();
    tk::testing::typeInto(w.txtText, text);
    EXPECT_EQ(w.txtText.text(), QStringLiteral("ab"));
    EXPECT_EQ(w.keys.size(), text.size()) << "the filter sees each character first";

    prepare(w.txtText, QString(), 0);
    QGuiApplication::clipboard()->setText(text);
    paste(w.txtText, PasteBy::CtrlV);
    EXPECT_EQ(w.txtText.text(), QStringLiteral("ab"));

    prepare(w.txtText, QString(), 0);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(lineEdit(w.txtText), &commit);
    EXPECT_EQ(w.txtText.text(), QStringLiteral("ab"));

    // Text set by code shows what it is given.
    w.txtText.setText(text);
    EXPECT_EQ(w.txtText.text(), text);
}

// A NUL that a key or an input method brings is no key: the filter never sees it, no box takes
// it, and the characters after it come as they do without it.
TEST(KeyFilter, ANulIsNoKeyAndCutsNothing)
{
    BoxWindow w;
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    const struct {
        tk::TextBox& box;
        std::string_view text;
        const char* after;
    } cases[] = {
        {w.txtText, "a\0b"sv, "ab"},
        {w.txtText, "a\0\0\u00e9!"sv, "a\u00e9!"},
        {w.txtNumber, "1\0" "2"sv, "12"},
        {w.txtFrequency, "1\0" "4"sv, "14_.____"},
    };
    enum class By { Key, InputMethod };
    for (const By by : {By::Key, By::InputMethod}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(by == By::Key ? "key" : "input method") + ": \"" + shown(c.text) +
                         "\" into " + c.box.name().toStdString());
            prepare(c.box, QString(), 0);
            w.keys.clear();
            const QString text = textOf(c.text);
            if (by == By::Key) {
                QTest::sendKeyEvent(QTest::Press, lineEdit(c.box), Qt::Key_unknown, text, Qt::NoModifier);
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(text);
                QApplication::sendEvent(lineEdit(c.box), &commit);
            }
            EXPECT_EQ(c.box.text(), QString::fromUtf8(c.after));
            QList<int> expected;
            for (const QChar ch : text) {
                if (!ch.isNull())
                    expected << ch.unicode();
            }
            EXPECT_EQ(w.keys, expected);
        }
    }
}

// The line edit holds the length itself, so that a road the box does not know (an accessibility
// tool, a widget's own insert) cannot pass it either; text set by code is not cut.
TEST(KeyFilter, TheLineEditItselfHoldsTheLength)
{
    BoxWindow w;
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    for (tk::TextBox* box : {&w.txtNumber, &w.txtText}) {
        SCOPED_TRACE(box->name().toStdString());
        prepare(*box, QStringLiteral("123"), 3);
        lineEdit(*box)->insert(QStringLiteral("45678"));
        EXPECT_EQ(box->text(), QStringLiteral("1234567"));

        box->setText(QStringLiteral("123456789"));
        EXPECT_EQ(box->text(), QStringLiteral("123456789"));
        lineEdit(*box)->setCursorPosition(9);
        lineEdit(*box)->insert(QStringLiteral("0"));
        EXPECT_EQ(box->text(), QStringLiteral("123456789"));
    }
}

namespace {

// A window with each control a drag can reach: the boxes, an editable list (as the editors'
// increment lists), one made editable again after being a plain list, a plain list and a list box.
class DropWindow : public tk::Form {
public:
    DropWindow() : tk::Form(QStringLiteral("frmDrops"))
    {
        setClientSize(6000, 3000);
        txtText.setBounds(120, 120, 1500, 315);
        txtNumber.setBounds(120, 600, 1500, 315);
        txtNumber.setDigitBox(true);
        txtFrequency.setBounds(120, 1100, 1500, 315);
        for (tk::ComboBox* cb : {&ccInc, &ccAgain, &cbBaud}) {
            cb->addItem(QStringLiteral("1"));
            cb->addItem(QStringLiteral("2"));
            cb->setListIndex(1);
        }
        ccInc.setBounds(2000, 120, 900, 315);
        ccInc.setComboStyle(tk::ComboStyle::DropDownCombo);
        ccAgain.setBounds(2000, 600, 900, 315);
        ccAgain.setComboStyle(tk::ComboStyle::DropDownCombo);
        ccAgain.setComboStyle(tk::ComboStyle::DropDownList);
        ccAgain.setComboStyle(tk::ComboStyle::DropDownCombo);
        cbBaud.setBounds(2000, 1100, 900, 315);
        lstUSB.setBounds(3200, 120, 1500, 1000);
        lstUSB.addItem(QStringLiteral("x"));
    }
    tk::TextBox txtText{this, QStringLiteral("txtText")};
    tk::TextBox txtNumber{this, QStringLiteral("txtNumber")};
    tk::MaskedEdit txtFrequency{this, QStringLiteral("txtFrequency")};
    tk::ComboBox ccInc{this, QStringLiteral("ccInc")};
    tk::ComboBox ccAgain{this, QStringLiteral("ccAgain")};
    tk::ComboBox cbBaud{this, QStringLiteral("cbBaud")};
    tk::ListBox lstUSB{this, QStringLiteral("lstUSB")};
};

// Where a drag over the control arrives: the line edit of a box or of an editable list, the
// items' area of a list box, else the control itself.
QWidget* dropTarget(tk::Control& c)
{
    if (auto* combo = qobject_cast<QComboBox*>(c.widget()))
        return combo->lineEdit() != nullptr ? static_cast<QWidget*>(combo->lineEdit()) : combo;
    if (auto* list = qobject_cast<QListWidget*>(c.widget()))
        return list->viewport();
    return c.widget()->focusProxy() != nullptr ? c.widget()->focusProxy() : c.widget();
}

// What the control shows as its text.
QString shownText(tk::Control& c)
{
    if (auto* combo = qobject_cast<QComboBox*>(c.widget()))
        return combo->currentText();
    if (auto* list = qobject_cast<QListWidget*>(c.widget())) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items.join(QLatin1Char('|'));
    }
    return static_cast<tk::TextBox&>(c).text();
}

}  // namespace

// A drop is a road into a control's text that no filter sees: every control refuses it, so
// that a drag source never deletes a text that went nowhere.
TEST(Drop, EveryControlRefusesADropAndKeepsItsText)
{
    DropWindow w;
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    w.txtText.setText(QStringLiteral("Abc"));
    w.txtNumber.setText(QStringLiteral("123"));
    w.txtFrequency.setText(QStringLiteral("148.3375"));
    const struct {
        const char* text;
        Qt::DropActions actions;
    } drops[] = {
        {"77", Qt::CopyAction | Qt::MoveAction},
        {"77", Qt::MoveAction},
        {"", Qt::MoveAction},  // nothing to insert
    };
    tk::Control* const controls[] = {&w.txtText, &w.txtNumber, &w.txtFrequency, &w.ccInc,
                                     &w.ccAgain, &w.cbBaud,    &w.lstUSB};
    for (tk::Control* c : controls) {
        for (const auto& d : drops) {
            SCOPED_TRACE(c->name().toStdString() + ": \"" + d.text + "\" with actions " +
                         std::to_string(d.actions.toInt()));
            QWidget* target = dropTarget(*c);
            const QString before = shownText(*c);
            QMimeData data;
            data.setText(QString::fromUtf8(d.text));
            const QPoint at = target->rect().center();
            // As a drag over the window delivers it: enter, move, then the drop.
            QDragEnterEvent enter(at, d.actions, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QDragMoveEvent move(at, d.actions, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &move);
            QDropEvent drop(QPointF(at), d.actions, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
            EXPECT_FALSE(enter.isAccepted());
            EXPECT_FALSE(move.isAccepted());
            EXPECT_FALSE(drop.isAccepted());
            EXPECT_EQ(shownText(*c), before);
        }
    }
}
