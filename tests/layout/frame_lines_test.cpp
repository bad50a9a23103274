// The border check finds a text that a frame's line runs through, on every side and with or
// without a caption, and lets a text inside the frame pass.
#include "frame_lines.h"

#include "gui_test.h"
#include "toolkit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Placement {
    const char* name;
    const char* caption;
    bool inFrame;  // else the label lies in the window, over the frame
    int left;      // twips, in the label's container
    int top;
    bool crosses;
};

class FrameLineTest : public ::testing::TestWithParam<Placement> {};

std::string placementName(const ::testing::TestParamInfo<Placement>& placement)
{
    return placement.param.name;
}

TEST_P(FrameLineTest, ATextOnABorderLineIsFoundAndOneInsidePasses)
{
    const Placement p = GetParam();
    tk::Form w(QStringLiteral("frmFrames"));
    w.setClientSize(6000, 4000);
    tk::Frame frame(&w, QStringLiteral("frameSample"));
    frame.setCaption(QString::fromLatin1(p.caption));
    frame.setBounds(600, 600, 3600, 2400);
    tk::Label label(p.inFrame ? tk::Parent(frame) : tk::Parent(&w), QStringLiteral("lblSample"));
    label.setCaption(QStringLiteral("Number"));
    label.setBounds(p.left, p.top, 900, 255);
    ASSERT_TRUE(tk::testing::showAndActivate(w));

    const std::vector<layouttest::TextOnFrameLine> found = layouttest::textsOnFrameLines(w);
    if (!p.crosses) {
        EXPECT_TRUE(found.empty()) << layouttest::describe(found.front()).toStdString();
        return;
    }
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].control, QStringLiteral("lblSample"));
    EXPECT_EQ(found[0].text, QStringLiteral("Number"));
    EXPECT_EQ(found[0].frame, QStringLiteral("frameSample"));
}

// Frame at 600, 600, 3600 x 2400 in the window.
INSTANTIATE_TEST_SUITE_P(
    Placements, FrameLineTest,
    ::testing::Values(Placement{"CaptionLineThroughHead", "Capcodes ", true, 360, 120, true},
                      Placement{"HeadBelowCaptionLine", "Capcodes ", true, 360, 420, false},
                      Placement{"PlainTopLineThroughHead", "", false, 960, 480, true},
                      Placement{"HeadBelowPlainTopLine", "", true, 360, 120, false},
                      Placement{"LeftLine", "", false, 240, 1200, true},
                      Placement{"RightLine", "", false, 3840, 1200, true},
                      Placement{"BottomLine", "", false, 960, 2880, true},
                      Placement{"AboveTheFrame", "", false, 960, 240, false}),
    placementName);

}  // namespace
