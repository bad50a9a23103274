// Key-press filters for text boxes; the caller cancels a key for which the
// filter is false. Key codes are characters as the key-press event gives
// them (8 is Backspace).
#pragma once

#include <QString>

#include <cstdint>

// "0" to "9" and Backspace.
bool isDigitOrBackspace(int16_t keyCode);

// Digits, Backspace, and "." while the box's text holds no "." yet.
bool isFrequencyKeyAllowed(int16_t keyCode, const QString& currentText);
