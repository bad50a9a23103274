// The designed details of the windows: the password box masks with "*", every window
// opens centred, the increment lists have an editable text where designed (typed text
// chooses nothing), and the Q3R reduced form shows its controls at the top of each frame.
#include "layout_fixture.h"

#include "frmPager5360.h"
#include "frmPagerQ3.h"
#include "frmPagerQ4.h"
#include "frmPagerQ7.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

class DesignedDetailsTest : public layouttest::LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        selectedPagerTypeIndex = 1;
    }
};

struct Editor {
    const char* name;
    std::function<std::unique_ptr<tk::Form>()> open;
    bool full;                // the increment lists are in the full view
    const char* increments;   // the increment list of row 0
    bool editable;
};

const Editor editors[] = {
    {"Q4", [] { return std::make_unique<frmPagerQ4>(); }, false, "Q4ccInc(0)", true},
    {"Q6", [] { return std::make_unique<frmPager5360>(); }, true, "ccinc(0)", true},
    {"Q7", [] { return std::make_unique<frmPagerQ7>(); }, true, "ccinc(0)", false},
    {"Q3", [] { return std::make_unique<frmPagerQ3>(); }, true, "Q3ccInc(0)", true},
    {"Q3R", [] { return std::make_unique<frmQ3R>(); }, true, "Q3RccInc(0)", true},
};

TEST_F(DesignedDetailsTest, AdvancedPasswordIsMaskedWithStars)
{
    frmPager5360 w;
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    tk::TextBox& box = w.view().simpleCapcodeControl1.txtAdvancedPassword;
    box.setFocus();
    tk::testing::typeInto(box, QStringLiteral("abc"));
    EXPECT_EQ(box.text(), QStringLiteral("abc"));
    const auto* edit = box.widget()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->displayText(), QStringLiteral("***"));
}

TEST_F(DesignedDetailsTest, EveryEditorOpensCentredOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Editor& e : editors) {
        SCOPED_TRACE(e.name);
        std::unique_ptr<tk::Form> w = e.open();
        ASSERT_TRUE(tk::testing::showAndActivate(*w));
        // The frame's margins may shift the inside by a few pixels.
        const QPoint margins = w->geometry().topLeft() - w->frameGeometry().topLeft();
        EXPECT_LE((w->geometry().center() - screen.center()).manhattanLength(), 2 + margins.manhattanLength())
            << w->geometry().x() << "," << w->geometry().y();
        w->unload();
    }
}

TEST_F(DesignedDetailsTest, TypedIncrementTextChoosesNothing)
{
    for (const Editor& e : editors) {
        SCOPED_TRACE(e.name);
        capcodeIncrementModes.fill(0);
        std::unique_ptr<tk::Form> w = e.open();
        if (e.full)
            showFullView(*w);
        ASSERT_TRUE(tk::testing::showAndActivate(*w));
        auto* list = tk::find<tk::ComboBox>(w.get(), QString::fromLatin1(e.increments));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->comboStyle(), e.editable ? tk::ComboStyle::DropDownCombo : tk::ComboStyle::DropDownList);
        ASSERT_EQ(list->listIndex(), 0);
        auto* combo = static_cast<QComboBox*>(list->widget());
        if (e.editable) {
            // Typing an entry's text, Enter and leaving the box choose nothing.
            list->setFocus();
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), QStringLiteral("+8"));
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
            tk::find<tk::Button>(w.get(), QStringLiteral("StepCmd"))->setFocus();
            EXPECT_EQ(combo->lineEdit()->text(), QStringLiteral("+8"));
            EXPECT_EQ(list->listIndex(), 0);
            EXPECT_EQ(capcodeIncrementModes[0], 0);
        }
        // A choice from the list still sets the mode.
        combo->setCurrentIndex(1);
        EXPECT_EQ(list->listIndex(), 1);
        EXPECT_EQ(capcodeIncrementModes[0], 1);
        EXPECT_EQ(boxes.count(), 0);
        w->unload();
    }
}

// Tops of the rows a frame shows: controls within a few pixels of each other share a row.
std::vector<int> shownRows(const QWidget* frame)
{
    std::vector<int> tops;
    for (const QObject* o : frame->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w != nullptr && tk::Control::of(w) != nullptr && w->isVisibleTo(frame))
            tops.push_back(w->y());
    }
    std::sort(tops.begin(), tops.end());
    std::vector<int> rows;
    for (int top : tops)
        if (rows.empty() || top - rows.back() > 5)
            rows.push_back(top);
    return rows;
}

TEST_F(DesignedDetailsTest, ReducedFormFillsTheTopOfEachFrame)
{
    const int rowPitch = tk::pixels(420);
    frmPagerQ3 q3;
    showFullView(q3);
    for (const bool hiddenSwitch : {false, true}) {
        SCOPED_TRACE(hiddenSwitch ? "with /hidden" : "without switch");
        clsArgv::setCommandLine(hiddenSwitch ? "/hidden" : "");
        selectedPagerTypeIndex = 4;
        frmQ3R w;
        showFullView(w);
        ASSERT_TRUE(w.reducedVariant());
        for (const char* name : {"Frame3", "Frame4", "Frame5", "Frame8", "Frame9", "Frame13"}) {
            SCOPED_TRACE(name);
            const auto* frame = tk::find<tk::Frame>(&w, QString::fromLatin1(name));
            ASSERT_NE(frame, nullptr);
            const std::vector<int> rows = shownRows(frame->widget());
            ASSERT_FALSE(rows.empty());
            EXPECT_LE(rows.front(), rowPitch);
            for (std::size_t i = 1; i < rows.size(); ++i)
                EXPECT_LE(rows[i] - rows[i - 1], rowPitch) << "a hole above row " << i;
            // The hidden controls stand beside the kept ones, so the frame is lower than the Q2/Q3 one.
            EXPECT_LT(frame->widget()->height(),
                      tk::find<tk::Frame>(&q3, QString::fromLatin1(name))->widget()->height());
        }
        w.unload();
    }
    q3.unload();
}

}  // namespace
