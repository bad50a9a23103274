/*
 * Key-code predicates for text boxes, and keyPressFilter, which wraps one predicate into a handler
 * that zeroes a refused code in place.
 */
#include "KeyFilters.h"

#include <limits>

namespace {

constexpr int16_t backspaceKey = 8;
constexpr int16_t pointKey = 46;
constexpr int16_t blankKey = 32;

bool isPrintable(int16_t keyCode)
{
    return keyCode >= blankKey && keyCode <= 0x7E;
}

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
    // currentText is the box's text before this key: after "148" the point is accepted, after
    // "148.3" it is refused.
    return keyCode == pointKey && !currentText.contains(QLatin1Char('.'));
}

bool isTextKeyAllowed(int16_t keyCode)
{
    // 0x7F to 0x9F are control characters: a box cannot show them.
    return isPrintable(keyCode) || (keyCode >= 0xA0 && keyCode <= 0xFF) || keyCode == backspaceKey;
}

bool isPrintableKeyAllowed(int16_t keyCode)
{
    return isPrintable(keyCode) || keyCode == backspaceKey;
}

bool isLetterKeyAllowed(int16_t keyCode)
{
    return (keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= 'a' && keyCode <= 'z') || keyCode == blankKey ||
           keyCode == backspaceKey;
}

std::function<void(int& keyAscii)> keyPressFilter(bool (*allowed)(int16_t keyCode))
{
    return [allowed](int& keyAscii) {
        // Codes outside int16_t are refused before the narrowing cast, so they cannot wrap into an
        // allowed code; 65568 (0x10020) would otherwise become 32, the blank.
        if (keyAscii < std::numeric_limits<int16_t>::min() || keyAscii > std::numeric_limits<int16_t>::max() ||
            !allowed(static_cast<int16_t>(keyAscii)))
            keyAscii = 0;
    };
}
