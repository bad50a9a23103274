// Tab 3 "Misc" of the Q6 and Q7 windows: message slot order, date format, five
// abilities of the pager user, the pager's menu language, its number of keys and
// its backlight control. The backlight option chooses the Alerting tab's list of
// alert lengths. One class serves both families; the Q6 page also puts its
// captions into the current language.
#pragma once

#include "tabbedPage.h"

#include "toolkit.h"

#include <cstdint>
#include <memory>

class clsTabbedMiscPage : public clsTabbedPage {
public:
    explicit clsTabbedMiscPage(const PageContext& context);

    // The backlight option of an entry of cbBacklightControl.
    int16_t getBacklightOptionValue(int16_t idx);

    void load(frmPagerTabbed& form) override;
    void update() override;
    void save(TabbedRecord into) override;
    void dump() override;

    tk::Frame frameMiscMiscellaneous;  // Q7 Frame5
    // Q7 names: lblMisc(0) to lblMisc(5), Label35, Label104, Label38, Label30.
    tk::Label lblMiscMsgSlotOrder;
    tk::ComboBox cbMessageOrder;
    tk::Label lblMiscDateFormat;
    tk::ComboBox cbDateFormat;
    tk::Label lblMiscDeleteProtection;
    tk::CheckBox chkProtectMessages;
    tk::Label lblMiscShowDailyAlarm;
    tk::CheckBox chkDailyAlarm;
    tk::Label lblMiscDisableOff;
    tk::CheckBox chkUserTurnPagerOff;
    tk::Label lblMiscDeleteAllow;
    tk::CheckBox chkDeleteMessages;
    tk::Label lblMiscAccessDirectory;
    tk::CheckBox chkAccessTelephoneDirectory;
    tk::Label lblMiscSelectLanguage;
    tk::ComboBox cbSelectLanguage;
    tk::Label lblMiscNumKeys;
    tk::ComboBox cbNumberOfKeys;
    tk::Label lblMiscBacklightControl;
    tk::ComboBox cbBacklightControl;
    // Only on the Q7 tab, and without function: nothing stores its state.
    std::unique_ptr<tk::Label> lblPocsagErrorReduction;
    std::unique_ptr<tk::CheckBox> chkPocsagErrorReduction;

private:
    clsTabbedMiscPage(const PageContext& context, TabbedFamily family);
    void setCaptions();
    void placeControls();

    frmPagerTabbed* form_;
    TabbedRecord record_;
};

using clsQ6MiscPage = clsTabbedMiscPage;
using clsQ7MiscPage = clsTabbedMiscPage;
