// The tabbed editor window of the Q6 and Q7 pagers: one implementation for
// frmPager5360 and frmPagerQ7.
//
// It opens in the simple view (the capcode control) and switches, one way, to
// the full view of thirteen tabs when the control raises AdvancedOK. Each tab is
// a page object (tabbedPage.h) that the window creates on first use and drives
// in pageOrder; the window relays the tabs' control events to the pages and keeps
// the controls that depend on other tabs in step.
#pragma once

#include "tabbedFamily.h"
#include "tabbedPage.h"

#include "PagerDataFile.h"
#include "simpleCapcodeControl.h"
#include "toolkit.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

class clsTabbedGeneralPage;

class frmPagerTabbed {
public:
    // `form` is the editor window the view lies in; `registry` names the page classes
    // (tests pass their own).
    frmPagerTabbed(tk::Form& form, TabbedRecord record,
                   std::span<const PageRegistration> registry = tabbedPageRegistry());
    ~frmPagerTabbed();
    frmPagerTabbed(const frmPagerTabbed&) = delete;
    frmPagerTabbed& operator=(const frmPagerTabbed&) = delete;

    TabbedFamily family() const { return record_.family(); }
    pagerfile::Family fileFamily() const;
    const TabbedFamilyTraits& traits() const { return traits_; }
    TabbedRecord record() const { return record_; }
    tk::Form& form() const { return form_; }

    // ---- What the editor frame calls ----------------------------------------------------
    // Record to the current view, and back: collectRecord(into) fills `into`, a copy of the
    // record; collectRecord() fills a copy and takes it as the record once the view went in
    // whole, so that a failure leaves the record as it was.
    void showRecord();
    void collectRecord();
    void collectRecord(TabbedRecord into);
    // The simple view: record to the capcode control, and back.
    void loadCapcodeControl();
    void readCapcodeControl(TabbedRecord into);
    // The report after the printer dialog: the header line, each page's lines in
    // pageOrder and a last empty line. Pages print on tk::printer(), which `printer` is.
    void printPagerDetails(tk::Printer& printer);
    // Before Write and Save: the enabled capcodes (in the simple view those of the capcode
    // control, and what the view keeps from the record unshown) and, in the full view, the
    // frequency and the password, its box enabled or not, each with its message; the box
    // that failed gets the focus.
    bool validateView();
    // The step after a verified write: the full view increments its own boxes, the simple
    // view lets the capcode control do it.
    void incrementAfterWrite();
    // The serial box (on the General tab).
    tk::TextBox& serialBox();
    // The keep-serial box is ticked. The simple view has no such box for the user, so there it
    // is unticked, as the box starts; the full view asks the General page's box. Creates no page.
    bool keepSerialChecked() const;
    bool fullView() const;

    // ---- What the pages use -------------------------------------------------------------
    // The page of a tab, created (its controls built) when it does not exist yet; nullptr
    // when no page class is registered for it.
    clsTabbedPage* page(PageId id);
    clsTabbedPage* existingPage(PageId id) const;
    // The General page always exists in a working window.
    clsTabbedGeneralPage& generalPage();
    // The page as one of the operation interfaces, or nullptr.
    template <class Operations>
    Operations* pageAs(PageId id)
    {
        return dynamic_cast<Operations*>(page(id));
    }
    // The existing page of a tab as its page class; nullptr while it does not exist, or in a
    // window built with another class for that tab (as tests do).
    template <class Page>
    Page* existingPageAs(PageId id) const
    {
        return dynamic_cast<Page*>(existingPage(id));
    }
    // The page a handler works on because its trigger lies on it: the window without it is a
    // programming error.
    template <class Page>
    Page& requiredPage(PageId id)
    {
        if (auto* p = dynamic_cast<Page*>(page(id)))
            return *p;
        throw tk::ProgrammingError(std::string(traits_.formName) + " has no " + pageName(id) + " page");
    }
    void setTabCaption(PageId id, const QString& caption);
    QWidget* tabPage(PageId id) const;

    // ---- Controls --------------------------------------------------------------------------
    tk::TabControl SSTab1;
    simpleCapcodeControl simpleCapcodeControl1;

    // ---- Event procedures (public so tests can drive them) ------------------------------
    void simpleCapcodeControl1_AdvancedOK();
    void StepCmd_Click();
    void ccinc_Click(int16_t index);
    void txtCapcode_Change(int16_t index);
    void txtCapcode_Validate(int16_t index, bool& cancel);
    void frequencyValidate(bool& cancel);
    void frequencyChange();
    void frequencyKeyPress(int& keyAscii);
    void frequencyLostFocus();

    // The dependency handlers.
    void cbBaud_Click();
    void cbSelectLanguage_Click();
    void cbVisibleAlertMode_Click();
    void chkAllTime_Click();
    void chkEnDuplicateCheck_Click();
    void chkEnOutOfRange_Click();
    void chkEnReminder_Click();
    void chkLowBatteryAlarmEnable_Click();
    void chkEnableHandProgramming_Click();
    void chkEnUserPgm_Click();
    void ckToneOnlyTextReplacement_Click();
    void chkOTAFlexibleOperation_Click();
    void chkEnableTextDisplay_Click();
    void cbBacklightControl_Click();
    void chkCapcodeIsPrivate_Click(int16_t index);
    void chkEnCapcode_Click(int16_t index);

    void showAllPages();
    void pagesLoad();
    void pagesUpdate();
    void pagesSave(TabbedRecord into);
    void syncDependentControls();

    // Runs once the full view shows the record after the switch: the window's record then
    // takes what that view shows.
    std::function<void()> onFullViewShown;

    // The capcode control's copies of the six rows.
    std::array<int16_t, 6> capcodeEnables{};
    std::array<int32_t, 6> capcodeValues{};

private:
    // Points the events of a new page's controls at the window's handlers.
    void wirePage(clsTabbedPage& page);
    void wireGeneralPage(clsTabbedGeneralPage& page);

    tk::Form& form_;
    TabbedRecord record_;
    const TabbedFamilyTraits& traits_;
    std::span<const PageRegistration> registry_;
    std::array<std::unique_ptr<clsTabbedPage>, tabbedPageCount> pages_;
};
