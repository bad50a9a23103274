/*
 * Turns texts into numbers with "." as the decimal mark regardless of locale, and rounds halves to
 * even. valText first rebuilds the leading number as a compact string through leadingNumber, then
 * lets std::from_chars convert it. textToInt32 instead demands that the whole trimmed text be a
 * plain fixed-format number. boxNumber chains valText and roundHalfEven and limits the result to
 * half the 64-bit range.
 */
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

double roundHalfEven(double value)
{
    // NaN and infinities pass through unchanged, since floor and fmod give nothing usable for
    // them.
    if (!std::isfinite(value)) {
        return value;
    }
    const double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction < 0.5) {
        return whole;
    }
    if (fraction > 0.5) {
        return whole + 1.0;
    }
    // Exact tie: the even neighbour wins. For -2.5, floor gives -3 and the fraction is 0.5;
    // fmod(-3, 2) is -1, so the result is -2.
    return std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1.0;
}

namespace {

bool isSkippedBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Collects the leading number (blanks dropped) in the form from_chars reads.
std::string leadingNumber(std::string_view text)
{
    std::string number;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isSkippedBlank(text[i])) {
            ++i;
        }
    };
    skipBlanks();
    // A sign is only read before the first digit; "+" is dropped because from_chars rejects it.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            number += '-';
        }
        ++i;
    }
    bool digits = false;
    bool point = false;
    // Blanks between characters are skipped, so "1 2.5" yields "12.5"; a second "." ends the
    // number.
    for (skipBlanks(); i < text.size(); skipBlanks()) {
        const char c = text[i];
        if (isDigit(c)) {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
        ++i;
    }
    // A sign or "." alone is no number, so "-" and "." give an empty string and valText returns 0.
    if (!digits) {
        return {};
    }
    // E, e, D and d all become "e" for from_chars; an exponent is kept only when it has digits, so
    // "3e" and "3e+" read as 3.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        auto skip = [&] {
            while (j < text.size() && isSkippedBlank(text[j])) {
                ++j;
            }
        };
        skip();
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponent += text[j];
            ++j;
        }
        bool expDigits = false;
        for (skip(); j < text.size() && isDigit(text[j]); skip()) {
            exponent += text[j];
            expDigits = true;
            ++j;
        }
        if (expDigits) {
            number += exponent;
        }
    }
    return number;
}

} // namespace

double valText(std::string_view text)
{
    const std::string number = leadingNumber(text);
    if (number.empty()) {
        return 0.0;
    }
    double value = 0.0;
    // from_chars ignores the locale, so "." is the decimal mark everywhere.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too large: keep the sign, an infinite value falls outside every range.
        return number.front() == '-' ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
    }
    return error == std::errc{} ? value : 0.0;
}

double valText(const QString& text)
{
    const QByteArray latin1 = text.toLatin1();
    return valText(std::string_view(latin1.constData(), static_cast<std::size_t>(latin1.size())));
}

std::optional<int32_t> textToInt32(const QString& text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.isEmpty()) {
        return std::nullopt;
    }
    std::size_t start = 0;
    if (bytes[0] == '+') {
        start = 1; // from_chars takes "-" but not "+"
        // Without this check "+-5" would reach from_chars as "-5" and be accepted.
        if (bytes.size() > 1 && bytes[1] == '-') {
            return std::nullopt;
        }
    }
    const char* first = bytes.constData() + start;
    const char* last = bytes.constData() + bytes.size();
    double value = 0.0;
    // The fixed format reads no exponent, and end must reach last, so "1e3" or "12abc" give no
    // value.
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error != std::errc{} || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    const double rounded = roundHalfEven(value);
    // Checked after rounding: "2147483647.5" rounds to the even 2147483648, which exceeds the
    // maximum and gives no value.
    if (rounded < static_cast<double>(std::numeric_limits<int32_t>::min())
        || rounded > static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<int32_t>(rounded);
}

int64_t boxNumber(const QString& text)
{
    const double v = roundHalfEven(valText(text));
    // An infinite value from valText also fails this test and yields 0.
    if (v > static_cast<double>(std::numeric_limits<int64_t>::max() / 2) ||
        v < static_cast<double>(std::numeric_limits<int64_t>::min() / 2))
        return 0;
    return static_cast<int64_t>(v);
}
