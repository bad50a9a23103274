// The default record of each pager family and the Q6/Q7 entry setters.
#ifndef KESTRIX_DEFAULT_RECORDS_H
#define KESTRIX_DEFAULT_RECORDS_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "kestrix/records.h"

namespace kestrix {

// Every field at its default value; gap bytes are 0.
Q3Record defaultQ3Record() noexcept;
Q4Record defaultQ4Record() noexcept;
Q6Record defaultQ6Record() noexcept;
Q7Record defaultQ7Record() noexcept;

// Sets capcode entry `index` (0 to 5): capcode, enabled, isPrivate and name
// (up to 6 characters, NUL-padded), with toneDecoding 1, 1, 1, 1 and
// tonePriority 0, 0, 0, 0. Returns false and changes nothing for an index
// outside the array.
bool setCapcodeEntry(std::span<CapcodeEntry> entries, std::size_t index, std::int32_t capcode,
                     std::uint8_t enabled, std::uint8_t isPrivate, std::string_view name) noexcept;

// Sets beep-code entry `index` (0 to 3, functions A to D): name (up to 6
// characters) and toneOnlyText (up to 10), NUL-padded. Returns false and
// changes nothing for an index outside the array.
bool setBeepCodeEntry(std::span<BeepCodeEntry> entries, std::size_t index, std::string_view name,
                      std::string_view toneOnlyText) noexcept;

}  // namespace kestrix

#endif
