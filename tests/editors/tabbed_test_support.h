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
#include "gui_test.h"
#include "simpleCapcodeControl.h"

#include <gtest/gtest.h>

#include <memory>

namespace tabbedtest {

struct Window {
    std::unique_ptr<EditorFrame> frame;
    frmPagerTabbed* view = nullptr;
    TabbedFamily family = TabbedFamily::Q6;

    frmPagerTabbed& v() const { return *view; }
    clsTabbedGeneralPage& general() const { return view->generalPage(); }
    TabbedRecord record() const { return view->record(); }
};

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

inline const char* familyName(TabbedFamily f)
{
    return f == TabbedFamily::Q6 ? "Q6" : "Q7";
}

// Every test starts from English texts, an empty command line and no increment modes.
class TabbedWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        loadLanguageTexts();
        loadModelNames(false);
        setLanguage(languageEnglish);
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

}  // namespace tabbedtest
