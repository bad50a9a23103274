// The capcode entry control of the tabbed editors' simple view: up to eight
// capcode rows (enable box, 7-digit capcode, increment choice, frame), a
// "Manually Increment" button, the startup text and the advanced-settings
// password box.
//
// The control works on copies: setup() loads it, done() hands the values
// back. It never touches the editors' records or shared variables.
#pragma once

#include "toolkit.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class simpleCapcodeControl : public tk::UserControl {
public:
    static constexpr int maxCapcodeRows = 8;
    // Built-in advanced-settings password; a user may override it with the
    // setting below (read only, never written by the program).
    static constexpr const char* defaultAdvancedPassword = "tramolk507";
    static constexpr const char* settingsOrganization = "velmoran";
    static constexpr const char* settingsApplication = "velmoran";
    static constexpr const char* advancedPasswordKey = "simpleCapcodeControl/advancedPassword";

    simpleCapcodeControl(tk::Parent parent, const QString& name, int index = -1);

    // Loads the control. Enables: -1 on, 0 off. Increments: 0 none, 1 +8,
    // 2 -8, 3 +1, 4 -1. The count is held to 0..8 and to the arrays' sizes.
    void setup(int count, std::span<const int16_t> enables, std::span<const int32_t> capcodes,
               const QString& startupText, std::span<const int16_t> increments);
    // Copies rows 0..count-1 (as far as the arrays reach) and the startup text back.
    void done(std::span<int16_t> enables, std::span<int32_t> capcodes, QString& startupText,
              std::span<int16_t> increments) const;
    // Applies every enabled row's increment once.
    void triggerAutoIncrementUpdate();
    // The startup text as the editor's record keeps it: at most `maxLength` characters (the
    // tool tip says how many), each one the key filter lets through.
    void setStartupTextField(int maxLength, bool (*keyAllowed)(int16_t keyCode));

    // The password that opens the advanced settings: the setting when present
    // and not empty, else the built-in one.
    static QString advancedPasswordSetting();

    // Raised when OK is pressed with the correct password.
    std::function<void()> onAdvancedOK;

    int count() const { return count_; }

    tk::Frame frameControl;
    tk::Frame frameCapcodes;
    tk::Label lblTitleNumber;
    tk::Label lblTitleEnable;
    tk::Label lblTitleCapcode;
    tk::Label lblTitleAutoIncrement;
    tk::Label lblTitleFrame;
    tk::ControlArray<tk::Label> lblNumber;
    tk::ControlArray<tk::CheckBox> chkEnCapcode;
    tk::ControlArray<tk::TextBox> txtCapcode;
    tk::ControlArray<tk::ComboBox> capcodeInc;
    tk::ControlArray<tk::Label> lblFrame;
    tk::Frame frameConfigCapcodes;
    tk::Button StepCmd;
    tk::Frame frameStartupText;
    tk::TextBox txtStartup;
    tk::Frame frameTextAndPass;
    tk::TextBox txtAdvancedPassword;
    tk::Button btnAdvancedOK;

private:
    void applyCapcodeLanguage();
    void showCapcodeRow(int row, int32_t capcode, int16_t enable);
    void readCapcodeRow(int row, int32_t& capcode, int16_t& enable) const;
    void readAllCapcodeRows();
    bool isAdvancedPasswordCorrect() const;
    void fillIncrementCombos();
    static void showCapcodeRangeMessage(int row);
    void incrementCapcode(int row, int step);
    // The capcode box's number; none for an empty, non-numeric or too large text.
    std::optional<int32_t> capcodeBoxValue(int row) const;

    void txtCapcode_Change(int row);
    void txtCapcode_Validate(int row, bool& cancel);
    void chkEnCapcode_Click(int row);
    void capcodeInc_Click(int row);
    void StepCmd_Click();
    void txtStartup_Change();
    void btnAdvancedOK_Click();

    int count_ = 0;
    std::array<int16_t, maxCapcodeRows> enables_{};
    std::array<int32_t, maxCapcodeRows> capcodes_{};
    std::array<int16_t, maxCapcodeRows> increments_{};
    QString startupText_;
    QString password_;
    bool autoIncrementPending_ = false;
};
