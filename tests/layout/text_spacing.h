// Finds the texts that stand too close to read apart: neighbouring column heads with less
// than 10 px of clear space between their texts, a row of heads that mixes alignments, and a
// caption less than 10 px from the box it names.
#pragma once

#include "text_look.h"

#include <vector>

class QWidget;

namespace layouttest {

// Heads are the labels that stand side by side on one line, three or more in one container.
// A caption is a label with a box (text or list box, button, check box square) after it on
// its line; the nearest such box is the one it names. The problem reads, for instance,
// "7 px from the head \"einschalten\" (lblTitleEnable)".
std::vector<TextLook> crowdedTexts(QWidget& window);

}  // namespace layouttest
