#include "tk_look.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>

namespace tk {

QString dialogFontFamily()
{
    return QStringLiteral("Liberation Sans");
}

void applyDesignLook()
{
    // The designs name the dialog font they were drawn with; it is not installed here.
    for (const char* name : {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2"})
        QFont::insertSubstitution(QString::fromLatin1(name), dialogFontFamily());
    QFont font(dialogFontFamily());
    font.setPointSizeF(dialogFontPoints);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
}

}  // namespace tk
