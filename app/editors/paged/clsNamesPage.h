// Tab 12 "Names" of the Q6 and Q7 windows: the descriptions the pager can show for
// capcodes 1 to 4 and beep codes A to D, and whether it shows them. One class
// serves both families; the Q6 page also puts its captions into the current language.
#pragma once

#include "tabbedPage.h"

#include "toolkit.h"

#include <array>
#include <memory>

class clsTabbedNamesPage : public clsTabbedPage {
public:
    static constexpr int nameCount = 4;

    explicit clsTabbedNamesPage(const PageContext& context);

    void enableText(bool enable);

    void load(frmPagerTabbed& form) override;
    void update() override;
    void save(TabbedRecord into) override;
    void dump() override;

    tk::Frame Frame23;
    tk::CheckBox chkNamesEnableTextDisplay;  // chkEnableTextDisplay in the Q7 window
    tk::Frame frameNamesCapcode;             // Frame21
    // Heads lblNamesCapcode1 to 4: single controls, not an array.
    std::array<std::unique_ptr<tk::Label>, nameCount> lblNamesCapcode;
    tk::ControlArray<tk::TextBox> txtCapCodeName;
    tk::Frame frameNamesBeepcode;            // Frame22
    std::array<std::unique_ptr<tk::Label>, nameCount> lblNamesBeepcode;
    tk::ControlArray<tk::TextBox> txtBeepCodeName;

private:
    void setCaptions();

    frmPagerTabbed* form_;
    TabbedRecord record_;
};

using clsQ6NamesPage = clsTabbedNamesPage;
using clsQ7NamesPage = clsTabbedNamesPage;
