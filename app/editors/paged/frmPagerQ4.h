// The editor window of Q4 pagers (pager type 3): every setting in one view,
// four frames of controls over the frame's buttons and status bar.
#pragma once

#include "EditorFrame.h"
#include "clsQ4MainPage.h"
#include "toolkit.h"

#include <kestrix/records.h>

// The adapter base comes first so that it exists before the frame keeps a reference to it.
class frmPagerQ4 : private RecordAdapter<kestrix::Q4Record>, public EditorFrame {
public:
    explicit frmPagerQ4(QWidget* parent = nullptr);
    ~frmPagerQ4() override;

    tk::Frame Frame10;

    tk::Frame frCapCodes;
    tk::Label lblEnable;
    tk::Label lblCapcode;
    tk::Label lblAutoIncrement;
    tk::Label lblFrame;
    tk::CheckBox chkEnIndividualCapcode;
    tk::CheckBox chkEnGroupCapcode;
    tk::CheckBox chkEnAntiTheftCapcode;
    tk::CheckBox chkEnLocateCapcode;
    tk::TextBox txtIndividualCapcode;
    tk::TextBox txtGroupCapcode;
    tk::TextBox txtAntiTheftCapcode;
    tk::TextBox txtLocateCapcode;
    tk::ControlArray<tk::ComboBox> Q4ccInc;
    tk::Label lblFrameIndividualCapCode;
    tk::Label lblFrameGroupCapCode;
    tk::Label lblFrameAntiTheftCapCode;
    tk::Label lblFrameLocateCapCode;

    tk::Frame frOptions;
    tk::CheckBox chkDefaultLowBattery;
    tk::CheckBox chkAntiTheftMode;
    tk::CheckBox chktimeBar;
    tk::Label lblAlertMode;
    tk::ComboBox cbAlertMode;

    tk::Frame frMisc;
    tk::Label lblPagerNo;
    tk::TextBox txtPagerNo;
    tk::CheckBox Q4_SerNumKeep;
    tk::Label lblFrequency;
    tk::MaskedEdit txtFrequency;
    tk::Label lblFrequencyBand;
    tk::Label lblFreqBand;
    tk::Label lblBaud;
    tk::ComboBox cbBaud;
    tk::Label lblPOCSAGPolarity;
    tk::ComboBox cbPOCSAGPolarity;

    tk::Frame Frame1;
    tk::Button StepCmd;

    // The capcode box of row 0 to 3 (individual, group, anti-theft, locate).
    tk::TextBox* capcodeBox(int row);

    // Event procedures (public so that tests can drive them).
    void txtCapcode_Validate(tk::TextBox& box, bool& cancel);
    // Before Write and Save: a pager number the box could not take (beyond 0..999).
    void pagerNumberValidate(bool& cancel);
    void frequencyValidate(bool& cancel);
    void frequencyChange();
    void frequencyLostFocus();
    void Q4ccInc_Click(int index);
    void StepCmd_Click();
    // Record to view, as after a read or a file load.
    void pageUpdate();

private:
    void pageLoad();
    void loadQ4Incrementcontrol();
    void incrementCapcodes();
    // False when the view could not be taken into the record.
    bool incrementCapcode(int row, int step);
    void printPagerDetails(tk::Printer& printer);

    // EditorAdapter
    void loadView() override;
    bool keepSerialChecked() const override;
    void showSerialNumber() override;
    void recordToView() override;
    std::optional<QString> collect(kestrix::Q4Record& into) override;
    bool validateView() override;
    void printReport(tk::Printer& printer) override;
    void afterVerifiedWrite() override;

    clsQ4MainPage mainPage;
};
