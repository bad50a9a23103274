// Key-press filters for text boxes; the caller cancels a key for which the
// filter is false. Key codes are characters as the key-press event gives
// them (8 is Backspace).
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// "0" to "9" and Backspace.
bool isDigitOrBackspace(int16_t keyCode);

// Digits, Backspace, and "." while the box's text holds no "." yet.
bool isFrequencyKeyAllowed(int16_t keyCode, const QString& currentText);

// The characters a record's text field keeps, so that a box takes only what
// the pager gets back; each filter also passes Backspace.
// A single-byte character other than a control character (0x20 to 0x7E, 0xA0
// to 0xFF): the Q6/Q7 texts, which the pager keeps byte for byte.
bool isTextKeyAllowed(int16_t keyCode);
// 0x20 to 0x7E: the Q6/Q7 serial number and every Q2/Q3 text.
bool isPrintableKeyAllowed(int16_t keyCode);
// "A" to "Z", "a" to "z" and the blank: the Q2/Q3 canned words and tone texts
// (the pager stores any other character as 0xFF, which reads back as a blank).
bool isLetterKeyAllowed(int16_t keyCode);

// A key-press handler that cancels every key the filter refuses.
std::function<void(int& keyAscii)> keyPressFilter(bool (*allowed)(int16_t keyCode));
