// Tab 2 "Alerting" of the Q6 and Q7 windows: tone selection, vibrate pattern,
// visible alert mode, alert length, the texts that replace tone-only messages and
// the tone call of each beep code. The alert-length list depends on the Misc
// tab's backlight option. One class serves both families; the Q6 page also puts
// its captions into the current language.
#pragma once

#include "tabbedPage.h"

#include "toolkit.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class clsTabbedAlertingPage : public clsTabbedPage, public AlertingPageOperations {
public:
    static constexpr int beepCodeCount = 4;

    explicit clsTabbedAlertingPage(const PageContext& context);

    // Refills the alert-length list for a backlight option and selects its first entry.
    void updateAlertTimeControl(int16_t newOption) override;
    // Refills the alert-length list for the backlight option the record holds; selects nothing.
    void loadAlertTimeControl() override;
    void alertingPageToneOnlyTextReplacement(bool enable) override;

    void load(frmPagerTabbed& form) override;
    void update() override;
    void save(TabbedRecord into) override;
    void dump() override;

    // List positions and record codes.
    static int vibratePatternToListIndex(int code);
    static int listIndexToVibratePattern(int index);
    // The four alert lengths of a backlight option; empty for an option the pager lacks.
    static QStringList alertTimeTexts(TabbedFamily family, int backlightOption);

    tk::Frame frameAlertingOptions;  // Q7 Frame4
    tk::Label lblAlertingToneSelect;
    tk::ComboBox cbUserSelectTone;
    tk::Label lblAlertingVibratePattern;
    tk::ComboBox cbVibrateAlertPattern;
    tk::Label lblAlertingVisibleMode;
    tk::ComboBox cbVisibleAlertMode;
    tk::Label lblVisibleAlertFieldKey;  // Q7 labelVisibleAlertFieldKey
    tk::Label lblAlertingLength;
    tk::ComboBox cbAlertTime;

    tk::Frame frTextReplacementForToneOnlyMessages;
    tk::CheckBox ckToneOnlyTextReplacement;
    tk::Label lblAlertingTextToneA;
    tk::Label lblAlertingTextToneB;
    tk::Label lblAlertingTextToneC;
    tk::Label lblAlertingTextToneD;
    tk::TextBox txtCannedToneA;
    tk::TextBox txtCannedToneB;
    tk::TextBox txtCannedToneC;
    tk::TextBox txtCannedToneD;

    tk::Frame frameAlertingBeepCode;  // Q7 Frame12(0)
    tk::Label lblAlertingBeepToneA;
    tk::Label lblAlertingBeepToneB;
    tk::Label lblAlertingBeepToneC;
    tk::Label lblAlertingBeepToneD;
    tk::ControlArray<tk::ComboBox> cbBeepCodes;

    std::array<tk::TextBox*, beepCodeCount> cannedToneBoxes();

private:
    void setCaptions();
    void fillAlertTime(int backlightOption);

    frmPagerTabbed* form_;
    TabbedRecord record_;
};

using clsQ6AlertingPage = clsTabbedAlertingPage;
using clsQ7AlertingPage = clsTabbedAlertingPage;
