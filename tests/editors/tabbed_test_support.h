// Shared set-up of the tabbed window tests: a Q6 or Q7 window on its family's
// record, opened in the simple view, and the switch to the full view.
#pragma once

#include "CapcodeIncrement.h"
#include "EditorRecords.h"
#include "Language.h"
#include "clsArgv.h"
#include "clsGeneralPage.h"
#include "frmPager5360.h"
#include "frmPagerQ7.h"
#include "english_texts.h"
#include "gui_test.h"
#include "simpleCapcodeControl.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace tabbedtest {

struct Window {
    std::unique_ptr<EditorFrame> frame;
    frmPagerTabbed* view = nullptr;
    TabbedFamily family = TabbedFamily::Q6;

    frmPagerTabbed& v() const { return *view; }
    clsTabbedGeneralPage& general() const { return view->generalPage(); }
    TabbedRecord record() const { return view->record(); }
    // The page of a tab as its class; a window without it fails the test loudly.
    template <class Page>
    Page& page(PageId id) const
    {
        return view->requiredPage<Page>(id);
    }
};

// The General page alone: the other tabs stay empty.
inline const PageRegistration generalOnlyPages[] = {{PageId::General, &createPage<clsTabbedGeneralPage>}};

inline Window openWindow(TabbedFamily family,
                         std::span<const PageRegistration> registry = tabbedPageRegistry())
{
    Window w;
    w.family = family;
    if (family == TabbedFamily::Q6) {
        auto f = std::make_unique<frmPager5360>(nullptr, registry);
        w.view = &f->view();
        w.frame = std::move(f);
    } else {
        auto f = std::make_unique<frmPagerQ7>(nullptr, registry);
        w.view = &f->view();
        w.frame = std::move(f);
    }
    return w;
}

// Enters the advanced-settings password in the capcode control and presses its OK.
inline void enterAdvancedPassword(frmPagerTabbed& view)
{
    auto& control = view.simpleCapcodeControl1;
    control.txtAdvancedPassword.setText(simpleCapcodeControl::advancedPasswordSetting());
    control.btnAdvancedOK.click();
}

// A window switched to the full view.
inline Window openInFullView(TabbedFamily family,
                             std::span<const PageRegistration> registry = tabbedPageRegistry())
{
    Window w = openWindow(family, registry);
    enterAdvancedPassword(w.v());
    return w;
}

// A control of the tabs by its name ("txtCapcode(2)" for an array element); a name the
// window does not have fails loudly.
inline tk::Control& controlNamed(const Window& w, const char* name)
{
    auto* c = tk::find<tk::Control>(w.v().SSTab1.widget(), QString::fromLatin1(name));
    if (c == nullptr)
        throw tk::ProgrammingError(std::string("no control named ") + name);
    return *c;
}

inline const char* familyName(TabbedFamily f)
{
    return f == TabbedFamily::Q6 ? "Q6" : "Q7";
}

// Every test starts from English texts, an empty command line and no increment modes.
class TabbedWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        useEnglishTexts();
        clsArgv::setCommandLine("");
        capcodeIncrementModes.fill(0);
        incrementPending = 0;
    }
    // Leaves the shared state as other tests expect it.
    void TearDown() override
    {
        clsArgv::setCommandLine("");
        setLanguage(languageEnglish);
        capcodeIncrementModes.fill(0);
        incrementPending = 0;
    }
};

// The page tests run once for each family.
class TabbedFamilyTest : public TabbedWindowTest, public ::testing::WithParamInterface<TabbedFamily> {
protected:
    bool q7() const { return GetParam() == TabbedFamily::Q7; }
};

inline std::string familyParamName(const ::testing::TestParamInfo<TabbedFamily>& p)
{
    return familyName(p.param);
}

// A report line as the printer lays it out: the label, `zones` moves to the next zone, the value.
inline QString reportLine(const char* label, int zones, const QString& value)
{
    tk::PrintLine line;
    line << label;
    for (int i = 0; i < zones; ++i)
        line << tk::zone;
    line << value;
    return line.text();
}

// A report line whose value starts in `column` (from 1): the label padded with blanks.
inline QString reportAt(const char* label, int column, const QString& value)
{
    return QString::fromLatin1(label).leftJustified(column - 1) + value;
}

// A report line whose value starts in column 43, the fourth print zone.
inline QString reportLine(const char* label, const QString& value)
{
    return reportAt(label, 43, value);
}

inline QStringList listItems(const tk::ListControl& list)
{
    QStringList items;
    for (int i = 0; i < list.listCount(); ++i)
        items << list.list(i);
    return items;
}

// A fixed-width text field with its padding.
template <std::size_t N>
std::string fieldOf(const char (&field)[N])
{
    return std::string(field, N);
}

// Sets record fields through `set`, whichever family's record it is.
template <class F>
std::function<void(TabbedRecord)> fields(F set)
{
    return [set](TabbedRecord r) { r.visit(set); };
}

// The byte value the page saved in the field `get` reads.
template <class Get>
std::function<void(TabbedRecord)> savedByte(Get get, int expected)
{
    return [get, expected](TabbedRecord r) { EXPECT_EQ(r.visit(get), expected); };
}

// One record shown on a page: what its controls show, what the report prints and
// what the page saves back.
template <class Page>
struct PageCase {
    const char* what;
    std::function<void(TabbedRecord)> setRecord;
    std::function<void(Page&)> checkControls;
    std::function<void(TabbedRecord)> checkSaved;
    QStringList reportLines;  // each of them appears in the report
};

// Runs each case in a fresh window from `open`; `pageOf` finds the page in it.
template <class Page, class Open, class PageOf>
void checkPageCases(std::span<const PageCase<Page>> cases, Open open, PageOf pageOf)
{
    for (const PageCase<Page>& c : cases) {
        SCOPED_TRACE(c.what);
        tk::testing::CapturedPrinter printer;
        Window w = open();
        c.setRecord(w.record());
        w.v().showRecord();
        c.checkControls(pageOf(w));
        w.frame->btnPrint_Click();
        const QStringList lines = printer.lastLines();
        for (const QString& line : c.reportLines)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join('\n').toStdString();
        w.v().collectRecord();
        c.checkSaved(w.record());
    }
}

}  // namespace tabbedtest
