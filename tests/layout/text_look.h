// Finds the texts a window draws too small or, greyed, too faint: every visible text in a
// font below the smallest size, and every disabled text whose strongest drawn pixel stands
// out less than the greyed-text contrast from the colour it is drawn on.
#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace layouttest {

struct TextLook {
    QString control;  // "SSTab1/tab9Caption", "lblFrame(3)"
    QString text;
    QString problem;  // "drawn at 6.5 pt", "at best 2.87 to 1 on #bcd1e1", "3 px from the box chkProtectMessages"
};

// Texts of the visible widgets of `window` drawn below 7.5 pt.
std::vector<TextLook> smallTexts(QWidget& window);

// Disabled texts of the visible widgets of `window` whose strongest pixel, as the window
// draws them, stands out less than 3 to 1 from the colour behind them.
std::vector<TextLook> faintTexts(QWidget& window);

QString describe(const TextLook& look);

}  // namespace layouttest
