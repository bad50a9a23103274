// Finds the texts a window cannot show whole: every visible label, check box, button, tab
// caption, frame caption, status panel and list entry whose text needs more room than its
// control gives it, with the style's measures (check box indicator, list arrow, frame
// border, item margins) taken off the control's size.
#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace layouttest {

struct ClippedText {
    QString control;  // "chkWarnOutOfRange", "SSTab1/tab5Caption", "cbToneAPriority(2) open list"
    QString text;
    int needed;  // pixels
    int room;    // pixels
};

// Every clipped text among the visible widgets of `window`. Open lists are opened to
// measure their entries, then closed again.
std::vector<ClippedText> clippedTexts(QWidget& window);

QString describe(const ClippedText& clip);

// The control's name, with the inner widget's name behind it for parts of a control.
QString controlName(const QWidget* w);

}  // namespace layouttest
