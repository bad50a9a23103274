// Shared set-up of the layout tests: English texts, no increment modes, no switch, a
// manual clock and recorded message boxes; and the switch to a window's full view.
#pragma once

#include "CapcodeIncrement.h"
#include "Language.h"
#include "clsArgv.h"
#include "editorWindows.h"
#include "english_texts.h"
#include "gui_test.h"
#include "simpleCapcodeControl.h"

#include <gtest/gtest.h>

namespace layouttest {

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        useEnglishTexts();
        capcodeIncrementModes.fill(0);
        incrementPending = 0;
        clsArgv::setCommandLine("");
    }
    void TearDown() override
    {
        clsArgv::setCommandLine("");
        setLanguage(languageEnglish);
        capcodeIncrementModes.fill(0);
        selectedPagerTypeIndex = -1;
    }

    // Enters the advanced-settings password in the window's capcode control.
    static void showFullView(tk::Form& w)
    {
        auto* control = tk::find<simpleCapcodeControl>(&w, QStringLiteral("simpleCapcodeControl1"));
        ASSERT_NE(control, nullptr);
        control->txtAdvancedPassword.setText(simpleCapcodeControl::advancedPasswordSetting());
        control->btnAdvancedOK.click();
    }

    tk::testing::ManualTime time;
    tk::testing::MessageBoxes boxes;
};

}  // namespace layouttest
