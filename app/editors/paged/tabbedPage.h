// The page protocol of the tabbed Q6/Q7 editor window: one page object per tab,
// driven by the window in pageOrder.
//
// A page builds its tab's controls when it is created (the design), then gets
// load (fill its lists), update (record to controls), save (controls into a
// record the window hands it) and dump (its report lines, from the record alone). Adding a page is one
// class and one line in tabbedPageRegistry() (tabbedPages.cpp).
#pragma once

#include "tabbedRecord.h"

#include "toolkit.h"

#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>

class frmPagerTabbed;

enum class PageId : int {
    General,
    Display,
    Alerting,
    Misc,
    OutOfRange,
    Duplicates,
    Reminders,
    HandProgramming,
    OverTheAir,
    Folders,
    Tones,
    Names,
    Hidden
};

inline constexpr int tabbedPageCount = 13;

// The order in which the window runs every page operation.
inline constexpr std::array<PageId, tabbedPageCount> pageOrder{
    PageId::General,   PageId::Display,    PageId::Alerting, PageId::Misc,
    PageId::OutOfRange, PageId::Duplicates, PageId::Reminders, PageId::HandProgramming,
    PageId::OverTheAir, PageId::Folders,   PageId::Tones,    PageId::Names,
    PageId::Hidden};

// The tab of SSTab1 that shows a page; the tab order is not pageOrder.
int tabIndexOf(PageId page);
PageId pageAtTab(int tab);
// The tab's design caption ("General", "Duplicate Messages" ...).
QString designTabCaption(PageId page);
// The page's name as pageOrder lists it ("General", "OutOfRange" ...).
const char* pageName(PageId page);

class clsTabbedPage {
public:
    virtual ~clsTabbedPage() = default;
    clsTabbedPage(const clsTabbedPage&) = delete;
    clsTabbedPage& operator=(const clsTabbedPage&) = delete;

    // Keeps the window and fills the tab's lists; runs once, at the switch to the full view.
    virtual void load(frmPagerTabbed& form) = 0;
    // Record to the tab's controls.
    virtual void update() = 0;
    // The tab's controls into `into`, a copy of the record that the window adopts once
    // every page saved, so that a page that fails leaves the record as it was.
    virtual void save(TabbedRecord into) = 0;
    // Prints the tab's report lines on tk::printer(), from the record only: printing in
    // the simple view dumps pages that never ran load.
    virtual void dump() = 0;

protected:
    clsTabbedPage() = default;
};

// Operations of the Alerting and Tones pages that the window runs after every pass of
// update and on a capcode's enable click; a page offers them by also deriving from the
// interface (a test's page can stand in). The window's other dependency handlers work on
// the page classes themselves.
class AlertingPageOperations {
public:
    virtual ~AlertingPageOperations() = default;
    virtual void updateAlertTimeControl(int16_t newOption) = 0;
    virtual void loadAlertTimeControl() = 0;
    virtual void alertingPageToneOnlyTextReplacement(bool enable) = 0;
};

class TonesPageOperations {
public:
    virtual ~TonesPageOperations() = default;
    virtual void tonesUpdateEnable(int16_t idx, bool enable) = 0;
};

// What a page gets when it is created: its window, its family's record and the tab page
// its controls go on.
struct PageContext {
    frmPagerTabbed& form;
    TabbedRecord record;
    QWidget* tab;
};

using PageFactory = std::unique_ptr<clsTabbedPage> (*)(const PageContext& context);

struct PageRegistration {
    PageId page;
    PageFactory create;
};

template <class Page>
std::unique_ptr<clsTabbedPage> createPage(const PageContext& context)
{
    return std::make_unique<Page>(context);
}

// The pages that exist, one line each; a tab without a line stays empty.
std::span<const PageRegistration> tabbedPageRegistry();

// Helpers for the pages' record-to-controls and controls-to-record statements.
namespace pagehelp {

// A control's name in the window of the family: the Q6 name or the Q7 one.
QString q67(TabbedFamily family, const char* q6Name, const char* q7Name);

// A control whose Q7 name may be an element of a control array: Q6 names are descriptive,
// Q7 names numbered, some of them elements of an array (q7Index, -1 for a single control).
struct ControlName {
    const char* q6;
    const char* q7;
    int q7Index = -1;
};
QString nameIn(TabbedFamily family, const ControlName& name);
// The element index in the window of the family; -1 for a single control.
int indexIn(TabbedFamily family, const ControlName& name);

// Adds the items to what the list holds.
void addItems(tk::ListControl& list, std::span<const char* const> items);
void addItems(tk::ListControl& list, std::initializer_list<const char*> items);

inline int clamp(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

}  // namespace pagehelp
