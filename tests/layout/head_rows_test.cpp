// The heads above each row of capcode controls, and the column heads of the tone grids,
// stand on one line: their texts share a vertical centre.
#include "layout_fixture.h"
#include "text_room.h"

#include "frmPager5360.h"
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

struct HeadRows {
    const char* window;
    int32_t language;
    std::function<std::unique_ptr<tk::Form>()> open;
    bool full;
    std::vector<std::vector<const char*>> rows;
};

const std::vector<const char*> tonePriorityHeads{"lblTonesPriorityCapcode(0)", "lblTonesPriorityCapcode(1)",
                                                 "lblTonesPriorityCapcode(2)", "lblTonesPriorityCapcode(3)",
                                                 "lblTonesPriorityCapcode(4)", "lblTonesPriorityCapcode(5)"};
const std::vector<const char*> toneDecodingHeads{"lblTonesDecodingCapcode(0)", "lblTonesDecodingCapcode(1)",
                                                 "lblTonesDecodingCapcode(2)", "lblTonesDecodingCapcode(3)",
                                                 "lblTonesDecodingCapcode(4)", "lblTonesDecodingCapcode(5)"};
const std::vector<const char*> q6GeneralHeads{"lblCapcodeNumber",  "lblCapcodePrivate",       "lblCapcodeEnable",
                                              "lblCapcodeCapcode", "lblCapcodeAutoIncrement", "lblCapcodeFrame"};
const std::vector<const char*> controlTitles{"lblTitleNumber", "lblTitleEnable", "lblTitleCapcode",
                                             "lblTitleAutoIncrement", "lblTitleFrame"};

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
    std::map<QString, QRect> places;
    const auto collect = [&] {
        for (const layouttest::ShownText& t : layouttest::shownTexts(w))
            places.emplace(t.control, t.rect);
    };
    auto* tabs = tk::find<tk::TabControl>(&w, QStringLiteral("SSTab1"));
    if (tabs == nullptr || !tabs->visible()) {
        collect();
        return places;
    }
    for (int tab = 0; tab < tabs->tabs(); ++tab) {
        if (!tabs->tabVisible(tab))
            continue;
        tabs->setTab(tab);
        collect();
    }
    return places;
}

TEST_F(HeadRowsTest, EachRowOfHeadsSharesOneLine)
{
    for (const HeadRows& c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.full ? " full" : "") +
                     (c.language == languageSpanish ? " Spanish" : ""));
        setLanguage(c.language);
        std::unique_ptr<tk::Form> w = c.open();
        if (c.full)
            showFullView(*w);
        ASSERT_TRUE(tk::testing::showAndActivate(*w));
        const std::map<QString, QRect> places = textPlaces(*w);
        for (const auto& row : c.rows) {
            const auto first = places.find(QString::fromLatin1(row.front()));
            ASSERT_NE(first, places.end()) << row.front();
            for (const char* head : row) {
                const auto place = places.find(QString::fromLatin1(head));
                ASSERT_NE(place, places.end()) << head;
                // Two lines of text may stand half a pixel off the centre of one.
                EXPECT_LE(std::abs(place->second.center().y() - first->second.center().y()), 1)
                    << head << " beside " << row.front();
            }
        }
        w->unload();
    }
}

}  // namespace
