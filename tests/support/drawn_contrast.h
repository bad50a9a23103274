// Contrast as a reader sees it, measured by the tests themselves: the luminance contrast of
// two colours, and of the strongest pixel a drawn text shows against what it stands on.
#pragma once

class QColor;
class QImage;
class QRect;

namespace tk::testing {

// The contrast of two colours by their relative luminance (sRGB), from 1 (the same colour)
// to 21 (black on white).
double luminanceContrast(const QColor& a, const QColor& b);

// The highest contrast any pixel of `area` in `image` has against `ground`: for a text, its
// darkest pixel on a light ground (its lightest on a dark one), which for a thin glyph stays
// short of the colour it was drawn with.
double strongestContrast(const QImage& image, const QRect& area, const QColor& ground);

}  // namespace tk::testing
