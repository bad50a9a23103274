// Capcodes are 21-bit POCSAG addresses, valid from 8 to 2097151.
#pragma once

#include <QString>

#include <cstdint>

enum : int32_t {
    lowestCapcode = 8,
    highestCapcode = 2097151
};

// True when the text is a whole number (a decimal part is rounded half to
// even) from 8 to 2097151. Otherwise, including empty, non-numeric and
// overflowing text, shows "CapCode value must be between 8 and 2097151"
// and gives false.
bool checkCapcodeRange(const QString& capcode);

// Shows "CapCode value MUST lie within the range 8 through 2097151", the capcode
// boxes' own check.
void showCapcodeLimitsMessage();

// True for 8 to 2097151.
bool isCapcodeInRange(int64_t capcode);
// The capcode when it lies within 8..2097151, else 0.
int32_t validCapcodeOrZero(int64_t value);
