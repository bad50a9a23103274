// Bit fields of the pager images, shared by the codecs.
#pragma once

#include <cstdint>

namespace kestrix::bits {

// A capcode is 21 bits.
inline constexpr std::uint32_t capcodeMask = 0x1FFFFF;

// Bits [shift, shift + width) of a byte; a wider value loses its high bits.
constexpr std::uint8_t put(unsigned value, unsigned shift, unsigned width = 1) {
    return static_cast<std::uint8_t>((value & ((1u << width) - 1)) << shift);
}
constexpr std::uint8_t get(std::uint8_t byte, unsigned shift, unsigned width = 1) {
    return static_cast<std::uint8_t>((byte >> shift) & ((1u << width) - 1));
}

}  // namespace kestrix::bits
