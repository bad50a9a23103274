/*
 * Maps the small codes stored in records to the texts printed in reports, with a fallback for
 * codes outside each table.
 */
#include "ReportTexts.h"

#include "toolkit.h"

#include <array>

namespace {

template <std::size_t N>
QString pick(const std::array<const char*, N>& texts, int16_t value, const char* other)
{
    // Negative values and values at or past N take the fallback text, so every int16_t maps to
    // some text.
    if (value >= 0 && static_cast<std::size_t>(value) < N) {
        return QString::fromLatin1(texts[static_cast<std::size_t>(value)]);
    }
    return QString::fromLatin1(other);
}

} // namespace

QString getYesNoText(int16_t value)
{
    return value != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString getInvertedYesNoText(int16_t value)
{
    // Only exactly 1 reads "No"; 0, 2 or -1 all read "Yes".
    return value == 1 ? QStringLiteral("No") : QStringLiteral("Yes");
}

QString getAlertTypeText(int16_t value)
{
    static constexpr std::array<const char*, 5> texts{"Normal", "Urgent", "Priority", "Manual", "Manual + Priority"};
    return pick(texts, value, "Manual + Urgent");
}

QString getMessageTypeText(int16_t value)
{
    static constexpr std::array<const char*, 4> texts{"Disable", "Alpha", "Numeric", "Tone Only"};
    return pick(texts, value, "");
}

QString getToneCallText(int16_t value)
{
    static constexpr std::array<const char*, 4> texts{"A Call", "B Call", "C Call", "D Call"};
    return pick(texts, value, "");
}

QString getCodeText(int code, std::span<const char* const> texts)
{
    // Out-of-range codes, negatives included, are printed through tk::printNumber instead of
    // indexing the span.
    if (code >= 0 && static_cast<std::size_t>(code) < texts.size())
        return QString::fromLatin1(texts[static_cast<std::size_t>(code)]);
    return tk::printNumber(static_cast<std::int64_t>(code));
}
