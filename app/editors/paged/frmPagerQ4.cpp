/*
 * Builds the Q4 editor window and links its controls to clsQ4MainPage and the shared editor frame.
 * The constructor creates the controls, lays them out, wires their handlers and then calls load;
 * loadView fills the lists, shows Q4Globals::record and resets the increment lists. Capcode
 * increments run through incrementCapcodes, started by the Manually Increment button or after a
 * verified write, and each changed capcode is collected into the record at once. validateView runs
 * the capcode, pager-number and frequency checks in turn, and printPagerDetails prints the record.
 */
#include "frmPagerQ4.h"

#include "CapcodeIncrement.h"
#include "EditorRecords.h"
#include "PagerValues.h"
#include "ShellHelpers.h"
#include "ViewChecks.h"

#include <functional>
#include <vector>

frmPagerQ4::frmPagerQ4(QWidget* parent)
    : EditorFrame(QStringLiteral("frmPagerQ4"), pagerfile::Family::Q4, *this, QStringLiteral("CmdPrintQ4"),
                  parent)
    , Frame10(this, QStringLiteral("Frame10"))
    , frCapCodes(Frame10, QStringLiteral("frCapCodes"))
    , lblEnable(frCapCodes, QStringLiteral("lblEnable"))
    , lblCapcode(frCapCodes, QStringLiteral("lblCapcode"))
    , lblAutoIncrement(frCapCodes, QStringLiteral("lblAutoIncrement"))
    , lblFrame(frCapCodes, QStringLiteral("lblFrame"))
    , chkEnIndividualCapcode(frCapCodes, QStringLiteral("chkEnIndividualCapcode"))
    , chkEnGroupCapcode(frCapCodes, QStringLiteral("chkEnGroupCapcode"))
    , chkEnAntiTheftCapcode(frCapCodes, QStringLiteral("chkEnAntiTheftCapcode"))
    , chkEnLocateCapcode(frCapCodes, QStringLiteral("chkEnLocateCapcode"))
    , txtIndividualCapcode(frCapCodes, QStringLiteral("txtIndividualCapcode"))
    , txtGroupCapcode(frCapCodes, QStringLiteral("txtGroupCapcode"))
    , txtAntiTheftCapcode(frCapCodes, QStringLiteral("txtAntiTheftCapcode"))
    , txtLocateCapcode(frCapCodes, QStringLiteral("txtLocateCapcode"))
    , Q4ccInc(frCapCodes, QStringLiteral("Q4ccInc"), 4)
    , lblFrameIndividualCapCode(frCapCodes, QStringLiteral("lblFrameIndividualCapCode"))
    , lblFrameGroupCapCode(frCapCodes, QStringLiteral("lblFrameGroupCapCode"))
    , lblFrameAntiTheftCapCode(frCapCodes, QStringLiteral("lblFrameAntiTheftCapCode"))
    , lblFrameLocateCapCode(frCapCodes, QStringLiteral("lblFrameLocateCapCode"))
    , frOptions(Frame10, QStringLiteral("frOptions"))
    , chkDefaultLowBattery(frOptions, QStringLiteral("chkDefaultLowBattery"))
    , chkAntiTheftMode(frOptions, QStringLiteral("chkAntiTheftMode"))
    , chktimeBar(frOptions, QStringLiteral("chktimeBar"))
    , lblAlertMode(frOptions, QStringLiteral("lblAlertMode"))
    , cbAlertMode(frOptions, QStringLiteral("cbAlertMode"))
    , frMisc(Frame10, QStringLiteral("frMisc"))
    , lblPagerNo(frMisc, QStringLiteral("lblPagerNo"))
    , txtPagerNo(frMisc, QStringLiteral("txtPagerNo"))
    , Q4_SerNumKeep(frMisc, QStringLiteral("Q4_SerNumKeep"))
    , lblFrequency(frMisc, QStringLiteral("lblFrequency"))
    , txtFrequency(frMisc, QStringLiteral("txtFrequency"))
    , lblFrequencyBand(frMisc, QStringLiteral("lblFrequencyBand"))
    , lblFreqBand(frMisc, QStringLiteral("lblFreqBand"))
    , lblBaud(frMisc, QStringLiteral("lblBaud"))
    , cbBaud(frMisc, QStringLiteral("cbBaud"))
    , lblPOCSAGPolarity(frMisc, QStringLiteral("lblPOCSAGPolarity"))
    , cbPOCSAGPolarity(frMisc, QStringLiteral("cbPOCSAGPolarity"))
    , Frame1(Frame10, QStringLiteral("Frame1"))
    , StepCmd(Frame1, QStringLiteral("StepCmd"))
{
    setClientSize(9180, 7755);
    centreOnScreen();
    setBackColor(QColor(190, 211, 228));

    Frame10.setBounds(360, 1680, 8535, 4815);

    frCapCodes.setCaption(QStringLiteral("Capcodes"));
    frCapCodes.setBounds(240, 120, 5355, 2295);
    // The heads stand inside the frame, clear of the line under its caption.
    lblEnable.setCaption(QStringLiteral("Enable"));
    lblEnable.setBounds(120, 300, 1500, 255);
    lblCapcode.setCaption(QStringLiteral("Capcode"));
    lblCapcode.setBounds(2160, 300, 1000, 255);
    lblAutoIncrement.setCaption(QStringLiteral("Auto Increment"));
    lblAutoIncrement.setBounds(3240, 300, 1380, 255);
    lblFrame.setCaption(QStringLiteral("Frame"));
    lblFrame.setBounds(4680, 300, 600, 255);

    tk::CheckBox* enables[] = {&chkEnIndividualCapcode, &chkEnGroupCapcode, &chkEnAntiTheftCapcode,
                               &chkEnLocateCapcode};
    const char* enableCaptions[] = {"Individual Capcode", "Group Capcode", "Out of Range Capcode",
                                    "Locate Capcode"};
    tk::Label* frames[] = {&lblFrameIndividualCapCode, &lblFrameGroupCapCode, &lblFrameAntiTheftCapCode,
                           &lblFrameLocateCapCode};
    // Rows are 420 apart, starting at 540: the Locate row (row 3) sits at 1800, and its 315-high
    // controls end at 2115, inside the 2295-high frame.
    for (int row = 0; row < 4; ++row) {
        const int top = 540 + row * 420;
        tk::CheckBox& enable = *enables[row];
        enable.setCaption(QString::fromLatin1(enableCaptions[row]));
        enable.setBounds(120, top, 2040, 315);
        enable.setValue(1);
        // The Q4 capcodes cannot be disabled: the box ticks itself again.
        enable.onClick = [&enable] { enable.setValue(1); };

        tk::TextBox& box = *capcodeBox(row);
        box.setBounds(2160, top, 1000, 315);
        // Seven digits are enough for the top of the range in the tooltip, 2097151.
        box.setMaxLength(7);
        box.setDigitBox(true);
        box.setToolTip(QStringLiteral("CapCode range 8 to 2097151"));
        box.setText(QStringLiteral("1234567"));
        // Capcodes are checked when the box is validated; txtCapcode_Validate also pads all four
        // boxes.
        box.onValidate = [this, &box](bool& cancel) { txtCapcode_Validate(box, cancel); };

        Q4ccInc[row].setBounds(3240, top, 1200, 315);
        Q4ccInc[row].setToolTip(capcodeIncrementToolTip());
        Q4ccInc[row].setComboStyle(tk::ComboStyle::DropDownCombo);
        // row is captured by value, so each list reports its own row.
        Q4ccInc[row].onClick = [this, row] { Q4ccInc_Click(row); };

        frames[row]->setCaption(QStringLiteral("X"));
        frames[row]->setAlignment(tk::Alignment::Centre);
        frames[row]->setBounds(4680, top, 600, 315);
    }

    frOptions.setBounds(5640, 120, 2655, 2295);
    chkDefaultLowBattery.setCaption(QStringLiteral("Low Battery Warning"));
    chkDefaultLowBattery.setBounds(120, 240, 2400, 315);
    chkAntiTheftMode.setCaption(QStringLiteral("Out of Range Mode"));
    chkAntiTheftMode.setBounds(120, 600, 2400, 315);
    chktimeBar.setCaption(QStringLiteral("Time Bar Enabled"));
    chktimeBar.setBounds(120, 960, 2400, 315);
    lblAlertMode.setCaption(QStringLiteral("Default Alert Mode"));
    lblAlertMode.setBounds(120, 1380, 2400, 255);
    cbAlertMode.setBounds(120, 1680, 2400, 315);

    frMisc.setBounds(240, 2400, 5955, 2175);
    lblPagerNo.setCaption(QStringLiteral("Pager Number (LCD)"));
    lblPagerNo.setBounds(120, 300, 1900, 255);
    txtPagerNo.setBounds(2040, 240, 600, 315);
    txtPagerNo.setMaxLength(3);
    txtPagerNo.setDigitBox(true);
    txtPagerNo.setText(QStringLiteral("Text5"));
    Q4_SerNumKeep.setCaption(QStringLiteral("Don't Write Pager Number (Keep existing)"));
    Q4_SerNumKeep.setToolTip(QStringLiteral(
        "If checked, the existing serial number in the pager will be maintained after a write operation."));
    Q4_SerNumKeep.setBounds(120, 570, 5700, 315);
    lblFrequency.setCaption(QStringLiteral("Frequency"));
    lblFrequency.setBounds(120, 960, 1900, 255);
    // Three digits, a point and four digits, eight places in all, which matches setMaxLength(8).
    txtFrequency.setMask(QStringLiteral("###.####"));
    txtFrequency.setPromptChar(QLatin1Char(pagerfile::frequencyPrompt));
    txtFrequency.setMaxLength(8);
    txtFrequency.setBounds(2040, 900, 1000, 315);
    txtFrequency.onValidate = [this](bool& cancel) { frequencyValidate(cancel); };
    txtFrequency.onChange = [this] { frequencyChange(); };
    txtFrequency.onLostFocus = [this] { frequencyLostFocus(); };
    // No key-press handler: the mask takes digits only, and a typed point moves to its own.
    lblFrequencyBand.setCaption(QStringLiteral("Frequency band"));
    lblFrequencyBand.setBounds(120, 1260, 1900, 255);
    lblFreqBand.setCaption(QStringLiteral("X - X"));
    lblFreqBand.setBounds(2040, 1260, 3000, 255);
    lblBaud.setCaption(QStringLiteral("Baud Rate"));
    lblBaud.setBounds(120, 1560, 1900, 255);
    cbBaud.setBounds(2040, 1500, 1300, 315);
    lblPOCSAGPolarity.setCaption(QStringLiteral("POCSAG Polarity"));
    lblPOCSAGPolarity.setBounds(120, 1860, 1900, 255);
    cbPOCSAGPolarity.setBounds(2040, 1820, 1300, 315);
    cbPOCSAGPolarity.onClick = [] {};

    Frame1.setCaption(QStringLiteral("Capcode Management"));
    Frame1.setBounds(6240, 2400, 2055, 2175);
    StepCmd.setCaption(QStringLiteral("Manually Increment"));
    StepCmd.setToolTip(
        QStringLiteral("Click here to manually increment the capcodes as set by the increment settings."));
    StepCmd.setBounds(120, 780, 1815, 615);
    StepCmd.onClick = [this] { StepCmd_Click(); };

    const int lefts[] = {500, 2240, 3940, 5640, 7360};
    tk::Button* buttons[] = {&btnPrint, &btnSave, &btnLoad, &btnWrite, &btnRead};
    for (int i = 0; i < 5; ++i) {
        buttons[i]->setBounds(lefts[i], 6660, 1500, 615);
        buttons[i]->setFont(QStringLiteral("MS Sans Serif"), 13.5, true);
    }

    // load runs last, after every control exists and has its handlers.
    load();
}

frmPagerQ4::~frmPagerQ4() = default;

// Row order 0 to 3 matches the capcode rows: individual, group, out of range, locate. Any other
// row gives nullptr, which incrementCapcode treats as nothing to do.
tk::TextBox* frmPagerQ4::capcodeBox(int row)
{
    switch (row) {
    case 0: return &txtIndividualCapcode;
    case 1: return &txtGroupCapcode;
    case 2: return &txtAntiTheftCapcode;
    case 3: return &txtLocateCapcode;
    default: return nullptr;
    }
}

void frmPagerQ4::pageLoad()
{
    mainPage.load(*this);
}

void frmPagerQ4::pageUpdate()
{
    mainPage.update();
}

void frmPagerQ4::loadQ4Incrementcontrol()
{
    for (int row = 0; row < 4; ++row) {
        fillIncrementList(Q4ccInc[row]);
        // Every increment list starts at its first entry.
        Q4ccInc[row].setListIndex(0);
    }
}

void frmPagerQ4::Q4ccInc_Click(int index)
{
    incrementListClick(Q4ccInc[index], index);
}

void frmPagerQ4::StepCmd_Click()
{
    // -1 is the idle state that incrementCapcodes requires; setting it here lets a click start a
    // run.
    incrementPending = -1;
    incrementCapcodes();
}

void frmPagerQ4::incrementCapcodes()
{
    // After any run, incrementPending stays at 0, so only callers that first set it to -1 (the
    // button and afterVerifiedWrite) start another run.
    if (incrementPending != -1)
        return;
    for (int row = 0; row < 4; ++row) {
        incrementPending = 0;
        // Rows whose increment mode gives a step of 0 are left alone.
        const int step = capcodeIncrementStep(capcodeIncrementModes[static_cast<std::size_t>(row)]);
        // A failed collect ends the run, so the later rows keep their values.
        if (step != 0 && !incrementCapcode(row, step))
            return;
    }
}

bool frmPagerQ4::incrementCapcode(int row, int step)
{
    tk::TextBox* box = capcodeBox(row);
    if (box == nullptr)
        return true;
    const QString old = box->text();
    // For example, a box holding 0001234 with a step of 5 gives 1239; padding back to seven digits
    // comes only after the record has taken it.
    const int64_t newValue = boxNumber(box->text()) + step;
    box->setText(QString::number(newValue));
    if (isCapcodeInRange(boxNumber(box->text()))) {
        // The whole view goes into the record; a value that cannot be taken
        // leaves the record and this box as they were and ends the increment.
        if (!collectViewIntoRecord()) {
            box->setText(old);
            return false;
        }
        mainPage.textFieldsLeadingZeros();
    } else {
        // Out of range: the box gets back the number from before the step, without its padding, so
        // a padded 0000008 comes back as 8.
        box->setText(QString::number(newValue - step));
        showCapcodeRangeMessage(row, CapcodeRangeWording::oldValueRetained);
    }
    return true;
}

void frmPagerQ4::txtCapcode_Validate(tk::TextBox& box, bool& cancel)
{
    // All four boxes are padded before the check, so the padded text is what gets checked; cancel
    // is set when checkCapcodeRange refuses it.
    mainPage.textFieldsLeadingZeros();
    cancel = !checkCapcodeRange(box.text());
}

void frmPagerQ4::pagerNumberValidate(bool& cancel)
{
    // Three digits, as the box takes them.
    const auto number = textToInt32(txtPagerNo.text());
    // Text that cannot be read, or a number outside 0 to 999, shows the message and cancels.
    if (number && *number >= 0 && *number <= 999)
        return;
    tk::msgBox(frametext::settingNotTaken(QStringLiteral("Pager Number (LCD)")));
    cancel = true;
}

void frmPagerQ4::frequencyValidate(bool& cancel)
{
    // The pager keeps its band in three bits: a frequency outside the eight Q4 bands, which
    // the band label calls "invalid", would go to the pager with the band of 135-143 MHz.
    const QString f = frequencyBoxValue(txtFrequency);
    // band < 8 is passed to checkFrequency as an extra condition.
    checkFrequency(f, cancel, getQ4FrequencyBand(f) < 8);
}

void frmPagerQ4::frequencyChange()
{
    mainPage.txtFrequencyChange(txtFrequency.text());
}

void frmPagerQ4::frequencyLostFocus()
{
    // Once focus leaves, every prompt place is replaced with 0, so every unfilled place of the
    // mask reads 0.
    txtFrequency.setText(mainPage.txtFrequencyLostFocus(txtFrequency.text(), QString(txtFrequency.promptChar())));
}

// ---- EditorAdapter ------------------------------------------------------------------------

void frmPagerQ4::loadView()
{
    // Order matters: the lists are filled before the record's codes are selected in them, and the
    // increment lists are reset afterwards.
    pageLoad();
    pageUpdate();
    loadQ4Incrementcontrol();
}

bool frmPagerQ4::keepSerialChecked() const
{
    // Only a box whose value is exactly 1 counts as ticked.
    return Q4_SerNumKeep.value() == 1;
}

void frmPagerQ4::showSerialNumber()
{
    // Shows the pager number straight from the global record, without padding.
    txtPagerNo.setText(QString::number(Q4Globals::record.pagerNumber));
}

void frmPagerQ4::recordToView()
{
    pageUpdate();
}

std::optional<QString> frmPagerQ4::collect(kestrix::Q4Record& into)
{
    return mainPage.save(into);
}

bool frmPagerQ4::validateView()
{
    // One check for each box: the four capcodes in row order, then the pager number, then the
    // frequency; runViewChecks also gets the active control.
    std::vector<ViewCheck> checks;
    for (int row = 0; row < 4; ++row) {
        tk::TextBox* box = capcodeBox(row);
        checks.push_back({box, [this, box](bool& cancel) { txtCapcode_Validate(*box, cancel); }});
    }
    checks.push_back({&txtPagerNo, [this](bool& cancel) { pagerNumberValidate(cancel); }});
    checks.push_back({&txtFrequency, [this](bool& cancel) { frequencyValidate(cancel); }});
    return runViewChecks(std::move(checks), activeControl());
}

void frmPagerQ4::printReport(tk::Printer& printer)
{
    printPagerDetails(printer);
}

void frmPagerQ4::afterVerifiedWrite()
{
    // Resetting to -1 lets each verified write start one increment run.
    incrementPending = -1;
    incrementCapcodes();
}

void frmPagerQ4::printPagerDetails(tk::Printer& printer)
{
    const kestrix::Q4Record& r = Q4Globals::record;
    // Each line is printed in its own attempt, so one failed line does not stop the report.
    auto line = [&printer](const tk::PrintLine& l) { tk::attempt([&] { printer.print(l); }); };
    using tk::zone;

    // The heading joins language text 9 with the current date and time.
    line(tk::PrintLine() << getLanguageText(9) + QStringLiteral(" Pager details, printed ")
                                + tk::generalDateText(tk::now()));
    line(tk::PrintLine());
    line(tk::PrintLine() << "Individual Capcode" << zone << r.individualCapcode);
    line(tk::PrintLine() << "Group Capcode" << zone << zone << r.groupCapcode);
    line(tk::PrintLine() << "Out of range Capcode" << zone << r.antiTheftCapcode);
    line(tk::PrintLine() << "Locate Capcode" << zone << r.locateCapcode);
    line(tk::PrintLine());
    line(tk::PrintLine() << "Low battery warning" << zone << getYesNoText(r.defaultLowBattery));
    line(tk::PrintLine() << "Out of range mode" << zone << getYesNoText(r.antiTheftMode));
    // The time bar is printed inverted, which matches Flag::inverted on its box.
    line(tk::PrintLine() << "Time Bar Enabled" << zone << getInvertedYesNoText(r.timeBar));
    // Codes are named through the same texts that fill the window's lists.
    line(tk::PrintLine() << "Alert Mode" << zone << zone << getCodeText(r.alertMode, clsQ4MainPage::alertModeTexts));
    line(tk::PrintLine() << "Pager number (LCD)" << zone << r.pagerNumber);
    line(tk::PrintLine() << "Frequency" << zone << zone << reportFieldText(r.frequency));
    line(tk::PrintLine() << "Baud Rate" << zone << zone << getCodeText(r.baud, clsQ4MainPage::baudTexts));
    line(tk::PrintLine() << "POCSAG Polarity" << zone
                         << getCodeText(r.pocsagPolarity, clsQ4MainPage::pocsagPolarityTexts));
    line(tk::PrintLine());
}
