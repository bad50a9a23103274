// The one place the shared helpers show a message box (OK button, the
// application's title).
#pragma once

#include <QString>

void showHelperMessage(const QString& text);
