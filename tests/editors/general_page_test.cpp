// The General page of both tabbed windows: record bytes to controls, controls
// back to bytes, the report lines, and the checks of its boxes.
#include "tabbed_test_support.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <functional>
#include <string>

namespace {

using namespace tabbedtest;

// A value-parameterised fixture: each test runs once per tabbed family.
class GeneralPage : public TabbedFamilyTest {};

// Instantiates every GeneralPage test for Q6 and Q7, each named by familyParamName.
INSTANTIATE_TEST_SUITE_P(Families, GeneralPage, ::testing::Values(TabbedFamily::Q6, TabbedFamily::Q7),
                         familyParamName);

template <std::size_t N>
void putText(char (&field)[N], const char* text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(N, std::strlen(text)));
}

using Case = PageCase<clsTabbedGeneralPage>;

// Each case sets up the record, checks the page controls, checks the bytes saved back from the
// controls and lists report lines. checkPageCases runs all four parts for each case.
TEST_P(GeneralPage, RecordControlsSavedBytesAndReport)
{
    // Each builder returns a lambda that uses visit to reach the family's concrete record, so one
    // case serves both Q6 and Q7.
    auto baud = [](int code) { return [code](TabbedRecord r) { r.visit([code](auto& x) { x.baud = uint8_t(code); }); }; };
    auto baudShown = [](const char* text) {
        return [text](clsTabbedGeneralPage& g) { EXPECT_EQ(g.cbBaud.text(), text); };
    };
    auto baudSaved = [](int code) {
        return [code](TabbedRecord r) { EXPECT_EQ(r.visit([](auto& x) { return int(x.baud); }), code); };
    };
    auto polarity = [](int code) {
        return [code](TabbedRecord r) { r.visit([code](auto& x) { x.pocsagPolarity = uint8_t(code); }); };
    };
    auto polarityShown = [](const char* text) {
        return [text](clsTabbedGeneralPage& g) { EXPECT_EQ(g.cbPOCSAGPolarity.text(), text); };
    };
    auto polaritySaved = [](int code) {
        return [code](TabbedRecord r) { EXPECT_EQ(r.visit([](auto& x) { return int(x.pocsagPolarity); }), code); };
    };
    auto serial = [](const char* text) {
        return [text](TabbedRecord r) { r.visit([text](auto& x) { std::memcpy(x.serialNo, text, 10); }); };
    };
    auto serialShown = [](const char* text) {
        return [text](clsTabbedGeneralPage& g) { EXPECT_EQ(g.txtSerialNo.text(), text); };
    };
    auto serialSaved = [](const char* text) {
        return [text](TabbedRecord r) { EXPECT_EQ(r.visit([](auto& x) { return fieldOf(x.serialNo); }), text); };
    };

    // The odd cases are pinned down here. Baud 0 shows 512bps and saves 2, yet the report says
    // 2400bps. Polarity 5 shows and saves as Standard. A serial beginning with a letter reports as
    // 0. A NUL inside the serial shows as a space.
    const Case cases[] = {
        {"baud 1", baud(1), baudShown("2400bps"), baudSaved(1), {"Baud Rate     2400bps"}},
        {"baud 2", baud(2), baudShown("512bps"), baudSaved(2), {"Baud Rate     512bps"}},
        {"baud 3", baud(3), baudShown("1200bps"), baudSaved(3), {"Baud Rate     1200bps"}},
        {"baud 0", baud(0), baudShown("512bps"), baudSaved(2), {"Baud Rate     2400bps"}},
        {"polarity 0", polarity(0), polarityShown("Inverted"), polaritySaved(0), {"Pocsag Pol.   Inverted"}},
        {"polarity 1", polarity(1), polarityShown("Standard"), polaritySaved(1), {"Pocsag Pol.   Standard"}},
        {"polarity 5", polarity(5), polarityShown("Standard"), polaritySaved(1), {"Pocsag Pol.   Standard"}},
        {"serial of five digits", serial("12345     "), serialShown("12345"), serialSaved("12345     "),
         {"Serial #       12345 "}},
        {"serial beginning with a letter", serial("A123456789"), serialShown("A123456789"),
         serialSaved("A123456789"), {"Serial #       0 "}},
        {"serial ending in NULs", serial("98765\0\0\0\0\0"), serialShown("98765"), serialSaved("98765     "),
         {"Serial #       98765 "}},
        {"serial with a NUL inside", serial("12\0" "34\0\0\0\0\0"), serialShown("12 34"), serialSaved("12 34     "),
         {}},
        {"frequency and band",
         [](TabbedRecord r) { r.visit([](auto& x) { std::memcpy(x.frequency, "148.3375", 8); }); },
         [](clsTabbedGeneralPage& g) {
             // The band label follows the frequency text.
             EXPECT_EQ(g.txtFrequency.text(), "148.3375");
             EXPECT_EQ(g.lblFreqBand.caption(), "143 MHz - 151 MHz");
         },
         [](TabbedRecord r) { EXPECT_EQ(r.visit([](auto& x) { return fieldOf(x.frequency); }), "148.3375"); },
         {"Frequency      148.3375 "}},
        {"frequency with unfilled places",
         [](TabbedRecord r) { r.visit([](auto& x) { std::memcpy(x.frequency, "148.33  ", 8); }); },
         [](clsTabbedGeneralPage& g) { EXPECT_EQ(g.txtFrequency.text(), "148.33__"); },
         [](TabbedRecord r) { EXPECT_EQ(r.visit([](auto& x) { return fieldOf(x.frequency); }), "148.3300"); },
         {"Frequency      148.33 "}},
        {"capcode row 5 enabled, not private",
         [](TabbedRecord r) {
             // Index 4 is the fifth row, reported as "Capcode 5".
             r.capcode(4).capcode = 1234567;
             r.capcode(4).enabled = 1;
             r.capcode(4).isPrivate = 0;
         },
         [](clsTabbedGeneralPage& g) {
             EXPECT_EQ(g.txtCapcode[4].text(), "1234567");
             // The frame numbers expected here equal the capcode modulo 8: 1234567 = 8 × 154320 +
             // 7.
             EXPECT_EQ(g.lblFrame[4].caption(), "7");
             EXPECT_TRUE(g.txtCapcode[4].enabled());
             EXPECT_EQ(g.chkEnCapcode[4].value(), 1);
             EXPECT_EQ(g.chkCapcodeIsPrivate[4].value(), 0);
             EXPECT_TRUE(g.chkCapcodeIsPrivate[4].enabled());
         },
         [](TabbedRecord r) {
             EXPECT_EQ(r.capcode(4).capcode, 1234567);
             EXPECT_EQ(r.capcode(4).enabled, 1);
             EXPECT_EQ(r.capcode(4).isPrivate, 0);
         },
         {"Capcode 5      1234567 ", "Status        Enabled", "Private       No"}},
        {"capcode row 2 not private in the record",
         [](TabbedRecord r) { r.capcode(1).isPrivate = 0; },
         [](clsTabbedGeneralPage& g) { EXPECT_EQ(g.chkCapcodeIsPrivate[1].value(), 1); },
         [](TabbedRecord r) { EXPECT_EQ(r.capcode(1).isPrivate, 1); },
         {"Capcode 2      9 ", "Private       No"}},
        {"capcode row 3 disabled",
         [](TabbedRecord r) {
             r.capcode(2).enabled = 0;
             // 2097151 is the top of the accepted range. A disabled row keeps its capcode but
             // disables the row's other controls.
             r.capcode(2).capcode = 2097151;
         },
         [](clsTabbedGeneralPage& g) {
             EXPECT_FALSE(g.txtCapcode[2].enabled());
             EXPECT_FALSE(g.chkCapcodeIsPrivate[2].enabled());
             EXPECT_FALSE(g.ccinc[2].enabled());
         },
         [](TabbedRecord r) {
             EXPECT_EQ(r.capcode(2).enabled, 0);
             EXPECT_EQ(r.capcode(2).capcode, 2097151);
         },
         {"Capcode 3      2097151 ", "Status        Disabled"}},
    };

    // A fresh full-view window is opened for each case, and the General page is reached through
    // it.
    checkPageCases<clsTabbedGeneralPage>(
        cases,
        [&] { return openInFullView(GetParam()); },
        [](const Window& w) -> clsTabbedGeneralPage& { return w.general(); });
}

TEST_P(GeneralPage, ReportComesFromTheRecordNotTheControls)
{
    tk::testing::CapturedPrinter printer;
    // The General page alone, so that the report holds its lines only.
    Window w = openInFullView(GetParam(), generalOnlyPages);
    // Controls are changed but not saved, so the report must still show the record's 1200bps and
    // capcode 8, not the typed 777.
    w.general().cbBaud.setListIndex(0);
    w.general().txtCapcode[0].setText(QStringLiteral("777"));
    w.frame->btnPrint_Click();
    const QStringList lines = printer.lastLines();
    EXPECT_TRUE(lines.contains("Baud Rate     1200bps")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("Capcode 1      8 "));
    // Serial, frequency, baud, polarity, an empty line, then six rows of four lines.
    EXPECT_EQ(lines.size(), 2 + 5 + 6 * 4 + 1);
}

TEST_P(GeneralPage, CapcodeBoxChecks)
{
    tk::testing::MessageBoxes boxes;
    Window w = openInFullView(GetParam());
    auto& g = w.general();
    const QString rangeMessage = QStringLiteral("CapCode value must be between 8 and 2097151");
    // Each case gives the box text, whether validation cancels the focus change, and whether the
    // range message shows. An empty box cancels without a message.
    const struct {
        const char* text;
        bool cancel;
        bool message;
    } cases[] = {{"", true, false},        {"7", true, true},         {"8", false, false},
                 {"2097151", false, false}, {"2097152", true, true}, {"0000012", false, false}};
    for (const auto& c : cases) {
        boxes.clear();
        g.txtCapcode[2].setText(QString::fromLatin1(c.text));
        bool cancel = false;
        g.txtCapcode[2].onValidate(cancel);
        EXPECT_EQ(cancel, c.cancel) << c.text;
        EXPECT_EQ(boxes.prompts(), c.message ? QStringList{rangeMessage} : QStringList{}) << c.text;
    }
    // A box holding 12 with five leading zeros is saved as 12.
    w.v().collectRecord();
    // Collect reads the last case's "0000012" as 12.
    EXPECT_EQ(w.record().capcode(2).capcode, 12);

    // 12 gives frame 4, and an empty box gives "invalid".
    EXPECT_EQ(g.lblFrame[2].caption(), "4");
    g.txtCapcode[2].setText(QString());
    EXPECT_EQ(g.lblFrame[2].caption(), "invalid");
}

TEST_P(GeneralPage, FrequencyBoxChecks)
{
    tk::testing::MessageBoxes boxes;
    Window w = openInFullView(GetParam());
    auto& g = w.general();
    const struct {
        const char* text;
        bool valid;
        const char* band;
    } cases[] = {{"148.3375", true, "143 MHz - 151 MHz"},
                 {"148.3385", false, "143 MHz - 151 MHz"},
                 {"935.0000", false, "invalid"},
                 {"148.____", true, "143 MHz - 151 MHz"}};
    for (const auto& c : cases) {
        boxes.clear();
        g.txtFrequency.setText(QString::fromLatin1(c.text));
        EXPECT_EQ(g.lblFreqBand.caption(), c.band) << c.text;
        bool cancel = false;
        g.txtFrequency.onValidate(cancel);
        EXPECT_EQ(cancel, !c.valid) << c.text;
        EXPECT_EQ(boxes.prompts(),
                  c.valid ? QStringList{} : QStringList{QStringLiteral("Frequency is Invalid, please try again")})
            << c.text;
    }
    // The loop ends with "148.____", and leaving the box fills the unfilled places with zeros.
    g.txtFrequency.onLostFocus();
    EXPECT_EQ(g.txtFrequency.text(), "148.0000");

    // The box's point is its mask's: a typed point passes the filter and moves there.
    int key = '.';
    // onKeyPress changes key in place: 0 means the key was filtered out, and any other value is
    // the key passed on.
    g.txtFrequency.onKeyPress(key);
    EXPECT_EQ(key, '.');
    key = 'a';
    g.txtFrequency.onKeyPress(key);
    EXPECT_EQ(key, 0);
    key = '7';
    g.txtFrequency.onKeyPress(key);
    EXPECT_EQ(key, '7');
}

TEST_P(GeneralPage, WriteAndSaveCheckTheEnabledCapcodesAndTheFrequency)
{
    tk::testing::MessageBoxes boxes;
    Window w = openWindow(GetParam());
    frmPagerTabbed& v = w.v();
    EXPECT_TRUE(v.validateView());  // the simple view has nothing to check
    // Once the advanced password is entered, the General page's checks apply.
    enterAdvancedPassword(v);
    auto& g = w.general();
    EXPECT_TRUE(v.validateView());

    g.txtCapcode[3].setText(QString());  // row 4 is disabled: not checked
    EXPECT_TRUE(v.validateView());
    // A refusal brings the General tab forward, wherever the user pressed Write or Save from.
    const int general = v.SSTab1.tab();
    const int elsewhere = general == 0 ? 1 : 0;
    // 5 is below the minimum of 8.
    g.txtCapcode[0].setText(QStringLiteral("5"));
    v.SSTab1.setTab(elsewhere);
    EXPECT_FALSE(v.validateView());
    EXPECT_EQ(boxes.prompts(), QStringList{QStringLiteral("CapCode value must be between 8 and 2097151")});
    EXPECT_EQ(v.SSTab1.tab(), general);
    g.txtCapcode[0].setText(QStringLiteral("1000"));
    // The capcode is valid again, so only the frequency causes this refusal.
    g.txtFrequency.setText(QStringLiteral("148.3385"));
    boxes.clear();
    v.SSTab1.setTab(elsewhere);
    EXPECT_FALSE(v.validateView());
    EXPECT_EQ(boxes.prompts(), QStringList{QStringLiteral("Frequency is Invalid, please try again")});
    EXPECT_EQ(v.SSTab1.tab(), general);
}

// The same checks as a user meets them: keys typed, focus moved with the mouse.
TEST_P(GeneralPage, TypingAndLeavingTheBoxes)
{
    tk::testing::MessageBoxes boxes;
    Window w = openInFullView(GetParam());
    // A shown, active window is needed for real focus events from clicks.
    ASSERT_TRUE(tk::testing::showAndActivate(*w.frame));
    auto& g = w.general();

    g.txtCapcode[0].setText(QString());
    tk::testing::clickOn(g.txtCapcode[0]);
    // The 'x' is filtered out, and 5 gives frame 5.
    tk::testing::typeInto(g.txtCapcode[0], QStringLiteral("5x"));
    EXPECT_EQ(g.txtCapcode[0].text(), "5");
    EXPECT_EQ(g.lblFrame[0].caption(), "5");
    tk::testing::clickOn(g.txtSerialNo);
    // Leaving the box with 5 shows the range message once and keeps the focus in the box.
    EXPECT_EQ(boxes.prompts(), QStringList{QStringLiteral("CapCode value must be between 8 and 2097151")});
    EXPECT_TRUE(g.txtCapcode[0].hasFocus());

    // The focus stayed in the box, so typing continues after the 5 and gives 50, which is in
    // range.
    tk::testing::typeInto(g.txtCapcode[0], QStringLiteral("0"));
    tk::testing::clickOn(g.txtSerialNo);
    EXPECT_TRUE(g.txtSerialNo.hasFocus());
    EXPECT_EQ(boxes.count(), 1);
    w.v().collectRecord();
    EXPECT_EQ(w.record().capcode(0).capcode, 50);

    // A frequency left with its last places unfilled gets zeros there.
    g.txtFrequency.setText(QStringLiteral("149.____"));
    tk::testing::clickOn(g.txtFrequency);
    tk::testing::clickOn(g.txtSerialNo);
    // The frequency is completed with zeros on leaving the box, with no new message.
    EXPECT_EQ(g.txtFrequency.text(), "149.0000");
    EXPECT_EQ(boxes.count(), 1);
    w.frame->unload();
}

// Save and Load from the simple view keep the fields that the view does not show.
TEST_P(GeneralPage, SimpleViewFileRoundTripKeepsEveryField)
{
    tk::testing::FileDialogs files;
    // A temporary file named after the family, so the Q6 and Q7 runs use different files.
    const QString path = QDir::temp().filePath(QStringLiteral("tabbed_simple_%1.dat").arg(familyName(GetParam())));
    Window w = openWindow(GetParam());
    // Fields the simple view does not show must still be saved.
    w.record().visit([](auto& r) {
        r.baud = 1;
        r.lcdContrast = 25;
    });
    w.v().simpleCapcodeControl1.txtStartup.setText(QStringLiteral("Saved"));
    files.choose(path);
    w.frame->btnSave_Click();

    // Changed after the save, so only the Load can bring 1 and 25 back.
    w.record().visit([](auto& r) {
        r.baud = 3;
        r.lcdContrast = 21;
    });
    w.v().simpleCapcodeControl1.txtStartup.setText(QStringLiteral("Other"));
    files.choose(path);
    w.frame->btnLoad_Click();
    EXPECT_EQ(w.record().visit([](auto& r) { return int(r.baud); }), 1);
    EXPECT_EQ(w.record().visit([](auto& r) { return int(r.lcdContrast); }), 25);
    // The startup text comes back padded with spaces to 12 characters.
    EXPECT_EQ(w.v().simpleCapcodeControl1.txtStartup.text(), "Saved       ");
    // EXPECT failures do not stop the test, so the temporary file is always removed.
    QFile::remove(path);
}

}  // namespace
