// What a user types, pastes or commits through an input method is what the pager gets: each
// box of every family, driven by real key, clipboard, mouse and input-method events, then Write
// through the simulated programmer; the box must show what its filter and length let through,
// and the pager must hold what the box shows.
#include "roundtrip_support.h"

#include "TextBytes.h"
#include "qstring_print.h"
#include "tabbedFamily.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>

using namespace roundtrip;

namespace {

enum class How {
    Type,         // one key per character
    Ctrl,         // one key per character, with Ctrl alone (a shortcut, not a character)
    Alt,          // one key per character, with Alt
    CtrlAlt,      // one key per character, with Ctrl+Alt (AltGr on some keyboards)
    OneKey,       // one key event that brings every character
    CtrlV,
    ShiftInsert,
    MiddleClick,  // the mouse's paste of the selection, at the end of the text
    InputMethod,
};

const char* howName(How how)
{
    switch (how) {
    case How::Type:
        return "typed";
    case How::Ctrl:
        return "typed with Ctrl";
    case How::Alt:
        return "typed with Alt";
    case How::CtrlAlt:
        return "typed with Ctrl+Alt";
    case How::OneKey:
        return "one key bringing";
    case How::CtrlV:
        return "Ctrl+V";
    case How::ShiftInsert:
        return "Shift+Insert";
    case How::MiddleClick:
        return "middle click";
    case How::InputMethod:
        return "input method";
    }
    return "";
}

// Where an input goes: over the whole text (Ctrl+A), at its end (End), or at a position
// (Home and Right keys).
constexpr int all = -1;
constexpr int end = -2;

// One input into a box, and what the box then shows.
struct Input {
    How how;
    const char16_t* text;
    const char16_t* shown;
    int at = all;
};

// A typed point moves to the frequency box's point, and the digits after it follow there.
// White space around a pasted frequency is no part of it.
const std::vector<Input> typedFrequency = {
    {How::Type, u"42.5125", u"42_.5125"},
    {How::CtrlV, u" 148.3375\r\n", u"148.3375"},
    {How::Type, u"5.0125", u"158.0125", 1},
    {How::ShiftInsert, u"\t1483375 \n", u"148.3375"},
};

// The soft hyphen draws nothing: no road puts it into a text box, so that it takes no place
// there and the pager never gets it.
const std::vector<Input> softHyphen = {
    {How::Type, u"A\u00adB", u"AB"},
    {How::CtrlV, u"\u00adC\u00ad", u"ABC", end},
    {How::InputMethod, u"D\u00ad", u"ABCD", end},
    {How::MiddleClick, u"\u00ad", u"ABCD", end},
};

// Every digit box: digits go in, a letter, a point or a minus do not, and a digit with Ctrl
// alone is a shortcut; a paste goes in whole or not at all, without the white space around it.
const std::vector<Input> digitKeys = {
    {How::Type, u"1a.-2", u"12"},
    {How::Ctrl, u"3", u"12", end},
    {How::Alt, u"3", u"123", end},
    {How::CtrlV, u" 45\n", u"45"},
    {How::MiddleClick, u" 6\r\n", u"456", end},
    {How::ShiftInsert, u"\t456 ", u"456"},  // the same where the middle button pastes nothing
    {How::CtrlV, u"7 8", u"456"},
    {How::CtrlV, u"-78", u"456"},
    {How::CtrlV, u"7.8", u"456"},
};
// Then by the box's length: a paste into the room left, one digit too many, whole numbers.
const std::vector<Input> sevenDigits = {
    {How::CtrlV, u" 7\n", u"4567", end},
    {How::CtrlV, u"12345678", u"4567"},
    {How::CtrlV, u"2097151\n", u"2097151"},
    {How::ShiftInsert, u" 1234567 ", u"1234567"},
};
const std::vector<Input> fourDigits = {
    {How::CtrlV, u" 7\n", u"4567", end},
    {How::CtrlV, u"12345", u"4567"},
    {How::CtrlV, u"\u00a01234\r\n", u"1234"},
};
const std::vector<Input> threeDigits = {
    {How::CtrlV, u" 7\n", u"456", end},
    {How::CtrlV, u"1234", u"456"},
    {How::CtrlV, u" 123\n", u"123"},
};

std::vector<Input> operator+(std::vector<Input> a, const std::vector<Input>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

enum class View { Simple, Full };

// A box of one family: where it lies, what it holds first, what the user does to it, and the
// record field the pager keeps it in.
struct BoxCase {
    Editor editor;
    View view;
    std::string box;    // the control's name in its view
    std::string field;  // the record field (record_fields)
    const char* first;  // the text the box holds before the inputs (set by code)
    std::vector<Input> inputs;
    // Ticks the boxes of the view that enable it, as the user does first (none: it is enabled).
    std::function<void(QWidget& view)> reach = {};
};

void tick(QWidget& window, const QString& name)
{
    auto* box = tk::find<tk::CheckBox>(&window, name);
    ASSERT_NE(box, nullptr) << name.toStdString();
    box->setValue(1);
}

std::function<void(QWidget&)> ticking(std::vector<QString> names)
{
    return [names](QWidget& window) {
        for (const QString& n : names)
            tick(window, n);
    };
}

// The Q2/Q3 canned words or tone texts: the canned list on, with the style that enables them.
std::function<void(QWidget&)> cannedStyle(int style)
{
    return [style](QWidget& window) {
        tick(window, QStringLiteral("chkEnCanned"));
        tk::find<tk::ComboBox>(&window, QStringLiteral("cbCannedStyle"))->setListIndex(style);
    };
}

// The box that enables the capcode and beep-code names of a tabbed family.
QString textDisplay(Editor e)
{
    return QString::fromLatin1(
        tabbedFamilyTraits(e == Editor::Q6 ? TabbedFamily::Q6 : TabbedFamily::Q7).textDisplayName);
}

// The rows of one tabbed family (Q6 and Q7 are alike).
std::vector<BoxCase> tabbedCases(Editor e)
{
    const QString textDisplay = ::textDisplay(e);
    return {
        // Single-byte characters go in (12 of them); the euro sign and the CJK character do not.
        {e, View::Simple, "txtStartup", "startupText", "",
         {{How::OneKey, u"A\u20ac\u4e2d", u"A"},
          {How::Type, u"Caf\u00e9 \u20ac\u4e2d!ABCDEFGHIJ", u"Caf\u00e9 !ABCDEF"},
          {How::CtrlAlt, u"19", u"Caf\u00e9 !ABCDEF", end}}},
        // A paste the box would not take character for character is refused whole.
        {e, View::Simple, "txtCapcode(0)", "capcodes[0].capcode", "100",
         {{How::CtrlV, u"12345678", u"100"},
          {How::ShiftInsert, u"12a3-4", u"100"},
          {How::CtrlV, u"12.5", u"100"},
          {How::MiddleClick, u"1.5", u"100", end},
          {How::CtrlAlt, u"9a.", u"1009", end},
          {How::CtrlAlt, u"1234", u"1009123", end}},
         ticking({QStringLiteral("chkEnCapcode(0)")})},
        {e, View::Full, "txtSerialNo", "serialNo", "",
         {{How::Type, u"AB\u00e9\u20ac\u4e2d12345678", u"AB12345678"}, {How::CtrlAlt, u"1.", u"AB12345678", end}}},
        {e, View::Full, "txtStartup", "startupText", "",
         {{How::InputMethod, u"Gr\u00fc\u00dfe \u4e2d\u6587 \u20ac5", u"Gr\u00fc\u00dfe  5"}}},
        {e, View::Full, "txtCannedToneA", "beepCodeEntries[0].toneOnlyText", "",
         {{How::ShiftInsert, u"Call 911 \u260e", u"Call 911 "}},
         ticking({QStringLiteral("ckToneOnlyTextReplacement")})},
        {e, View::Full, "cbFolderNameText(0)", "folders[0].name", "", {{How::Type, u"\u00c4\u20acb\u4e2dc", u"\u00c4bc"}}},
        {e, View::Full, "cbFolderNameText(1)", "folders[1].name", "AB",
         {{How::CtrlAlt, u"\u20ac1", u"AB1", end}, {How::CtrlAlt, u"90.", u"AB19", end},
          {How::OneKey, u"CD", u"AB19", end}}},
        {e, View::Full, "txtCapCodeName(0)", "capcodes[0].name", "", {{How::CtrlV, u"J\u00f6rg\u4e2d", u"J\u00f6rg"}},
         ticking({textDisplay})},
        {e, View::Full, "txtCapCodeName(3)", "capcodes[3].name", "", {{How::Type, u"ABCDEFGH", u"ABCDEF"}},
         ticking({textDisplay})},
        {e, View::Full, "txtBeepCodeName(0)", "beepCodeEntries[0].name", "",
         {{How::Type, u"\u00a3\u20ac1", u"\u00a31"}, {How::MiddleClick, u"x\u20acyz\u4e2dw", u"\u00a31xyzw", end}},
         ticking({textDisplay})},
        {e, View::Full, "txtOTAPagerOffCommand", "otaPagerOffCommand", "",
         {{How::InputMethod, u"\u00d6FF\u4e2d", u"\u00d6FF"}}, ticking({QStringLiteral("chkOTAFlexibleOperation")})},
        {e, View::Full, "txtCapcode(0)", "capcodes[0].capcode", "100",
         {{How::CtrlV, u"12345678", u"100"}, {How::CtrlV, u"1234567", u"1234567"}, {How::CtrlV, u"12.5", u"1234567"},
          {How::CtrlAlt, u"8", u"1234567", end}},
         ticking({QStringLiteral("chkEnCapcode(0)")})},
        // The digits before the pasted point stay before the box's point.
        {e, View::Full, "txtFrequency", "frequency", "148.3375",
         std::vector<Input>{{How::CtrlV, u"42.5125", u"_42.5125"},
                            {How::CtrlV, u"1590.125", u"_42.5125"},
                            {How::ShiftInsert, u"159.0125 MHz", u"159.0125"}} +
             typedFrequency},
        {e, View::Full, "txtUserPgmPassword", "userPgmPassword", "1234",
         {{How::CtrlV, u"98765", u"1234"},
          {How::CtrlV, u"9x8y7z6", u"1234"},
          {How::CtrlV, u"-1.23", u"1234"},
          {How::CtrlAlt, u"5", u"1234", end},
          {How::OneKey, u"9x876", u"9876"}},
         ticking({QStringLiteral("chkEnableHandProgramming"), QStringLiteral("chkEnUserPgm")})},
    };
}

std::vector<BoxCase> allCases()
{
    const Editor q3 = Editor::Q3;
    std::vector<BoxCase> cases = {
        // Q2/Q3: printable ASCII in every text; letters and blanks in canned words and tone texts.
        {q3, View::Simple, "txtStartup", "startupText", "",
         {{How::Type, u"Caf\u00e9 \u20ac\u4e2d!ABCDEFGHIJKL", u"Caf !ABCDEFGHI"},
          {How::CtrlAlt, u"19", u"Caf !ABCDEFGHI", end}}},
        {q3, View::Simple, "txtCapcode(0)", "capcode0", "100",
         {{How::ShiftInsert, u"12345678", u"100"}, {How::CtrlV, u"1 234", u"100"}, {How::CtrlV, u"1234", u"1234"}},
         ticking({QStringLiteral("chkEnCapcode(0)")})},
        {q3, View::Full, "txtSerialNo", "serialNo", "",
         {{How::Type, u"AB\u00e9\u20ac\u4e2d12345678", u"AB12345678"},
          {How::OneKey, u"A\u00e9", u"A"},
          {How::Type, u"BCDEFGHIJ", u"ABCDEFGHIJ", end},
          {How::CtrlAlt, u"1.", u"ABCDEFGHIJ", end}}},
        {q3, View::Full, "txtStartup", "startupText", "", {{How::InputMethod, u"Gr\u00fc\u00dfe 5!", u"Gre 5!"}},
         ticking({QStringLiteral("chkStartupMessage")})},
        {q3, View::Full, "txtCanned00", "canned[0]", "", {{How::CtrlV, u"Hi 5!", u"Hi "}}, cannedStyle(1)},
        // A blank inside a tone text comes back from the pager as a blank.
        {q3, View::Full, "txtCannedToneA", "cannedTone[A]", "", {{How::Type, u"Call 911", u"Call "}}, cannedStyle(0)},
        {q3, View::Full, "txtCannedToneB", "cannedTone[B]", "",
         {{How::InputMethod, u"Call m\u00e9 2", u"Call m "}}, cannedStyle(0)},
        {q3, View::Full, "txtCapcode(0)", "capcode0", "100",
         {{How::CtrlV, u"12345678", u"100"},
          {How::ShiftInsert, u"2097151", u"2097151"},
          {How::CtrlV, u"12.5", u"2097151"},
          {How::Type, u"12", u"12"},
          {How::MiddleClick, u"3x4", u"12", end},
          {How::MiddleClick, u"34", u"1234", end}},
         ticking({QStringLiteral("chkEnCapcode(0)")})},
        {q3, View::Full, "txtFrequencyMaskEdit", "frequency", "148.3375",
         std::vector<Input>{{How::CtrlV, u"42.5125", u"_42.5125"}, {How::ShiftInsert, u"\uff11159.0125", u"159.0125"}} +
             typedFrequency},
        {q3, View::Full, "txtUserPgmPassword", "userPgmPassword", "1234",
         {{How::CtrlV, u"98765", u"1234"},
          {How::Type, u"4a3\u00b22\uff111", u"4321"},
          {How::CtrlV, u"-1.23", u"4321"},
          {How::CtrlAlt, u"9", u"4321", end}},
         ticking({QStringLiteral("chkEnUserPgm")})},
        // Q4: number boxes only.
        {Editor::Q4, View::Full, "txtIndividualCapcode", "individualCapcode", "100",
         {{How::CtrlV, u"12345678", u"100"},
          {How::InputMethod, u"12\uff1334", u"1234"},
          {How::CtrlV, u"12.5", u"1234"},
          {How::CtrlAlt, u"5678", u"1234567", end}}},
        {Editor::Q4, View::Full, "txtPagerNo", "pagerNumber", "7",
         {{How::CtrlV, u"1234", u"7"},
          {How::CtrlV, u"4.2", u"7"},
          {How::CtrlV, u"42", u"42"},
          {How::Type, u"3", u"423", end},
          {How::CtrlAlt, u"190", u"423", end},
          {How::MiddleClick, u"5", u"423", end}}},
        {Editor::Q4, View::Full, "txtFrequency", "frequency", "148.3375",
         std::vector<Input>{{How::CtrlV, u"42.5125", u"_42.5125"},
                            {How::ShiftInsert, u"159.0125", u"159.0125"},
                            {How::OneKey, u"15x9.0125", u"159.0125"}} +
             typedFrequency},
    };
    for (const Editor e : {Editor::Q6, Editor::Q7}) {
        for (BoxCase& c : tabbedCases(e))
            cases.push_back(std::move(c));
    }
    return cases;
}

// Each kind of Q6/Q7 text box takes no soft hyphen.
std::vector<BoxCase> softHyphenCases()
{
    std::vector<BoxCase> cases;
    for (const Editor e : {Editor::Q6, Editor::Q7}) {
        const auto names = ticking({textDisplay(e)});
        const auto tones = ticking({QStringLiteral("ckToneOnlyTextReplacement")});
        const auto ota = ticking({QStringLiteral("chkOTAFlexibleOperation")});
        const std::vector<BoxCase> rows = {
            {e, View::Simple, "txtStartup", "startupText", "", softHyphen},
            {e, View::Full, "txtStartup", "startupText", "", softHyphen},
            {e, View::Full, "txtCannedToneC", "beepCodeEntries[2].toneOnlyText", "", softHyphen, tones},
            {e, View::Full, "cbFolderNameText(5)", "folders[5].name", "", softHyphen},
            {e, View::Full, "txtCapCodeName(1)", "capcodes[1].name", "", softHyphen, names},
            {e, View::Full, "txtBeepCodeName(2)", "beepCodeEntries[2].name", "", softHyphen, names},
            {e, View::Full, "txtOTAPagerOffCommand", "otaPagerOffCommand", "", softHyphen, ota},
            {e, View::Full, "txtOTADeleteAllCommand", "otaDeleteAllCommand", "", softHyphen, ota},
        };
        cases.insert(cases.end(), rows.begin(), rows.end());
    }
    return cases;
}

// Every digit box of every window: capcodes, the Q4 pager number and the passwords.
std::vector<BoxCase> digitBoxCases()
{
    std::vector<BoxCase> cases;
    // `field` with "#" for the row.
    const auto capcodes = [&cases](Editor e, View view, int rows, std::string_view field) {
        for (int i = 0; i < rows; ++i) {
            const std::string row = std::to_string(i);
            std::string rowField(field);
            rowField.replace(rowField.find('#'), 1, row);
            cases.push_back({e, view, "txtCapcode(" + row + ")", rowField, "", digitKeys + sevenDigits,
                             ticking({QString::fromStdString("chkEnCapcode(" + row + ")")})});
        }
    };
    for (const Editor e : {Editor::Q3, Editor::Q3R}) {
        for (const View view : {View::Simple, View::Full})
            capcodes(e, view, 4, "capcode#");
    }
    // The reduced Q3R window shows the password's tab with the hidden tabs only.
    for (const Editor e : {Editor::Q3, Editor::Q3RHidden})
        cases.push_back({e, View::Full, "txtUserPgmPassword", "userPgmPassword", "", digitKeys + fourDigits,
                         ticking({QStringLiteral("chkEnUserPgm")})});
    for (const Editor e : {Editor::Q6, Editor::Q7}) {
        for (const View view : {View::Simple, View::Full})
            capcodes(e, view, 6, "capcodes[#].capcode");
        cases.push_back({e, View::Full, "txtUserPgmPassword", "userPgmPassword", "", digitKeys + fourDigits,
                         ticking({QStringLiteral("chkEnableHandProgramming"), QStringLiteral("chkEnUserPgm")})});
    }
    for (const auto& [box, field] : {std::pair{"txtIndividualCapcode", "individualCapcode"},
                                     std::pair{"txtGroupCapcode", "groupCapcode"},
                                     std::pair{"txtAntiTheftCapcode", "antiTheftCapcode"},
                                     std::pair{"txtLocateCapcode", "locateCapcode"}})
        cases.push_back({Editor::Q4, View::Full, box, field, "", digitKeys + sevenDigits});
    cases.push_back({Editor::Q4, View::Full, "txtPagerNo", "pagerNumber", "", digitKeys + threeDigits});
    return cases;
}

QString qs(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Keys with modifiers: a character of the keyboard's own keys with its key code, any other
// as the key of a layout that has it (no key code, its text).
void typeWith(QWidget* edit, const QString& text, Qt::KeyboardModifiers modifiers)
{
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(edit, c.toLatin1(), modifiers);
        } else {
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), modifiers);
            QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), modifiers);
        }
    }
}

void enter(tk::TextBox& box, const Input& input)
{
    auto* edit = static_cast<QLineEdit*>(box.widget()->focusProxy());
    if (input.at == all) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    } else if (input.at == end) {
        QTest::keyClick(edit, Qt::Key_End);
    } else {
        QTest::keyClick(edit, Qt::Key_Home);
        for (int i = 0; i < input.at; ++i)
            QTest::keyClick(edit, Qt::Key_Right);
    }
    switch (input.how) {
    case How::Type:
        tk::testing::typeInto(box, qs(input.text));
        break;
    case How::Ctrl:
        typeWith(edit, qs(input.text), Qt::ControlModifier);
        break;
    case How::Alt:
        typeWith(edit, qs(input.text), Qt::AltModifier);
        break;
    case How::CtrlAlt:
        typeWith(edit, qs(input.text), Qt::ControlModifier | Qt::AltModifier);
        break;
    case How::OneKey:
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, qs(input.text), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, qs(input.text), Qt::NoModifier);
        break;
    case How::CtrlV:
        QGuiApplication::clipboard()->setText(qs(input.text));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case How::ShiftInsert:
        QGuiApplication::clipboard()->setText(qs(input.text));
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case How::MiddleClick:
        QGuiApplication::clipboard()->setText(qs(input.text), QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton, Qt::NoModifier, QPoint(edit->width() - 2, edit->height() / 2));
        break;
    case How::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(qs(input.text));
        QApplication::sendEvent(edit, &commit);
        break;
    }
    }
}

// What the box shows, as its field holds it.
QString shownValue(const tk::TextBox& box, const Field& field)
{
    switch (field.kind) {
    case Kind::Capcode:
    case Kind::Number:
        return QString::number(box.text().toLongLong());
    case Kind::Frequency:
        return QString(box.text()).replace(QLatin1Char('_'), QLatin1Char('0'));
    default: {
        QString text = box.text();
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        return text;
    }
    }
}

// What the record field holds, as a box shows it.
QString heldValue(std::span<const std::byte> record, const Field& field)
{
    const auto bytes = record.subspan(field.offset, field.size);
    switch (field.kind) {
    case Kind::Capcode:
    case Kind::Number: {
        std::int32_t v = 0;
        std::memcpy(&v, bytes.data(), sizeof v);
        return QString::number(v);
    }
    default: {
        QString text = fieldText(std::span(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        return text;
    }
    }
}

QWidget& viewRoot(EditorWindow& w, View view)
{
    const char* root = w.editor() == Editor::Q4 ? nullptr : view == View::Simple ? "simpleCapcodeControl1" : "SSTab1";
    if (root == nullptr)
        return w.frame();
    auto* c = tk::find<tk::Control>(&w.frame(), QString::fromLatin1(root));
    if (c == nullptr)
        throw std::runtime_error(std::string("no ") + root);
    return *c->widget();
}

class TypedInput : public RoundTripTest {
protected:
    // One window and one Write for each editor and view of `cases`.
    void checkEveryGroup(std::vector<BoxCase> cases);

private:
    void checkGroup(Editor editor, View view, const std::vector<BoxCase>& cases);
};

void TypedInput::checkEveryGroup(std::vector<BoxCase> cases)
{
    std::map<std::pair<Editor, View>, std::vector<BoxCase>> groups;
    for (BoxCase& c : cases)
        groups[{c.editor, c.view}].push_back(std::move(c));
    // A group that fails stops there; the other groups still run.
    for (const auto& [key, group] : groups)
        checkGroup(key.first, key.second, group);
}

void TypedInput::checkGroup(Editor editor, View view, const std::vector<BoxCase>& cases)
{
    SCOPED_TRACE(std::string(editorName(editor)) + (view == View::Simple ? ", simple view" : ", full view"));
    SimPager pager(editor);
    ASSERT_TRUE(pager.ready());
    EditorWindow w(editor);
    if (view == View::Full)
        w.switchToFullView();
    ASSERT_TRUE(tk::testing::showAndActivate(w.frame()));
    QWidget& root = viewRoot(w, view);
    boxes.clear();

    std::vector<tk::TextBox*> found;
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = tk::find<tk::TextBox>(&root, QString::fromStdString(c.box));
        ASSERT_NE(box, nullptr);
        found.push_back(box);
        if (c.reach)
            c.reach(root);
        tk::TabControl::showTabsOf(*box);
        box->setFocus();
        ASSERT_TRUE(box->enabled());
        box->setText(QString::fromLatin1(c.first));
        for (const Input& input : c.inputs) {
            const QString before = box->text();
            enter(*box, input);
            // A platform without a selection has nothing for the middle button to paste.
            const bool nothing = input.how == How::MiddleClick && !QGuiApplication::clipboard()->supportsSelection();
            EXPECT_EQ(box->text(), nothing ? before : qs(input.shown))
                << howName(input.how) << " \"" << qs(input.text).toStdString() << "\" into a box holding \""
                << before.toStdString() << '"';
        }
    }
    if (view == View::Simple && editor != Editor::Q4) {
        // The simple view's startup text takes as many characters as the family's record keeps.
        const int length = static_cast<int>(fieldNamed(w.family(), "startupText").size);
        const auto& startup = *tk::find<tk::TextBox>(&root, QStringLiteral("txtStartup"));
        EXPECT_EQ(startup.maxLength(), length);
        EXPECT_EQ(startup.toolTip(), QStringLiteral("Enter up to %1 alphanumeric characters").arg(length));
    }

    std::string why;
    ASSERT_TRUE(writePager(w.frame(), boxes, why)) << why;
    EXPECT_TRUE(unexpectedMessages(boxes).empty()) << join(unexpectedMessages(boxes));
    const std::vector<std::byte> held = decodeImage(w.family(), pager.memory());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Field& field = fieldNamed(w.family(), cases[i].field);
        EXPECT_EQ(heldValue(held, field), shownValue(*found[i], field))
            << cases[i].box << ": the pager holds (left) what the box shows (right)";
    }
}

}  // namespace

TEST_F(TypedInput, EveryBoxTakesWhatItsFieldKeepsAndThePagerGetsWhatItShows)
{
    checkEveryGroup(allCases());
}

TEST_F(TypedInput, NoTextBoxTakesACharacterItDoesNotDraw)
{
    checkEveryGroup(softHyphenCases());
}

TEST_F(TypedInput, ADigitBoxTakesDigitsAndAPasteWholeWithoutTheWhiteSpaceAroundIt)
{
    checkEveryGroup(digitBoxCases());
}
