#include "KeyFilters.h"

namespace {

constexpr int16_t backspaceKey = 8;
constexpr int16_t pointKey = 46;

} // namespace

bool isDigitOrBackspace(int16_t keyCode)
{
    return (keyCode >= '0' && keyCode <= '9') || keyCode == backspaceKey;
}

bool isFrequencyKeyAllowed(int16_t keyCode, const QString& currentText)
{
    if (isDigitOrBackspace(keyCode)) {
        return true;
    }
    return keyCode == pointKey && !currentText.contains(QLatin1Char('.'));
}
