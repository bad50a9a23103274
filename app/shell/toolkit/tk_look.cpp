#include "tk_look.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>

namespace tk {

void applyDesignLook()
{
    // The dialog font: Liberation Sans (metric-compatible with Arial, from fonts-liberation)
    // at 8.25 points, 11 pixels at 96 dpi like the design's 8-point dialog font. The
    // designs name the font they were drawn with; it is not installed here.
    const QString family = QStringLiteral("Liberation Sans");
    for (const char* name : {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2"})
        QFont::insertSubstitution(QString::fromLatin1(name), family);
    QFont font(family);
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
}

}  // namespace tk
