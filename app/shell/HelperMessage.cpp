/*
 * Shows the shared helpers' messages in an information box.
 */
#include "HelperMessage.h"

#include <QMessageBox>

void showHelperMessage(const QString& text)
{
    // Modal; blocks until dismissed. Null parent: no window owns it.
    QMessageBox::information(nullptr, QString(), text);
}
