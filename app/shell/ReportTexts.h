// Short texts of the printed reports.
#pragma once

#include <QString>

#include <cstdint>
#include <span>

// "Yes" for any value other than 0, "No" for 0.
QString getYesNoText(int16_t value);
// "No" for 1, "Yes" for any other value (0 included).
QString getInvertedYesNoText(int16_t value);
// 0 "Normal", 1 "Urgent", 2 "Priority", 3 "Manual", 4 "Manual + Priority",
// any other value "Manual + Urgent".
QString getAlertTypeText(int16_t value);
// 0 "Disable", 1 "Alpha", 2 "Numeric", 3 "Tone Only", otherwise empty.
QString getMessageTypeText(int16_t value);
// 0 "A Call" to 3 "D Call", otherwise empty.
QString getToneCallText(int16_t value);
// The text at position `code` of a list's texts; a code without a text prints as its
// number, the way a report prints numbers.
QString getCodeText(int code, std::span<const char* const> texts);
