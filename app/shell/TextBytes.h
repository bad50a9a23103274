// Texts and the single-byte fields of the records. Bytes are Latin-1 both
// ways, so every byte value survives a round trip; a character Latin-1
// cannot hold is stored as "?".
#pragma once

#include <QString>

#include <cstdint>
#include <span>

// One character per byte, NUL bytes included.
QString byteArrayToString(std::span<const uint8_t> bytes);
QString byteArrayToString(std::span<const char> bytes);

// Fills the array from the front of the text and empties the text.
// Characters beyond the array are dropped; elements that get no character
// are set to a blank (fixed-width fields are blank-padded, never terminated).
void stringToByteArray(QString& text, std::span<uint8_t> bytes);
void stringToByteArray(QString& text, std::span<char> bytes);

// Text from a record field for a box: trailing NULs are padding and dropped; a NUL with
// other characters after it shows as a blank (and is stored back as one).
QString fieldText(std::span<const char> field);
// Text from a record field for a report: every character, each NUL as a blank, so the
// columns after it stay where they belong.
QString reportFieldText(std::span<const char> field);
// Stores text into a record field, cut to its width and blank-padded.
void storeFieldText(const QString& text, std::span<char> field);

// Swaps 0 and 1 (other values flip their lowest bit).
uint8_t invertFlag(uint8_t flag);

// The text with every character equal to the given one replaced by "0"
// (exact, case-sensitive); used to turn a masked box's prompt characters
// into zeros. A given text that is not one character replaces nothing.
QString replaceCharWithZero(const QString& text, const QString& character);
