// The look the window designs were measured with. Positions are twips and texts were
// fitted to an 8-point dialog font, so the font and the style decide whether a caption
// fits its control; they are set here, not left to the desktop.
#pragma once

namespace tk {

// Call once after the QApplication exists: makes the dialog font the application font,
// lets the design's font names ("MS Sans Serif") stand for it and uses the Fusion style,
// whose measures the layouts allow for.
void applyDesignLook();

}  // namespace tk
