/*
 * Maps each page to its SSTab1 tab, its name and its design caption through one table, and
 * provides the pagehelp functions that pick a control's Q6 or Q7 name and fill lists. The table's
 * tab column does not follow pageOrder: OutOfRange, the fifth page, sits on tab 7.
 */
#include "tabbedPage.h"

#include "TextBytes.h"

#include <algorithm>

namespace {

struct PageInfo {
    PageId page;
    int tab;
    const char* name;
    const char* caption;
};

// Indexed by PageId.
constexpr PageInfo pageInfo[tabbedPageCount] = {
    {PageId::General, 0, "General", "General"},
    {PageId::Display, 1, "Display", "Display"},
    {PageId::Alerting, 2, "Alerting", "Alerting"},
    {PageId::Misc, 3, "Misc", "Misc"},
    {PageId::OutOfRange, 7, "OutOfRange", "Out Of Range"},
    {PageId::Duplicates, 5, "Duplicates", "Duplicate Messages"},
    {PageId::Reminders, 4, "Reminders", "Reminders"},
    {PageId::HandProgramming, 9, "HandProgramming", "Hand Program"},
    {PageId::OverTheAir, 8, "OverTheAir", "Over The Air"},
    {PageId::Folders, 6, "Folders", "Folders"},
    {PageId::Tones, 11, "Tones", "Tones"},
    {PageId::Names, 12, "Names", "Names"},
    {PageId::Hidden, 10, "Hidden", "Hidden"},
};

// Indexes the table by the enum's value, so each row must sit at its PageId's position; the
// argument must be one of the thirteen enumerators.
const PageInfo& info(PageId page)
{
    return pageInfo[static_cast<int>(page)];
}

}  // namespace

int tabIndexOf(PageId page)
{
    return info(page).tab;
}

PageId pageAtTab(int tab)
{
    const auto* found = std::find_if(std::begin(pageInfo), std::end(pageInfo),
                                     [tab](const PageInfo& p) { return p.tab == tab; });
    // A linear search over the table; a tab that no row lists, such as 13 or -1, gives General.
    return found == std::end(pageInfo) ? PageId::General : found->page;
}

QString designTabCaption(PageId page)
{
    return QString::fromLatin1(info(page).caption);
}

const char* pageName(PageId page)
{
    return info(page).name;
}

namespace pagehelp {

QString q67(TabbedFamily family, const char* q6Name, const char* q7Name)
{
    return QString::fromLatin1(family == TabbedFamily::Q6 ? q6Name : q7Name);
}

QString nameIn(TabbedFamily family, const ControlName& name)
{
    return q67(family, name.q6, name.q7);
}

int indexIn(TabbedFamily family, const ControlName& name)
{
    // Q6 names are never array elements, so Q6 always gives -1.
    return family == TabbedFamily::Q6 ? -1 : name.q7Index;
}

void addItems(tk::ListControl& list, std::span<const char* const> items)
{
    for (const char* item : items)
        list.addItem(QString::fromLatin1(item));
}

void addItems(tk::ListControl& list, std::initializer_list<const char*> items)
{
    // Views the initializer list as a span; the items are added in list order.
    addItems(list, std::span<const char* const>(items.begin(), items.size()));
}

}  // namespace pagehelp
