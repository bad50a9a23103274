/*
 * Converts between texts and fixed-width byte fields, one Latin-1 character per byte. The field
 * helpers build on byteArrayToString and stringToByteArray. fieldText drops trailing NUL padding
 * before reportFieldText blanks the remaining NULs. storeFieldText hands a copy to
 * stringToByteArray, so the caller's text survives the emptying.
 */
#include "TextBytes.h"

#include <algorithm>

namespace {

constexpr uint8_t blank = 32;

uint8_t toLatin1Byte(QChar c)
{
    const char16_t code = c.unicode();
    // Each UTF-16 code unit maps alone, so a character outside Latin-1, surrogate pairs included,
    // becomes one "?" per code unit.
    return code <= 0xFF ? static_cast<uint8_t>(code) : static_cast<uint8_t>('?');
}

} // namespace

QString byteArrayToString(std::span<const uint8_t> bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    // QChar(b) gives code point b, so bytes 0 to 255 map to U+0000 to U+00FF.
    std::transform(bytes.begin(), bytes.end(), text.begin(), [](uint8_t b) { return QChar(b); });
    return text;
}

QString byteArrayToString(std::span<const char> bytes)
{
    return byteArrayToString(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

void stringToByteArray(QString& text, std::span<uint8_t> bytes)
{
    const std::size_t used = std::min(bytes.size(), static_cast<std::size_t>(text.size()));
    for (std::size_t i = 0; i < used; ++i) {
        bytes[i] = toLatin1Byte(text[static_cast<qsizetype>(i)]);
    }
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(used), bytes.end(), blank);
    text.clear();
}

void stringToByteArray(QString& text, std::span<char> bytes)
{
    stringToByteArray(text, std::span<uint8_t>(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()));
}

uint8_t invertFlag(uint8_t flag)
{
    return static_cast<uint8_t>(flag ^ 1U);
}

QString replaceCharWithZero(const QString& text, const QString& character)
{
    if (character.size() != 1) {
        return text;
    }
    QString result = text;
    result.replace(character.front(), QLatin1Char('0'), Qt::CaseSensitive);
    return result;
}

QString reportFieldText(std::span<const char> field)
{
    QString text = byteArrayToString(field);
    text.replace(QChar(0), QLatin1Char(' '));
    return text;
}

QString fieldText(std::span<const char> field)
{
    std::size_t used = field.size();
    // Example: "AB\0\0" gives "AB", while "A\0B\0" gives "A B".
    while (used > 0 && field[used - 1] == '\0')
        --used;
    return reportFieldText(field.first(used));
}

void storeFieldText(const QString& text, std::span<char> field)
{
    QString copy = text;
    stringToByteArray(copy, field);
}
