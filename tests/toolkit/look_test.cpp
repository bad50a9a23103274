// Readable texts: long tab captions break at a syllable, and only a piece that still does not
// fit shrinks, never below 7.5 pt; greyed texts keep their contrast as drawn, thin strokes
// included, on every back colour.
#include "drawn_contrast.h"
#include "gui_test.h"
#include "tk_detail.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <vector>

namespace {

class TabWindow : public tk::Form {
public:
    TabWindow() : tk::Form(QStringLiteral("TabWindow")) { setClientSize(9180, 9030); }
};

TEST(SyllableBreaks, BreakBeforeTheConsonantThatStartsASyllable)
{
    const struct {
        const char* word;
        std::vector<int> breaks;
    } cases[] = {
        {"Handprogrammierung", {4, 7, 11}},  // Hand-pro-gram-mierung: "pr" starts a syllable
        {"Reichweite", {5}},                 // Reich-weite; "te" alone is too short a rest
        {"Alarmierung", {1, 4}},             // A-lar-mierung
        {"waschende", {2}},                  // wa-schende: "sch" starts a syllable
        {"Programmes", {3}},                 // Pro-grammes
        {"Strommessung", {5}},               // Strom-messung: no vowel before "tr"
        {"Hidden", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tk::detail::syllableBreaks(QString::fromUtf8(c.word)), c.breaks) << c.word;
}

// The smallest size a caption may shrink to, and the application's size it starts from.
constexpr double smallestPoints = 7.5;
constexpr double applicationPoints = 8.25;

// The widest piece of the caption in `font`: its lines wrap at blanks, so each word or
// broken piece of a word must fit the tab.
int widestPiece(const QLabel* label, const QFont& font)
{
    const QFontMetrics fm(font);
    int widest = 0;
    for (const QString& piece : label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, fm.horizontalAdvance(piece));
    return widest;
}

TEST(TabCaptions, ALongWordBreaksWithAHyphenAndOnlyAPieceThatStillDoesNotFitShrinks)
{
    enum class Shrinks { No, ToFit, ToTheSmallestSize };
    const struct {
        int perRow;
        const char* caption;
        const char* shown;
        Shrinks shrinks;
    } cases[] = {
        {7, "Handprogrammierung", "Handprogram-\nmierung", Shrinks::No},
        {7, "Außer Reichweite", "Außer Reichweite", Shrinks::No},  // words wrap at the blank
        {7, "General", "General", Shrinks::No},
        {13, "Handprogrammierung", "Hand-\npro-\ngram-\nmierung", Shrinks::No},  // every syllable fits
        {13, "Kurzwahl", "Kurzwahl", Shrinks::ToFit},                       // no syllable to break at
        {13, "Schwimmbad", "Schwimmbad", Shrinks::ToTheSmallestSize},       // too wide even then
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        TabWindow w;
        tk::TabControl tabs(&w, QStringLiteral("SSTab1"), 13, c.perRow);
        tabs.setBounds(240, 1680, 8775, 6075);
        tabs.setTabHeight(794);
        tabs.setTabCaption(9, QString::fromUtf8(c.caption));
        auto* label = tabs.widget()->findChild<QLabel*>(QStringLiteral("tab9Caption"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(tabs.tabCaption(9), QString::fromUtf8(c.caption));
        EXPECT_EQ(label->text(), QString::fromUtf8(c.shown));
        const double points = label->font().pointSizeF();
        const int room = label->width();
        EXPECT_GE(points, smallestPoints);
        QFont larger = label->font();
        larger.setPointSizeF(points + 0.25);
        switch (c.shrinks) {
        case Shrinks::No:
            EXPECT_EQ(points, applicationPoints);
            EXPECT_LE(widestPiece(label, label->font()), room);
            break;
        case Shrinks::ToFit:
            // As far as the piece needs and no further.
            EXPECT_LT(points, applicationPoints);
            EXPECT_LE(widestPiece(label, label->font()), room);
            EXPECT_GT(widestPiece(label, larger), room);
            break;
        case Shrinks::ToTheSmallestSize:
            EXPECT_EQ(points, smallestPoints);
            EXPECT_GT(widestPiece(label, label->font()), room);
            break;
        }
    }
}

// The least contrast a greyed text keeps, measured on its strongest drawn pixel.
constexpr double leastGreyedContrast = 3.0;

// The strongest pixel of `area` in a picture of `widget` against the colour most of its
// pixels have.
double drawnContrast(QWidget* widget, const QRect& area)
{
    const QImage image = widget->grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    const auto ground = std::max_element(counts.begin(), counts.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return tk::testing::strongestContrast(image, area, QColor::fromRgb(ground->first));
}

TEST(GreyedTexts, EveryDigitAsDrawnKeepsItsContrastOnEveryBackColour)
{
    // Thin uprights ("1", "4") never reach their full colour; every digit is drawn on its own.
    const QColor backs[] = {QColor(190, 211, 228), QColor(188, 209, 225), QColor(86, 105, 120), Qt::white,
                            QColor(239, 239, 239), Qt::black};
    for (const QColor& back : backs) {
        TabWindow w;
        w.setBackColor(back);
        tk::Label lbl(&w, QStringLiteral("lblFrame"));
        lbl.setBounds(0, 0, 600, 255);
        tk::TextBox txt(&w, QStringLiteral("txtCapcode"));
        txt.setBackColor(back);
        txt.setBounds(0, 600, 900, 315);
        lbl.setEnabled(false);
        txt.setEnabled(false);
        for (char digit = '0'; digit <= '9'; ++digit) {
            const QString text(QLatin1Char{digit});
            lbl.setCaption(text);
            txt.setText(text);
            EXPECT_GE(drawnContrast(lbl.widget(), lbl.widget()->rect()), leastGreyedContrast)
                << back.name().toStdString() << " label " << digit;
            // Inside the box's frame, whose line is no text.
            EXPECT_GE(drawnContrast(txt.widget(), txt.widget()->rect().adjusted(3, 3, -3, -3)), leastGreyedContrast)
                << back.name().toStdString() << " text box " << digit;
        }
        // Still greyed: a shade of its own, not the text colour.
        for (QWidget* widget : {lbl.widget(), txt.widget()}) {
            const QPalette& p = widget->palette();
            EXPECT_NE(p.color(QPalette::Disabled, widget->foregroundRole()),
                      p.color(QPalette::Active, widget->foregroundRole()))
                << back.name().toStdString() << " " << widget->objectName().toStdString();
        }
        // A text colour of its own gets a greyed shade of its own.
        lbl.setForeColor(QColor(0, 0, 128));
        EXPECT_NE(lbl.widget()->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(0, 0, 128));
    }
}

TEST(GreyedTexts, TheApplicationPaletteGreysReadably)
{
    const QPalette p = QApplication::palette();
    for (auto [text, ground] : {std::pair{QPalette::WindowText, QPalette::Window},
                                std::pair{QPalette::Text, QPalette::Base},
                                std::pair{QPalette::ButtonText, QPalette::Button}})
        EXPECT_GE(tk::testing::luminanceContrast(p.color(QPalette::Disabled, text),
                                                 p.color(QPalette::Disabled, ground)),
                  leastGreyedContrast);
}

}  // namespace
