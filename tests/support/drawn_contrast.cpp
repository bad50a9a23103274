/*
 * Measures contrast by the sRGB relative-luminance formula. Each colour's channels are made linear
 * and weighted into a luminance, and two luminances give a ratio. The strongest ratio over an
 * image area is the largest found pixel by pixel.
 */
#include "drawn_contrast.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace tk::testing {

namespace {

double relativeLuminance(const QColor& c)
{
    // Undoes the sRGB gamma: small values scale linearly, the rest follow the 2.4 power curve, so
    // 0.5 gives about 0.214.
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

}  // namespace

double luminanceContrast(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The 0.05 offset keeps the ratio finite for black: white (1.0) on black (0.0) gives 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double strongestContrast(const QImage& image, const QRect& area, const QColor& ground)
{
    // Starting at 1, the ratio of equal colours, an area wholly outside the image yields 1;
    // clipping keeps pixel() within the image.
    double strongest = 1.0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            strongest = std::max(strongest, luminanceContrast(QColor::fromRgb(image.pixel(x, y)), ground));
    return strongest;
}

}  // namespace tk::testing
