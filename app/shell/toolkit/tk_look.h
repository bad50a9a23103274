// The look the window designs were measured with. Positions are twips and texts were
// fitted to an 8-point dialog font, so the font and the style decide whether a caption
// fits its control; they are set here, not left to the desktop.
#pragma once

class QColor;
class QPalette;

namespace tk {

// Call once after the QApplication exists: makes the dialog font the application font,
// lets the design's font names ("MS Sans Serif") stand for it and uses the Fusion style,
// whose measures the layouts allow for.
void applyDesignLook();

// The smallest font a text is drawn with; a caption that does not fit breaks or shrinks
// no further than this.
inline constexpr double smallestTextPoints = 7.5;

// The contrast of two colours by their relative luminance, from 1 (same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The least contrast a greyed text keeps, as drawn, against the colour it stands on.
inline constexpr double disabledTextContrast = 3.0;

// Sets the palette's disabled texts (window, box and button texts) to a greyed colour that
// stays readable, thin strokes included, on the colour each stands on. Call again after a
// back or fore colour changes.
void setReadableDisabledTexts(QPalette& palette);

}  // namespace tk
