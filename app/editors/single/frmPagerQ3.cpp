/*
 * Builds and runs the Q2/Q3 and Q3R editor window: one class, frmQ3Editor, whose Q3Variant picks
 * its names, colours, captions and layout. The window opens in the simple view, the capcode
 * control, and switches to the eleven-tab full view when that control raises AdvancedOK; both
 * views read and write Q3Globals::record. Fixed controls are members built in the constructor,
 * while most labels and lists are created by name into labels_ and lists_ and later found by
 * labelNamed() and list(), which throw for an unknown name. The EditorFrame hooks at the end
 * dispatch on fullView() to the view that is showing.
 */
#include "frmPagerQ3.h"

#include "CapcodeIncrement.h"
#include "EditorRecords.h"
#include "PagerValues.h"
#include "ShellHelpers.h"
#include "ViewChecks.h"
#include "clsArgv.h"
#include "editorWindows.h"
#include "q3Lists.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace {

// The object name of the print button that EditorFrame is given, per variant.
QString printName(Q3Variant v)
{
    return v == Q3Variant::Q3 ? QStringLiteral("BtnPrintQ3") : QStringLiteral("BtnQ3RPrint");
}

// The window's object name; it also begins the ProgrammingError texts of labelNamed() and list().
QString formName(Q3Variant v)
{
    return v == Q3Variant::Q3 ? QStringLiteral("frmPagerQ3") : QStringLiteral("frmQ3R");
}

// SSTab1's tab indexes in display order; tabCount (11) sizes SSTab1 and tabCaptions.
enum Tab { tabGeneral, tabDisplay, tabAlerting, tabMisc, tabReminders, tabDuplicates, tabCanned, tabOutOfRange,
           tabOverTheAir, tabHandProgram, tabHidden, tabCount };

// Controls on the tab pages start below two rows of tabs.
constexpr int contentTop = 1680;

// Indexed by Tab, so the captions must keep the enum's order.
const char* const tabCaptions[tabCount] = {"General",        "Display",      "Alerting",     "Miscellaneous",
                                           "Reminders",      "Duplicate Messages", "Canned Messages",
                                           "Out Of Range",   "Over The Air", "Hand Program", "Hidden"};

} // namespace

// ---- Helpers shared with the tests ---------------------------------------------------------

std::uint8_t q3BandCode(const QString& frequency)
{
    // Folds the general band numbers into the Q3 list: 0 to 7 pass unchanged, 9 to 14 move down
    // one to 8 to 13, and 8 or anything above 14 gives 0. For example, band 10 becomes code 9.
    const uint8_t b = getFrequencyBand(frequency);
    if (b <= 7)
        return b;
    if (b >= 9 && b <= 14)
        return static_cast<uint8_t>(b - 1);
    // 421-427 MHz: no band of the Q3 list.
    return 0;
}

QString q3BandText(std::uint8_t band)
{
    // The inverse of q3BandCode. Codes 8 to 13 read the text of bands 9 to 14, so code 9 shows
    // band 10's text; codes above 13 show band 0's text.
    if (band <= 7)
        return getFrequencyBandText(band);
    if (band <= 13)
        return getFrequencyBandText(static_cast<uint8_t>(band + 1));
    return getFrequencyBandText(0);
}

// ---- Window ----------------------------------------------------------------------------------

frmQ3Editor::frmQ3Editor(Q3Variant variant, QWidget* parent)
    : EditorFrame(formName(variant), pagerfile::Family::Q3, *this, printName(variant), parent)
    , variant_(variant)
    , SSTab1(this, QStringLiteral("SSTab1"), tabCount, 6)
    , simpleCapcodeControl1(this, QStringLiteral("simpleCapcodeControl1"))
    , Frame1(SSTab1.page(tabGeneral), QStringLiteral("Frame1"))
    , lblNumber(Frame1, QStringLiteral("lblNumber"), 4)
    , chkEnCapcode(Frame1, QStringLiteral("chkEnCapcode"), 4)
    , txtCapcode(Frame1, QStringLiteral("txtCapcode"), 4)
    , ccInc(Frame1, variant == Q3Variant::Q3 ? QStringLiteral("Q3ccInc") : QStringLiteral("Q3RccInc"), 4)
    , lblFrame(Frame1, QStringLiteral("lblFrame"), 4)
    , chkAlertReset(Frame1, QStringLiteral("chkAlertReset"), 4)
    , Frame2(SSTab1.page(tabGeneral), QStringLiteral("Frame2"))
    , txtSerialNo(Frame2, QStringLiteral("txtSerialNo"))
    , SerNumKeep(Frame2, variant == Q3Variant::Q3 ? QStringLiteral("Q3_SerNumKeep") : QStringLiteral("Q3R_SerNumKeep"))
    , txtFrequencyMaskEdit(Frame2, QStringLiteral("txtFrequencyMaskEdit"))
    , lblFreqBand(Frame2, QStringLiteral("lblFreqBand"))
    , chkEnUrgentCall(SSTab1.page(tabGeneral), QStringLiteral("chkEnUrgentCall"))
    , chkUrgentCall(chkEnUrgentCall, QStringLiteral("chkUrgentCall"))
    , Frame15(SSTab1.page(tabGeneral), QStringLiteral("Frame15"))
    , StepCmd(Frame15, QStringLiteral("StepCmd"))
    , Frame3(SSTab1.page(tabDisplay), QStringLiteral("Frame3"))
    , chkStartupMessage(Frame3, QStringLiteral("chkStartupMessage"))
    , txtStartup(Frame3, QStringLiteral("txtStartup"))
    , chkMsgStatus(Frame3, QStringLiteral("chkMsgStatus"))
    , chkAllTime(Frame3, QStringLiteral("chkAllTime"))
    , chkTimeStamp(Frame3, QStringLiteral("chkTimeStamp"))
    , chkMessageFull(Frame3, QStringLiteral("chkMessageFull"))
    , chkLowBattery(Frame3, QStringLiteral("chkLowBattery"))
    , chkLowBatteryReminder(Frame3, QStringLiteral("chkLowBatteryReminder"))
    , Frame4(SSTab1.page(tabAlerting), QStringLiteral("Frame4"))
    , chkUserSelectTone(Frame4, QStringLiteral("chkUserSelectTone"))
    , Frame5(SSTab1.page(tabMisc), QStringLiteral("Frame5"))
    , chkProtectMessages(Frame5, QStringLiteral("chkProtectMessages"))
    , chkSleepTimer(Frame5, QStringLiteral("chkSleepTimer"))
    , chkDailyAlarm(Frame5, QStringLiteral("chkDailyAlarm"))
    , chkUserTurnPagerOff(Frame5, QStringLiteral("chkUserTurnPagerOff"))
    , chkToneOnlyPager(Frame5, QStringLiteral("chkToneOnlyPager"))
    , Frame8(SSTab1.page(tabReminders), QStringLiteral("Frame8"))
    , chkEnReminder(Frame8, QStringLiteral("chkEnReminder"))
    , chkReminderUnread(Frame8, QStringLiteral("chkReminderUnread"))
    , Frame7(SSTab1.page(tabDuplicates), QStringLiteral("Frame7"))
    , chkEnDuplicateCheck(Frame7, QStringLiteral("chkEnDuplicateCheck"))
    , Frame10(SSTab1.page(tabCanned), QStringLiteral("Frame10"))
    , chkEnCanned(Frame10, QStringLiteral("chkEnCanned"))
    , Frame11(SSTab1.page(tabCanned), QStringLiteral("Frame11"))
    , lblCannedMsgText(Frame11, QStringLiteral("lblCannedMsgText"), 20)
    , Frame12(SSTab1.page(tabCanned), QStringLiteral("Frame12"))
    , Frame9(SSTab1.page(tabOutOfRange), QStringLiteral("Frame9"))
    , chkEnOutOfRange(Frame9, QStringLiteral("chkEnOutOfRange"))
    , chkWarnOutOfRange(Frame9, QStringLiteral("chkWarnOutOfRange"))
    , Frame13(SSTab1.page(tabOverTheAir), QStringLiteral("Frame13"))
    , chkOTAEnSetTime(Frame13, QStringLiteral("chkOTAEnSetTime"))
    , chkOTAEnTurnOff(Frame13, QStringLiteral("chkOTAEnTurnOff"))
    , chkOTAEnMsgDelete(Frame13, QStringLiteral("chkOTAEnMsgDelete"))
    , chkOTAEnAlertModeChange(Frame13, QStringLiteral("chkOTAEnAlertModeChange"))
    , Frame6(SSTab1.page(tabHandProgram), QStringLiteral("Frame6"))
    , chkEnUserPgm(Frame6, QStringLiteral("chkEnUserPgm"))
    , txtUserPgmPassword(Frame6, QStringLiteral("txtUserPgmPassword"))
    , lblIFMulti(SSTab1.page(tabHidden), QStringLiteral("lblIFMulti"))
    , lblBSSetting(SSTab1.page(tabHidden), QStringLiteral("lblBSSetting"))
    , Frame14(SSTab1.page(tabHidden), QStringLiteral("Frame14"))
    , frameMisc(SSTab1.page(tabHidden), QStringLiteral("frameMisc"))
    , chkErrorDeduction(frameMisc, QStringLiteral("chkErrorDeduction"))
    , chkLEDIndication(frameMisc, QStringLiteral("chkLEDIndication"))
{
    // By this point the initializer list has built every member control. The body sizes the
    // window, lays out the tabs, wires the events and loads; coordinates are in twips.
    setClientSize(9180, 8625);
    centreOnScreen();
    // The Q3R variant gets a darker background than the Q2/Q3 window.
    tk::Form::setBackColor(variant_ == Q3Variant::Q3 ? QColor(190, 211, 228) : QColor(86, 105, 120));

    // The tab control and the capcode control share one origin (240, 1680). loadView and
    // simpleCapcodeControl1_AdvancedOK show one and hide the other, so only one view is visible at
    // a time.
    SSTab1.setBounds(240, 1680, 8715, 5715);
    SSTab1.setTabHeight(794);
    for (int tab = 0; tab < tabCount; ++tab)
        SSTab1.setTabCaption(tab, QString::fromLatin1(tabCaptions[tab]));
    simpleCapcodeControl1.setBounds(240, 1680, 8775, 5775);

    // These build steps must run before wireHandlers. It looks up lists such as cbBaud and
    // cbCannedStyle by name, and list() throws for any name that no build step has added.
    buildGeneralTab();
    buildOptionTabs();
    buildHiddenTab();

    // The five frame buttons, paired with the lefts by index, sit in one row at top 7560, each
    // 1510 by 615.
    const int lefts[] = {241, 1993, 3734, 5520, 7320};
    tk::Button* buttons[] = {&btnPrint, &btnSave, &btnLoad, &btnWrite, &btnRead};
    for (int i = 0; i < 5; ++i) {
        buttons[i]->setBounds(lefts[i], 7560, 1510, 615);
        buttons[i]->setFont(QStringLiteral("MS Sans Serif"), 13.5, true);
    }

    wireHandlers();
    load();
    setCaption(variant_ == Q3Variant::Q3 ? QStringLiteral("Q2/Q3 Pager Programmer")
                                         : QStringLiteral("Q3R Pager Programmer"));
}

frmQ3Editor::~frmQ3Editor() = default;

// Creates a named label and hands its ownership to labels_; the returned reference stays valid
// while that entry lives. Names must be unique, because assigning under a name already kept
// destroys the earlier label.
tk::Label& frmQ3Editor::addLabel(tk::Parent parent, const QString& name, const QString& caption, int left,
                                 int top, int width, int height)
{
    auto label = std::make_unique<tk::Label>(parent, name);
    label->setCaption(caption);
    label->setBounds(left, top, width, height);
    tk::Label& ref = *label;
    labels_[name] = std::move(label);
    return ref;
}

// Works like addLabel for combo boxes: every list is 315 high and is kept in lists_ under its
// name, where list() finds it.
tk::ComboBox& frmQ3Editor::addList(tk::Parent parent, const QString& name, int left, int top, int width)
{
    auto list = std::make_unique<tk::ComboBox>(parent, name);
    list->setBounds(left, top, width, 315);
    tk::ComboBox& ref = *list;
    lists_[name] = std::move(list);
    return ref;
}

// The box itself is a bare 255-square tick. Its caption is a separate label, 320 twips to the
// right at the same top, kept under labelName so that hideReducedControls can hide it by name.
tk::CheckBox& frmQ3Editor::placeCheck(tk::CheckBox& box, tk::Parent labelParent, const QString& labelName,
                                      const QString& caption, int left, int top, int width)
{
    box.setBounds(left, top, 255, 255);
    addLabel(labelParent, labelName, caption, left + 320, top, width);
    return box;
}

// Finds a label made by addLabel. An unknown name throws tk::ProgrammingError with the window's
// name, e.g. "frmQ3R has no label Label41".
tk::Label& frmQ3Editor::labelNamed(const QString& name)
{
    const auto it = labels_.find(name);
    if (it == labels_.end())
        throw tk::ProgrammingError(formName(variant_).toStdString() + " has no label " + name.toStdString());
    return *it->second;
}

tk::ComboBox& frmQ3Editor::list(const QString& name)
{
    const auto it = lists_.find(name);
    if (it == lists_.end())
        throw tk::ProgrammingError(formName(variant_).toStdString() + " has no list " + name.toStdString());
    return *it->second;
}

void frmQ3Editor::buildGeneralTab()
{
    Frame1.setCaption(QStringLiteral("Capcodes"));
    Frame1.setBounds(120, contentTop, 5400, 2220);
    const struct {
        const char* name;
        const char* caption;
        int left;
        int width;
    } titles[] = {{"lblTitleNumber", "Number", 15, 660},
                  {"lblTitleEnable", "Enable", 705, 720},
                  {"lblTitleCapcode", "Capcode", 1530, 900},
                  {"lblTitleAutoIncrement", "Auto Increment", 2490, 1200},
                  {"lblTitleFrame", "Frame", 3750, 600},
                  {"lblTitleAlertReset", "Alert Reset", 4410, 900}};
    // Centred over their columns, each head clear of the next.
    for (const auto& t : titles)
        addLabel(Frame1, QString::fromLatin1(t.name), QString::fromLatin1(t.caption), t.left, 260, t.width)
            .setAlignment(tk::Alignment::Centre);
    // Only the Q2/Q3 window explains the increment column with a tool tip.
    if (variant_ == Q3Variant::Q3)
        labelNamed(QStringLiteral("lblTitleAutoIncrement"))
            .setToolTip(QStringLiteral("The selected increments will apply after a successful 'Write' cycle "
                                       "or when the 'Manually Increment' button is pressed."));
    // Four capcode rows, 380 twips apart from top 600; the fourth row (i = 3) sits at 600 + 3 ×
    // 380 = 1740, inside Frame1's 2220 height.
    for (int i = 0; i < 4; ++i) {
        const int top = 600 + 380 * i;
        const QString n = QString::number(i + 1);
        lblNumber[i].setCaption(n);
        lblNumber[i].setBounds(300, top + 30, 400, 255);
        lblNumber[i].setToolTip(QStringLiteral("This is CapCode ") + n);
        chkEnCapcode[i].setBounds(960, top, 255, 255);
        chkEnCapcode[i].setToolTip(QStringLiteral("Enable CapCode ") + n);
        txtCapcode[i].setBounds(1500, top, 960, 315);
        // Seven characters holds the largest capcode named in the box's tool tip, 2097151.
        txtCapcode[i].setMaxLength(7);
        txtCapcode[i].setDigitBox(true);
        txtCapcode[i].setText(QStringLiteral("Text1"));
        txtCapcode[i].setToolTip(QStringLiteral("The value for CapCode ") + n + QStringLiteral(" (range 8 to 2097151)"));
        ccInc[i].setBounds(2700, top, 900, 315);
        ccInc[i].setToolTip(capcodeIncrementToolTip());
        ccInc[i].setComboStyle(tk::ComboStyle::DropDownCombo);
        // Shows X until txtCapcode_Change writes the row's frame number.
        lblFrame[i].setCaption(QStringLiteral("X"));
        lblFrame[i].setAlignment(tk::Alignment::Centre);
        lblFrame[i].setBounds(3840, top + 30, 480, 255);
        lblFrame[i].setToolTip(QStringLiteral("The frame number that CapCode ") + n + QStringLiteral(" will appear in"));
        chkAlertReset[i].setBounds(4800, top, 255, 255);
        chkAlertReset[i].setToolTip(QStringLiteral("Reset alerts for CapCode ") + n);
    }

    // The values' column leaves the band text its whole room; the keep box's text takes two lines.
    Frame2.setBounds(5580, contentTop, 3060, 2700);
    addLabel(Frame2, QStringLiteral("lblSerialNo"), QStringLiteral("Serial Number"), 120, 240, 1320);
    txtSerialNo.setBounds(1500, 200, 1380, 315);
    txtSerialNo.setMaxLength(10);
    txtSerialNo.setText(QStringLiteral("Text2"));
    txtSerialNo.setToolTip(QStringLiteral("Enter the serial number for the device"));
    SerNumKeep.setToolTip(QStringLiteral(
        "If checked, the existing serial number in the pager will be maintained after a write operation."));
    SerNumKeep.setBounds(120, 600, 255, 255);
    addLabel(Frame2, QStringLiteral("lblSerNumKeep"), QStringLiteral("Don't write Serial Number (Keep existing)"), 440,
             560, 2500, 435)
        .setWordWrap(true);
    addLabel(Frame2, QStringLiteral("lblFrequency"), QStringLiteral("Frequency"), 120, 1120, 1320);
    // Three digits, a point and four digits. Unfilled places show pagerfile::frequencyPrompt until
    // frequencyBoxValue reads them as zeros.
    txtFrequencyMaskEdit.setMask(QStringLiteral("###.####"));
    txtFrequencyMaskEdit.setPromptChar(QLatin1Char(pagerfile::frequencyPrompt));
    txtFrequencyMaskEdit.setMaxLength(8);
    txtFrequencyMaskEdit.setBounds(1500, 1080, 1380, 315);
    txtFrequencyMaskEdit.setToolTip(QStringLiteral("Enter the frequency for this device"));
    addLabel(Frame2, QStringLiteral("lblFrequencyBand"), QStringLiteral("Frequency band"), 120, 1500, 1320);
    lblFreqBand.setCaption(QStringLiteral("X - X"));
    lblFreqBand.setBounds(1500, 1500, 1500, 255);
    lblFreqBand.setToolTip(QStringLiteral("Show the band that the selected frequency appears in"));
    addLabel(Frame2, QStringLiteral("lblBaud"), QStringLiteral("Baud Rate"), 120, 1880, 1320);
    addList(Frame2, QStringLiteral("cbBaud"), 1500, 1840, 1380)
        .setToolTip(QStringLiteral("Select the speed that the device operates at"));
    // On two lines, clear of its list: the values' column cannot move right of the band text's room.
    addLabel(Frame2, QStringLiteral("lblPOCSAGPolarity"), QStringLiteral("POCSAG Polarity"), 120, 2190, 900, 420)
        .setWordWrap(true);
    addList(Frame2, QStringLiteral("cbPOCSAGPolarity"), 1500, 2240, 1380);

    // chkEnUrgentCall acts as the container: the Enable box and the address and function lists are
    // its children, and chkUrgentCall_Click enables or disables the two lists.
    chkEnUrgentCall.setCaption(QStringLiteral("Urgent Call"));
    chkEnUrgentCall.setBounds(120, contentTop + 2340, 3480, 1560);
    chkUrgentCall.setCaption(QStringLiteral("Enable"));
    chkUrgentCall.setBounds(120, 300, 1500, 255);
    addLabel(chkEnUrgentCall, QStringLiteral("lblUrgentAddr"), QStringLiteral("Address"), 120, 720, 1000);
    addList(chkEnUrgentCall, QStringLiteral("cbUrgentAddr"), 1200, 680, 2200);
    addLabel(chkEnUrgentCall, QStringLiteral("lblUrgentFunc"), QStringLiteral("Function"), 120, 1120, 1000);
    addList(chkEnUrgentCall, QStringLiteral("cbUrgentFunc"), 1200, 1080, 2200);

    Frame15.setCaption(QStringLiteral("Capcode Management"));
    Frame15.setBounds(3600, contentTop + 2340, 1920, 1560);
    StepCmd.setCaption(QStringLiteral("Manually Increment"));
    StepCmd.setToolTip(
        QStringLiteral("Click here to manually increment the capcodes as set by the increment settings."));
    // StepCmd_Click, which runs the increment pass, is also what afterVerifiedWrite calls in the
    // full view.
    StepCmd.setBounds(120, 480, 1680, 615);
}

void frmQ3Editor::buildOptionTabs()
{
    // Every option frame is 8400 wide; only their heights and column use differ between the
    // variants.
    const int frameW = 8400;
    // frmQ3R puts the controls that its reduced form keeps at the top of each frame and the
    // others in a column to their right, so that hiding them leaves no holes, and its frames
    // are lower; frmPagerQ3 has one column. Rows are 420 twips apart; a list's label stands
    // 40 twips lower than the list.
    const bool q3r = variant_ == Q3Variant::Q3R;
    struct Slot {
        int left;
        int top;
    };
    // Picks a control's place by variant. slot(6, 0, 240) gives Q3 {240, 360 + 420 × 6 = 2880} and
    // Q3R {240, 360}: Q3 numbers rows down one column, Q3R rows within the given column.
    const auto slot = [q3r](int q3Row, int q3rRow, int q3rLeft) {
        return q3r ? Slot{q3rLeft, 360 + 420 * q3rRow} : Slot{240, 360 + 420 * q3Row};
    };
    // Q3R frames are sized by their rows: Display's 6 rows give 540 + 420 × 6 = 3060, against Q3's
    // fixed 3840.
    const auto frameHeight = [q3r](int q3Height, int q3rRows) { return q3r ? 540 + 420 * q3rRows : q3Height; };
    const int right = 4440;  // frmQ3R's right column
    const auto check = [&](tk::CheckBox& box, tk::Frame& frame, const char* label, const char* caption, Slot at) {
        // The caption label fills the rest of its column less 440: in Q3R's left column 4440 − 240
        // − 440 = 3760, in its right column 8400 − 4440 − 440 = 3520, and in Q3's single column
        // 8400 − 240 − 440 = 7720.
        const int width = q3r && at.left < right ? right - at.left - 440 : frameW - at.left - 440;
        placeCheck(box, frame, QString::fromLatin1(label), QString::fromLatin1(caption), at.left, at.top, width);
    };
    // A labelled list: the label at the slot, the list `listLeft` further right.
    const auto labelledList = [&](tk::Frame& frame, const char* label, const char* caption, const char* listName,
                                  Slot at, int listLeft, int listWidth) -> tk::ComboBox& {
        // The label sits 40 lower than the list and is listLeft − 120 wide, which leaves a 120 gap
        // before the list.
        addLabel(frame, QString::fromLatin1(label), QString::fromLatin1(caption), at.left, at.top + 40, listLeft - 120);
        return addList(frame, QString::fromLatin1(listName), at.left + listLeft, at.top, listWidth);
    };

    // Display
    Frame3.setCaption(QStringLiteral("Display Options"));
    Frame3.setBounds(120, contentTop, frameW, frameHeight(3840, 6));
    // In Q3R the right column takes the startup, status, time and long-message rows, which
    // hideReducedControls hides; the low-battery rows it keeps start at the top of the left
    // column.
    check(chkStartupMessage, Frame3, "Label28", "Startup message", slot(0, 0, right));
    const Slot startup = slot(1, 1, right);
    addLabel(Frame3, QStringLiteral("Label20"), QStringLiteral("Startup Text"), startup.left, startup.top + 40, 1500);
    txtStartup.setBounds(startup.left + 1560, startup.top, q3r ? 2280 : 2400, 315);
    txtStartup.setMaxLength(14);
    txtStartup.setText(QStringLiteral("Text3"));
    txtStartup.setToolTip(QStringLiteral("Enter up to 14 alphanumeric characters"));
    check(chkMsgStatus, Frame3, "Label22", "Show function/capcode after message", slot(2, 2, right));
    check(chkAllTime, Frame3, "Label25", "Remove all reference to time on pager", slot(3, 3, right));
    check(chkTimeStamp, Frame3, "Label24", "Time stamp messages", slot(4, 4, right));
    check(chkMessageFull, Frame3, "Label26", "Long message indication", slot(5, 5, right));
    check(chkLowBattery, Frame3, "lblLowBattery", "Low battery indication", slot(6, 0, 240));
    check(chkLowBatteryReminder, Frame3, "lblLowBatteryReminder", "Low battery reminder", slot(7, 1, 240));

    // Alerting: frmQ3R's lists are narrower, to leave room for its right column.
    const int alertListWidth = q3r ? 1560 : 2400;
    Frame4.setCaption(QStringLiteral(" Alerting Options "));
    Frame4.setBounds(120, contentTop, frameW, frameHeight(2600, 3));
    check(chkUserSelectTone, Frame4, "Label29", "Allow user to select tone", slot(0, 0, right));
    // Q3R's tone-type list starts nearer its label (1620) and is narrower, so that it fits the
    // right column.
    if (q3r)
        labelledList(Frame4, "Label30", "ABCD or Tone", "cbToneType", slot(1, 2, right), 1620, 2220);
    else
        labelledList(Frame4, "Label30", "ABCD or Tone", "cbToneType", slot(1, 2, right), 2520, 2400);
    labelledList(Frame4, "lblVibrateAlertPattern", "Vibrate alert pattern", "cbVibrateAlertPattern", slot(2, 0, 240),
                 2520, alertListWidth);
    const Slot alertMode = slot(3, 1, 240);
    labelledList(Frame4, "lblVisibleAlertMode", "Visible alert modes", "cbVisibleAlertMode", alertMode, 2520,
                 alertListWidth);
    // The key text stands in Q3R's right column, or at 5280 in the one-column Q3 layout.
    addLabel(Frame4, QStringLiteral("lblVisibleAlertKey"), QStringLiteral("T=Tone, V=Vibrate, M=Mute"),
             q3r ? right : 5280, alertMode.top + 40, 2800);
    labelledList(Frame4, "lblAlertTime", "Alert length", "cbAlertTime", slot(4, 2, 240), 2520, alertListWidth);

    // Miscellaneous: its right column stands beyond the wide message-order list.
    const int miscRight = 5700;
    Frame5.setCaption(QStringLiteral(" Miscellaneous "));
    Frame5.setBounds(120, contentTop, frameW, frameHeight(3400, 4));
    // The message-order list is narrower in Q3R so that the right column at miscRight stays clear.
    labelledList(Frame5, "lblMessageOrder", "Message slot number order", "cbMessageOrder", slot(0, 0, 240), 2520,
                 q3r ? 2820 : 3600);
    if (q3r)
        labelledList(Frame5, "Label36", "Date format", "cbDateFormat", slot(1, 0, miscRight), 1080, 1500);
    else
        labelledList(Frame5, "Label36", "Date format", "cbDateFormat", slot(1, 0, miscRight), 2520, 1800);
    check(chkProtectMessages, Frame5, "lblProtectMessages", "Ability to protect messages from deletion",
          slot(2, 1, 240));
    check(chkSleepTimer, Frame5, "Label38", "Show sleep timer in menu", slot(3, 1, miscRight));
    check(chkDailyAlarm, Frame5, "Label39", "Show daily alarm in menu", slot(4, 2, miscRight));
    check(chkUserTurnPagerOff, Frame5, "lblUserTurnPagerOff", "Disable ability to turn pager off", slot(5, 2, 240));
    check(chkToneOnlyPager, Frame5, "Label41", "Tone only pager", slot(6, 3, 240));

    // Reminders
    Frame8.setCaption(variant_ == Q3Variant::Q3 ? QStringLiteral(" Unread Message Reminder ")
                                                : QStringLiteral("Unread Message Reminder "));
    // In Q3R this frame has two rows: 540 + 420 × 2 = 1380 high.
    Frame8.setBounds(120, contentTop, frameW, frameHeight(1800, 2));
    check(chkEnReminder, Frame8, "lblEnReminder", "Reminder beep every 15 minutes", slot(0, 0, 240));
    labelledList(Frame8, "lblReminderDetectTime", "Number of reminder beeps", "cbReminderDetectTime", slot(1, 1, 240),
                 2520, 3600);
    check(chkReminderUnread, Frame8, "Label27", "Unread message indication", slot(2, 0, right));

    // Duplicate messages
    Frame7.setCaption(QStringLiteral(" Duplicate message checking "));
    // The duplicate-message frame has the same fixed layout in both variants; no slot is used.
    Frame7.setBounds(120, contentTop, frameW, 1800);
    placeCheck(chkEnDuplicateCheck, Frame7, QStringLiteral("lblEnDuplicateCheck"), QStringLiteral("Enable"), 240, 360, 2000);
    addLabel(Frame7, QStringLiteral("lblDuplicateCheckDetectTime"), QStringLiteral("Detect time"), 240, 820, 2400);
    addList(Frame7, QStringLiteral("cbDuplicateCheckDetectTime"), 2760, 780, 1800);
    addLabel(Frame7, QStringLiteral("lblDuplicateCheckTone"), QStringLiteral("Repeat message tone pattern"), 240, 1240, 2400);
    addList(Frame7, QStringLiteral("cbDuplicateCheckTone"), 2760, 1200, 1800);

    // Canned messages
    Frame10.setCaption(QStringLiteral("Canned message options"));
    // The canned-message tab uses one fixed layout for both variants: options at the left, twenty
    // word boxes to their right, tone texts below the options.
    Frame10.setBounds(120, contentTop, 3600, 1600);
    placeCheck(chkEnCanned, Frame10, QStringLiteral("lblEnCanned"), QStringLiteral("Enable"), 120, 300, 1500);
    addLabel(Frame10, QStringLiteral("lblCannedStyle"), QStringLiteral("Style"), 120, 720, 900);
    addList(Frame10, QStringLiteral("cbCannedStyle"), 1080, 680, 2460);
    addLabel(Frame10, QStringLiteral("lblCannedPrefix"), QStringLiteral("Command prefix"), 120, 1140, 1400);
    addList(Frame10, QStringLiteral("cbCannedPrefix"), 1560, 1100, 900);
    Frame11.setCaption(QStringLiteral("Enter canned message text"));
    Frame11.setBounds(3840, contentTop, 4680, 3960);
    // Twenty word boxes in two columns of ten. For k = 13: left 2400, top 300 + 360 × 3 = 1380,
    // label "13", box "txtCanned13".
    for (int k = 0; k < 20; ++k) {
        const int left = k < 10 ? 120 : 2400;
        const int top = 300 + 360 * (k % 10);
        lblCannedMsgText[k].setCaption(QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')));
        lblCannedMsgText[k].setBounds(left, top + 30, 360, 255);
        // Each box is owned by txtCannedBoxes_ in k order; enableCannedTexts and wireHandlers walk
        // that vector.
        auto box = std::make_unique<tk::TextBox>(Frame11, QStringLiteral("txtCanned%1").arg(k, 2, 10, QLatin1Char('0')));
        box->setBounds(left + 420, top, 1200, 315);
        box->setMaxLength(6);
        txtCannedBoxes_.push_back(std::move(box));
    }
    Frame12.setCaption(QStringLiteral("Text replacement for tone only messages"));
    Frame12.setBounds(120, contentTop + 1720, 3600, 2040);
    for (int k = 0; k < 4; ++k) {
        // Builds the letters A to D from k; each tone row is 400 below the last, starting at 340.
        const QString letter(QChar(static_cast<char16_t>(u'A' + k)));
        const int top = 340 + 400 * k;
        addLabel(Frame12, QStringLiteral("lblCannedTone") + letter, QStringLiteral("Tone ") + letter, 120, top + 30, 900);
        auto box = std::make_unique<tk::TextBox>(Frame12, QStringLiteral("txtCannedTone") + letter);
        box->setBounds(1080, top, 2000, 315);
        box->setMaxLength(12);
        txtCannedToneBoxes_.push_back(std::move(box));
    }

    // Out of range
    Frame9.setCaption(QStringLiteral("Out of range"));
    // The out-of-range frame, three rows high in Q3R.
    Frame9.setBounds(120, contentTop, frameW, frameHeight(2200, 3));
    check(chkEnOutOfRange, Frame9, "lblEnOutOfRange", "Enable", slot(0, 0, 240));
    check(chkWarnOutOfRange, Frame9, "lblWarnOutOfRange", "Enable warning message when out of range", slot(1, 1, 240));
    if (q3r)
        labelledList(Frame9, "Label51", "Show icon when", "cbShowOutOfRange", slot(2, 0, right), 1620, 1800);
    else
        labelledList(Frame9, "Label51", "Show icon when", "cbShowOutOfRange", slot(2, 0, right), 2520, 1800);
    labelledList(Frame9, "lblOutOfRangeDetectTime", "Detect time", "cbOutOfRangeDetectTime", slot(3, 2, 240), 2520,
                 1800);

    // Over the air
    Frame13.setCaption(QStringLiteral("Over the air options"));
    Frame13.setBounds(120, contentTop, frameW, frameHeight(2100, 2));
    check(chkOTAEnSetTime, Frame13, "Label82", "Allow setting of time", slot(0, 0, right));
    check(chkOTAEnTurnOff, Frame13, "lblOTAEnTurnOff", "Allow pager to be turned off", slot(1, 0, 240));
    check(chkOTAEnMsgDelete, Frame13, "Label84", "Allow all messages to be deleted", slot(2, 1, right));
    check(chkOTAEnAlertModeChange, Frame13, "lblOTAEnAlertModeChange", "Allow alert mode to be changed",
          slot(3, 1, 240));

    // Hand programming
    Frame6.setCaption(QStringLiteral("Hand programming"));
    Frame6.setBounds(120, contentTop, frameW, 1400);
    // The password row uses one fixed layout in both variants; the box takes four digits.
    placeCheck(chkEnUserPgm, Frame6, QStringLiteral("lblEnUserPgm"), QStringLiteral("Require password"), 240, 360, 2400);
    addLabel(Frame6, QStringLiteral("lblUserPgmPassword"), QStringLiteral("Password"), 240, 820, 1200);
    txtUserPgmPassword.setBounds(1500, 780, 900, 315);
    txtUserPgmPassword.setMaxLength(4);
    txtUserPgmPassword.setDigitBox(true);
    // Only the Q2/Q3 window paints the password box in the button colour.
    if (variant_ == Q3Variant::Q3)
        txtUserPgmPassword.setBackColor(QApplication::palette().color(QPalette::Button));
}

void frmQ3Editor::buildHiddenTab()
{
    // The Hidden tab has no frame for its lists; they sit on the tab page from contentTop down.
    QWidget* page = SSTab1.page(tabHidden);
    const struct {
        const char* list;
        const char* caption;
        int top;
    } rows[] = {{"cbPLLDevice", "PLL Device", 0},  {"cbIFFreq", "IF Freq", 400},
                {"cbChargeCycle", "Charge Cycle", 1200}, {"cbBSLevel", "BS Level", 1600},
                {"cbLCDPhase", "LCD Phase", 2400},   {"cbLCDDispMode", "LCD DispMode", 2800},
                {"cbQuickCharge", "Quick Charge", 3200}};
    // Each label's name comes from its list's name, "cbPLLDevice" giving "lblPLLDevice". The row
    // tops skip 800 and 2000, where the IFMulti and BS Setting value labels stand.
    for (const auto& r : rows) {
        const QString name = QString::fromLatin1(r.list);
        addLabel(page, QStringLiteral("lbl") + name.mid(2), QString::fromLatin1(r.caption), 240, contentTop + r.top + 40, 1400);
        addList(page, name, 1700, contentTop + r.top, 1500);
    }
    addLabel(page, QStringLiteral("lblIFMultiTitle"), QStringLiteral("IFMulti"), 240, contentTop + 840, 1400);
    lblIFMulti.setBounds(1700, contentTop + 840, 900, 255);
    addLabel(page, QStringLiteral("lblBSSettingTitle"), QStringLiteral("BS Setting"), 240, contentTop + 2040, 1400);
    lblBSSetting.setBounds(1700, contentTop + 2040, 900, 255);

    Frame14.setCaption(QStringLiteral(" Functions "));
    Frame14.setBounds(3600, contentTop, 2400, 2000);
    const char* letters[] = {"A", "B", "C", "D"};
    for (int k = 0; k < 4; ++k) {
        const QString letter = QString::fromLatin1(letters[k]);
        addLabel(Frame14, QStringLiteral("lblFunction") + letter, letter, 120, 340 + 420 * k, 300);
        addList(Frame14, QStringLiteral("cbFunction") + letter, 480, 300 + 420 * k, 1700);
    }
    frameMisc.setCaption(QStringLiteral(" Misc "));
    frameMisc.setBounds(3600, contentTop + 2160, 4800, 1200);
    chkErrorDeduction.setCaption(QStringLiteral("Error message indication"));
    chkErrorDeduction.setBounds(120, 300, 4400, 315);
    // The error-message box is built disabled, and no shown code enables it.
    chkErrorDeduction.setEnabled(false);
    chkLEDIndication.setCaption(QStringLiteral("5330 LED Indication"));
    chkLEDIndication.setBounds(120, 720, 4400, 315);
}

void frmQ3Editor::wireHandlers()
{
    // The capcode control's AdvancedOK is what switches to the full view.
    simpleCapcodeControl1.onAdvancedOK = [this] { simpleCapcodeControl1_AdvancedOK(); };
    // The startup text field takes as many characters as the record's startupText array holds,
    // filtered to printable keys.
    simpleCapcodeControl1.setStartupTextField(static_cast<int>(std::size(Q3Globals::record.startupText)),
                                              isPrintableKeyAllowed);
    // Each lambda captures i by value, so every row's handlers keep their own index.
    for (int i = 0; i < 4; ++i) {
        chkEnCapcode[i].onClick = [this, i] { chkEnCapcode_Click(i); };
        txtCapcode[i].onChange = [this, i] { txtCapcode_Change(i); };
        txtCapcode[i].onValidate = [this, i](bool& cancel) { txtCapcode_Validate(i, cancel); };
        ccInc[i].onClick = [this, i] { ccInc_Click(i); };
    }
    StepCmd.onClick = [this] { StepCmd_Click(); };
    txtFrequencyMaskEdit.onValidate = [this](bool& cancel) { frequencyValidate(cancel); };
    txtFrequencyMaskEdit.onChange = [this] { frequencyChange(); };
    txtFrequencyMaskEdit.onGotFocus = [this] { frequencyGotFocus(); };
    txtFrequencyMaskEdit.onLostFocus = [this] { frequencyLostFocus(); };
    // The pager keeps printable characters in its texts, and only letters in the canned words
    // and tone texts.
    txtSerialNo.onKeyPress = keyPressFilter(isPrintableKeyAllowed);
    txtStartup.onKeyPress = keyPressFilter(isPrintableKeyAllowed);
    // The canned word boxes and the tone text boxes both take letters only.
    for (const auto& boxes : {&txtCannedBoxes_, &txtCannedToneBoxes_}) {
        for (const auto& box : *boxes)
            box->onKeyPress = keyPressFilter(isLetterKeyAllowed);
    }

    list(QStringLiteral("cbBaud")).onClick = [this] { cbBaud_Click(); };
    list(QStringLiteral("cbVisibleAlertMode")).onClick = [this] { cbVisibleAlertMode_Click(); };
    // A change of style reruns the canned handler, because the style decides which of the two box
    // groups is enabled.
    list(QStringLiteral("cbCannedStyle")).onClick = [this] { chkEnCanned_Click(); };
    // The Q3R window has no handler for its password box: the box stays enabled.
    if (variant_ == Q3Variant::Q3)
        chkEnUserPgm.onClick = [this] { chkEnUserPgm_Click(); };
    chkUrgentCall.onClick = [this] { chkUrgentCall_Click(); };
    chkStartupMessage.onClick = [this] { chkStartupMessage_Click(); };
    chkAllTime.onClick = [this] { chkAllTime_Click(); };
    chkUserSelectTone.onClick = [this] { chkUserSelectTone_Click(); };
    chkEnReminder.onClick = [this] { chkEnReminder_Click(); };
    chkEnDuplicateCheck.onClick = [this] { chkEnDuplicateCheck_Click(); };
    chkEnOutOfRange.onClick = [this] { chkEnOutOfRange_Click(); };
    chkEnCanned.onClick = [this] { chkEnCanned_Click(); };
}

// ---- Views --------------------------------------------------------------------------------

void frmQ3Editor::showRecord()
{
    // Shows the record in whichever view is current.
    if (fullView())
        recordToControls();
    else
        loadCapcodeControl();
}

void frmQ3Editor::loadCapcodeControl()
{
    // A disabled byte of 0 shows the row enabled (-1); any other value shows it disabled (0).
    const kestrix::Q3Record& r = Q3Globals::record;
    for (std::size_t i = 0; i < 4; ++i) {
        capcodeEnables[i] = kestrix::q3CapcodeDisabled(r, i) == 0 ? -1 : 0;
        capcodeValues[i] = kestrix::q3Capcode(r, i);
    }
    simpleCapcodeControl1.setVisible(true);
    // Always four rows. capcodeIncrementModes is shared with the full view's ccInc lists through
    // loadQ3Incrementcontrol.
    simpleCapcodeControl1.setup(4, capcodeEnables, capcodeValues, fieldText(r.startupText), capcodeIncrementModes);
}

void frmQ3Editor::readCapcodeControl(kestrix::Q3Record& into)
{
    QString text;
    // done hands back the rows, the startup text and the increment modes; the text is then stored
    // in the record's startupText field.
    simpleCapcodeControl1.done(capcodeEnables, capcodeValues, text, capcodeIncrementModes);
    storeFieldText(text, into.startupText);
    for (std::size_t i = 0; i < 4; ++i) {
        // Stored as the row shows: a byte such as 5, shown disabled, becomes 1.
        kestrix::q3CapcodeDisabled(into, i) = capcodeEnables[i] != 0 ? 0 : 1;
        kestrix::q3Capcode(into, i) = capcodeValues[i];
    }
}

void frmQ3Editor::simpleCapcodeControl1_AdvancedOK()
{
    // The capcode control is read into the record before the switch, so the full view shows what
    // the user entered in the simple view.
    readCapcodeControl(Q3Globals::record);
    simpleCapcodeControl1.setVisible(false);
    SSTab1.setVisible(true);
    showAllPages();
    takeShownRecord();
}

bool frmQ3Editor::opensReduced() const
{
    // Only the Q3R variant opens reduced, and only when selectedPagerTypeIndex is 4.
    return variant_ == Q3Variant::Q3R && selectedPagerTypeIndex == 4;
}

bool frmQ3Editor::handProgramTabHidden() const
{
    // Matches showAllPages, which hides the Hand Program tab only when the window is reduced and
    // the "hidden" switch is absent.
    return opensReduced() && !clsArgv().SwitchUsed("hidden");
}

void frmQ3Editor::showAllPages()
{
    // With the "hidden" switch every tab stays visible, the Hidden tab included, and the tab rows
    // keep their default width.
    const bool hidden = clsArgv().SwitchUsed("hidden");
    // Set again at each switch to the full view; beforeUnload resets it to false.
    reducedVariant_ = opensReduced();
    if (!hidden) {
        SSTab1.setTabVisible(tabHidden, false);
        // Without the switch, the Q2/Q3 window puts five tabs in a row and Q3R four.
        SSTab1.setTabsPerRow(variant_ == Q3Variant::Q3 ? 5 : 4);
        if (reducedVariant_) {
            for (const int tab : {tabMisc, tabCanned, tabHandProgram})
                SSTab1.setTabVisible(tab, false);
        }
    }
    // The tone-only box shows with the switch, and always in the reduced variant.
    const bool toneOnlyShown = hidden || reducedVariant_;
    chkToneOnlyPager.setVisible(toneOnlyShown);
    labelNamed(QStringLiteral("Label41")).setVisible(toneOnlyShown);
    // The reduced controls are hidden and cleared before the record is shown.
    if (reducedVariant_)
        hideReducedControls();
    // The full view always opens on the General tab.
    SSTab1.setTab(tabGeneral);
    fillCombos();
    recordToControls();
    // loadQ3Incrementcontrol comes after recordToControls because it reads the enable boxes as
    // recordToControls left them.
    loadQ3Incrementcontrol();
}

void frmQ3Editor::hideReducedControls()
{
    // Hides labels by name; a name that was never added throws through labelNamed().
    auto hide = [this](std::initializer_list<const char*> names) {
        for (const char* n : names)
            labelNamed(QString::fromLatin1(n)).setVisible(false);
    };
    // Hides a box and unticks it, so that no ticked value remains where the user cannot see it.
    auto hideAndClear = [](tk::CheckBox& box) {
        box.setVisible(false);
        box.setValue(0);
    };
    hideAndClear(chkStartupMessage);
    txtStartup.setVisible(false);
    // The startup text and the tone-type list are disabled as well as hidden.
    txtStartup.setEnabled(false);
    hideAndClear(chkMsgStatus);
    hideAndClear(chkAllTime);
    chkTimeStamp.setVisible(false);
    list(QStringLiteral("cbDateFormat")).setVisible(false);
    chkSleepTimer.setVisible(false);
    chkDailyAlarm.setVisible(false);
    // These three are cleared as chkAllTime_Click clears them when its box is ticked.
    chkTimeStamp.setValue(0);
    chkSleepTimer.setValue(0);
    chkDailyAlarm.setValue(0);
    hideAndClear(chkMessageFull);
    hide({"Label28", "Label20", "Label22", "Label25", "Label24", "Label26"});
    tk::ComboBox& toneType = list(QStringLiteral("cbToneType"));
    toneType.setVisible(false);
    toneType.setEnabled(false);
    hideAndClear(chkUserSelectTone);
    hide({"Label29", "Label30"});
    hideAndClear(chkReminderUnread);
    hide({"Label27"});
    hideAndClear(chkOTAEnSetTime);
    hide({"Label82"});
    hideAndClear(chkOTAEnMsgDelete);
    hide({"Label84"});
    list(QStringLiteral("cbShowOutOfRange")).setVisible(false);
    hide({"Label51", "Label38", "Label39", "Label36"});
}

void frmQ3Editor::fillCombos()
{
    // Adds each q3Lists() entry's items, in order, to the list of that name without clearing it
    // first; an entry naming a list no build step made throws through list().
    for (const Q3ListInfo& listInfo : q3Lists()) {
        tk::ComboBox& box = list(QString::fromLatin1(listInfo.name));
        for (const QString& item : listInfo.items)
            box.addItem(item);
    }
}

void frmQ3Editor::loadQ3Incrementcontrol()
{
    // Fills each row's increment list and selects the row's mode from capcodeIncrementModes.
    for (int row = 0; row < 4; ++row) {
        fillIncrementList(ccInc[row]);
        tk::attempt([&] { ccInc[row].setListIndex(capcodeIncrementModes[static_cast<std::size_t>(row)]); });
        // Only disables the list for unticked rows; a ticked row's list is left as it is.
        if (!chkEnCapcode[row].ticked())
            ccInc[row].setEnabled(false);
    }
}

void frmQ3Editor::enableCannedTexts(bool enable)
{
    // Enables or disables all twenty canned word boxes together.
    for (auto& box : txtCannedBoxes_)
        box->setEnabled(enable);
}

void frmQ3Editor::enableToneTexts(bool enable)
{
    for (auto& box : txtCannedToneBoxes_)
        box->setEnabled(enable);
}

// ---- Capcode, frequency and password boxes ----------------------------------------------------

namespace {

// A capcode box when it is left: an empty box passes, a capcode within range shows as seven
// digits, anything else is refused with the limits message.
void validateCapcodeBox(tk::TextBox& box, bool& cancel)
{
    // An empty box passes here; checkEnabledCapcodeBox refuses it before Write and Save.
    if (box.text().isEmpty())
        return;
    // validCapcodeOrZero returns 0 for a refused value. A box holding 123 that passes is shown
    // padded as 0000123.
    const int32_t v = validCapcodeOrZero(boxNumber(box.text()));
    if (v != 0) {
        box.setText(QStringLiteral("%1").arg(v, 7, 10, QLatin1Char('0')));
    } else {
        showCapcodeLimitsMessage();
        cancel = true;
    }
}

// An enabled row's capcode box before Write and Save, in either view.
void checkEnabledCapcodeBox(tk::TextBox& box, bool& cancel)
{
    // An empty box would store 0.
    if (box.text().isEmpty()) {
        // An empty enabled row is refused with the same limits message that an out-of-range value
        // gets.
        showCapcodeLimitsMessage();
        cancel = true;
        return;
    }
    validateCapcodeBox(box, cancel);
}

} // namespace

void frmQ3Editor::txtCapcode_Validate(int index, bool& cancel)
{
    // The check run when the user leaves a capcode box.
    validateCapcodeBox(txtCapcode[index], cancel);
}

void frmQ3Editor::txtCapcode_Change(int index)
{
    const tk::TextBox& box = txtCapcode[index];
    // The frame label shows the capcode modulo 8; for 1234567 it shows 7 (1234567 − 8 × 154320),
    // and "invalid" for an empty box.
    lblFrame[index].setCaption(box.text().isEmpty() ? QStringLiteral("invalid")
                                                    : QString::number(boxNumber(box.text()) % 8));
    // The increment pass runs only while incrementPending is -1. The pass sets it to 0, so the
    // change events raised by its own setText calls stop here after refreshing their label.
    if (incrementPending != -1)
        return;
    // refusedRows_ marks only the rows refused in the current pass; it is cleared before the pass
    // and again after it.
    refusedRows_.fill(false);
    for (int r = 0; r < 4; ++r) {
        incrementPending = 0;
        if (!chkEnCapcode[r].ticked())
            continue;
        // The row's increment mode gives its step; a step of 0 leaves the capcode unchanged.
        const int step = capcodeIncrementStep(capcodeIncrementModes[static_cast<std::size_t>(r)]);
        if (step != 0)
            incrementCapcode(r, step);
    }
    refusedRows_.fill(false);
}

void frmQ3Editor::incrementCapcode(int row, int step)
{
    // old is kept so that the box can be restored when collecting the view fails.
    tk::TextBox& box = txtCapcode[row];
    const QString old = box.text();
    const int64_t newValue = boxNumber(old) + step;
    // The Q2/Q3 window shows the new value first and tests what its box then holds; out of
    // range, the box keeps it for the user to correct (Write and Save refuse it until then).
    // The Q3R window tests the value alone and keeps the old text.
    const bool showsFirst = variant_ == Q3Variant::Q3;
    if (showsFirst)
        box.setText(QString::number(newValue));
    // A refused row is marked and gets the range message; the record is left untouched.
    if (!isCapcodeInRange(showsFirst ? boxNumber(box.text()) : newValue)) {
        refusedRows_[static_cast<std::size_t>(row)] = true;
        showCapcodeRangeMessage(row, CapcodeRangeWording::checkValue);
        return;
    }
    // Q3R writes the box only once the value has passed.
    if (!showsFirst)
        box.setText(QString::number(newValue));
    // The whole view goes into the record; a view that cannot be taken leaves
    // the record and this box as they were.
    if (!collectViewIntoRecord())
        box.setText(old);
}

void frmQ3Editor::ccInc_Click(int index)
{
    // Selecting an increment mode goes to incrementListClick with the row's list and index.
    incrementListClick(ccInc[index], index);
}

void frmQ3Editor::StepCmd_Click()
{
    // Opens the gate that txtCapcode_Change checks, then runs the pass for all four rows; row 0's
    // frame label is refreshed as well.
    incrementPending = -1;
    txtCapcode_Change(0);
}

namespace {

// The frequency check of both views, on the text with its unfilled places as zeros.
void checkQ3Frequency(const QString& frequency, bool& cancel)
{
    // 421-427 MHz has no band in the Q3 band list.
    checkFrequency(frequency, cancel, q3BandCode(frequency) != 0);
}

} // namespace

void frmQ3Editor::frequencyValidate(bool& cancel)
{
    // The frequency as frequencyBoxValue reads it, with unfilled places as zeros, goes through the
    // Q3 band check.
    checkQ3Frequency(frequencyBoxValue(txtFrequencyMaskEdit), cancel);
}

void frmQ3Editor::frequencyChange()
{
    // The label shows the frequency's band even when the record's code differed
    // from it, so it is refreshed whether or not the code changes.
    Q3Globals::record.band = showFrequencyBand();
}

void frmQ3Editor::frequencyGotFocus()
{
    // Selects the whole text when the box gets focus, so typing replaces the frequency.
    txtFrequencyMaskEdit.setSelStart(0);
    txtFrequencyMaskEdit.setSelLength(static_cast<int>(txtFrequencyMaskEdit.text().size()));
}

void frmQ3Editor::frequencyLostFocus()
{
    // Rewrites the box with its filled value, the same form the checks read.
    txtFrequencyMaskEdit.setText(frequencyBoxValue(txtFrequencyMaskEdit));
}

// ---- Dependencies ---------------------------------------------------------------------------

void frmQ3Editor::cbBaud_Click()
{
    // Baud list indexes 0, 1 and 2 show BS settings 5, 10 and 13 on the Hidden tab; any other
    // index, -1 included, leaves the label unchanged.
    static const char* const settings[] = {"5", "10", "13"};
    const int i = list(QStringLiteral("cbBaud")).listIndex();
    if (i >= 0 && i <= 2)
        lblBSSetting.setCaption(QString::fromLatin1(settings[i]));
}

void frmQ3Editor::cbVisibleAlertMode_Click()
{
    const int i = list(QStringLiteral("cbVisibleAlertMode")).listIndex();
    // The vibrate pattern list is disabled only for alert modes 4 and 6.
    list(QStringLiteral("cbVibrateAlertPattern")).setEnabled(i != 4 && i != 6);
}

void frmQ3Editor::chkEnUserPgm_Click()
{
    // Wired only in the Q2/Q3 window, so Q3R's password box keeps its state.
    txtUserPgmPassword.setEnabled(chkEnUserPgm.ticked());
}

void frmQ3Editor::chkUrgentCall_Click()
{
    // The urgent-call address and function lists follow the Enable box.
    const bool on = chkUrgentCall.ticked();
    list(QStringLiteral("cbUrgentAddr")).setEnabled(on);
    list(QStringLiteral("cbUrgentFunc")).setEnabled(on);
}

void frmQ3Editor::chkEnCapcode_Click(int index)
{
    // Every control of the row follows its enable box, including the increment list that
    // loadQ3Incrementcontrol only ever disables.
    const bool on = chkEnCapcode[index].ticked();
    txtCapcode[index].setEnabled(on);
    lblFrame[index].setEnabled(on);
    chkAlertReset[index].setEnabled(on);
    ccInc[index].setEnabled(on);
}

void frmQ3Editor::chkStartupMessage_Click()
{
    txtStartup.setEnabled(chkStartupMessage.ticked());
}

void frmQ3Editor::chkAllTime_Click()
{
    // Ticking all-time disables the time stamp, date format, sleep timer and daily alarm controls.
    const bool on = chkAllTime.ticked();
    chkTimeStamp.setEnabled(!on);
    list(QStringLiteral("cbDateFormat")).setEnabled(!on);
    chkSleepTimer.setEnabled(!on);
    chkDailyAlarm.setEnabled(!on);
    // Unticking re-enables them but does not restore the values that ticking cleared.
    if (on) {
        chkTimeStamp.setValue(0);
        chkSleepTimer.setValue(0);
        chkDailyAlarm.setValue(0);
    }
}

void frmQ3Editor::chkUserSelectTone_Click()
{
    // The tone-type list is usable only while the user may select a tone.
    list(QStringLiteral("cbToneType")).setEnabled(chkUserSelectTone.ticked());
}

void frmQ3Editor::chkEnReminder_Click()
{
    // The reminder count list follows the reminder box.
    list(QStringLiteral("cbReminderDetectTime")).setEnabled(chkEnReminder.ticked());
}

void frmQ3Editor::chkEnDuplicateCheck_Click()
{
    // Only the detect-time list follows the box; the duplicate tone list is not touched here.
    list(QStringLiteral("cbDuplicateCheckDetectTime")).setEnabled(chkEnDuplicateCheck.ticked());
}

void frmQ3Editor::chkEnOutOfRange_Click()
{
    // Turning out-of-range off also unticks the warning box; turning it on does not tick it again.
    const bool on = chkEnOutOfRange.ticked();
    chkWarnOutOfRange.setEnabled(on);
    if (!on)
        chkWarnOutOfRange.setValue(0);
    list(QStringLiteral("cbShowOutOfRange")).setEnabled(on);
    list(QStringLiteral("cbOutOfRangeDetectTime")).setEnabled(on);
}

void frmQ3Editor::chkEnCanned_Click()
{
    // Canned off disables both groups. Style 0 enables only the tone texts, and any other style
    // only the word boxes.
    if (!chkEnCanned.ticked()) {
        enableCannedTexts(false);
        enableToneTexts(false);
    } else if (list(QStringLiteral("cbCannedStyle")).listIndex() == 0) {
        enableCannedTexts(false);
        enableToneTexts(true);
    } else {
        enableCannedTexts(true);
        enableToneTexts(false);
    }
}

// ---- EditorAdapter ------------------------------------------------------------------------

void frmQ3Editor::loadView()
{
    // Loading always returns to the simple view: the tabs are hidden and the capcode control is
    // shown with the record.
    SSTab1.setVisible(false);
    loadCapcodeControl();
    if (variant_ == Q3Variant::Q3R) {
        // The Q3R window loads its capcode control a second time; the view stays the same.
        simpleCapcodeControl1.setVisible(true);
        simpleCapcodeControl1.setup(4, capcodeEnables, capcodeValues, fieldText(Q3Globals::record.startupText),
                                    capcodeIncrementModes);
    }
}

bool frmQ3Editor::keepSerialChecked() const
{
    // Reads the keep box on the General tab in either view.
    return SerNumKeep.ticked();
}

void frmQ3Editor::showSerialNumber()
{
    // Shows the record's serial number in the General tab's box.
    txtSerialNo.setText(serialNumberText(Q3Globals::record.serialNo));
}

void frmQ3Editor::recordToView()
{
    // Same as showRecord: the view that is current gets the record.
    showRecord();
}

std::optional<QString> frmQ3Editor::collect(kestrix::Q3Record& into)
{
    // The full view returns controlsToRecord's result; the simple view never reports an error
    // text.
    if (fullView())
        return controlsToRecord(into);
    readCapcodeControl(into);
    return std::nullopt;
}

void frmQ3Editor::keepViewValues(kestrix::Q3Record& record)
{
    // The pager takes its band edges from the band code, which the simple view stores as the
    // record holds it: both views get the band of the frequency, the one the full view shows
    // and stores.
    record.band = q3BandCode(frequencyBoxValue(record.frequency));
    // Neither view of the reduced Q3R window reaches the password: it takes the pager's.
    if (handProgramTabHidden()) {
        // The password comes from pagerfile::keptPassword for the record's current password and is
        // copied over it byte for byte.
        const auto kept = pagerfile::keptPassword(pagerfile::Family::Q3, record.userPgmPassword);
        std::copy(kept.begin(), kept.end(), record.userPgmPassword);
    }
}

bool frmQ3Editor::validateView()
{
    if (!fullView()) {
        // The simple view has its own checks, built by simpleViewChecks from the record's bytes
        // and the capcode control.
        return runViewChecks(simpleViewChecks(pagerfile::Family::Q3, recordBytes(Q3Globals::record),
                                              simpleCapcodeControl1, checkEnabledCapcodeBox, checkQ3Frequency),
                             activeControl());
    }
    std::vector<ViewCheck> checks;
    // Only ticked rows are checked, in row order, followed by the frequency and then the password.
    for (int row = 0; row < 4; ++row) {
        if (!chkEnCapcode[row].ticked())
            continue;
        checks.push_back({&txtCapcode[row], [this, row](bool& cancel) { checkEnabledCapcodeBox(txtCapcode[row], cancel); }});
    }
    checks.push_back({&txtFrequencyMaskEdit, [this](bool& cancel) { frequencyValidate(cancel); }});
    // The password, its box enabled or not, where the user can reach it: Load gave the reduced
    // Q3R window, which hides its tab, the password that the pager gives back.
    if (SSTab1.tabVisible(tabHandProgram)) {
        // The password is checked whether or not its box is enabled, as long as its tab is
        // visible.
        checks.push_back({&txtUserPgmPassword, [this](bool& cancel) {
                              checkPassword(pagerfile::Family::Q3, txtUserPgmPassword, cancel);
                          }});
    }
    // runViewChecks receives the control that has focus along with the checks.
    return runViewChecks(std::move(checks), activeControl());
}

void frmQ3Editor::printReport(tk::Printer& printer)
{
    // The report is printed from the record and the variant, not from the controls.
    printQ3Report(printer, Q3Globals::record, variant_);
}

void frmQ3Editor::afterVerifiedWrite()
{
    // The full view runs the manual increment pass; the simple view hands the increment to its
    // capcode control.
    if (fullView())
        StepCmd_Click();
    else
        simpleCapcodeControl1.triggerAutoIncrementUpdate();
}

void frmQ3Editor::beforeUnload()
{
    // Cleared so that a later showAllPages decides the reduced state afresh.
    reducedVariant_ = false;
}
