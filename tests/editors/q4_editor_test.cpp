// The Q4 window: the record mapping both ways, validation, the band label,
// the corrupt check, the increments and the report.
#include "frame_test_support.h"
#include "frmPagerQ4.h"

#include <kestrix/records.h>

#include <functional>

using namespace frametest;
using tk::testing::CapturedPrinter;

namespace {

// Builds the record that resets are compared with. It is value-initialised, then filled by
// dllinclude::getQ4Default through a pointer and the record's byte size, so comparing it with
// Q4Globals::record shows whether the window replaced the record with the defaults.
kestrix::Q4Record defaultQ4()
{
    kestrix::Q4Record r{};
    dllinclude::getQ4Default(&r, sizeof r);
    return r;
}

// Copies exactly eight bytes, with no terminator, into the fixed-width frequency field, so the
// text must have at least eight characters, such as "148.3375". The tests read the field back the
// same way, as std::string(r.frequency, 8).
void setFrequency(kestrix::Q4Record& r, const char* text)
{
    std::memcpy(r.frequency, text, 8);
}

// Empty fixture over EditorTest. The tests read the message boxes the window raised through its
// boxes member, and clear it between steps so that only the latest prompts count.
class Q4Test : public EditorTest {};

} // namespace

TEST_F(Q4Test, LoadShowsTheDefaultRecordAndResetsIncrementModes)
{
    // Set to 3 before the window exists, so a 0 afterwards proves that building the window reset
    // the four Q4 rows, rather than finding them already zero.
    capcodeIncrementModes.fill(3);
    frmPagerQ4 w;
    EXPECT_EQ(Q4Globals::record, defaultQ4());
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(capcodeIncrementModes[static_cast<std::size_t>(row)], 0);
        // Each row's increment list holds five modes, and index 0 leaves the row alone, as
        // ManualIncrementMovesEachRowByItsMode shows.
        EXPECT_EQ(w.Q4ccInc[row].listCount(), 5);
        EXPECT_EQ(w.Q4ccInc[row].text(), "0");
    }
    EXPECT_EQ(capcodeIncrementModes[4], 3); // rows the Q4 window does not have
    EXPECT_EQ(w.txtIndividualCapcode.text(), "1234567");
    EXPECT_EQ(w.txtGroupCapcode.text(), "0022222");
    EXPECT_EQ(w.txtAntiTheftCapcode.text(), "0001248");
    // Frame labels follow the capcode modulo 8: 1248 gives 0 here, and in the next test 12 gives 4
    // and 2097151 gives 7.
    EXPECT_EQ(w.lblFrameAntiTheftCapCode.caption(), "0");
    EXPECT_EQ(w.lblFrameLocateCapCode.caption(), "1");
    EXPECT_EQ(w.txtFrequency.text(), "457.5750");
    // The band label is worked out from the frequency text: 457.5750 falls in the 454 to 462 MHz
    // band.
    EXPECT_EQ(w.lblFreqBand.caption(), "454 MHz - 462 MHz");
    EXPECT_EQ(w.txtPagerNo.text(), "450");
    EXPECT_EQ(w.cbAlertMode.text(), "Flashing, Vibrate & Audible");
    EXPECT_EQ(w.cbBaud.text(), "512bps");
    EXPECT_EQ(w.cbPOCSAGPolarity.text(), "Standard");
    EXPECT_EQ(w.chkDefaultLowBattery.value(), 1);
    EXPECT_EQ(w.chkAntiTheftMode.value(), 0);
    EXPECT_EQ(w.chktimeBar.value(), 1);
}

TEST_F(Q4Test, RecordToViewMapsEveryField)
{
    frmPagerQ4 w;
    auto& r = Q4Globals::record;
    r.antiTheftMode = 1;
    r.defaultLowBattery = 0;
    // A short capcode is shown padded to seven digits, so 12 shows as "0000012" with frame 12 mod
    // 8 = 4.
    r.individualCapcode = 12;
    r.groupCapcode = 2097151;
    r.antiTheftCapcode = 8;
    r.locateCapcode = 1000;
    r.baud = 1;
    setFrequency(r, "148.3375");
    r.pocsagPolarity = 1;
    r.alertMode = 4;
    r.pagerNumber = 7;
    // The time-bar byte is shown inverted: a stored 1 leaves the box unticked, and a stored 0
    // ticks it.
    r.timeBar = 1;
    w.pageUpdate();

    EXPECT_EQ(w.chkAntiTheftMode.value(), 1);
    EXPECT_EQ(w.chkDefaultLowBattery.value(), 0);
    EXPECT_EQ(w.txtIndividualCapcode.text(), "0000012");
    EXPECT_EQ(w.lblFrameIndividualCapCode.caption(), "4");
    EXPECT_EQ(w.txtGroupCapcode.text(), "2097151");
    EXPECT_EQ(w.lblFrameGroupCapCode.caption(), "7");
    EXPECT_EQ(w.txtAntiTheftCapcode.text(), "0000008");
    EXPECT_EQ(w.txtLocateCapcode.text(), "0001000");
    EXPECT_EQ(w.cbBaud.text(), "1200bps");
    EXPECT_EQ(w.txtFrequency.text(), "148.3375");
    EXPECT_EQ(w.lblFreqBand.caption(), "143 MHz - 151 MHz");
    EXPECT_EQ(w.cbPOCSAGPolarity.text(), "Inverted");
    EXPECT_EQ(w.cbAlertMode.text(), "Flashing, Vibrate & Audible");
    EXPECT_EQ(w.txtPagerNo.text(), "7");
    EXPECT_EQ(w.chktimeBar.value(), 0);

    // Codes a list cannot show leave it without a selection; the rest still shows.
    r.alertMode = 9;
    r.baud = 5;
    r.timeBar = 0;
    r.pagerNumber = 450;
    w.pageUpdate();
    // Neither alert mode 9 nor baud 5 has a list item, so both lists lose their selection. The
    // time bar and pager number set with them still reach the view.
    EXPECT_EQ(w.cbAlertMode.listIndex(), -1);
    EXPECT_EQ(w.cbBaud.listIndex(), -1);
    EXPECT_EQ(w.chktimeBar.value(), 1);
    EXPECT_EQ(w.txtPagerNo.text(), "450");
    // Codes outside the lists raise no prompt, so they are not taken as a corrupt record.
    EXPECT_EQ(boxes.count(), 0);
}

// Alert modes 5 to 7 (the image keeps three bits) and list codes that no list can show, shown
// after a record the lists could show: every one is stored back as the record holds it, never as
// the earlier record's choice. A flag byte beyond 1 (a record set by code; a loaded one holds
// none) shows as ticked or unticked, as a box has two states, and is stored as it shows.
TEST_F(Q4Test, CodesNoControlShowsKeepTheRecordsByte)
{
    frmPagerQ4 w;
    auto& r = Q4Globals::record;
    // One code per case: field is the byte it goes into, shows is checked after the display, and
    // stored is what collectViewIntoRecord must write back.
    struct Case {
        const char* what;
        uint8_t kestrix::Q4Record::* field;
        uint8_t code;
        std::function<bool()> shows;
        uint8_t stored;
    };
    // Each helper returns a predicate that holds a reference to one of w's controls; the reference
    // stays valid because w outlives the loop that calls the predicate.
    auto noSelection = [](const tk::ListControl& l) { return [&l] { return l.listIndex() == -1; }; };
    auto valueOf = [](const tk::CheckBox& b, int v) { return [&b, v] { return b.value() == v; }; };
    // Traced: alert modes 5 to 7, baud 2 and polarity 3 leave their list unselected and are kept
    // as stored. Low battery 2 and anti-theft 255 show ticked and are rewritten as 1. Time bar 2
    // shows unticked, and an unticked time-bar box stores 1.
    const Case cases[] = {
        {"alert mode 5", &kestrix::Q4Record::alertMode, 5, noSelection(w.cbAlertMode), 5},
        {"alert mode 6", &kestrix::Q4Record::alertMode, 6, noSelection(w.cbAlertMode), 6},
        {"alert mode 7", &kestrix::Q4Record::alertMode, 7, noSelection(w.cbAlertMode), 7},
        {"baud 2", &kestrix::Q4Record::baud, 2, noSelection(w.cbBaud), 2},
        {"polarity 3", &kestrix::Q4Record::pocsagPolarity, 3, noSelection(w.cbPOCSAGPolarity), 3},
        {"low battery 2", &kestrix::Q4Record::defaultLowBattery, 2, valueOf(w.chkDefaultLowBattery, 1), 1},
        {"out of range mode 255", &kestrix::Q4Record::antiTheftMode, 255, valueOf(w.chkAntiTheftMode, 1), 1},
        {"time bar 2 (inverted)", &kestrix::Q4Record::timeBar, 2, valueOf(w.chktimeBar, 0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Showing the default record first gives each list a selection, so the following display
        // must clear that selection rather than keep it.
        r = defaultQ4();
        w.pageUpdate();
        r.*c.field = c.code;
        w.pageUpdate();
        EXPECT_TRUE(c.shows());
        // The record is reset and the code written again before collecting, while the view still
        // holds what the last display produced. A list with no selection keeps the byte (5 stays
        // 5), while a check box rewrites it from its tick (2 becomes 1).
        r = defaultQ4();
        r.*c.field = c.code;
        ASSERT_TRUE(w.collectViewIntoRecord());
        EXPECT_EQ(r.*c.field, c.stored);
    }
}

TEST_F(Q4Test, ViewToRecordMapsEveryFieldAndKeepsTheRest)
{
    frmPagerQ4 w;
    auto& r = Q4Globals::record;
    // Copied before collecting, to show that fields no control maps come through unchanged.
    const auto before = r;
    w.chkAntiTheftMode.setValue(1);
    w.chkDefaultLowBattery.setValue(0);
    // An unticked time-bar box stores 1, the inverse of the display mapping.
    w.chktimeBar.setValue(0);
    w.cbAlertMode.setListIndex(2);
    w.txtIndividualCapcode.setText("0000009");
    // The text need not be padded: "16" is taken as 16.
    w.txtGroupCapcode.setText("16");
    w.txtAntiTheftCapcode.setText("2097151");
    w.txtLocateCapcode.setText("0000024");
    w.txtPagerNo.setText("999");
    w.txtFrequency.setText("148.3375");
    w.cbBaud.setListIndex(1);
    w.cbPOCSAGPolarity.setListIndex(1);
    // Collect returns false only when a value cannot be taken, and here every control holds a
    // valid value.
    ASSERT_TRUE(w.collectViewIntoRecord());

    EXPECT_EQ(r.antiTheftMode, 1);
    EXPECT_EQ(r.defaultLowBattery, 0);
    EXPECT_EQ(r.timeBar, 1);
    EXPECT_EQ(r.alertMode, 2);
    EXPECT_EQ(r.individualCapcode, 9);
    EXPECT_EQ(r.groupCapcode, 16);
    EXPECT_EQ(r.antiTheftCapcode, 2097151);
    EXPECT_EQ(r.locateCapcode, 24);
    EXPECT_EQ(r.pagerNumber, 999);
    EXPECT_EQ(std::string(r.frequency, 8), "148.3375");
    // The band is worked out from the frequency on collect: 148.3375 lies in 143 to 151 MHz, which
    // is band 1.
    EXPECT_EQ(r.band, 1);
    EXPECT_EQ(r.baud, 1);
    EXPECT_EQ(r.pocsagPolarity, 1);
    // Fields no control shows.
    EXPECT_EQ(r.spareFlagA, before.spareFlagA);
    EXPECT_EQ(r.spareFlagB, before.spareFlagB);
    EXPECT_EQ(r.spareFlagC, before.spareFlagC);
    EXPECT_EQ(r.spareFlagD, before.spareFlagD);
    EXPECT_EQ(r.stepSelector, before.stepSelector);
    EXPECT_EQ(r.synthWordA, before.synthWordA);
    EXPECT_EQ(r.synthWordB, before.synthWordB);

    // A ticked time-bar box stores 0; a list without selection keeps its byte.
    w.chktimeBar.setValue(1);
    // With no selection, the bytes from the first collect (baud 1 and alert mode 2) stay in the
    // record.
    w.cbBaud.setListIndex(-1);
    w.cbAlertMode.setListIndex(-1);
    ASSERT_TRUE(w.collectViewIntoRecord());
    EXPECT_EQ(r.timeBar, 0);
    EXPECT_EQ(r.baud, 1);
    EXPECT_EQ(r.alertMode, 2);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(Q4Test, ValueThatCannotBeTakenLeavesTheRecordWhole)
{
    frmPagerQ4 w;
    struct Case {
        tk::TextBox* box;
        const char* setting;
    };
    const Case cases[] = {
        {&w.txtIndividualCapcode, "Individual Capcode"}, {&w.txtGroupCapcode, "Group Capcode"},
        {&w.txtAntiTheftCapcode, "Out of Range Capcode"}, {&w.txtLocateCapcode, "Locate Capcode"},
        {&w.txtPagerNo, "Pager Number (LCD)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // Shows the record again each round, so the box emptied in the previous case is refilled
        // and only one box is empty per case.
        w.pageUpdate();
        w.chkAntiTheftMode.setValue(1); // an edit that must not reach the record either
        // Taken after the anti-theft tick, so equality afterwards also proves the tick was
        // dropped: a failed collect writes nothing.
        const auto before = Q4Globals::record;
        c.box->setText("");
        // Cleared after setText, so that only prompts raised by the collect are counted.
        boxes.clear();
        EXPECT_FALSE(w.collectViewIntoRecord());
        // One prompt per failure, named after the setting; the anti-theft box reports itself as
        // "Out of Range Capcode".
        EXPECT_EQ(boxes.prompts(), QStringList{QString::fromLatin1(c.setting) + " is Invalid, please try again"});
        EXPECT_EQ(Q4Globals::record, before);
    }
}

TEST_F(Q4Test, CapcodeValidationPadsAndChecksTheRange)
{
    frmPagerQ4 w;
    w.txtGroupCapcode.setText("12");
    bool cancel = false;
    // An accepted value is padded to seven digits and its frame label refreshed (12 mod 8 = 4).
    w.txtCapcode_Validate(w.txtGroupCapcode, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(w.txtGroupCapcode.text(), "0000012");
    EXPECT_EQ(w.lblFrameGroupCapCode.caption(), "4");
    EXPECT_EQ(boxes.count(), 0);

    // Empty text, 7 (below the minimum of 8) and 2097152 (one above 2097151) are all rejected with
    // the same range prompt, and cancel is set.
    for (const char* text : {"", "7", "2097152"}) {
        SCOPED_TRACE(text);
        boxes.clear();
        w.txtLocateCapcode.setText(text);
        cancel = false;
        w.txtCapcode_Validate(w.txtLocateCapcode, cancel);
        EXPECT_TRUE(cancel);
        EXPECT_EQ(boxes.prompts(), QStringList{"CapCode value must be between 8 and 2097151"});
    }
    EXPECT_EQ(w.txtLocateCapcode.text(), "2097152"); // seven digits already
    // Padding happens even when the value is rejected: empty text becomes "0000000" although it
    // fails the range check.
    w.txtLocateCapcode.setText("");
    w.txtCapcode_Validate(w.txtLocateCapcode, cancel);
    EXPECT_EQ(w.txtLocateCapcode.text(), "0000000");
}

TEST_F(Q4Test, CapcodeEnableBoxesStayTicked)
{
    frmPagerQ4 w;
    for (tk::CheckBox* enable : {&w.chkEnIndividualCapcode, &w.chkEnGroupCapcode, &w.chkEnAntiTheftCapcode,
                                 &w.chkEnLocateCapcode}) {
        // Unticking is undone, so each enable box reads 1 afterwards.
        enable->setValue(0);
        EXPECT_EQ(enable->value(), 1) << enable->name().toStdString();
    }
}

TEST_F(Q4Test, FrequencyBandLabelValidationAndLostFocus)
{
    frmPagerQ4 w;
    struct Case {
        const char* text;
        const char* label;
        int band;
        bool valid;
    };
    // Band 8 stands for no band, and its label reads "invalid". 143.0000 is band 0, so a band's
    // upper edge falls into the lower band, while 470.0000 is still band 7. 148.3385 gets a band
    // label but still fails validation.
    const Case cases[] = {
        {"148.3375", "143 MHz - 151 MHz", 1, true},
        {"425.0000", "invalid", 8, false},  // a common band outside the Q4 bands: no band for the pager
        {"143.0000", "135 MHz - 143 MHz", 0, true},
        {"470.0000", "462 MHz - 470 MHz", 7, true},
        {"148.3385", "143 MHz - 151 MHz", 1, false}, // off every synthesizer step
        {"935.0000", "invalid", 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        boxes.clear();
        w.txtFrequency.setText(c.text);
        // The label follows setText alone; no validation or focus change is needed to refresh it.
        EXPECT_EQ(w.lblFreqBand.caption(), c.label);
        bool cancel = false;
        w.frequencyValidate(cancel);
        EXPECT_EQ(cancel, !c.valid);
        // Each rejected frequency raises exactly one box, and accepted ones raise none.
        EXPECT_EQ(boxes.count(), c.valid ? 0 : 1);
        if (c.valid) {
            // Only accepted frequencies are collected, so the band byte is checked for them alone.
            ASSERT_TRUE(w.collectViewIntoRecord());
            EXPECT_EQ(Q4Globals::record.band, c.band);
        }
    }
    boxes.clear();
    // Underscores mark unfilled places of the entry; losing focus fills them with zeros, so
    // "15_.____" becomes "150.0000".
    w.txtFrequency.setText("15_.____");
    w.frequencyLostFocus();
    EXPECT_EQ(w.txtFrequency.text(), "150.0000");
}

TEST_F(Q4Test, UnfilledFrequencyPlacesAreStoredAsZeros)
{
    frmPagerQ4 w;
    w.txtFrequency.setText("148.337_");
    // Collecting does the same zero-filling without a lost-focus event, so "148.337_" is stored as
    // "148.3370".
    ASSERT_TRUE(w.collectViewIntoRecord());
    EXPECT_EQ(std::string(Q4Globals::record.frequency, 8), "148.3370");
}

TEST_F(Q4Test, CorruptRecordIsReplacedByTheDefaultsOnce)
{
    frmPagerQ4 w;
    // 2097152 is one above the capcode maximum, which makes the record count as corrupt. The pager
    // number of 5 shows that the whole record, not only the bad field, is replaced.
    Q4Globals::record.individualCapcode = 2097152;
    Q4Globals::record.pagerNumber = 5;
    w.pageUpdate();
    EXPECT_EQ(boxes.prompts(), QStringList{"Pager corrupt or wrong type, Using defaults"});
    EXPECT_EQ(Q4Globals::record, defaultQ4());
    EXPECT_EQ(w.txtIndividualCapcode.text(), "1234567");
    EXPECT_EQ(w.txtPagerNo.text(), "450");

    boxes.clear();
    // With the maximum valid value, the next display raises no prompt and shows the value
    // unchanged, so the check does not stay tripped.
    Q4Globals::record.individualCapcode = 2097151;
    w.pageUpdate();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(w.txtIndividualCapcode.text(), "2097151");
}

TEST_F(Q4Test, ManualIncrementMovesEachRowByItsMode)
{
    frmPagerQ4 w;
    w.txtIndividualCapcode.setText("0000100");
    w.txtGroupCapcode.setText("0000200");
    // Mode indexes are 0 for none, 1 for +8, 2 for -8, 3 for +1 and 4 for -1. Selecting a mode
    // writes capcodeIncrementModes at once, before any click.
    w.Q4ccInc[0].setListIndex(3); // +1
    w.Q4ccInc[1].setListIndex(4); // -1
    EXPECT_EQ(capcodeIncrementModes[0], 3);
    EXPECT_EQ(capcodeIncrementModes[1], 4);
    // One click moves both the box text and the record: 100 + 1 = 101 and 200 - 1 = 199.
    w.StepCmd_Click();
    EXPECT_EQ(w.txtIndividualCapcode.text(), "0000101");
    EXPECT_EQ(w.txtGroupCapcode.text(), "0000199");
    EXPECT_EQ(Q4Globals::record.individualCapcode, 101);
    EXPECT_EQ(Q4Globals::record.groupCapcode, 199);
    w.StepCmd_Click();
    EXPECT_EQ(w.txtIndividualCapcode.text(), "0000102");
    EXPECT_EQ(w.txtGroupCapcode.text(), "0000198");
    // incrementPending is back to 0 once the click has finished.
    EXPECT_EQ(incrementPending, 0);
    EXPECT_EQ(boxes.count(), 0);

    // +8 and -8 on the other rows; mode 0 leaves a row alone.
    w.Q4ccInc[0].setListIndex(0);
    w.Q4ccInc[2].setListIndex(1);
    w.Q4ccInc[3].setListIndex(2);
    w.txtAntiTheftCapcode.setText("0000016");
    w.txtLocateCapcode.setText("0000016");
    w.StepCmd_Click();
    EXPECT_EQ(w.txtIndividualCapcode.text(), "0000102");
    // 16 + 8 = 24 and 16 - 8 = 8, and 8, the lowest capcode, is still accepted.
    EXPECT_EQ(w.txtAntiTheftCapcode.text(), "0000024");
    EXPECT_EQ(w.txtLocateCapcode.text(), "0000008");
}

TEST_F(Q4Test, IncrementOutOfRangeKeepsTheOldValue)
{
    frmPagerQ4 w;
    w.txtIndividualCapcode.setText("0000008");
    w.txtGroupCapcode.setText("2097151");
    w.txtAntiTheftCapcode.setText("0000100");
    // Collected first, so the record holds the view's values and the comparison with before means
    // something.
    ASSERT_TRUE(w.collectViewIntoRecord());
    const auto before = Q4Globals::record;
    w.Q4ccInc[0].setListIndex(2); // -8
    w.Q4ccInc[1].setListIndex(3); // +1
    w.Q4ccInc[2].setListIndex(3); // +1
    w.StepCmd_Click();
    // Row 1 would reach 8 - 8 = 0 and row 2 would reach 2097151 + 1 = 2097152. Both fall outside 8
    // to 2097151, so each keeps its value and is reported by its row number counted from 1, in row
    // order.
    EXPECT_EQ(boxes.prompts(), (QStringList{"Capcode 1 is out of range, Old value retained",
                                            "Capcode 2 is out of range, Old value retained"}));
    EXPECT_EQ(w.txtIndividualCapcode.text(), "0000008");
    EXPECT_EQ(w.txtGroupCapcode.text(), "2097151");
    EXPECT_EQ(w.txtAntiTheftCapcode.text(), "0000101"); // the other rows go on
    EXPECT_EQ(Q4Globals::record.individualCapcode, before.individualCapcode);
    // The third row goes from 100 to 101 in both the view and the record, even though the earlier
    // rows failed.
    EXPECT_EQ(Q4Globals::record.antiTheftCapcode, 101);
}

TEST_F(Q4Test, IncrementStopsWhenTheViewCannotBeTaken)
{
    frmPagerQ4 w;
    w.Q4ccInc[0].setListIndex(3);
    w.Q4ccInc[1].setListIndex(3);
    const auto before = Q4Globals::record;
    const QString individual = w.txtIndividualCapcode.text();
    const QString group = w.txtGroupCapcode.text();
    // An empty pager number makes the view impossible to collect, so the click stops before any
    // row is moved.
    w.txtPagerNo.setText("");
    w.StepCmd_Click();
    EXPECT_EQ(boxes.prompts(), QStringList{"Pager Number (LCD) is Invalid, please try again"});
    EXPECT_EQ(Q4Globals::record, before);
    EXPECT_EQ(w.txtIndividualCapcode.text(), individual);
    EXPECT_EQ(w.txtGroupCapcode.text(), group);
    EXPECT_EQ(incrementPending, 0);
}

TEST_F(Q4Test, ReportPrintsTheRecordAtPosition29)
{
    // The printer capture is created before the window and the click, so that the report is caught
    // by it.
    CapturedPrinter printer;
    frmPagerQ4 w;
    auto& r = Q4Globals::record;
    r.individualCapcode = 1234567;
    r.groupCapcode = 22222;
    r.antiTheftCapcode = 1248;
    r.locateCapcode = 8;
    r.defaultLowBattery = 1;
    r.antiTheftMode = 0;
    r.timeBar = 1;
    r.alertMode = 3;
    r.pagerNumber = 450;
    setFrequency(r, "457.5750");
    r.baud = 0;
    r.pocsagPolarity = 1;
    w.txtPagerNo.setText("999"); // the report shows the record, not the view

    w.btnPrint_Click();
    ASSERT_EQ(printer.documents().size(), 1u);
    EXPECT_EQ(printer.documents()[0].fontName, "Courier");
    // Every value starts at position 29; numbers bring their sign blank.
    auto at29 = [](const char* label, const QString& value) { return QString(label).leftJustified(28) + value; };
    // The value starts at column 29 because at29 pads each label to 28 characters. Traced
    // mappings: low battery 1 prints Yes, out-of-range mode 0 prints No, time bar 1 prints No
    // (inverted as in the view), alert mode 3 prints Flashing, baud 0 prints 512bps and polarity 1
    // prints Inverted. Numbers carry a leading and a trailing blank.
    const QStringList expected{
        "Dravimo Pager details, printed " + tk::generalDateText(tk::now()),
        "",
        at29("Individual Capcode", " 1234567 "),
        at29("Group Capcode", " 22222 "),
        at29("Out of range Capcode", " 1248 "),
        at29("Locate Capcode", " 8 "),
        "",
        at29("Low battery warning", "Yes"),
        at29("Out of range mode", "No"),
        at29("Time Bar Enabled", "No"),
        at29("Alert Mode", "Flashing"),
        at29("Pager number (LCD)", " 450 "),
        at29("Frequency", "457.5750"),
        at29("Baud Rate", "512bps"),
        at29("POCSAG Polarity", "Inverted"),
        "",
    };
    // "Individual Capcode" has 18 characters, so ten blanks pad it to 28 before " 1234567 ".
    EXPECT_EQ(expected[2], "Individual Capcode           1234567 ");
    EXPECT_EQ(printer.lastLines(), expected);

    r.timeBar = 0;
    r.alertMode = 7;
    r.baud = 1;
    r.pocsagPolarity = 0;
    w.btnPrint_Click();
    const QStringList lines = printer.lastLines();
    ASSERT_EQ(lines.size(), expected.size());
    EXPECT_EQ(lines[9], at29("Time Bar Enabled", "Yes"));
    EXPECT_EQ(lines[10], at29("Alert Mode", " 7 ")); // a code outside the list as its number
    EXPECT_EQ(lines[13], at29("Baud Rate", "1200bps"));
    EXPECT_EQ(lines[14], at29("POCSAG Polarity", "Standard"));
    EXPECT_EQ(boxes.count(), 0);
}
