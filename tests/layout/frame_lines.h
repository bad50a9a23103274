// Finds the texts that a frame's border runs through: every visible text whose rectangle
// meets a line the frame draws, the top line under or beside its caption included.
#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace layouttest {

struct TextOnFrameLine {
    QString control;  // "lblCapcodeEnable", "lblTonesPriorityCapcode(2)"
    QString text;
    QString frame;  // "Frame1"
};

std::vector<TextOnFrameLine> textsOnFrameLines(QWidget& window);

QString describe(const TextOnFrameLine& crossing);

}  // namespace layouttest
