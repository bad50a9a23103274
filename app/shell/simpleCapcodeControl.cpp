/*
 * Lays out and runs a panel of up to maxCapcodeRows capcode rows (enable box, capcode box,
 * increment choice, frame label), a startup text box and a password box for advanced settings.
 * setup copies the caller's arrays into enables_, capcodes_ and increments_ and shows the first
 * count_ rows. The box and click events keep those arrays current, and done copies the first
 * count_ values back out. triggerAutoIncrementUpdate arms a one-shot flag that txtCapcode_Change
 * consumes to step every enabled row by its chosen increment. A correct password runs the
 * onAdvancedOK callback.
 */
#include "simpleCapcodeControl.h"

#include "CapcodeRange.h"
#include "KeyFilters.h"
#include "Language.h"
#include "NumberText.h"

#include <QFont>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace {

// Row i sits at top 600 + 360 × i, so row 2 starts at 1320.
constexpr int rowTop = 600;
constexpr int rowPitch = 360;

QString number(int64_t n)
{
    return QString::number(n);
}

} // namespace

simpleCapcodeControl::simpleCapcodeControl(tk::Parent parent, const QString& name, int index)
    : tk::UserControl(parent, name, index)
    , frameControl(*this, QStringLiteral("frameControl"))
    , frameCapcodes(frameControl, QStringLiteral("frameCapcodes"))
    , lblTitleNumber(frameCapcodes, QStringLiteral("lblTitleNumber"))
    , lblTitleEnable(frameCapcodes, QStringLiteral("lblTitleEnable"))
    , lblTitleCapcode(frameCapcodes, QStringLiteral("lblTitleCapcode"))
    , lblTitleAutoIncrement(frameCapcodes, QStringLiteral("lblTitleAutoIncrement"))
    , lblTitleFrame(frameCapcodes, QStringLiteral("lblTitleFrame"))
    , lblNumber(frameCapcodes, QStringLiteral("lblNumber"), maxCapcodeRows)
    , chkEnCapcode(frameCapcodes, QStringLiteral("chkEnCapcode"), maxCapcodeRows)
    , txtCapcode(frameCapcodes, QStringLiteral("txtCapcode"), maxCapcodeRows)
    , capcodeInc(frameCapcodes, QStringLiteral("capcodeInc"), maxCapcodeRows)
    , lblFrame(frameCapcodes, QStringLiteral("lblFrame"), maxCapcodeRows)
    , frameConfigCapcodes(frameControl, QStringLiteral("frameConfigCapcodes"))
    , StepCmd(frameConfigCapcodes, QStringLiteral("StepCmd"))
    , frameStartupText(frameControl, QStringLiteral("frameStartupText"))
    , txtStartup(frameStartupText, QStringLiteral("txtStartup"))
    , frameTextAndPass(frameControl, QStringLiteral("frameTextAndPass"))
    , txtAdvancedPassword(frameTextAndPass, QStringLiteral("txtAdvancedPassword"))
    , btnAdvancedOK(frameTextAndPass, QStringLiteral("btnAdvancedOK"))
{
    widget()->resize(tk::pixels(8760), tk::pixels(5775));
    // The control was laid out for an 8-point font.
    QFont small = widget()->font();
    small.setPointSizeF(8);
    widget()->setFont(small);
    frameControl.setBounds(120, 0, 8535, 5655);
    frameCapcodes.setBounds(240, 360, 5295, 3615);

    const QString titleFont = widget()->font().family();
    struct Title {
        tk::Label& label;
        int left;
        const char* text;
    };
    // Left-aligned over their columns like the design's, with the capcode and later heads far
    // enough right that the longest translation of "Enable" stays clear of the capcode's head.
    const Title titles[] = {{lblTitleNumber, 360, "Number"},
                            {lblTitleEnable, 1275, "Enable"},
                            {lblTitleCapcode, 2355, "Capcode"},
                            {lblTitleAutoIncrement, 3210, "Auto Increment"},
                            {lblTitleFrame, 4605, "Frame"}};
    for (const auto& t : titles) {
        // Bounds only set the start; auto-size then fits each heading to its translated caption.
        t.label.setBounds(t.left, 240, 1200, 255);
        t.label.setFont(titleFont, 8.25, true);
        t.label.setCaption(QString::fromLatin1(t.text));
        t.label.setAutoSize(true);
    }

    for (int i = 0; i < maxCapcodeRows; ++i) {
        const int top = rowTop + rowPitch * i;
        const QString n = number(i + 1);
        lblNumber[i].setBounds(600, top + 60, 375, 255);
        lblNumber[i].setCaption(n);
        lblNumber[i].setToolTip(QStringLiteral("This is CapCode ") + n);
        chkEnCapcode[i].setBounds(1440, top, 195, 315);
        chkEnCapcode[i].setToolTip(QStringLiteral("Enable CapCode ") + n);
        txtCapcode[i].setBounds(2220, top, 760, 315);
        // Seven digits hold the top of the range named in the tool tip.
        txtCapcode[i].setMaxLength(7);
        txtCapcode[i].setDigitBox(true);
        txtCapcode[i].setToolTip(QStringLiteral("The value for CapCode ") + n +
                                 QStringLiteral(" (range 8 to 2097151)"));
        capcodeInc[i].setBounds(i == 0 ? 3585 : 3600, top, 615, 315);
        capcodeInc[i].setToolTip(QStringLiteral(
            "The selected increment will apply after a successful 'Write' cycle or when the "
            "'Manually Increment' button is pressed."));
        lblFrame[i].setBounds(4815, top + 60, 375, 255);
        lblFrame[i].setAlignment(tk::Alignment::Centre);
        lblFrame[i].setCaption(QStringLiteral("X"));
        lblFrame[i].setToolTip(QStringLiteral("The frame number that CapCode ") + n +
                               QStringLiteral(" will appear in"));

        txtCapcode[i].onChange = [this, i] { txtCapcode_Change(i); };
        txtCapcode[i].onValidate = [this, i](bool& cancel) { txtCapcode_Validate(i, cancel); };
        chkEnCapcode[i].onClick = [this, i] { chkEnCapcode_Click(i); };
        capcodeInc[i].onClick = [this, i] { capcodeInc_Click(i); };
    }

    frameConfigCapcodes.setBounds(5640, 360, 2775, 1215);
    frameConfigCapcodes.setCaption(QStringLiteral(" Capcode Management "));
    StepCmd.setBounds(300, 480, 2175, 375);
    StepCmd.setCaption(QStringLiteral("Manually Increment"));
    StepCmd.setToolTip(
        QStringLiteral("Click here to manually increment the capcodes as set by the increment settings."));
    StepCmd.onClick = [this] { StepCmd_Click(); };

    frameStartupText.setBounds(5640, 1680, 2775, 975);
    frameStartupText.setCaption(QStringLiteral(" Startup Text "));
    txtStartup.setBounds(120, 480, 2235, 315);
    // Constructor default of 14 characters filtered by isPrintableKeyAllowed; setStartupTextField
    // can change both later.
    setStartupTextField(14, isPrintableKeyAllowed);
    txtStartup.onChange = [this] { txtStartup_Change(); };

    frameTextAndPass.setBounds(5640, 2880, 2775, 1095);
    frameTextAndPass.setCaption(QStringLiteral(" Advanced Settings Password "));
    txtAdvancedPassword.setBounds(120, 480, 1335, 375);
    txtAdvancedPassword.setPasswordChar(QLatin1Char('*'));
    txtAdvancedPassword.setInputMethodEnabled(false);
    btnAdvancedOK.setBounds(1680, 480, 855, 375);
    btnAdvancedOK.setCaption(QStringLiteral("OK"));
    btnAdvancedOK.onClick = [this] { btnAdvancedOK_Click(); };
}

QString simpleCapcodeControl::advancedPasswordSetting()
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QString::fromLatin1(settingsOrganization),
                             QString::fromLatin1(settingsApplication));
    // Read on each call, so a changed setting takes effect at the next setup.
    const QVariant value = settings.value(QString::fromLatin1(advancedPasswordKey));
    // An unquoted value with commas reads back as a list.
    const QString configured = value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                                         : value.toString();
    // An empty or missing setting falls back to defaultAdvancedPassword.
    return configured.isEmpty() ? QString::fromLatin1(defaultAdvancedPassword) : configured;
}

void simpleCapcodeControl::setup(int count, std::span<const int16_t> enables,
                                 std::span<const int32_t> capcodes, const QString& startupText,
                                 std::span<const int16_t> increments)
{
    // Fetched once per setup; isAdvancedPasswordCorrect compares against this copy.
    password_ = advancedPasswordSetting();
    // Headings come from the current language table, so each setup refreshes them.
    applyCapcodeLanguage();

    // The shortest span caps the row count: count 8 with a 6-element enables span gives count_ 6,
    // and a negative count gives 0.
    const auto reach = std::min({enables.size(), capcodes.size(), increments.size(),
                                 static_cast<std::size_t>(maxCapcodeRows)});
    count_ = std::clamp(count, 0, static_cast<int>(reach));
    enables_.fill(0);
    capcodes_.fill(0);
    increments_.fill(0);
    // Whole spans are copied up to the stored arrays' size, not just count_ rows; slots the spans
    // do not reach stay 0.
    std::copy_n(enables.begin(), std::min(enables.size(), enables_.size()), enables_.begin());
    std::copy_n(capcodes.begin(), std::min(capcodes.size(), capcodes_.size()), capcodes_.begin());
    std::copy_n(increments.begin(), std::min(increments.size(), increments_.size()), increments_.begin());
    startupText_ = startupText;

    for (int row = 0; row < count_; ++row) {
        lblNumber[row].setVisible(true);
        chkEnCapcode[row].setVisible(true);
        txtCapcode[row].setVisible(true);
        capcodeInc[row].setVisible(true);
        lblFrame[row].setVisible(true);
        const auto r = static_cast<std::size_t>(row);
        showCapcodeRow(row, capcodes_[r], enables_[r]);
        // Brings the row's boxes into line with its check box and stores the enable as -1 or 0.
        chkEnCapcode_Click(row);
    }

    // Cleared so later text changes only refresh frame labels and do not step capcodes.
    autoIncrementPending_ = false;
    // Filled after the rows because each combo's enabled state follows its check box, set above.
    fillIncrementCombos();
    txtStartup.setText(startupText_);

    // Rows past count_ are hidden, not removed; done ignores them.
    for (int row = count_; row < maxCapcodeRows; ++row) {
        lblNumber[row].setVisible(false);
        chkEnCapcode[row].setVisible(false);
        txtCapcode[row].setVisible(false);
        capcodeInc[row].setVisible(false);
        lblFrame[row].setVisible(false);
    }
}

void simpleCapcodeControl::done(std::span<int16_t> enables, std::span<int32_t> capcodes,
                                QString& startupText, std::span<int16_t> increments) const
{
    // Only count_ values go out, cut short when a destination span is smaller. The boxes
    // themselves are not read here.
    const auto n = static_cast<std::size_t>(count_);
    std::copy_n(enables_.begin(), std::min(n, enables.size()), enables.begin());
    std::copy_n(capcodes_.begin(), std::min(n, capcodes.size()), capcodes.begin());
    std::copy_n(increments_.begin(), std::min(n, increments.size()), increments.begin());
    startupText = startupText_;
}

void simpleCapcodeControl::triggerAutoIncrementUpdate()
{
    autoIncrementPending_ = true;
    // Row 0's change handler is only the place that consumes the flag; it first refreshes row 0's
    // frame label.
    txtCapcode_Change(0);
}

void simpleCapcodeControl::setStartupTextField(int maxLength, bool (*keyAllowed)(int16_t keyCode))
{
    txtStartup.setMaxLength(maxLength);
    txtStartup.setToolTip(QStringLiteral("Enter up to %1 alphanumeric characters").arg(maxLength));
    txtStartup.onKeyPress = keyPressFilter(keyAllowed);
}

void simpleCapcodeControl::applyCapcodeLanguage()
{
    frameStartupText.setCaption(getLanguageText(34));
    lblTitleNumber.setCaption(getLanguageText(16));
    lblTitleEnable.setCaption(getLanguageText(18));
    lblTitleCapcode.setCaption(getLanguageText(19));
    lblTitleAutoIncrement.setCaption(getLanguageText(20));
    lblTitleFrame.setCaption(getLanguageText(21));
    frameConfigCapcodes.setCaption(getLanguageText(28));
    StepCmd.setCaption(getLanguageText(29));
    frameTextAndPass.setCaption(getLanguageText(30));
    btnAdvancedOK.setCaption(getLanguageText(31));
}

void simpleCapcodeControl::showCapcodeRow(int row, int32_t capcode, int16_t enable)
{
    // Any nonzero enable shows as checked.
    chkEnCapcode[row].setValue(enable != 0 ? 1 : 0);
    txtCapcode[row].setText(number(capcode));
    // The frame is the capcode modulo 8: capcode 13 shows frame 5.
    lblFrame[row].setCaption(number(capcode % 8));
}

std::optional<int32_t> simpleCapcodeControl::capcodeBoxValue(int row) const
{
    return textToInt32(txtCapcode[row].text());
}

void simpleCapcodeControl::readCapcodeRow(int row, int32_t& capcode, int16_t& enable) const
{
    // Stored as -1 when checked and 0 otherwise, the same encoding chkEnCapcode_Click writes.
    enable = chkEnCapcode[row].value() == 1 ? int16_t{-1} : int16_t{0};
    // An empty or unreadable box keeps the stored capcode.
    if (const auto value = capcodeBoxValue(row))
        capcode = *value;
}

void simpleCapcodeControl::readAllCapcodeRows()
{
    // Only the first count_ rows are read; hidden rows keep their stored values.
    for (int row = 0; row < count_; ++row) {
        const auto r = static_cast<std::size_t>(row);
        readCapcodeRow(row, capcodes_[r], enables_[r]);
    }
    // The startup text is taken along with the rows.
    startupText_ = txtStartup.text();
}

bool simpleCapcodeControl::isAdvancedPasswordCorrect() const
{
    // Exact, case-sensitive comparison of the two strings.
    return txtAdvancedPassword.text() == password_;
}

void simpleCapcodeControl::fillIncrementCombos()
{
    for (int row = 0; row < count_; ++row) {
        auto& combo = capcodeInc[row];
        combo.clear();
        // The list position is the stored mode: 0 none, 1 +8, 2 -8, 3 +1, 4 -1, the same codes
        // txtCapcode_Change switches on.
        for (const char* item : {"0", "+8", "-8", "+1", "-1"})
            combo.addItem(QString::fromLatin1(item));
        const int mode = increments_[static_cast<std::size_t>(row)];
        // A mode the list cannot show stays stored and shows as no selection.
        if (mode >= 0 && mode < combo.listCount())
            combo.setListIndex(mode);
        // Follows the check box, as chkEnCapcode_Click does.
        combo.setEnabled(chkEnCapcode[row].value() != 0);
    }
}

void simpleCapcodeControl::showCapcodeRangeMessage(int row)
{
    tk::msgBox(QStringLiteral("Capcode ") + number(row + 1) + QStringLiteral(" is out of range, Check value"));
}

void simpleCapcodeControl::incrementCapcode(int row, int step)
{
    const auto current = capcodeBoxValue(row);
    // An empty box has no value to step from.
    const int64_t v = current ? int64_t{*current} + step : 0;
    if (current && isCapcodeInRange(v)) {
        txtCapcode[row].setText(number(v));
        // A successful step writes all rows and the startup text back into the stored arrays.
        readAllCapcodeRows();
    } else {
        // For an empty box or a result out of range, the box keeps its text and a message names
        // the row.
        showCapcodeRangeMessage(row);
    }
}

void simpleCapcodeControl::txtCapcode_Change(int row)
{
    const auto value = capcodeBoxValue(row);
    // Shows "invalid" while the box holds no readable number.
    lblFrame[row].setCaption(value ? number(*value % 8) : QStringLiteral("invalid"));

    if (!autoIncrementPending_)
        return;
    // Cleared before stepping because each setText in incrementCapcode fires this handler again.
    // With the flag still set, every change would step all rows once more.
    autoIncrementPending_ = false;
    for (int r = 0; r < count_; ++r) {
        // Unchecked rows keep their capcode.
        if (chkEnCapcode[r].value() == 0)
            continue;
        switch (increments_[static_cast<std::size_t>(r)]) {
        case 1:
            // Example: mode 1 on capcode 100 gives 108, still frame 4; mode 3 gives 101, frame 5.
            incrementCapcode(r, +8);
            break;
        case 2:
            incrementCapcode(r, -8);
            break;
        case 3:
            incrementCapcode(r, +1);
            break;
        case 4:
            incrementCapcode(r, -1);
            break;
        // Mode 0, or a stored mode the list could not show, leaves the row alone.
        default:
            break;
        }
    }
}

void simpleCapcodeControl::txtCapcode_Validate(int row, bool& cancel)
{
    // An empty box passes validation and leaves the stored capcode as it was.
    if (txtCapcode[row].text().isEmpty())
        return;
    const auto value = capcodeBoxValue(row);
    const int32_t v = value ? validCapcodeOrZero(*value) : 0;
    if (v != 0) {
        capcodes_[static_cast<std::size_t>(row)] = v;
        // Written back zero-padded to seven digits: a value of 42 shows as 0000042.
        txtCapcode[row].setText(QStringLiteral("%1").arg(v, 7, 10, QLatin1Char('0')));
    } else {
        // When the value is rejected, the stored capcode is left unchanged.
        showCapcodeLimitsMessage();
        cancel = true;
    }
}

void simpleCapcodeControl::chkEnCapcode_Click(int row)
{
    const bool on = chkEnCapcode[row].value() != 0;
    txtCapcode[row].setEnabled(on);
    lblFrame[row].setEnabled(on);
    capcodeInc[row].setEnabled(on);
    enables_[static_cast<std::size_t>(row)] = on ? int16_t{-1} : int16_t{0};
}

void simpleCapcodeControl::capcodeInc_Click(int row)
{
    const int position = capcodeInc[row].listIndex();
    // Positions outside 0 to 4, such as -1 for no selection, keep the stored mode.
    if (position >= 0 && position <= 4)
        increments_[static_cast<std::size_t>(row)] = static_cast<int16_t>(position);
}

void simpleCapcodeControl::StepCmd_Click()
{
    triggerAutoIncrementUpdate();
}

void simpleCapcodeControl::txtStartup_Change()
{
    // Keeps startupText_ current on every edit, so done returns it without reading the box.
    startupText_ = txtStartup.text();
}

void simpleCapcodeControl::btnAdvancedOK_Click()
{
    // A wrong password, or no callback set, does nothing and shows no message.
    if (isAdvancedPasswordCorrect() && onAdvancedOK)
        onAdvancedOK();
}
