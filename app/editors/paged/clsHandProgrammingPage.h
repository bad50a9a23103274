// Tab 9 "Hand Program" of the Q6 and Q7 windows: whether the pager may be
// programmed by hand and whether that needs its 4-digit user-program password.
// One class serves both families; the Q6 page also puts its captions into the
// current language. The password box is a digit box.
#pragma once

#include "tabbedPage.h"

#include "toolkit.h"

class clsTabbedHandProgrammingPage : public clsTabbedPage {
public:
    explicit clsTabbedHandProgrammingPage(const PageContext& context);

    void enableHandProgramming(bool enable);
    void enableUserProgramPassword(bool enable);

    void load(frmPagerTabbed& form) override;
    void update() override;
    void save(TabbedRecord into) override;
    void dump() override;

    tk::Frame frameHandProgram;                  // Frame6 in the Q7 window
    tk::CheckBox chkEnableHandProgramming;
    tk::Label lblHandProgramEnable;              // lblEnable
    tk::CheckBox chkEnUserPgm;
    tk::Label lblHandProgramRequirePassword;     // lblRequirePassword
    tk::TextBox txtUserPgmPassword;
    tk::Label lblHandProgramPassword;            // Label43

private:
    void setCaptions();

    frmPagerTabbed* form_;
    TabbedRecord record_;
};

using clsQ6HandProgrammingPage = clsTabbedHandProgrammingPage;
using clsQ7HandProgrammingPage = clsTabbedHandProgrammingPage;
