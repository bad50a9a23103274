// Tab 0 "General" of the Q6 and Q7 windows: the six capcode rows, serial number,
// frequency with its band, baud rate and polarity. One class serves both
// families; the Q6 page also puts its captions into the current language.
#pragma once

#include "tabbedPage.h"

#include "toolkit.h"

#include <QString>

#include <cstdint>

class clsTabbedGeneralPage : public clsTabbedPage {
public:
    static constexpr int capcodeRows = 6;

    explicit clsTabbedGeneralPage(const PageContext& context);

    // Relayed events of the tab's controls.
    void chkEnCapcodeClick(int16_t& index, bool enable);
    void txtCapcodeChange(int16_t& index);
    void txtCapcodeValidate(int16_t& index, bool& cancel);
    void txtFrequencyChange(const QString& frequency);
    void txtFrequencyKeyPress(int& keyAscii);
    QString txtFrequencyLostFocus(const QString& frequency, const QString& prompt);
    // Fills the increment lists (a fill's selection counts as a choice).
    void loadcbIncrementcontrol();

    void load(frmPagerTabbed& form) override;
    void update() override;
    void save(TabbedRecord into) override;
    void dump() override;

    // List positions and record codes.
    static int baudCodeToIndex(int code);
    static int baudIndexToCode(int index);

    // The tab's controls; the window wires their events and the frame uses the serial and
    // keep-serial boxes.
    tk::Frame Frame1;
    tk::Label lblCapcodeNumber;
    tk::Label lblCapcodePrivate;
    tk::Label lblCapcodeEnable;
    tk::Label lblCapcodeCapcode;
    tk::Label lblCapcodeAutoIncrement;
    tk::Label lblCapcodeFrame;
    tk::ControlArray<tk::CheckBox> chkCapcodeIsPrivate;
    tk::ControlArray<tk::CheckBox> chkEnCapcode;
    tk::ControlArray<tk::TextBox> txtCapcode;
    tk::ControlArray<tk::ComboBox> ccinc;
    tk::ControlArray<tk::Label> lblFrame;

    tk::Frame Frame2;
    tk::Label lblGeneralSerialNumber;
    tk::TextBox txtSerialNo;
    tk::Label lblGeneralDontWriteSerialNumber;
    tk::Label Label41;
    tk::CheckBox SerNumKeep;  // Q6_SerNumKeep / Q7_SerNumKeep
    tk::Label lblGeneralFrequency;
    tk::MaskedEdit txtFrequency;
    tk::Label lblGeneralFrequencyBand;
    tk::Label lblFreqBand;
    tk::Label lblGeneralBaudRate;
    tk::ComboBox cbBaud;
    tk::Label lblGeneralPocsagPolarity;
    tk::ComboBox cbPOCSAGPolarity;

    tk::Frame Frame24;
    tk::Button StepCmd;

private:
    void setCaptions();
    void showCapcode(int row);
    void storeCapcode(int row, TabbedRecord into);
    void incrementCapcode(int row, int step);
    void showCapcodeRangeMessage(int row, const QString& previousText);

    frmPagerTabbed* form_;
    TabbedRecord record_;
};

using clsQ6GeneralPage = clsTabbedGeneralPage;
using clsQ7GeneralPage = clsTabbedGeneralPage;
