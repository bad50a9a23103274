#include "tk_look.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

double relativeLuminance(const QColor& c)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double t)
{
    const auto channel = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

// A greyed text: the colour it stands on mixed toward a text colour just far enough to be read.
// It goes toward the enabled text colour; when that text itself barely stands out, a shade
// between the two could not be told from it, so the grey goes toward black or white instead,
// whichever lies farther from the background.
QColor greyedText(const QColor& text, const QColor& back)
{
    QColor toward = text;
    if (contrastRatio(text, back) < 1.5 * disabledTextContrast)
        toward = contrastRatio(Qt::white, back) >= contrastRatio(Qt::black, back) ? QColor(Qt::white)
                                                                                   : QColor(Qt::black);
    // The text as drawn, not its colour, must reach the least contrast. Antialiasing covers
    // the pixels of a thin stroke (the upright of a small "4" or "1") only partly, so the
    // strongest pixel such a glyph shows lies only about this far from the background
    // toward its colour.
    constexpr double thinStrokeCoverage = 0.85;
    // A little above the least contrast: styles shade the faces they draw (buttons, lists)
    // a few steps away from the palette's colour.
    constexpr double aim = 1.1 * disabledTextContrast;
    constexpr int steps = 64;
    for (int i = 1; i <= steps; ++i) {
        const QColor c = mixed(back, toward, static_cast<double>(i) / steps);
        if (contrastRatio(mixed(back, c, thinStrokeCoverage), back) >= aim)
            return c;
    }
    return toward;
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void setReadableDisabledTexts(QPalette& palette)
{
    const struct {
        QPalette::ColorRole text;
        QPalette::ColorRole back;
    } pairs[] = {{QPalette::WindowText, QPalette::Window},
                 {QPalette::Text, QPalette::Base},
                 {QPalette::ButtonText, QPalette::Button}};
    for (const auto& p : pairs)
        palette.setColor(QPalette::Disabled, p.text,
                         greyedText(palette.color(QPalette::Active, p.text), palette.color(QPalette::Disabled, p.back)));
}

void applyDesignLook()
{
    // The dialog font: Liberation Sans (metric-compatible with Arial, from fonts-liberation)
    // at 8.25 points, 11 pixels at 96 dpi like the design's 8-point dialog font. The
    // designs name the font they were drawn with; it is not installed here.
    const QString family = QStringLiteral("Liberation Sans");
    for (const char* name : {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2"})
        QFont::insertSubstitution(QString::fromLatin1(name), family);
    QFont font(family);
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QPalette palette = QApplication::palette();
    setReadableDisabledTexts(palette);
    QApplication::setPalette(palette);
}

}  // namespace tk
