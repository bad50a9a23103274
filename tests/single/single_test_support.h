// Shared set-up of the Q2/Q3 and Q3R window tests.
#pragma once

#include "CapcodeIncrement.h"
#include "Dllinclude.h"
#include "EditorRecords.h"
#include "Language.h"
#include "clsArgv.h"
#include "editorWindows.h"
#include "frmPagerQ3.h"
#include "english_texts.h"
#include "gui_test.h"
#include "qstring_print.h"
#include "scoped_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace singletest {

// Enters the advanced-settings password in the capcode control and presses its OK.
inline void enterAdvancedPassword(frmQ3Editor& w)
{
    w.simpleCapcodeControl1.txtAdvancedPassword.setText(simpleCapcodeControl::advancedPasswordSetting());
    w.simpleCapcodeControl1.btnAdvancedOK.click();
}

// Puts a record text into a field as the library would: bytes, NUL padded.
template <std::size_t N>
void setField(char (&field)[N], const char* text)
{
    std::size_t i = 0;
    for (; text[i] != '\0' && i < N; ++i)
        field[i] = text[i];
    for (; i < N; ++i)
        field[i] = '\0';
}

template <std::size_t N>
std::string fieldBytes(const char (&field)[N])
{
    return std::string(field, N);
}

// Each test runs in a folder of its own (the Q3 codec writes dump files into
// the current folder), with English texts, no increment modes and no switch.
class SingleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        useEnglishTexts();
        capcodeIncrementModes.fill(0);
        incrementPending = 0;
        selectedPagerTypeIndex = 0;
        clsArgv::setCommandLine("");
        workDir_.emplace();
    }
    void TearDown() override
    {
        clsArgv::setCommandLine("");
        selectedPagerTypeIndex = -1;
        workDir_.reset();
    }

    // A window of the variant, switched to the tabbed view when `full`.
    static std::unique_ptr<frmQ3Editor> open(Q3Variant variant, bool full = true)
    {
        std::unique_ptr<frmQ3Editor> w;
        if (variant == Q3Variant::Q3)
            w = std::make_unique<frmPagerQ3>();
        else
            w = std::make_unique<frmQ3R>();
        if (full)
            enterAdvancedPassword(*w);
        return w;
    }

    // The test's working folder.
    const std::filesystem::path& dir() const { return workDir_->path(); }

    tk::testing::ManualTime time;
    tk::testing::MessageBoxes boxes;

private:
    std::optional<testsupport::ScopedDirectory> workDir_;
};

// Test names of the two windows.
inline std::string variantName(const ::testing::TestParamInfo<Q3Variant>& param)
{
    return param.param == Q3Variant::Q3 ? "Q3" : "Q3R";
}

inline std::string switchName(const ::testing::TestParamInfo<bool>& param)
{
    return param.param ? "WithHiddenSwitch" : "WithoutSwitch";
}

} // namespace singletest
