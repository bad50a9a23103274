// Readable texts: long tab captions break at a syllable instead of shrinking, and greyed
// texts keep their contrast on every back colour.
#include "gui_test.h"
#include "tk_detail.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPalette>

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

TEST(TabCaptions, ALongWordBreaksWithAHyphenAndNoCaptionShrinksBelowTheSmallestSize)
{
    const struct {
        int perRow;
        const char* caption;
        const char* shown;
    } cases[] = {
        {7, "Handprogrammierung", "Handprogram-\nmierung"},
        {7, "Außer Reichweite", "Außer Reichweite"},  // words wrap at the blank
        {7, "General", "General"},
        {13, "Handprogrammierung", nullptr},  // too narrow for any piece: only shrinks
    };
    for (const auto& c : cases) {
        TabWindow w;
        tk::TabControl tabs(&w, QStringLiteral("SSTab1"), 13, c.perRow);
        tabs.setBounds(240, 1680, 8775, 6075);
        tabs.setTabHeight(794);
        tabs.setTabCaption(9, QString::fromUtf8(c.caption));
        auto* label = tabs.widget()->findChild<QLabel*>(QStringLiteral("tab9Caption"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(tabs.tabCaption(9), QString::fromUtf8(c.caption));
        if (c.shown != nullptr) {
            EXPECT_EQ(label->text(), QString::fromUtf8(c.shown)) << c.caption;
            EXPECT_EQ(label->font().pointSizeF(), QApplication::font().pointSizeF()) << c.caption;
        }
        EXPECT_GE(label->font().pointSizeF(), tk::smallestTextPoints) << c.caption;
    }
}

TEST(GreyedTexts, KeepTheirContrastAndStayWeakerThanTheText)
{
    const QColor backs[] = {QColor(190, 211, 228), QColor(86, 105, 120), Qt::white, QColor(239, 239, 239), Qt::black};
    for (const QColor& back : backs) {
        TabWindow w;
        w.setBackColor(back);
        tk::Label lbl(&w, QStringLiteral("lblFrame"));
        tk::TextBox txt(&w, QStringLiteral("txtCapcode"));
        txt.setBackColor(back);
        for (QWidget* widget : {lbl.widget(), txt.widget()}) {
            const QPalette& p = widget->palette();
            const QPalette::ColorRole text = widget->foregroundRole();
            const QPalette::ColorRole ground = widget->backgroundRole();
            const QColor greyed = p.color(QPalette::Disabled, text);
            EXPECT_GE(tk::contrastRatio(greyed, p.color(QPalette::Disabled, ground)), tk::disabledTextContrast)
                << back.name().toStdString() << " " << widget->objectName().toStdString();
            EXPECT_NE(greyed, p.color(QPalette::Active, text)) << back.name().toStdString();
        }
        // A text colour of its own gets a greyed shade of its own.
        lbl.setForeColor(QColor(0, 0, 128));
        EXPECT_NE(lbl.widget()->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(0, 0, 128));
    }
}

TEST(GreyedTexts, TheApplicationPaletteGreysReadably)
{
    const QPalette p = QApplication::palette();
    for (auto [text, ground] : {std::pair{QPalette::WindowText, QPalette::Window}, std::pair{QPalette::Text, QPalette::Base},
                                std::pair{QPalette::ButtonText, QPalette::Button}})
        EXPECT_GE(tk::contrastRatio(p.color(QPalette::Disabled, text), p.color(QPalette::Disabled, ground)),
                  tk::disabledTextContrast);
}

}  // namespace
