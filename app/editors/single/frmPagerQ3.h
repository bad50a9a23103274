// The editor windows of the Q2/Q3 pagers (frmPagerQ3, pager types 0 and 1)
// and the Q3R pagers (frmQ3R, type 4): one implementation, the twins differing
// only where the variant says so. Each opens in the simple view (the capcode
// control) and switches once, with the advanced password, to the tabbed view
// in which every field of the Q3 record has a control of its own.
#pragma once

#include "EditorFrame.h"
#include "q3Report.h"
#include "simpleCapcodeControl.h"
#include "toolkit.h"

#include <kestrix/records.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// The adapter base comes first so that it exists before the frame keeps a reference to it.
class frmQ3Editor : private RecordAdapter<kestrix::Q3Record>, public EditorFrame {
public:
    ~frmQ3Editor() override;

    Q3Variant variant() const { return variant_; }
    // The reduced tabbed view of the Q3R window (opened from pager-type list position 4).
    bool reducedVariant() const { return reducedVariant_; }
    bool fullView() const { return SSTab1.visible(); }

    // Event procedures and views (public so that tests can drive them).
    void showRecord();
    void simpleCapcodeControl1_AdvancedOK();
    void txtCapcode_Change(int index);
    void txtCapcode_Validate(int index, bool& cancel);
    void frequencyValidate(bool& cancel);
    void frequencyChange();
    void frequencyGotFocus();
    void frequencyLostFocus();
    void ccInc_Click(int index);
    void StepCmd_Click();

    // A label or list of the window by its name ("Label41", "cbBaud"; q3Lists.h names the
    // lists). A name the window does not have is a programming error: tk::ProgrammingError.
    tk::Label& labelNamed(const QString& name);
    tk::ComboBox& list(const QString& name);
    tk::TextBox& txtCanned(int k) { return *txtCannedBoxes_.at(static_cast<std::size_t>(k)); }
    tk::TextBox& txtCannedTone(int k) { return *txtCannedToneBoxes_.at(static_cast<std::size_t>(k)); }

protected:
    frmQ3Editor(Q3Variant variant, QWidget* parent);

private:
    const Q3Variant variant_;
    bool reducedVariant_ = false;
    std::array<int16_t, 4> capcodeEnables{};
    std::array<int32_t, 4> capcodeValues{};
    // Rows whose increment the running increment pass refused: their boxes show the refused
    // value, which no store of the same pass takes into the record.
    std::array<bool, 4> refusedRows_{};
    std::map<QString, std::unique_ptr<tk::Label>> labels_;
    std::map<QString, std::unique_ptr<tk::ComboBox>> lists_;
    std::vector<std::unique_ptr<tk::TextBox>> txtCannedBoxes_;
    std::vector<std::unique_ptr<tk::TextBox>> txtCannedToneBoxes_;

public:
    // ---- Controls ------------------------------------------------------------------------
    tk::TabControl SSTab1;
    simpleCapcodeControl simpleCapcodeControl1;

    // General
    tk::Frame Frame1;
    tk::ControlArray<tk::Label> lblNumber;
    tk::ControlArray<tk::CheckBox> chkEnCapcode;
    tk::ControlArray<tk::TextBox> txtCapcode;
    tk::ControlArray<tk::ComboBox> ccInc; // Q3ccInc / Q3RccInc
    tk::ControlArray<tk::Label> lblFrame;
    tk::ControlArray<tk::CheckBox> chkAlertReset;
    tk::Frame Frame2;
    tk::TextBox txtSerialNo;
    tk::CheckBox SerNumKeep; // Q3_SerNumKeep / Q3R_SerNumKeep
    tk::MaskedEdit txtFrequencyMaskEdit;
    tk::Label lblFreqBand;
    tk::Frame chkEnUrgentCall;
    tk::CheckBox chkUrgentCall;
    tk::Frame Frame15;
    tk::Button StepCmd;
    // Display
    tk::Frame Frame3;
    tk::CheckBox chkStartupMessage;
    tk::TextBox txtStartup;
    tk::CheckBox chkMsgStatus;
    tk::CheckBox chkAllTime;
    tk::CheckBox chkTimeStamp;
    tk::CheckBox chkMessageFull;
    tk::CheckBox chkLowBattery;
    tk::CheckBox chkLowBatteryReminder;
    // Alerting
    tk::Frame Frame4;
    tk::CheckBox chkUserSelectTone;
    // Miscellaneous
    tk::Frame Frame5;
    tk::CheckBox chkProtectMessages;
    tk::CheckBox chkSleepTimer;
    tk::CheckBox chkDailyAlarm;
    tk::CheckBox chkUserTurnPagerOff;
    tk::CheckBox chkToneOnlyPager;
    // Reminders
    tk::Frame Frame8;
    tk::CheckBox chkEnReminder;
    tk::CheckBox chkReminderUnread;
    // Duplicate messages
    tk::Frame Frame7;
    tk::CheckBox chkEnDuplicateCheck;
    // Canned messages
    tk::Frame Frame10;
    tk::CheckBox chkEnCanned;
    tk::Frame Frame11;
    tk::ControlArray<tk::Label> lblCannedMsgText;
    tk::Frame Frame12;
    // Out of range
    tk::Frame Frame9;
    tk::CheckBox chkEnOutOfRange;
    tk::CheckBox chkWarnOutOfRange;
    // Over the air
    tk::Frame Frame13;
    tk::CheckBox chkOTAEnSetTime;
    tk::CheckBox chkOTAEnTurnOff;
    tk::CheckBox chkOTAEnMsgDelete;
    tk::CheckBox chkOTAEnAlertModeChange;
    // Hand programming
    tk::Frame Frame6;
    tk::CheckBox chkEnUserPgm;
    tk::TextBox txtUserPgmPassword;
    // Hidden
    tk::Label lblIFMulti;
    tk::Label lblBSSetting;
    tk::Frame Frame14;
    tk::Frame frameMisc;
    tk::CheckBox chkErrorDeduction;
    tk::CheckBox chkLEDIndication;

private:
    void buildGeneralTab();
    void buildOptionTabs();
    void buildHiddenTab();
    tk::Label& addLabel(tk::Parent parent, const QString& name, const QString& caption, int left, int top,
                        int width, int height = 255);
    tk::ComboBox& addList(tk::Parent parent, const QString& name, int left, int top, int width);
    tk::CheckBox& placeCheck(tk::CheckBox& box, tk::Parent labelParent, const QString& labelName,
                             const QString& caption, int left, int top, int width);
    void wireHandlers();

    // Views
    // The full view will be the reduced one (opened from pager-type position 4 as frmQ3R).
    bool opensReduced() const;
    // The reduced full view hides the Hand Program tab without the switch "hidden".
    bool handProgramTabHidden() const;
    void loadCapcodeControl();
    void readCapcodeControl(kestrix::Q3Record& into);
    void showAllPages();
    void hideReducedControls();
    void fillCombos();
    void loadQ3Incrementcontrol();
    void enableCannedTexts(bool enable);
    void enableToneTexts(bool enable);

    // Mapping (record <-> controls)
    void recordToControls();
    std::optional<QString> controlsToRecord(kestrix::Q3Record& r);
    void showList(const QString& name, std::uint8_t code);
    // Shows the band and the IF multiplier of the frequency box's text, the ones a write
    // stores, and gives the band's code.
    std::uint8_t showFrequencyBand();

    // Dependencies
    void cbBaud_Click();
    void cbVisibleAlertMode_Click();
    void chkEnUserPgm_Click();
    void chkUrgentCall_Click();
    void chkEnCapcode_Click(int index);
    void chkStartupMessage_Click();
    void chkAllTime_Click();
    void chkUserSelectTone_Click();
    void chkEnReminder_Click();
    void chkEnDuplicateCheck_Click();
    void chkEnOutOfRange_Click();
    void chkEnCanned_Click();

    // Increments
    void incrementCapcode(int row, int step);

    // EditorAdapter
    void loadView() override;
    bool keepSerialChecked() const override;
    void showSerialNumber() override;
    void recordToView() override;
    std::optional<QString> collect(kestrix::Q3Record& into) override;
    void keepViewValues(kestrix::Q3Record& record) override;
    bool validateView() override;
    void printReport(tk::Printer& printer) override;
    void afterVerifiedWrite() override;
    void beforeUnload() override;
};

class frmPagerQ3 : public frmQ3Editor {
public:
    explicit frmPagerQ3(QWidget* parent = nullptr) : frmQ3Editor(Q3Variant::Q3, parent) {}
};

class frmQ3R : public frmQ3Editor {
public:
    explicit frmQ3R(QWidget* parent = nullptr) : frmQ3Editor(Q3Variant::Q3R, parent) {}
};

// The band code of the Q3 band list for a frequency text (0: no Q3 band).
std::uint8_t q3BandCode(const QString& frequency);
// The band label's text for a Q3 band code.
QString q3BandText(std::uint8_t band);
