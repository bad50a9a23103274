// The pager images of the round-trip tests: which bits of a 256-byte image
// an unedited Read and Write may change on purpose, and the test images.
#pragma once

#include "record_fields.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace roundtrip {

using Image = std::array<std::uint8_t, 256>;

// Bits of the image bytes first..last that a write may change, and why.
struct AllowedBits {
    enum class When { Always, FirstAfterSwitch, ReducedVariant, Q7 };
    int first;
    int last;
    std::uint8_t mask;
    const char* why;
    When when = When::Always;
};

const std::vector<AllowedBits>& allowedBits(pagerfile::Family family);

// The bits a write in this context may change, per byte, and the reason for each byte.
struct AllowedMask {
    std::array<std::uint8_t, 256> mask{};
    std::array<std::string, 256> why;
};
AllowedMask allowedMask(const StoreContext& context);

// Sets the check bytes of the four blocks (none for Q4).
void writeCheckBytes(pagerfile::Family family, Image& image);

// Whether the windows accept the frequency text (band and synthesizer grid) for the family.
bool isValidFrequency(pagerfile::Family family, const std::string& frequency);
// Frequencies the windows accept (band and synthesizer grid) for the family.
const std::vector<std::string>& validFrequencies(pagerfile::Family family);

// Puts legal values into the fields a pager's image must hold for the window
// to take it: capcodes 8 to 2097151, a valid frequency, password digits (and
// the Q4 digit places), then the check bytes. `rng` chooses the values.
void makeLegal(pagerfile::Family family, Image& image, std::mt19937& rng);

// A random image: random bytes made legal, with texts of printable characters
// padded with NULs or blanks and, now and then, a NUL inside.
Image randomImage(pagerfile::Family family, std::mt19937& rng);

// Images given as raw bytes: `fill` everywhere, then made legal.
Image filledImage(pagerfile::Family family, std::uint8_t fill, std::uint32_t seed);

// Records built from the field table.
// Every field a legal value other than the default, distinct across fields where the range allows.
std::vector<std::byte> distinctRecord(pagerfile::Family family, std::span<const std::byte> defaults);
// Texts with blanks, punctuation and NULs inside, and every code one that no list shows.
std::vector<std::byte> oddTextsRecord(pagerfile::Family family, std::span<const std::byte> base);
// Every code one its control does not show: beyond the list within the field's bits (`wide`
// false), or 255 (`wide` true, as a data file can hold).
std::vector<std::byte> unshownCodesRecord(pagerfile::Family family, std::span<const std::byte> base, bool wide);
// Every byte of which the pager keeps one bit (flags, two-item lists, the capcode rows' flags)
// set to `value` (2 or 255 from a data file).
std::vector<std::byte> flagsRecord(pagerfile::Family family, std::span<const std::byte> base, std::uint8_t value);
// A random record as a data file may hold it: any byte in flags, codes and spare fields,
// legal capcodes, a valid frequency (sometimes with unfilled places) and texts with NULs.
std::vector<std::byte> randomRecord(pagerfile::Family family, std::span<const std::byte> base, std::mt19937& rng);

// `base` with "Require password" on and a password of hexadecimal digits, as a Q3 pager
// hands it back.
std::vector<std::byte> hexadecimalPasswordRecord(pagerfile::Family family, std::span<const std::byte> base);

// Writes a text into a record field, NUL padded.
void putText(std::vector<std::byte>& record, const Field& field, const std::string& text);

}  // namespace roundtrip
