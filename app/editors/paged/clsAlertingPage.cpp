/*
 * Builds the Alerting tab of the Q6 and Q7 windows and moves its settings between the controls and
 * a TabbedRecord. The constructor creates and lays out every control, load fills the lists, update
 * copies the record's codes into the controls, save writes the controls back into a record, and
 * dump prints the record as report lines. load has to run before update, because update selects
 * list entries by position and an unfilled list has none to select. The alert-length list alone
 * depends on another setting: its texts come from a backlight option, so it is refilled whenever
 * that option changes.
 */
#include "clsAlertingPage.h"
#include "ControlValues.h"

#include "frmPagerTabbed.h"

#include "Language.h"
#include "ReportTexts.h"
#include "TextBytes.h"

#include <initializer_list>

namespace {

using pagehelp::ControlName;
using pagehelp::indexIn;
using pagehelp::nameIn;

// nameIn picks one of a control's two names by the record's family. frameBeepCodeName also carries
// 0, and indexIn's result for it goes to the frame's constructor as a third argument.
constexpr ControlName frameOptionsName{"frameAlertingOptions", "Frame4"};
constexpr ControlName frameBeepCodeName{"frameAlertingBeepCode", "Frame12", 0};
constexpr ControlName visibleKeyName{"lblVisibleAlertFieldKey", "labelVisibleAlertFieldKey"};

// The nine texts follow the record's visibleAlertMode codes 0 to 8, which is why update and save
// clamp that code to 0..8 and dump checks it against the array's size.
const char* const visibleAlertModes[] = {"T/V/T+V/M", "V/T/T+V/M", "T/V/T+V", "V/T/T+V", "T/M",
                                         "V/M",       "T only",    "V only",  "T+V"};

using pagehelp::addItems;

// The report's text of an alert length: the list's text with a capital S.
QString reportAlertTimeText(QString listText)
{
    // listText is taken by value, so the caller's list is left alone. replace changes every
    // "second" in this copy, turning "1 second" into "1 Second" and "5 seconds" into "5 Seconds".
    return listText.replace(QStringLiteral("second"), QStringLiteral("Second"));
}

}  // namespace

// Members are built in the header's declaration order, which lists every frame before the controls
// placed in it, so each parent exists before its children are constructed with it.
clsTabbedAlertingPage::clsTabbedAlertingPage(const PageContext& context)
    : frameAlertingOptions(context.tab, nameIn(context.record.family(), frameOptionsName)),
      lblAlertingToneSelect(frameAlertingOptions,
                            nameIn(context.record.family(), {"lblAlertingToneSelect", "Label29"})),
      cbUserSelectTone(frameAlertingOptions, QStringLiteral("cbUserSelectTone")),
      lblAlertingVibratePattern(frameAlertingOptions,
                                nameIn(context.record.family(), {"lblAlertingVibratePattern", "Label31"})),
      cbVibrateAlertPattern(frameAlertingOptions, QStringLiteral("cbVibrateAlertPattern")),
      lblAlertingVisibleMode(frameAlertingOptions,
                             nameIn(context.record.family(), {"lblAlertingVisibleMode", "Label32"})),
      cbVisibleAlertMode(frameAlertingOptions, QStringLiteral("cbVisibleAlertMode")),
      lblVisibleAlertFieldKey(frameAlertingOptions, nameIn(context.record.family(), visibleKeyName)),
      lblAlertingLength(frameAlertingOptions, nameIn(context.record.family(), {"lblAlertingLength", "Label33"})),
      cbAlertTime(frameAlertingOptions, QStringLiteral("cbAlertTime")),
      frTextReplacementForToneOnlyMessages(context.tab, QStringLiteral("frTextReplacementForToneOnlyMessages")),
      ckToneOnlyTextReplacement(frTextReplacementForToneOnlyMessages, QStringLiteral("ckToneOnlyTextReplacement")),
      lblAlertingTextToneA(frTextReplacementForToneOnlyMessages,
                           nameIn(context.record.family(), {"lblAlertingTextToneA", "Label78"})),
      lblAlertingTextToneB(frTextReplacementForToneOnlyMessages,
                           nameIn(context.record.family(), {"lblAlertingTextToneB", "Label79"})),
      lblAlertingTextToneC(frTextReplacementForToneOnlyMessages,
                           nameIn(context.record.family(), {"lblAlertingTextToneC", "Label80"})),
      lblAlertingTextToneD(frTextReplacementForToneOnlyMessages,
                           nameIn(context.record.family(), {"lblAlertingTextToneD", "Label81"})),
      txtCannedToneA(frTextReplacementForToneOnlyMessages, QStringLiteral("txtCannedToneA")),
      txtCannedToneB(frTextReplacementForToneOnlyMessages, QStringLiteral("txtCannedToneB")),
      txtCannedToneC(frTextReplacementForToneOnlyMessages, QStringLiteral("txtCannedToneC")),
      txtCannedToneD(frTextReplacementForToneOnlyMessages, QStringLiteral("txtCannedToneD")),
      frameAlertingBeepCode(context.tab, nameIn(context.record.family(), frameBeepCodeName),
                            indexIn(context.record.family(), frameBeepCodeName)),
      lblAlertingBeepToneA(frameAlertingBeepCode,
                           nameIn(context.record.family(), {"lblAlertingBeepToneA", "Label128"})),
      lblAlertingBeepToneB(frameAlertingBeepCode,
                           nameIn(context.record.family(), {"lblAlertingBeepToneB", "Label127"})),
      lblAlertingBeepToneC(frameAlertingBeepCode,
                           nameIn(context.record.family(), {"lblAlertingBeepToneC", "Label126"})),
      lblAlertingBeepToneD(frameAlertingBeepCode,
                           nameIn(context.record.family(), {"lblAlertingBeepToneD", "Label125"})),
      cbBeepCodes(frameAlertingBeepCode, QStringLiteral("cbBeepCodes"), beepCodeCount),
      form_(&context.form),
      record_(context.record)
{
    // The design: the four lists across the top, below them the tone-only texts on the
    // left and the beep codes on the right; everything below the two rows of tabs.
    frameAlertingOptions.setCaption(QStringLiteral("Alerting Options "));
    frameAlertingOptions.setBounds(120, 1680, 8520, 1740);
    // Binds each caption label to its list and a position so that one loop lays out the four pairs
    // as a grid, with columns starting at 120 and 4320 and rows at 300 and 840.
    const struct {
        tk::Label& label;
        const char* caption;
        tk::ComboBox& list;
        int left;
        int top;
    } options[] = {{lblAlertingToneSelect, "Allow user to select tone", cbUserSelectTone, 120, 300},
                   {lblAlertingVibratePattern, "Vibrate alert pattern", cbVibrateAlertPattern, 4320, 300},
                   {lblAlertingVisibleMode, "Visible alert modes", cbVisibleAlertMode, 120, 840},
                   {lblAlertingLength, "Alert length", cbAlertTime, 4320, 840}};
    for (const auto& o : options) {
        o.label.setCaption(QString::fromLatin1(o.caption));
        o.label.setWordWrap(true);
        // Narrower than the room before the list, so that a caption that wraps keeps clear of it.
        o.label.setBounds(o.left, o.top, 1860, 450);
        // Each list starts 2040 past its label's left edge and is 2100 wide, so the right-hand
        // list ends at 4320 + 2040 + 2100 = 8460, inside the frame's width of 8520.
        o.list.setBounds(o.left + 2040, o.top, 2100, 315);
    }
    lblVisibleAlertFieldKey.setCaption(QStringLiteral("T=Tone, V=Vibrate, M=Mute"));
    lblVisibleAlertFieldKey.setBounds(2160, 1260, 3600, 255);

    frTextReplacementForToneOnlyMessages.setCaption(QStringLiteral(" Text replacement for tone only messages "));
    frTextReplacementForToneOnlyMessages.setBounds(120, 3480, 4920, 2400);
    ckToneOnlyTextReplacement.setCaption(QStringLiteral("Replace Tone Only Messages with user text"));
    ckToneOnlyTextReplacement.setBounds(240, 300, 4560, 315);

    frameAlertingBeepCode.setCaption(QStringLiteral(" Beep Code Management "));
    frameAlertingBeepCode.setBounds(5160, 3480, 3480, 2400);

    const std::array<tk::Label*, beepCodeCount> textLabels{&lblAlertingTextToneA, &lblAlertingTextToneB,
                                                           &lblAlertingTextToneC, &lblAlertingTextToneD};
    const std::array<tk::Label*, beepCodeCount> beepLabels{&lblAlertingBeepToneA, &lblAlertingBeepToneB,
                                                           &lblAlertingBeepToneC, &lblAlertingBeepToneD};
    const auto boxes = cannedToneBoxes();
    for (int k = 0; k < beepCodeCount; ++k) {
        // 'A' + k gives the letters A to D for k = 0 to 3; the same caption names both the
        // replacement text and the beep code of that tone.
        const QString caption = QStringLiteral("Tone %1").arg(QChar(u'A' + k));
        // Text rows sit 420 apart below the checkbox, so for k = 3 the box spans 2040 to 2355,
        // inside the frame's height of 2400. Beep rows are 480 apart, starting at 420.
        const int textTop = 780 + 420 * k;
        textLabels[k]->setCaption(caption);
        textLabels[k]->setBounds(480, textTop + 60, 960, 255);
        boxes[k]->setMaxLength(10);
        // The replacement box starts unticked, so its texts start disabled.
        boxes[k]->setEnabled(false);
        boxes[k]->setBounds(1500, textTop, 1800, 315);
        const int beepTop = 420 + 480 * k;
        beepLabels[k]->setCaption(caption);
        beepLabels[k]->setBounds(240, beepTop + 60, 960, 255);
        cbBeepCodes[k].setBounds(1260, beepTop, 1920, 315);
    }
}

// The order A to D matches index k of the record's beepCodeEntries, which update, save and dump
// all rely on.
std::array<tk::TextBox*, clsTabbedAlertingPage::beepCodeCount> clsTabbedAlertingPage::cannedToneBoxes()
{
    return {&txtCannedToneA, &txtCannedToneB, &txtCannedToneC, &txtCannedToneD};
}

// The list shows Pulsate, Synchronise and Continuous, while the record codes them 1, 2 and 0. Any
// other code lands on Pulsate, so a code of 3 is shown at index 0, and saving that selection
// writes 1.
int clsTabbedAlertingPage::vibratePatternToListIndex(int code)
{
    switch (code) {
    case 1: return 0;
    case 2: return 1;
    case 0: return 2;
    default: return 0;
    }
}

// Inverse of the mapping above: index 2 gives code 0, and so does any index other than 0 or 1.
int clsTabbedAlertingPage::listIndexToVibratePattern(int index)
{
    switch (index) {
    case 0: return 1;
    case 1: return 2;
    default: return 0;
    }
}

// Each backlight option 0 to 2 has four lengths, indexed by the record's alertTime 0 to 3. For
// options 0 and 1 the fourth length is 30 seconds on Q7, instead of 13 or 16. Any other option
// gives an empty list.
QStringList clsTabbedAlertingPage::alertTimeTexts(TabbedFamily family, int backlightOption)
{
    const bool q7 = family == TabbedFamily::Q7;
    switch (backlightOption) {
    case 0:
        return {QStringLiteral("1 second"), QStringLiteral("5 seconds"), QStringLiteral("9 seconds"),
                q7 ? QStringLiteral("30 seconds") : QStringLiteral("13 seconds")};
    case 1:
        return {QStringLiteral("4 seconds"), QStringLiteral("8 seconds"), QStringLiteral("12 seconds"),
                q7 ? QStringLiteral("30 seconds") : QStringLiteral("16 seconds")};
    case 2:
        return {QStringLiteral("3 seconds"), QStringLiteral("7 seconds"), QStringLiteral("11 seconds"),
                QStringLiteral("15 seconds")};
    default: return {};
    }
}

// Clears first, so that refilling for a new option replaces the lengths rather than appending to
// them.
void clsTabbedAlertingPage::fillAlertTime(int backlightOption)
{
    cbAlertTime.clear();
    for (const QString& text : alertTimeTexts(record_.family(), backlightOption))
        cbAlertTime.addItem(text);
}

// Refilling drops the old selection, so the first length is chosen to leave the list with one; an
// empty list from an unknown option is left unselected.
void clsTabbedAlertingPage::updateAlertTimeControl(int16_t newOption)
{
    fillAlertTime(newOption);
    // A backlight list without a selection leaves the alert lengths empty and unselected.
    if (cbAlertTime.listCount() > 0)
        cbAlertTime.setListIndex(0);
}

// Reads backlightControl through visit, whichever family's record it holds. The selection is left
// to update, which picks the record's alertTime.
void clsTabbedAlertingPage::loadAlertTimeControl()
{
    fillAlertTime(record_.visit([](auto& r) { return int{r.backlightControl}; }));
}

// The same switch the constructor starts off: the four texts are editable only while replacement
// is enabled.
void clsTabbedAlertingPage::alertingPageToneOnlyTextReplacement(bool enable)
{
    for (tk::TextBox* box : cannedToneBoxes())
        box->setEnabled(enable);
}

// The order of each addItems call fixes which list position stands for which record code. Every
// list must be filled here before update selects in it by position.
void clsTabbedAlertingPage::load(frmPagerTabbed& form)
{
    form_ = &form;
    addItems(cbVibrateAlertPattern, {"Pulsate", "Synchronise", "Continuous"});
    addItems(cbVisibleAlertMode, visibleAlertModes);
    loadAlertTimeControl();
    // Positions 0 to 2 match the userSelectTone codes, which dump names in the same order.
    addItems(cbUserSelectTone, {"Full User Select", "Semi User Select", "Full System Select"});
    // Each of the four beep lists offers the same calls; positions 0 to 3 are the codes that
    // getToneCallText turns into text in dump.
    for (int k = 0; k < beepCodeCount; ++k)
        addItems(cbBeepCodes[k], {"A Call", "B Call", "C Call", "D Call"});
}

// Needs form_ set, as the constructor and load do; the tone labels of both frames share language
// texts 60 to 63.
void clsTabbedAlertingPage::setCaptions()
{
    form_->setTabCaption(PageId::Alerting, getLanguageText(51));
    frameAlertingOptions.setCaption(getLanguageText(52));
    lblAlertingToneSelect.setCaption(getLanguageText(53));
    lblAlertingVibratePattern.setCaption(getLanguageText(54));
    lblAlertingVisibleMode.setCaption(getLanguageText(55));
    lblAlertingLength.setCaption(getLanguageText(56));
    lblVisibleAlertFieldKey.setCaption(getLanguageText(57));
    frTextReplacementForToneOnlyMessages.setCaption(getLanguageText(58));
    ckToneOnlyTextReplacement.setCaption(getLanguageText(59));
    lblAlertingTextToneA.setCaption(getLanguageText(60));
    lblAlertingTextToneB.setCaption(getLanguageText(61));
    lblAlertingTextToneC.setCaption(getLanguageText(62));
    lblAlertingTextToneD.setCaption(getLanguageText(63));
    frameAlertingBeepCode.setCaption(getLanguageText(64));
    lblAlertingBeepToneA.setCaption(getLanguageText(60));
    lblAlertingBeepToneB.setCaption(getLanguageText(61));
    lblAlertingBeepToneC.setCaption(getLanguageText(62));
    lblAlertingBeepToneD.setCaption(getLanguageText(63));
}

void clsTabbedAlertingPage::update()
{
    // Only the Q6 page replaces its captions with language texts; the Q7 page keeps the ones set
    // in the constructor.
    if (record_.family() == TabbedFamily::Q6)
        tk::attempt([&] { setCaptions(); });
    using pagehelp::clamp;
    record_.visit([&](auto& r) {
        // A code outside a list's range is clamped to the nearest entry before it is shown, so a
        // userSelectTone of 5 shows Full System Select.
        tk::attempt([&] { showListIndex(cbUserSelectTone, clamp(r.userSelectTone, 0, 2)); });
        tk::attempt([&] { showListIndex(cbVibrateAlertPattern, vibratePatternToListIndex(r.vibrateAlertPattern)); });
        tk::attempt([&] { showListIndex(cbVisibleAlertMode, clamp(r.visibleAlertMode, 0, 8)); });
        // Without a backlight option the list is empty and stays unselected.
        tk::attempt([&] { showListIndex(cbAlertTime, clamp(r.alertTime, 0, 3)); });
        tk::attempt([&] { showFlag(ckToneOnlyTextReplacement, r.toneOnlyTextReplacement); });
        const auto boxes = cannedToneBoxes();
        for (int k = 0; k < beepCodeCount; ++k)
            tk::attempt([&] { boxes[k]->setText(fieldText(r.beepCodeEntries[k].toneOnlyText)); });
        for (int k = 0; k < beepCodeCount; ++k)
            tk::attempt([&] { showListIndex(cbBeepCodes[k], clamp(r.beepCodes[k], 0, 3)); });
    });
}

// Writes into the record it is given rather than record_, turning each list position back into a
// code with the same clamps and mappings update uses.
void clsTabbedAlertingPage::save(TabbedRecord into)
{
    using pagehelp::clamp;
    into.visit([&](auto& r) {
        // A list without a selection keeps the record's code.
        storeListIndex(cbUserSelectTone, r.userSelectTone, [](int i) { return clamp(i, 0, 2); });
        storeListIndex(cbVibrateAlertPattern, r.vibrateAlertPattern, listIndexToVibratePattern);
        storeListIndex(cbVisibleAlertMode, r.visibleAlertMode, [](int i) { return clamp(i, 0, 8); });
        storeListIndex(cbAlertTime, r.alertTime, [](int i) { return clamp(i, 0, 3); });
        storeFlag(ckToneOnlyTextReplacement, r.toneOnlyTextReplacement);
        const auto boxes = cannedToneBoxes();
        for (int k = 0; k < beepCodeCount; ++k)
            storeFieldText(boxes[k]->text(), r.beepCodeEntries[k].toneOnlyText);
        for (int k = 0; k < beepCodeCount; ++k)
            storeListIndex(cbBeepCodes[k], r.beepCodes[k], [](int i) { return clamp(i, 0, 3); });
    });
}

// Prints from the record, not from the controls, so the report shows what was last loaded or saved
// into record_.
void clsTabbedAlertingPage::dump()
{
    auto& printer = tk::printer();
    const TabbedFamily family = record_.family();
    record_.visit([&](auto& r) {
        // A code without a text of its own prints the value of the line before it.
        QString value;
        // An unknown userSelectTone clears value, so that line prints empty; the later switches
        // and checks leave value as it was instead.
        switch (r.userSelectTone) {
        case 0: value = QStringLiteral("Full user select"); break;
        case 1: value = QStringLiteral("Semi user select"); break;
        case 2: value = QStringLiteral("Full system select"); break;
        default: value.clear(); break;
        }
        printer.print("Allow user to select tone ", tk::zone, tk::zone, value);
        switch (r.vibrateAlertPattern) {
        case 1: value = QStringLiteral("Pulsate"); break;
        case 2: value = QStringLiteral("Syncronise"); break;
        case 0: value = QStringLiteral("Continuous"); break;
        default: break;
        }
        printer.print("Vibrate alert pattern ", tk::zone, tk::zone, value);
        // visibleAlertMode is checked against the array's nine entries before it is used as an
        // index.
        if (r.visibleAlertMode < std::size(visibleAlertModes))
            value = QString::fromLatin1(visibleAlertModes[r.visibleAlertMode]);
        printer.print("Visible alert modes", tk::zone, tk::zone, value);
        // The lengths come from the record's own backlightControl. With an option outside 0..2 the
        // list is empty, and the line repeats the visible-mode text. On Q7, for example, backlight
        // 0 with alertTime 3 prints "30 Seconds".
        const QStringList lengths = alertTimeTexts(family, r.backlightControl);
        if (r.alertTime < lengths.size())
            value = reportAlertTimeText(lengths[r.alertTime]);
        printer.print("Alert length", tk::zone, tk::zone, tk::zone, value);
        printer.print();
        printer.print("Text replacement for tone only messages");
        for (int k = 0; k < beepCodeCount; ++k) {
            printer.print(QStringLiteral("Tone %1").arg(QChar(u'A' + k)), tk::zone,
                          reportFieldText(r.beepCodeEntries[k].toneOnlyText));
        }
        printer.print();
        printer.print("Beep Code Management");
        for (int k = 0; k < beepCodeCount; ++k)
            printer.print(QStringLiteral("Tone %1").arg(QChar(u'A' + k)), tk::zone, getToneCallText(r.beepCodes[k]));
    });
}
