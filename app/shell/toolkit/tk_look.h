// The look the window designs were measured with. Positions are twips and texts were
// fitted to an 8-point dialog font, so the font and the style decide whether a caption
// fits its control; they are set here, not left to the desktop.
#pragma once

#include <QString>

namespace tk {

// The dialog font: Liberation Sans (metric-compatible with Arial, from fonts-liberation)
// at 8.25 points, 11 pixels at 96 dpi like the design's 8-point dialog font.
QString dialogFontFamily();
inline constexpr double dialogFontPoints = 8.25;

// Call once after the QApplication exists: makes the dialog font the application font,
// lets the design's font names ("MS Sans Serif") stand for it and uses the Fusion style,
// whose measures the layouts allow for.
void applyDesignLook();

}  // namespace tk
