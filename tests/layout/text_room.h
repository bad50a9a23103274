// Finds the texts a window cannot show whole: every visible label, check box, button, tab
// caption, frame caption, status panel and list entry whose text needs more room than its
// control gives it, with the style's measures (check box indicator, list arrow, frame
// border, item margins) taken off the control's size.
#pragma once

#include <QRect>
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

// A text as its window draws it: the widget, the control's name and the text's rectangle in
// the window's coordinates (a wrapped label's whole block).
struct ShownText {
    const QWidget* widget;
    QString control;
    QString text;
    QRect rect;
};

// Every text of the visible widgets of `window`, measured as clippedTexts measures them.
std::vector<ShownText> shownTexts(QWidget& window);

// Every box of the visible widgets of `window`: text and list boxes, buttons and the square of
// each check box, with an empty text.
std::vector<ShownText> shownBoxes(QWidget& window);

}  // namespace layouttest
