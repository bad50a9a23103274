// Number reading and rounding shared by the application.
//
// Texts are read the same way on every desktop: "." is the decimal mark,
// whatever the user's locale says. Whole numbers are rounded half to even.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

// Rounds to the nearest whole number, ties to the even one (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// The leading number of a text, 0 when there is none. Blanks, tabs and line
// breaks are skipped anywhere; a sign, digits, one "." and an exponent
// ("E" or "D") are read up to the first other character.
double valText(std::string_view text);
double valText(const QString& text);

// The whole text as a 32-bit whole number: surrounding blanks allowed, a
// decimal part is rounded half to even. Empty, non-numeric or overflowing
// text gives no value.
std::optional<int32_t> textToInt32(const QString& text);

// The leading number of a text (as valText reads it) rounded half to even, as the
// capcode boxes show it; 0 when it lies beyond half the 64-bit range, so that
// adding a step to it cannot overflow.
int64_t boxNumber(const QString& text);
