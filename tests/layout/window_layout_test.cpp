// Every window in every view and language shows its texts whole, large enough and, greyed,
// still readable, off its frames' border lines, its heads apart and in one alignment and its
// captions clear of their boxes, and fits a 1024 x 768 screen. With
// VELMORAN_SCREENSHOTS set to a folder, the run also writes a picture of every window and tab
// there.
#include "frame_lines.h"
#include "layout_fixture.h"
#include "text_look.h"
#include "text_room.h"
#include "text_spacing.h"

#include "EditorFrame.h"
#include "frmPager5360.h"
#include "frmPagerQ3.h"
#include "frmPagerQ4.h"
#include "frmPagerQ7.h"
#include "frmSelectUSB.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

using layouttest::ClippedText;

// Each value picks one window class in open and one name in windowName; StartUp is the only one
// built with a programmer link, and the only one whose language is also set in its own list.
enum class Window { StartUp, Q6, Q7, Q3, Q3R, Q4 };
// The Q3R window's full view is its reduced form.
enum class View { Only, Simple, Full, FullHidden };

// One test instance; view is Only for windows tested in a single form, otherwise one of the three
// forms the Simple, Full and FullHidden views produce.
struct Case {
    Window window;
    int32_t language;
    View view;
};

// The same name serves as the window caption, the start of every failure message and picture name,
// and through caseName the test name; the closing empty string is reached only for a value outside
// the enum.
const char* windowName(Window w)
{
    switch (w) {
    case Window::StartUp: return "frmSelectUSB";
    case Window::Q6: return "frmPager5360";
    case Window::Q7: return "frmPagerQ7";
    case Window::Q3: return "frmPagerQ3";
    case Window::Q3R: return "frmQ3R";
    case Window::Q4: return "frmPagerQ4";
    }
    return "";
}

// Any language value other than Spanish or German is reported as English.
const char* languageName(int32_t language)
{
    return language == languageSpanish ? "Spanish" : language == languageGerman ? "German" : "English";
}

// Only maps to an empty string, so names of single-form windows get no view suffix.
const char* viewName(View v)
{
    switch (v) {
    case View::Only: return "";
    case View::Simple: return "Simple";
    case View::Full: return "Full";
    case View::FullHidden: return "FullHidden";
    }
    return "";
}

// The parts are joined without separators, e.g. {Q6, languageGerman, Full} gives
// "frmPager5360GermanFull"; each (window, language, view) appears once in allCases, so the names
// stay unique.
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return std::string(windowName(info.param.window)) + languageName(info.param.language) +
           viewName(info.param.view);
}

// Builds 22 cases: the start-up window and three views of the 5360 pager window in each of three
// languages (3 + 9), three views each of the Q7, Q3 and Q3R windows in English only (9), and the
// Q4 window once (1).
std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (int32_t language : {languageEnglish, languageSpanish, languageGerman}) {
        cases.push_back({Window::StartUp, language, View::Only});
        for (View v : {View::Simple, View::Full, View::FullHidden})
            cases.push_back({Window::Q6, language, v});
    }
    for (Window w : {Window::Q7, Window::Q3, Window::Q3R})
        for (View v : {View::Simple, View::Full, View::FullHidden})
            cases.push_back({w, languageEnglish, v});
    cases.push_back({Window::Q4, languageEnglish, View::Only});
    return cases;
}

// A programmer of every pager type, each identified at once; the one that every language
// offers comes first, so that no path before it drops its entry.
class EveryTypeLink : public ProgrammerLink {
public:
    // Restarts the counter, so every scan lists all six programmers again from the first.
    int16_t getFirstPagerProgrammer(ProgrammerPathRecord& path) override
    {
        next_ = 0;
        return getNextPagerProgrammer(path);
    }
    int16_t getNextPagerProgrammer(ProgrammerPathRecord& path) override
    {
        // After the sixth path the scan ends with 0 and leaves the record as it is.
        if (next_ >= types)
            return 0;
        // The path is spaces with a single digit in front, the programmer's index; the third call,
        // for instance, writes '2'.
        std::memset(path.path, ' ', sizeof path.path);
        path.path[0] = static_cast<char>('0' + next_++);
        return 1;
    }
    int16_t openPagerProgrammer(const ProgrammerPathRecord& path) override
    {
        // The digit is turned back into the index that getPagerProgrammerIdentity looks up.
        open_ = path.path[0] - '0';
        return 1;
    }
    int16_t closePagerProgrammer() override { return 1; }
    int16_t isPagerProgrammerConnected() override { return 1; }
    int16_t IdentifyPagerProgrammer() override { return 1; }
    int16_t isIdentifyPagerProgrammerComplete() override { return 1; }
    // open_ is only set from paths this class wrote, so it stays within 0 to 5.
    int16_t getPagerProgrammerIdentity() override { return identities[static_cast<std::size_t>(open_)]; }

private:
    static constexpr int types = 6;
    // Index i is reported for the path whose digit is i, so the first listed programmer identifies
    // as 2 and each of 0 to 5 is reported once.
    static constexpr std::array<int16_t, types> identities{2, 0, 1, 3, 4, 5};
    int next_ = 0;
    int open_ = 0;
};

// Entries that only the open list can show whole: the Tones tab's grid of six columns
// leaves its priority lists too narrow for the two longest entries.
bool isDesignLimit(const ClippedText& clip)
{
    // Static, so the pattern is compiled once; it matches names such as "cbToneBPriority(3)", and
    // the clip counts as a design limit only when both the control and one of the two texts match.
    static const QRegularExpression toneList(QStringLiteral("^cbTone[A-D]Priority\\([0-5]\\)$"));
    return toneList.match(clip.control).hasMatch() &&
           (clip.text == QLatin1String("Manual+Priority") || clip.text == QLatin1String("Manual+Urgent"));
}

class WindowLayoutTest : public layouttest::LayoutTest, public ::testing::WithParamInterface<Case> {
protected:
    // The language is set before the window is built, so it is built in that language; the Q3 and
    // Q3R windows also need selectedPagerTypeIndex set first. Only the start-up window is shown
    // here, because its identification cycles run on the fixture's time.
    std::unique_ptr<tk::Form> open(const Case& c)
    {
        setLanguage(c.language);
        switch (c.window) {
        case Window::StartUp: {
            auto w = std::make_unique<frmSelectUSB>(frmSelectUSB::Dependencies{std::make_shared<EveryTypeLink>(), {}});
            w->show();
            // The language value itself is used as the list index.
            w->cbSelectLanguage.setListIndex(c.language);
            time.advance(2000);  // several identification cycles
            return w;
        }
        case Window::Q6: return std::make_unique<frmPager5360>();
        case Window::Q7: return std::make_unique<frmPagerQ7>();
        case Window::Q3: selectedPagerTypeIndex = 1; return std::make_unique<frmPagerQ3>();
        case Window::Q3R: selectedPagerTypeIndex = 4; return std::make_unique<frmQ3R>();
        case Window::Q4: return std::make_unique<frmPagerQ4>();
        }
        return nullptr;
    }

    // Checks what the window shows now and writes its picture as `picture`.
    void checkShown(tk::Form& w, const QString& what, const QString& picture)
    {
        // Only clipped texts have an exception; the small, faint and crowded findings are all
        // TextLook values, so one loop reports the three lists.
        for (const ClippedText& clip : layouttest::clippedTexts(w))
            if (!isDesignLimit(clip))
                ADD_FAILURE() << what.toStdString() << ": " << layouttest::describe(clip).toStdString();
        for (const auto& looks : {layouttest::smallTexts(w), layouttest::faintTexts(w), layouttest::crowdedTexts(w)})
            for (const layouttest::TextLook& look : looks)
                ADD_FAILURE() << what.toStdString() << ": " << layouttest::describe(look).toStdString();
        for (const layouttest::TextOnFrameLine& crossing : layouttest::textsOnFrameLines(w))
            ADD_FAILURE() << what.toStdString() << ": " << layouttest::describe(crossing).toStdString();
        // Pictures are written only when the variable names a non-empty folder; mkpath creates it
        // when missing, and a failed save names the file.
        if (const char* dir = std::getenv("VELMORAN_SCREENSHOTS"); dir != nullptr && *dir != '\0') {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            const QString file = QDir(QString::fromLocal8Bit(dir)).filePath(picture + QStringLiteral(".png"));
            EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
        }
    }

};

// Runs once for every case in allCases.
TEST_P(WindowLayoutTest, EveryTextShowsWholeAndTheWindowFitsTheScreen)
{
    const Case c = GetParam();
    std::unique_ptr<tk::Form> w = open(c);
    ASSERT_NE(w, nullptr);
    w->setCaption(QString::fromLatin1(windowName(c.window)));
    // The /hidden command line is set before showFullView runs, so the hidden full view is the one
    // shown.
    if (c.view == View::FullHidden)
        clsArgv::setCommandLine("/hidden");
    if (c.view == View::Full || c.view == View::FullHidden)
        showFullView(*w);
    ASSERT_TRUE(tk::testing::showAndActivate(*w));

    // Room for the title bar and a task bar on a 1024 x 768 screen.
    EXPECT_LE(w->width(), 1024);
    EXPECT_LE(w->height(), 768 - 60);

    // E.g. "frmPagerQ7_English_Full", or "frmSelectUSB_Spanish" for a single-form window.
    QString base = QString::fromLatin1(windowName(c.window)) + QLatin1Char('_') +
                   QString::fromLatin1(languageName(c.language));
    if (c.view != View::Only)
        base += QLatin1Char('_') + QString::fromLatin1(viewName(c.view));
    // Without a visible tab control the window is checked once; otherwise each visible tab is
    // selected and checked on its own, since only the shown tab's controls can be measured.
    auto* tabs = tk::find<tk::TabControl>(w.get(), QStringLiteral("SSTab1"));
    if (tabs == nullptr || !tabs->visible()) {
        checkShown(*w, base, base);
    } else {
        for (int tab = 0; tab < tabs->tabs(); ++tab) {
            if (!tabs->tabVisible(tab))
                continue;
            tabs->setTab(tab);
            const QString caption = tabs->tabCaption(tab);
            QString slug = caption;
            // Each run of characters other than ASCII letters and digits becomes one '-', e.g.
            // "Tones & Alerts" gives "Tones-Alerts"; the index is padded to two digits, as in
            // "_tab03_".
            slug.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
            checkShown(*w, base + QStringLiteral(" tab ") + caption,
                       base + QStringLiteral("_tab%1_").arg(tab, 2, 10, QLatin1Char('0')) + slug);
        }
    }
    // Nothing may reach the fixture's boxes while the window is opened and checked; their prompts
    // are listed, joined by '|', on failure.
    EXPECT_EQ(boxes.count(), 0) << boxes.prompts().join(QLatin1Char('|')).toStdString();
    w->unload();
}

INSTANTIATE_TEST_SUITE_P(AllWindows, WindowLayoutTest, ::testing::ValuesIn(allCases()), caseName);

// Each editor window once per language it is shown in.
std::vector<Case> editorCases()
{
    // Keeps 7 cases: the 5360 pager window's simple view in each language, the simple views of Q7,
    // Q3 and Q3R, and the Q4 window.
    std::vector<Case> cases;
    for (const Case& c : allCases())
        if (c.window != Window::StartUp && (c.view == View::Simple || c.view == View::Only))
            cases.push_back(c);
    return cases;
}

// Shares the fixture and open with the window test, under its own suite and cases.
class StatusBarLayoutTest : public WindowLayoutTest {};

// The three panels fill the bar side by side in the designed proportions, and each shows
// every text the frame puts in it.
TEST_P(StatusBarLayoutTest, PanelsFillTheBarAndHoldEveryText)
{
    const Case c = GetParam();
    std::unique_ptr<tk::Form> w = open(c);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(tk::testing::showAndActivate(*w));
    auto* bar = tk::find<tk::StatusBar>(w.get(), QStringLiteral("StatusBar1"));
    ASSERT_NE(bar, nullptr);
    // Exactly three panels are required before panels 1 to 3 are looked up by name.
    ASSERT_EQ(bar->panelCount(), 3);

    // The bar must run the window's full width along its bottom edge.
    EXPECT_EQ(bar->widget()->geometry(), QRect(0, w->height() - bar->widget()->height(), w->width(),
                                               bar->widget()->height()));
    auto* layout = qobject_cast<QHBoxLayout*>(bar->widget()->layout());
    ASSERT_NE(layout, nullptr);
    const QRect inside = layout->contentsRect();
    const auto& designWidths = EditorFrame::statusPanelWidths;
    const int designTotal = std::accumulate(designWidths.begin(), designWidths.end(), 0);
    int left = inside.left();
    for (int panel = 1; panel <= 3; ++panel) {
        auto* label = bar->widget()->findChild<QLabel*>(QStringLiteral("panel%1").arg(panel));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->x(), left) << "panel " << panel;
        // Two spacings lie between three panels; the rest is shared by design width in integer
        // arithmetic, e.g. a 600 px inside, 6 px spacing and widths {2, 1, 1} give (600 - 12) * 2
        // / 4 = 294 px, within 2 px.
        const int share = (inside.width() - 2 * layout->spacing()) * designWidths[panel - 1] / designTotal;
        EXPECT_NEAR(label->width(), share, 2) << "panel " << panel;
        // The next panel must start one spacing after this one ends, so gaps and overlaps both
        // fail the x check.
        left = label->geometry().right() + 1 + layout->spacing();
    }
    // Removing the spacing added after the last panel must land just past the inside's right edge.
    EXPECT_EQ(left - layout->spacing(), inside.right() + 1) << "room is left after the last panel";

    // The longest texts of each panel come first, so the first step shows them together.
    const std::array<std::vector<const char*>, 3> texts{{
        {frametext::programmerDisconnected, frametext::programmerConnected},
        {frametext::pagerInserted, frametext::noPager},
        {frametext::pagerWriteFailed, frametext::pagerWritten, frametext::pagerRead, frametext::verifying,
         frametext::reading, frametext::writing, frametext::corrupt, frametext::idle},
    }};
    const QString base = QString::fromLatin1(windowName(c.window)) + QLatin1Char('_') +
                         QString::fromLatin1(languageName(c.language)) + QStringLiteral("_status");
    // Eight steps, one per text of the third panel; the first two panels cycle through their texts
    // by step modulo their size, so step 0 shows the first text of each panel.
    for (std::size_t step = 0; step < texts[2].size(); ++step) {
        QStringList shown;
        for (int panel = 1; panel <= 3; ++panel) {
            const auto& choices = texts[static_cast<std::size_t>(panel - 1)];
            bar->setPanelText(panel, QLatin1String(choices[step % choices.size()]));
            shown << bar->panelText(panel);
        }
        // Each step gets its own picture, numbered by step.
        checkShown(*w, base + QLatin1Char(' ') + shown.join(QLatin1Char('|')), base + QString::number(step));
    }
    EXPECT_EQ(boxes.count(), 0) << boxes.prompts().join(QLatin1Char('|')).toStdString();
    w->unload();
}

INSTANTIATE_TEST_SUITE_P(EditorWindows, StatusBarLayoutTest, ::testing::ValuesIn(editorCases()), caseName);

}  // namespace
