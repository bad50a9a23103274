/*
 * Builds the General tab: one row of controls per capcode, the pager's serial number, frequency,
 * baud and polarity options, and a button for stepping capcodes. The constructor lays the controls
 * out. load fills the baud, polarity and auto-increment lists, and update then copies the record
 * into the boxes. save reads them back into a record handed in, capcodes row by row through
 * storeCapcode. The event handlers keep each row's frame label and enabled state in step with its
 * capcode and enable box. They also run the auto-increment, which writes a stepped capcode into
 * record_ straight away instead of waiting for save.
 */
#include "clsGeneralPage.h"
#include "ControlValues.h"

#include "frmPagerTabbed.h"
#include "CapcodeIncrement.h"

#include "CapcodeRange.h"
#include "EditorFrame.h"
#include "FrequencyBands.h"
#include "KeyFilters.h"
#include "Language.h"
#include "NumberText.h"
#include "PagerValues.h"
#include "TextBytes.h"
#include "ViewChecks.h"

#include <cmath>
#include <limits>

namespace {

using pagehelp::q67;

// A capcode box's text as the whole number the window works with.
double capcodeNumber(const QString& text)
{
    // valText reads the box's number and roundHalfEven rounds it to the whole number the capcode
    // field holds.
    return roundHalfEven(valText(text));
}

// Saturates instead of overflowing: 3e9 becomes 2147483647, anything below the minimum becomes the
// minimum, and NaN also becomes the minimum because it fails the first comparison.
int32_t toInt32(double value)
{
    if (!(value >= std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

// The cast drops any fraction. The values passed in are already whole, since they come from
// capcodeNumber plus a whole step.
QString wholeNumberText(double value)
{
    return QString::number(static_cast<long long>(value));
}

}  // namespace

// The keep-serial check box takes its name from the family traits; the other controls use q67 or
// one fixed name.
clsTabbedGeneralPage::clsTabbedGeneralPage(const PageContext& context)
    : Frame1(context.tab, QStringLiteral("Frame1")),
      lblCapcodeNumber(Frame1, q67(context.record.family(), "lblCapcodeNumber", "Label1")),
      lblCapcodePrivate(Frame1, q67(context.record.family(), "lblCapcodePrivate", "Label75")),
      lblCapcodeEnable(Frame1, q67(context.record.family(), "lblCapcodeEnable", "Label4")),
      lblCapcodeCapcode(Frame1, q67(context.record.family(), "lblCapcodeCapcode", "Label2")),
      lblCapcodeAutoIncrement(Frame1, q67(context.record.family(), "lblCapcodeAutoIncrement", "Label40")),
      lblCapcodeFrame(Frame1, q67(context.record.family(), "lblCapcodeFrame", "Label3")),
      chkCapcodeIsPrivate(Frame1, QStringLiteral("chkCapcodeIsPrivate"), capcodeRows),
      chkEnCapcode(Frame1, QStringLiteral("chkEnCapcode"), capcodeRows),
      txtCapcode(Frame1, QStringLiteral("txtCapcode"), capcodeRows),
      ccinc(Frame1, QStringLiteral("ccinc"), capcodeRows),
      lblFrame(Frame1, QStringLiteral("lblFrame"), capcodeRows),
      Frame2(context.tab, QStringLiteral("Frame2")),
      lblGeneralSerialNumber(Frame2, q67(context.record.family(), "lblGeneralSerialNumber", "Label14")),
      txtSerialNo(Frame2, QStringLiteral("txtSerialNo")),
      lblGeneralDontWriteSerialNumber(Frame2,
                                      q67(context.record.family(), "lblGeneralDontWriteSerialNumber", "Label6")),
      Label41(Frame2, QStringLiteral("Label41")),
      SerNumKeep(Frame2, QString::fromLatin1(tabbedFamilyTraits(context.record.family()).keepSerialName)),
      lblGeneralFrequency(Frame2, q67(context.record.family(), "lblGeneralFrequency", "Label15")),
      txtFrequency(Frame2, QStringLiteral("txtFrequency")),
      lblGeneralFrequencyBand(Frame2, q67(context.record.family(), "lblGeneralFrequencyBand", "Label18")),
      lblFreqBand(Frame2, QStringLiteral("lblFreqBand")),
      lblGeneralBaudRate(Frame2, q67(context.record.family(), "lblGeneralBaudRate", "Label16")),
      cbBaud(Frame2, QStringLiteral("cbBaud")),
      lblGeneralPocsagPolarity(Frame2, q67(context.record.family(), "lblGeneralPocsagPolarity", "Label17")),
      cbPOCSAGPolarity(Frame2, QStringLiteral("cbPOCSAGPolarity")),
      Frame24(context.tab, QStringLiteral("Frame24")),
      StepCmd(Frame24, QStringLiteral("StepCmd")),
      form_(&context.form),
      record_(context.record)
{
    // The design: below the two rows of tabs, the capcode rows on the left, the pager
    // options top right and the capcode management below them.
    Frame1.setCaption(QStringLiteral("Capcodes "));
    // The heads are 420 high and word-wrapped, so a two-word head such as "Auto Increment" can
    // take two lines above row 1 at 780.
    Frame1.setBounds(120, 1680, 5100, 4260);
    const struct {
        tk::Label& label;
        const char* caption;
        int left;
        int width;
    } heads[] = {{lblCapcodeNumber, "Number", 60, 810},      {lblCapcodePrivate, "Private", 870, 750},
                 {lblCapcodeEnable, "Enable", 1605, 990},    {lblCapcodeCapcode, "Capcode", 2490, 810},
                 {lblCapcodeAutoIncrement, "Auto Increment", 3375, 960}, {lblCapcodeFrame, "Frame", 4425, 600}};
    // The heads stand inside the frame, clear of the line under its caption, centred on one line
    // over what they name, and far enough apart that the longest translations stay clear of
    // each other.
    for (const auto& head : heads) {
        head.label.setCaption(QString::fromLatin1(head.caption));
        head.label.setFont(QStringLiteral("MS Sans Serif"), 8.25, true);
        head.label.setWordWrap(true);
        head.label.setAlignment(tk::Alignment::Centre);
        head.label.setBounds(head.left, 300, head.width, 420);
    }
    // Rows are 600 apart: row 0 sits at 780 and row 2 at 780 + 1200 = 1980.
    for (int i = 0; i < capcodeRows; ++i) {
        const int top = 780 + 600 * i;
        const QString number = QString::number(i + 1);
        // The row number under "Number", its private box under "Private".
        chkCapcodeIsPrivate[i].setCaption(number);
        chkCapcodeIsPrivate[i].setAlignment(tk::Alignment::Right);
        chkCapcodeIsPrivate[i].setToolTip(QStringLiteral("Make this capcode private"));
        chkCapcodeIsPrivate[i].setBounds(420, top, 930, 315);
        chkEnCapcode[i].setToolTip(QStringLiteral("Enable this capcode"));
        chkEnCapcode[i].setBounds(2010, top, 255, 315);
        // Seven digits is enough for the top of the stated range, 2097151.
        txtCapcode[i].setMaxLength(7);
        txtCapcode[i].setDigitBox(true);
        txtCapcode[i].setToolTip(QStringLiteral("The value for CapCode %1 (range 8 to 2097151)").arg(number));
        txtCapcode[i].setBounds(2445, top, 900, 315);
        ccinc[i].setToolTip(capcodeIncrementToolTip());
        ccinc[i].setBounds(3435, top, 840, 315);
        // Some families let the user type into the increment list instead of only picking from it.
        if (tabbedFamilyTraits(context.record.family()).editableIncrementLists)
            ccinc[i].setComboStyle(tk::ComboStyle::DropDownCombo);
        // "X" only fills the label until update or a capcode change puts in the real frame number.
        lblFrame[i].setCaption(QStringLiteral("X"));
        lblFrame[i].setAlignment(tk::Alignment::Centre);
        lblFrame[i].setBounds(4425, top + 60, 600, 255);
    }

    Frame2.setBounds(5340, 1680, 3300, 3000);
    const struct {
        tk::Label& label;
        const char* caption;
        int top;
    } labels[] = {{lblGeneralSerialNumber, "Serial Number", 300},
                  {lblGeneralDontWriteSerialNumber, "Don't write Serial Number", 720},
                  {Label41, "(Keep existing)", 960},
                  {lblGeneralFrequency, "Frequency", 1380},
                  {lblGeneralFrequencyBand, "Frequency Band ", 1800},
                  {lblGeneralBaudRate, "Baud Rate", 2220},
                  {lblGeneralPocsagPolarity, "POCSAG Polarity", 2640}};
    for (const auto& l : labels) {
        l.label.setCaption(QString::fromLatin1(l.caption));
        // Only the two lines about not writing the serial number, at tops 720 and 960, get the
        // wide 2820 width; the other labels are 1500 wide.
        l.label.setBounds(120, l.top, l.top == 720 || l.top == 960 ? 2820 : 1500, 255);
    }
    txtSerialNo.setMaxLength(10);
    txtSerialNo.setToolTip(QStringLiteral("Set the pager's serial number"));
    txtSerialNo.setBounds(1755, 240, 1440, 315);
    SerNumKeep.setToolTip(QStringLiteral(
        "If checked, the existing serial number in the pager will be maintained after a write operation."));
    SerNumKeep.setBounds(3000, 780, 255, 315);
    // The mask "###.####" is eight characters including the point, which matches the maximum
    // length of 8.
    txtFrequency.setMask(QStringLiteral("###.####"));
    txtFrequency.setPromptChar(QLatin1Char(pagerfile::frequencyPrompt));
    txtFrequency.setMaxLength(8);
    txtFrequency.setBounds(1755, 1320, 1440, 315);
    lblGeneralFrequencyBand.setToolTip(QStringLiteral("Indicates the band that the selected frequency belongs in"));
    lblFreqBand.setCaption(QStringLiteral("X - X"));
    lblFreqBand.setBounds(1755, 1800, 1500, 255);
    cbBaud.setToolTip(QStringLiteral("Set the communications speed of the pager"));
    cbBaud.setBounds(1755, 2160, 1440, 315);
    cbPOCSAGPolarity.setToolTip(QStringLiteral("Determing the polarity of the POCSAG signal"));
    cbPOCSAGPolarity.setBounds(1755, 2580, 1440, 315);

    Frame24.setCaption(QStringLiteral("Capcode Management"));
    Frame24.setBounds(5340, 4740, 3300, 1140);
    StepCmd.setCaption(QStringLiteral("Manually Increment"));
    StepCmd.setToolTip(QStringLiteral("Click  to manually increment the capcodes as set by the Auto increment "
                                      "settings against each capcode."));
    StepCmd.setBounds(540, 420, 2340, 435);
}

// Maps stored baud codes to list positions: code 2 is "512bps" at 0, code 3 is "1200bps" at 1,
// code 1 is "2400bps" at 2. Any other code shows at position 0.
int clsTabbedGeneralPage::baudCodeToIndex(int code)
{
    switch (code) {
    case 1: return 2;
    case 2: return 0;
    case 3: return 1;
    default: return 0;
    }
}

// The inverse of baudCodeToIndex, so codes 1 to 3 survive a round trip: 1 → position 2 → 1. A
// position outside 0 to 2 gives code 0.
int clsTabbedGeneralPage::baudIndexToCode(int index)
{
    switch (index) {
    case 0: return 2;
    case 1: return 3;
    case 2: return 1;
    default: return 0;
    }
}

// Disabling a row greys its capcode box, frame label and private box. The row's increment list is
// not touched here.
void clsTabbedGeneralPage::chkEnCapcodeClick(int16_t& index, bool enable)
{
    txtCapcode[index].setEnabled(enable);
    lblFrame[index].setEnabled(enable);
    chkCapcodeIsPrivate[index].setEnabled(enable);
}

// The frame number is the capcode modulo 8, so 1234567 shows 7. An empty box shows "invalid".
void clsTabbedGeneralPage::txtCapcodeChange(int16_t& index)
{
    const QString text = txtCapcode[index].text();
    if (text.isEmpty()) {
        lblFrame[index].setCaption(QStringLiteral("invalid"));
    } else {
        const auto value = static_cast<long long>(capcodeNumber(text));
        lblFrame[index].setCaption(QString::number(value % 8));
    }

    // Auto-increment runs only while incrementPending is -1. The loop sets it to 0, so if
    // incrementCapcode's setText raises this handler again, the handler returns here. Nothing here
    // sets it back to -1.
    if (incrementPending != -1)
        return;
    for (int r = 0; r < capcodeRows; ++r) {
        incrementPending = 0;
        if (chkEnCapcode[r].value() != 1)
            continue;
        // A row steps only if its enable box is ticked and its increment mode gives a step other
        // than zero.
        if (const int step = capcodeIncrementStep(capcodeIncrementModes[static_cast<std::size_t>(r)]); step != 0)
            incrementCapcode(r, step);
    }
}

// Setting cancel rejects the edit when the box is empty or checkCapcodeRange refuses the text; the
// tooltip gives the range as 8 to 2097151.
void clsTabbedGeneralPage::txtCapcodeValidate(int16_t& index, bool& cancel)
{
    const QString text = txtCapcode[index].text();
    if (text.isEmpty()) {
        cancel = true;
        return;
    }
    if (!checkCapcodeRange(text))
        cancel = true;
}

void clsTabbedGeneralPage::txtFrequencyChange(const QString& frequency)
{
    // The band label follows every change to the frequency text.
    lblFreqBand.setCaption(getFrequencyBandText(getFrequencyBand(frequency)));
}

void clsTabbedGeneralPage::txtFrequencyKeyPress(int& keyAscii)
{
    // The box's point is its mask's: a typed point moves there.
    if (!isFrequencyKeyAllowed(static_cast<int16_t>(keyAscii), txtFrequency.clipText()))
        keyAscii = 0;
}

QString clsTabbedGeneralPage::txtFrequencyLostFocus(const QString& frequency, const QString& prompt)
{
    // Each prompt character left in the masked text becomes a zero, so unfilled places read as
    // zeros.
    return replaceCharWithZero(frequency, prompt);
}

void clsTabbedGeneralPage::loadcbIncrementcontrol()
{
    // When the traits say so, each list reselects the row's current increment mode; otherwise
    // every list goes back to position 0.
    const bool keepModes = tabbedFamilyTraits(record_.family()).fillKeepsIncrementModes;
    for (int row = 0; row < capcodeRows; ++row) {
        auto& list = ccinc[row];
        fillIncrementList(list);
        // The selection runs the list's click, so the modes follow what the lists show.
        showListIndex(list, keepModes ? capcodeIncrementModes[static_cast<std::size_t>(row)] : 0);
        // Only rows whose enable box reads 0 are disabled here; enabled rows keep their list's
        // current state.
        if (chkEnCapcode[row].value() == 0)
            list.setEnabled(false);
    }
}

void clsTabbedGeneralPage::load(frmPagerTabbed& form)
{
    form_ = &form;
    // The item order must match baudCodeToIndex and baudIndexToCode.
    pagehelp::addItems(cbBaud, {"512bps", "1200bps", "2400bps"});
    // For polarity the list position is the code itself: 0 is "Inverted" and 1 is "Standard", as
    // dump prints them.
    pagehelp::addItems(cbPOCSAGPolarity, {"Inverted", "Standard"});
    loadcbIncrementcontrol();
}

void clsTabbedGeneralPage::setCaptions()
{
    // Language texts 14 to 29 cover the tab name, every head and label, the management frame and
    // its button.
    form_->setTabCaption(PageId::General, getLanguageText(14));
    Frame1.setCaption(getLanguageText(15));
    lblCapcodeNumber.setCaption(getLanguageText(16));
    lblCapcodePrivate.setCaption(getLanguageText(17));
    lblCapcodeEnable.setCaption(getLanguageText(18));
    lblCapcodeCapcode.setCaption(getLanguageText(19));
    lblCapcodeAutoIncrement.setCaption(getLanguageText(20));
    lblCapcodeFrame.setCaption(getLanguageText(21));
    lblGeneralSerialNumber.setCaption(getLanguageText(22));
    lblGeneralDontWriteSerialNumber.setCaption(getLanguageText(23));
    lblGeneralFrequency.setCaption(getLanguageText(24));
    lblGeneralFrequencyBand.setCaption(getLanguageText(25));
    lblGeneralBaudRate.setCaption(getLanguageText(26));
    lblGeneralPocsagPolarity.setCaption(getLanguageText(27));
    Frame24.setCaption(getLanguageText(28));
    StepCmd.setCaption(getLanguageText(29));
}

void clsTabbedGeneralPage::update()
{
    if (record_.family() == TabbedFamily::Q6)
        tk::attempt([&] { setCaptions(); });
    record_.visit([&](auto& r) {
        tk::attempt([&] { txtSerialNo.setText(serialNumberText(r.serialNo)); });
        tk::attempt([&] { txtFrequency.setText(frequencyBoxText(r.frequency)); });
        tk::attempt([&] { showListIndex(cbBaud, baudCodeToIndex(r.baud)); });
        tk::attempt([&] { showListIndex(cbPOCSAGPolarity, pagehelp::clamp(r.pocsagPolarity, 0, 1)); });
    });
    // Capcode rows are shown through record_.capcode, outside the visit, one row at a time.
    for (int i = 0; i < capcodeRows; ++i)
        showCapcode(i);
    // The band is worked out again from the box text once the frequency is set, so the label
    // matches the box just shown.
    tk::attempt([&] { lblFreqBand.setCaption(getFrequencyBandText(getFrequencyBand(txtFrequency.text()))); });
}

void clsTabbedGeneralPage::showCapcode(int row)
{
    // The enable box is set first because the later lines read its new value to enable or disable
    // the rest of the row.
    const kestrix::CapcodeEntry& entry = record_.capcode(row);
    tk::attempt([&] { showFlag(chkEnCapcode[row], entry.enabled); });
    tk::attempt([&] { showFlag(chkCapcodeIsPrivate[row], entry.isPrivate); });
    tk::attempt([&] { chkCapcodeIsPrivate[row].setEnabled(chkEnCapcode[row].value() != 0); });
    // The box shows the stored number as it is; the frame label beside it is that number modulo 8,
    // just as txtCapcodeChange sets it.
    tk::attempt([&] { txtCapcode[row].setText(QString::number(entry.capcode)); });
    tk::attempt([&] { txtCapcode[row].setEnabled(chkEnCapcode[row].value() != 0); });
    tk::attempt([&] { lblFrame[row].setCaption(QString::number(entry.capcode % 8)); });
    // The frame label follows the enable box as the box's click sets it; the box clicks
    // only when its value changes, not on a first record with the row disabled.
    tk::attempt([&] { lblFrame[row].setEnabled(chkEnCapcode[row].value() != 0); });
}

// Writes into the record handed in, not into record_. The capcode rows go through storeCapcode,
// the same path incrementCapcode uses.
void clsTabbedGeneralPage::save(TabbedRecord into)
{
    into.visit([&](auto& r) {
        storeFieldText(txtSerialNo.text(), r.serialNo);
        // Unfilled places go in as the zeros the frequency check read.
        storeFieldText(frequencyBoxValue(txtFrequency), r.frequency);
        storeListIndex(cbBaud, r.baud, baudIndexToCode);
        storeListIndex(cbPOCSAGPolarity, r.pocsagPolarity, [](int i) { return pagehelp::clamp(i, 0, 1); });
    });
    for (int i = 0; i < capcodeRows; ++i)
        storeCapcode(i, into);
}

void clsTabbedGeneralPage::storeCapcode(int row, TabbedRecord into)
{
    kestrix::CapcodeEntry& entry = into.capcode(row);
    // The text becomes a rounded whole number, then saturates to 32 bits, so an out-of-range value
    // cannot wrap around.
    entry.capcode = toInt32(capcodeNumber(txtCapcode[row].text()));
    storeFlag(chkEnCapcode[row], entry.enabled);
    storeFlag(chkCapcodeIsPrivate[row], entry.isPrivate);
}

void clsTabbedGeneralPage::incrementCapcode(int row, int step)
{
    auto& box = txtCapcode[row];
    const QString previous = box.text();
    // Adds the step to the rounded box value: "100" with a step of 5 becomes "105".
    box.setText(wholeNumberText(capcodeNumber(previous) + step));
    // An in-range result is stored into record_ at once. An out-of-range one is undone and
    // reported.
    if (isCapcodeInRange(boxNumber(box.text())))
        storeCapcode(row, record_);
    else
        showCapcodeRangeMessage(row, previous);
}

void clsTabbedGeneralPage::showCapcodeRangeMessage(int row, const QString& previousText)
{
    // Only the box goes back: the row's other unsaved edits stay.
    txtCapcode[row].setText(previousText);
    ::showCapcodeRangeMessage(row, CapcodeRangeWording::keepingOldValue);
}

void clsTabbedGeneralPage::dump()
{
    auto& printer = tk::printer();
    record_.visit([&](auto& r) {
        printer.print("Serial #", tk::zone, valText(fieldText(r.serialNo)));
        printer.print("Frequency", tk::zone, valText(fieldText(r.frequency)));
        // Code 2 prints "512bps", code 3 prints "1200bps", and any other code prints "2400bps".
        printer.print("Baud Rate", tk::zone, r.baud == 2 ? "512bps" : (r.baud == 3 ? "1200bps" : "2400bps"));
        // Polarity 0 prints "Inverted"; any other value prints "Standard".
        printer.print("Pocsag Pol.", tk::zone, r.pocsagPolarity == 0 ? "Inverted" : "Standard");
        printer.print();
        // Capcodes print numbered from 1, while the record's array is indexed from 0.
        for (int n = 1; n <= capcodeRows; ++n) {
            const kestrix::CapcodeEntry& entry = r.capcodes[n - 1];
            printer.print(tk::PrintLine() << "Capcode" << n << tk::zone << static_cast<int>(entry.capcode));
            // Only a value of exactly 1 counts as enabled or private; anything else prints
            // "Disabled" or "No".
            printer.print("Status", tk::zone, entry.enabled == 1 ? "Enabled" : "Disabled");
            printer.print("Private", tk::zone, entry.isPrivate == 1 ? "Yes" : "No");
            printer.print();
        }
    });
}
