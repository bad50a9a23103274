// The heads above each row of capcode controls, and the column heads of the tone grids,
// stand on one line: their texts share a vertical centre; and each head stands over what it
// names.
#include "layout_fixture.h"
#include "text_room.h"

#include "frmPager5360.h"
#include "frmPagerQ3.h"
#include "frmPagerQ4.h"
#include "frmPagerQ7.h"

#include <QRect>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A window to check, the language it is built in, and whether showFullView runs first. Each inner
// vector lists head labels that must share one vertical centre.
struct HeadRows {
    const char* window;
    // setLanguage runs before the form is constructed, so the heads carry that language's text.
    int32_t language;
    std::function<std::unique_ptr<tk::Form>()> open;
    bool full;
    std::vector<std::vector<const char*>> rows;
};

// Column heads of the tone priority grid, one label for each element of the array.
const std::vector<const char*> tonePriorityHeads{"lblTonesPriorityCapcode(0)", "lblTonesPriorityCapcode(1)",
                                                 "lblTonesPriorityCapcode(2)", "lblTonesPriorityCapcode(3)",
                                                 "lblTonesPriorityCapcode(4)", "lblTonesPriorityCapcode(5)"};
// Column heads of the tone decoding grid, in the same pattern.
const std::vector<const char*> toneDecodingHeads{"lblTonesDecodingCapcode(0)", "lblTonesDecodingCapcode(1)",
                                                 "lblTonesDecodingCapcode(2)", "lblTonesDecodingCapcode(3)",
                                                 "lblTonesDecodingCapcode(4)", "lblTonesDecodingCapcode(5)"};
// Heads of the general capcode rows of the full view.
const std::vector<const char*> q6GeneralHeads{"lblCapcodeNumber",  "lblCapcodePrivate",       "lblCapcodeEnable",
                                              "lblCapcodeCapcode", "lblCapcodeAutoIncrement", "lblCapcodeFrame"};
// Heads of the simple view, which has five columns and no private column.
const std::vector<const char*> controlTitles{"lblTitleNumber", "lblTitleEnable", "lblTitleCapcode",
                                             "lblTitleAutoIncrement", "lblTitleFrame"};

// The 5360 window is checked in the simple and full views, in English and Spanish. The Q7 and Q4
// windows are checked with one row each.
const HeadRows cases[] = {
    {"frmPager5360", languageEnglish, [] { return std::make_unique<frmPager5360>(); }, false, {controlTitles}},
    {"frmPager5360", languageSpanish, [] { return std::make_unique<frmPager5360>(); }, false, {controlTitles}},
    {"frmPager5360", languageEnglish, [] { return std::make_unique<frmPager5360>(); }, true,
     {q6GeneralHeads, tonePriorityHeads, toneDecodingHeads}},
    {"frmPager5360", languageSpanish, [] { return std::make_unique<frmPager5360>(); }, true,
     {q6GeneralHeads, tonePriorityHeads, toneDecodingHeads}},
    {"frmPagerQ7", languageEnglish, [] { return std::make_unique<frmPagerQ7>(); }, true,
     {{"Label1", "Label75", "Label4", "Label2", "Label40", "Label3"}}},
    {"frmPagerQ4", languageEnglish, [] { return std::make_unique<frmPagerQ4>(); }, false,
     {{"lblEnable", "lblCapcode", "lblAutoIncrement", "lblFrame"}}},
};

class HeadRowsTest : public layouttest::LayoutTest {};

// Where each text stands, over every tab the window shows.
std::map<QString, QRect> textPlaces(tk::Form& w)
{
    // emplace keeps the first place found, so a control listed on several tabs keeps the place
    // from the earliest visible tab.
    std::map<QString, QRect> places;
    const auto collect = [&] {
        for (const layouttest::ShownText& t : layouttest::shownTexts(w))
            places.emplace(t.control, t.rect);
    };
    // A window without a visible SSTab1 shows one page, which is collected once.
    auto* tabs = tk::find<tk::TabControl>(&w, QStringLiteral("SSTab1"));
    if (tabs == nullptr || !tabs->visible()) {
        collect();
        return places;
    }
    // Each visible tab is selected in turn before collecting, so heads on later tabs are found
    // too. The last visible tab is left selected.
    for (int tab = 0; tab < tabs->tabs(); ++tab) {
        if (!tabs->tabVisible(tab))
            continue;
        tabs->setTab(tab);
        collect();
    }
    return places;
}

// In every row of every case, each head's text centre must lie within one pixel, vertically, of
// the row's first head.
TEST_F(HeadRowsTest, EachRowOfHeadsSharesOneLine)
{
    for (const HeadRows& c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.full ? " full" : "") +
                     (c.language == languageSpanish ? " Spanish" : ""));
        // The language must be set before the form is opened, or the form keeps the previous
        // case's texts.
        setLanguage(c.language);
        std::unique_ptr<tk::Form> w = c.open();
        if (c.full)
            showFullView(*w);
        ASSERT_TRUE(tk::testing::showAndActivate(*w));
        const std::map<QString, QRect> places = textPlaces(*w);
        for (const auto& row : c.rows) {
            const auto first = places.find(QString::fromLatin1(row.front()));
            // The first head is the reference for its row; if it is missing, the case fails at
            // once.
            ASSERT_NE(first, places.end()) << row.front();
            for (const char* head : row) {
                const auto place = places.find(QString::fromLatin1(head));
                ASSERT_NE(place, places.end()) << head;
                // Two lines of text may stand half a pixel off the centre of one.
                EXPECT_LE(std::abs(place->second.center().y() - first->second.center().y()), 1)
                    << head << " beside " << row.front();
            }
        }
        // Each form is unloaded before the next case, so forms from earlier cases stay out of
        // later checks.
        w->unload();
    }
}

// Which rectangle of a column's control is compared: its shown text, or its box from shownBoxes.
enum class Part { Text, Box };

struct Column {
    const char* head;
    // Built into names such as "txtCapcode(3)" for row 3.
    const char* control;  // an array: element r of each row r
    Part part;
};

// tab -1 leaves the tab selection as it is. Rows firstRow through firstRow + rows - 1 are checked.
struct NamedColumns {
    const char* window;
    int32_t language;
    std::function<std::unique_ptr<tk::Form>()> open;
    bool full;
    int tab;
    int firstRow;
    int rows;
    std::vector<Column> columns;
};

// Both the number head and the private head are measured against chkCapcodeIsPrivate: the first
// against its text, the second against its box.
std::vector<Column> generalColumns(const char* number, const char* privateHead, const char* enable,
                                   const char* capcode, const char* increment, const char* frame)
{
    // The row number is the private box's caption, at its left; the box stands at its right.
    return {{number, "chkCapcodeIsPrivate", Part::Text}, {privateHead, "chkCapcodeIsPrivate", Part::Box},
            {enable, "chkEnCapcode", Part::Box},         {capcode, "txtCapcode", Part::Box},
            {increment, "ccinc", Part::Box},             {frame, "lblFrame", Part::Text}};
}

const std::vector<Column> q6GeneralColumns =
    generalColumns("lblCapcodeNumber", "lblCapcodePrivate", "lblCapcodeEnable", "lblCapcodeCapcode",
                   "lblCapcodeAutoIncrement", "lblCapcodeFrame");
// Columns of the simple view; its increment list is capcodeInc, not ccinc.
const std::vector<Column> controlColumns{{"lblTitleNumber", "lblNumber", Part::Text},
                                         {"lblTitleEnable", "chkEnCapcode", Part::Box},
                                         {"lblTitleCapcode", "txtCapcode", Part::Box},
                                         {"lblTitleAutoIncrement", "capcodeInc", Part::Box},
                                         {"lblTitleFrame", "lblFrame", Part::Text}};
// Columns of the folders page of the 5360 window.
const std::vector<Column> foldersColumns{{"lblFoldersNumberA", "lblFolderNum", Part::Text},
                                         {"lblFoldersEnableA", "cbFolderStatusCheck", Part::Box},
                                         {"lblFoldersNameA", "cbFolderNameText", Part::Box},
                                         {"lblFoldersAlertA", "cbFolderAlertCombo", Part::Box}};
// Q3 general columns, which add an alert reset box and use the Q3ccInc list.
const std::vector<Column> q3GeneralColumns{
    {"lblTitleNumber", "lblNumber", Part::Text},       {"lblTitleEnable", "chkEnCapcode", Part::Box},
    {"lblTitleCapcode", "txtCapcode", Part::Box},      {"lblTitleAutoIncrement", "Q3ccInc", Part::Box},
    {"lblTitleFrame", "lblFrame", Part::Text},         {"lblTitleAlertReset", "chkAlertReset", Part::Box}};

// Cases are built at run time: three 5360 views (general tab 0, simple view, folders tab 6) in
// English, Spanish and German, plus the Q7 and Q3 general pages in English.
std::vector<NamedColumns> namedColumns()
{
    std::vector<NamedColumns> all;
    const auto q6 = [] { return std::make_unique<frmPager5360>(); };
    for (int32_t language : {languageEnglish, languageSpanish, languageGerman}) {
        all.push_back({"frmPager5360", language, q6, true, 0, 0, 6, q6GeneralColumns});
        all.push_back({"frmPager5360", language, q6, false, -1, 0, 6, controlColumns});
        all.push_back({"frmPager5360", language, q6, true, 6, 0, 6, foldersColumns});
    }
    all.push_back({"frmPagerQ7", languageEnglish, [] { return std::make_unique<frmPagerQ7>(); }, true, 0, 0, 6,
                     generalColumns("Label1", "Label75", "Label4", "Label2", "Label40", "Label3")});
    all.push_back({"frmPagerQ3", languageEnglish,
                     [] {
                         // The index is set inside the lambda, just before construction, so every
                         // case builds the Q3 form under selection 1; only four rows are checked.
                         selectedPagerTypeIndex = 1;
                         return std::make_unique<frmPagerQ3>();
                     },
                     true, 0, 0, 4, q3GeneralColumns});
    return all;
}

// For every row, the horizontal centre of each control's text or box must fall between the left
// and right edges of its column's head.
TEST_F(HeadRowsTest, EachHeadStandsOverWhatItNames)
{
    for (const NamedColumns& c : namedColumns()) {
        SCOPED_TRACE(std::string(c.window) + (c.full ? " full" : " simple") + " language " +
                     std::to_string(c.language));
        setLanguage(c.language);
        std::unique_ptr<tk::Form> w = c.open();
        if (c.full)
            showFullView(*w);
        ASSERT_TRUE(tk::testing::showAndActivate(*w));
        // The tab is chosen after showing and before collecting, so the places are those of that
        // tab.
        if (c.tab >= 0)
            tk::find<tk::TabControl>(w.get(), QStringLiteral("SSTab1"))->setTab(c.tab);
        // Texts and boxes go into separate maps because one control, such as chkCapcodeIsPrivate,
        // has both under the same name.
        std::map<QString, QRect> textsAt;
        std::map<QString, QRect> boxesAt;
        for (const layouttest::ShownText& t : layouttest::shownTexts(*w))
            textsAt.emplace(t.control, t.rect);
        for (const layouttest::ShownText& b : layouttest::shownBoxes(*w))
            boxesAt.emplace(b.control, b.rect);
        for (const Column& column : c.columns) {
            const auto head = textsAt.find(QString::fromLatin1(column.head));
            ASSERT_NE(head, textsAt.end()) << column.head;
            for (int row = c.firstRow; row < c.firstRow + c.rows; ++row) {
                const QString name = QStringLiteral("%1(%2)").arg(QString::fromLatin1(column.control)).arg(row);
                const auto& places = column.part == Part::Text ? textsAt : boxesAt;
                const auto named = places.find(name);
                ASSERT_NE(named, places.end()) << name.toStdString();
                // With a head spanning x 100 to 180, a box centred at 140 passes and one centred
                // at 185 fails.
                const int centre = named->second.center().x();
                EXPECT_GE(centre, head->second.left()) << name.toStdString() << " left of " << column.head;
                EXPECT_LE(centre, head->second.right()) << name.toStdString() << " right of " << column.head;
            }
        }
        // The form is unloaded before the next case changes the language.
        w->unload();
    }
}

}  // namespace
