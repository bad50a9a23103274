// The Q3 record and the tabbed view's controls, both ways, in both windows.
#include "single_test_support.h"

#include "ViewChecks.h"
#include "q3Lists.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace singletest;
using kestrix::Q3Record;

namespace {

class Mapping : public SingleTest, public ::testing::WithParamInterface<Q3Variant> {};

struct FlagField {
    const char* box;
    std::uint8_t Q3Record::* field;
};

// Every flag that a check box shows with 0 = ticked.
const FlagField flagFields[] = {
    {"chkUrgentCall", &Q3Record::urgentCall},
    {"chkEnUserPgm", &Q3Record::enUserPgm},
    {"chkOTAEnSetTime", &Q3Record::otaEnSetTime},
    {"chkOTAEnTurnOff", &Q3Record::otaEnTurnOff},
    {"chkOTAEnMsgDelete", &Q3Record::otaEnMsgDelete},
    {"chkOTAEnAlertModeChange", &Q3Record::otaEnAlertModeChange},
    {"chkLEDIndication", &Q3Record::ledIndication},
    {"chkUserSelectTone", &Q3Record::userSelectTone},
    {"chkStartupMessage", &Q3Record::startupMessage},
    {"chkLowBattery", &Q3Record::lowBattery},
    {"chkLowBatteryReminder", &Q3Record::lowBatteryReminder},
    {"chkMsgStatus", &Q3Record::msgStatus},
    {"chkTimeStamp", &Q3Record::timeStamp},
    {"chkMessageFull", &Q3Record::messageFull},
    {"chkProtectMessages", &Q3Record::protectMessages},
    {"chkEnOutOfRange", &Q3Record::enOutOfRange},
    {"chkWarnOutOfRange", &Q3Record::warnOutOfRange},
    {"chkEnDuplicateCheck", &Q3Record::enDuplicateCheck},
    {"chkReminderUnread", &Q3Record::reminderUnread},
    {"chkEnReminder", &Q3Record::enReminder},
    {"chkSleepTimer", &Q3Record::sleepTimer},
    {"chkDailyAlarm", &Q3Record::dailyAlarm},
    {"chkToneOnlyPager", &Q3Record::toneOnlyPager},
    {"chkUserTurnPagerOff", &Q3Record::userTurnPagerOff},
    {"chkEnCanned", &Q3Record::enCanned},
};

tk::CheckBox& box(frmQ3Editor& w, const QString& name)
{
    auto* b = tk::find<tk::CheckBox>(&w, name);
    if (b == nullptr)
        throw std::runtime_error("no check box " + name.toStdString());
    return *b;
}

// Bytes that no control shows: the spares, the alignment gaps and the synthesizer words.
void markUntouchedBytes(Q3Record& r)
{
    r.spareFlagA = 0x5A;
    r.spareFlagB = 0xA5;
    r.spareFlagC = 7;
    r.spareNibble = 0x0C;
    r.gap6[0] = 1;
    r.gap14[1] = 2;
    r.gap22[0] = 3;
    r.synthDivider = 0x12345678;
    r.synthReference = -2;
}

void expectUntouchedBytes(const Q3Record& r)
{
    EXPECT_EQ(r.spareFlagA, 0x5A);
    EXPECT_EQ(r.spareFlagB, 0xA5);
    EXPECT_EQ(r.spareFlagC, 7);
    EXPECT_EQ(r.spareNibble, 0x0C);
    EXPECT_EQ(r.gap6[0], 1);
    EXPECT_EQ(r.gap14[1], 2);
    EXPECT_EQ(r.gap22[0], 3);
    EXPECT_EQ(r.synthDivider, 0x12345678);
    EXPECT_EQ(r.synthReference, -2);
}

} // namespace

// Flags are two-state: a box shows ticked for 0 (allTime: for any byte but 0) and unticked
// for any other byte, never greyed, and stores 0 or 1 for what it shows, so that an odd byte
// reaches the record as the state the box showed.
TEST_P(Mapping, FlagsShowTwoStatesAndStoreWhatTheyShow)
{
    auto w = open(GetParam());
    for (const std::uint8_t pattern : {1, 0, 2, 3, 255}) {
        SCOPED_TRACE(int(pattern));
        const int inverted = pattern == 0 ? 1 : 0; // shown, and stored as its complement
        const int plain = pattern != 0 ? 1 : 0;    // allTime: shown and stored as it is
        Q3Record& r = Q3Globals::record;
        for (const FlagField& f : flagFields)
            r.*f.field = pattern;
        for (std::size_t g = 0; g < 4; ++g) {
            kestrix::q3CapcodeDisabled(r, g) = pattern;
            kestrix::q3AlertReset(r, g) = pattern;
        }
        r.allTime = pattern;
        r.errorDeduction = pattern;
        markUntouchedBytes(r);
        w->showRecord();

        std::vector<std::pair<std::string, const tk::CheckBox*>> shownBoxes;
        for (const FlagField& f : flagFields) {
            if (GetParam() == Q3Variant::Q3R && std::strcmp(f.box, "chkToneOnlyPager") == 0)
                continue; // the Q3R window ticks it in its reduced form only; not this one
            shownBoxes.emplace_back(f.box, &box(*w, QString::fromLatin1(f.box)));
        }
        for (int g = 0; g < 4; ++g) {
            shownBoxes.emplace_back("chkEnCapcode", &w->chkEnCapcode[g]);
            shownBoxes.emplace_back("chkAlertReset", &w->chkAlertReset[g]);
        }
        shownBoxes.emplace_back("chkErrorDeduction", &w->chkErrorDeduction);
        for (const auto& [name, b] : shownBoxes)
            EXPECT_EQ(b->value(), inverted) << name;
        EXPECT_EQ(w->chkAllTime.value(), plain);

        ASSERT_TRUE(w->collectViewIntoRecord());
        for (const FlagField& f : flagFields)
            EXPECT_EQ(r.*f.field, 1 - inverted) << f.box;
        for (std::size_t g = 0; g < 4; ++g) {
            EXPECT_EQ(kestrix::q3CapcodeDisabled(r, g), 1 - inverted) << g;
            EXPECT_EQ(kestrix::q3AlertReset(r, g), 1 - inverted) << g;
        }
        EXPECT_EQ(r.allTime, plain);
        EXPECT_EQ(r.errorDeduction, 0) << "the box is not read";
        expectUntouchedBytes(r);
    }
}

// A flag box the user clicks stores what it shows, also after it showed an odd byte.
TEST_P(Mapping, AClickedFlagBoxStoresItsState)
{
    auto w = open(GetParam());
    ASSERT_TRUE(tk::testing::showAndActivate(*w));
    Q3Record& r = Q3Globals::record;
    r.lowBattery = 200;
    r.allTime = 7;
    w->showRecord();
    w->SSTab1.setTab(1);
    ASSERT_FALSE(w->chkLowBattery.ticked());
    ASSERT_TRUE(w->chkAllTime.ticked());
    tk::testing::clickOn(w->chkLowBattery);
    tk::testing::clickOn(w->chkAllTime);
    ASSERT_TRUE(w->collectViewIntoRecord());
    EXPECT_EQ(r.lowBattery, 0);
    EXPECT_EQ(r.allTime, 0);
}

TEST_P(Mapping, ListCodesShowAsPositionsAndUnshowableCodesKeepTheRecordByte)
{
    struct Case {
        const char* list;
        std::uint8_t code;
        int position; // after showing the code
        std::uint8_t stored;
    };
    const Case cases[] = {
        {"cbBaud", 2, 2, 2},
        {"cbBaud", 3, -1, 3},
        {"cbUrgentFunc", 4, 4, 4},
        {"cbPOCSAGPolarity", 1, 1, 1},
        {"cbVisibleAlertMode", 8, 8, 8},
        {"cbVisibleAlertMode", 9, -1, 9},
        {"cbOutOfRangeDetectTime", 0, -1, 0},
        {"cbOutOfRangeDetectTime", 1, 0, 1},
        {"cbOutOfRangeDetectTime", 15, 14, 15},
        {"cbOutOfRangeDetectTime", 16, -1, 16},
        {"cbDuplicateCheckDetectTime", 0, 0, 1},
        {"cbDuplicateCheckDetectTime", 6, 5, 6},
        {"cbDuplicateCheckDetectTime", 7, -1, 7},
        {"cbFunctionD", 2, 2, 2},
        {"cbQuickCharge", 1, 1, 1},
        {"cbIFFreq", 2, 2, 2},
        {"cbChargeCycle", 3, 3, 3},
        {"cbCannedPrefix", 2, 2, 2},
    };
    auto w = open(GetParam());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " code " + std::to_string(c.code));
        const Q3ListInfo& listInfo = q3List(QString::fromLatin1(c.list));
        tk::ComboBox& list = w->list(QString::fromLatin1(c.list));
        // Show a valid code first, so that an unshowable one must clear it.
        listInfo.field(Q3Globals::record) = listInfo.minutes ? 1 : 0;
        w->showRecord();
        ASSERT_EQ(list.listIndex(), 0);
        listInfo.field(Q3Globals::record) = c.code;
        w->showRecord();
        EXPECT_EQ(list.listIndex(), c.position);
        ASSERT_TRUE(w->collectViewIntoRecord());
        EXPECT_EQ(listInfo.field(Q3Globals::record), c.stored);
    }
    // A choice in the list becomes the record's code.
    w->list(QStringLiteral("cbOutOfRangeDetectTime")).setListIndex(9);
    w->list(QStringLiteral("cbAlertTime")).setListIndex(1);
    ASSERT_TRUE(w->collectViewIntoRecord());
    EXPECT_EQ(Q3Globals::record.outOfRangeDetectTime, 10);
    EXPECT_EQ(Q3Globals::record.alertTime, 1);
}

TEST_P(Mapping, TextsCapcodesBandAndLabels)
{
    auto w = open(GetParam());
    Q3Record& r = Q3Globals::record;
    setField(r.startupText, "Hello");
    setField(r.serialNo, "12345678");
    setField(r.canned[19], "coffee");
    setField(r.cannedTone[2], "Call me");
    setField(r.userPgmPassword, "0042");
    setField(r.frequency, "462.7500");
    r.band = 12;
    kestrix::q3Capcode(r, 0) = 9;
    kestrix::q3Capcode(r, 3) = 2097151;
    r.ifMulti = 3;
    r.bsSetting = 200;
    r.baud = 2; // its handler shows "13" first; the record's value replaces it
    w->showRecord();

    EXPECT_EQ(w->txtStartup.text(), "Hello");
    EXPECT_EQ(w->txtSerialNo.text(), "12345678");
    EXPECT_EQ(w->txtCanned(19).text(), "coffee");
    EXPECT_EQ(w->txtCannedTone(2).text(), "Call me");
    EXPECT_EQ(w->txtUserPgmPassword.text(), "0042");
    EXPECT_EQ(w->txtFrequencyMaskEdit.text(), "462.7500");
    EXPECT_EQ(w->lblFreqBand.caption(), "462 MHz - 470 MHz");
    EXPECT_EQ(w->txtCapcode[0].text(), "9");
    EXPECT_EQ(w->lblFrame[0].caption(), "1");
    EXPECT_EQ(w->txtCapcode[3].text(), "2097151");
    EXPECT_EQ(w->lblFrame[3].caption(), "7");
    EXPECT_EQ(w->lblIFMulti.caption(), "3");
    EXPECT_EQ(w->lblBSSetting.caption(), "200");

    ASSERT_TRUE(w->collectViewIntoRecord());
    EXPECT_EQ(fieldBytes(r.startupText), std::string("Hello         "));
    EXPECT_EQ(fieldBytes(r.serialNo), std::string("12345678  "));
    EXPECT_EQ(fieldBytes(r.cannedTone[2]), std::string("Call me     "));
    EXPECT_EQ(r.band, 12);
    EXPECT_EQ(r.ifMulti, 3);
    EXPECT_EQ(r.bsSetting, 200);

    // Edits: texts are cut and padded, an empty capcode box stores 0, the
    // frequency's unfilled places become zeros and its band follows.
    w->txtSerialNo.setText(QStringLiteral("7654321"));
    w->txtStartup.setText(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    w->txtCapcode[1].setText(QString());
    EXPECT_EQ(w->lblFrame[1].caption(), "invalid");
    w->txtFrequencyMaskEdit.setText(QStringLiteral("170.0___"));
    EXPECT_EQ(w->lblFreqBand.caption(), "167 MHz - 175 MHz");
    EXPECT_EQ(r.band, 5) << "the band is stored at once";
    w->list(QStringLiteral("cbBaud")).setListIndex(0);
    EXPECT_EQ(w->lblBSSetting.caption(), "5");
    ASSERT_TRUE(w->collectViewIntoRecord());
    EXPECT_EQ(fieldBytes(r.serialNo), std::string("7654321   "));
    EXPECT_EQ(fieldBytes(r.startupText), std::string("ABCDEFGHIJKLMN"));
    EXPECT_EQ(kestrix::q3Capcode(r, 1), 0);
    EXPECT_EQ(fieldBytes(r.frequency), std::string("170.0000"));
    EXPECT_EQ(r.band, 5);
    EXPECT_EQ(r.bsSetting, 5);

    // The IF multiplier label follows the frequency, whose multiplier the encoder stores.
    for (const auto& [frequency, multiplier] :
         {std::pair{"170.0___", "1"}, std::pair{"929.0125", "5"}, std::pair{"462.7500", "2"}}) {
        w->txtFrequencyMaskEdit.setText(QString::fromLatin1(frequency));
        EXPECT_EQ(w->lblIFMulti.caption(), multiplier) << frequency;
        ASSERT_TRUE(w->collectViewIntoRecord());
        EXPECT_EQ(QString::number(r.ifMulti), multiplier) << frequency;
    }
}

// Trailing NULs are padding; a NUL with other characters after it (the Q3 codec reads every
// byte the pager cannot show as NUL) shows as a blank and goes back as one, also in the
// reduced Q3R window, whose Canned tab is hidden.
TEST_P(Mapping, TextsWithANulInsideShowAndStoreItAsABlank)
{
    for (const bool reduced : {false, true}) {
        if (reduced && GetParam() == Q3Variant::Q3)
            continue;
        SCOPED_TRACE(reduced);
        selectedPagerTypeIndex = reduced ? 4 : 0;
        auto w = open(GetParam());
        ASSERT_EQ(w->reducedVariant(), reduced);
        Q3Record& r = Q3Globals::record;
        std::memcpy(r.cannedTone[1], "Hello\0there\0", 12);
        std::memcpy(r.canned[3], "ab\0\0\0\0", 6);
        std::memcpy(r.canned[4], "\0\0\0\0\0z", 6);
        std::memcpy(r.serialNo, "12\0" "34\0\0\0\0\0", 10);
        w->showRecord();
        EXPECT_EQ(w->txtCannedTone(1).text(), "Hello there");
        EXPECT_EQ(w->txtCanned(3).text(), "ab");
        EXPECT_EQ(w->txtCanned(4).text(), "     z");
        EXPECT_EQ(w->txtSerialNo.text(), "12 34");
        ASSERT_TRUE(w->collectViewIntoRecord());
        EXPECT_EQ(fieldBytes(r.cannedTone[1]), std::string("Hello there "));
        EXPECT_EQ(fieldBytes(r.canned[3]), std::string("ab    "));
        EXPECT_EQ(fieldBytes(r.canned[4]), std::string("     z"));
        EXPECT_EQ(fieldBytes(r.serialNo), std::string("12 34     "));
    }
}

TEST_P(Mapping, BandCodesSkipThe421MHzBand)
{
    struct Case {
        const char* frequency;
        std::uint8_t code;
        const char* text;
    };
    const Case cases[] = {
        {"138.0000", 1, "135 MHz - 143 MHz"},  {"280.0000", 6, "276 MHz - 284 MHz"},
        {"410.0000", 7, "406 MHz - 414 MHz"},  {"424.0000", 0, "invalid"},
        {"430.0000", 8, "429 MHz - 437 MHz"},  {"930.0000", 13, "929 MHz - 932 MHz"},
        {"100.0000", 0, "invalid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        EXPECT_EQ(q3BandCode(QString::fromLatin1(c.frequency)), c.code);
        EXPECT_EQ(q3BandText(c.code), c.text);
    }
    EXPECT_EQ(q3BandText(14), "invalid");

    // A record whose band code disagrees with its frequency shows the band a
    // write stores, the frequency's; the record keeps its code until then. A new
    // frequency stores its own band at once.
    auto w = open(GetParam());
    ASSERT_EQ(w->txtFrequencyMaskEdit.text(), "462.7500");
    Q3Globals::record.band = 20;
    w->showRecord();
    EXPECT_EQ(Q3Globals::record.band, 20);
    EXPECT_EQ(w->lblFreqBand.caption(), "462 MHz - 470 MHz");
    w->txtFrequencyMaskEdit.setText(QStringLiteral("930.0000"));
    EXPECT_EQ(Q3Globals::record.band, 13);
    EXPECT_EQ(w->lblFreqBand.caption(), "929 MHz - 932 MHz");

    // A new frequency whose band is the code the record already held still
    // refreshes the label, which showed the old frequency's band.
    Q3Globals::record.band = 5;
    w->showRecord();
    ASSERT_EQ(w->lblFreqBand.caption(), "462 MHz - 470 MHz");
    w->txtFrequencyMaskEdit.setText(QStringLiteral("170.0000"));
    EXPECT_EQ(Q3Globals::record.band, 5);
    EXPECT_EQ(w->lblFreqBand.caption(), "167 MHz - 175 MHz");
}

// A frequency the box cannot show leaves it empty, never with the previous record's
// frequency, and the frequency check refuses the empty box.
TEST_P(Mapping, FrequencyThatDoesNotFitTheMaskEmptiesTheBox)
{
    auto w = open(GetParam());
    setField(Q3Globals::record.frequency, "148.3375");
    w->showRecord();
    setField(Q3Globals::record.frequency, "abc");
    w->showRecord();
    EXPECT_EQ(frequencyBoxValue(w->txtFrequencyMaskEdit), "000.0000");
    bool cancel = false;
    w->frequencyValidate(cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(boxes.prompts(), QStringList{QStringLiteral("Frequency is Invalid, please try again")});
    // The next statements still ran.
    EXPECT_EQ(w->txtCapcode[0].text(), QString::number(kestrix::q3Capcode(Q3Globals::record, 0)));
}

INSTANTIATE_TEST_SUITE_P(BothWindows, Mapping, ::testing::Values(Q3Variant::Q3, Q3Variant::Q3R),
                         variantName);
