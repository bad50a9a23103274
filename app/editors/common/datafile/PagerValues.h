// A data file may hold any byte where the pager keeps only a few bits, and a pager may
// hold a character that the encoder would not give it back. A record that enters a window,
// loaded or read, is brought to what a pager can hold before anything shows it, so that its
// boxes and lists, its report, a saved file and the pager all agree.
#pragma once

#include "PagerDataFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace pagerfile {

// Every field whose value no window checks before Write and Save gets the value the pager
// gives back for it:
// - a field that the pager image keeps in fewer bits than its byte (a flag, a capcode's
//   disabled or alert-reset flag, a two-item list) that is not 0 becomes 1; a Q6/Q7 capcode's
//   enable and private bytes count only 1 as on and become 0 otherwise, and rows 1 to 3,
//   which every pager keeps private, become 1; a wider field keeps its low bits as the
//   encoder writes them;
// - a text character that the image does not keep (outside 0x20-0x7E in a Q2/Q3 serial
//   number or startup text and a Q6/Q7 serial number, not a letter in a Q2/Q3 canned word or
//   tone text) becomes a blank, as the pager shows it; NULs and blanks stay;
// - the frequency is stored as every window stores it (storedFrequency);
// - the Q2/Q3 IF multiplier is the one the encoder computes from the frequency;
// - a password that the record does not ask for on the pager (passwordInUse) becomes the
//   one the pager gives back (keptPassword);
// - the capcode of a disabled row keeps the 21 bits of a capcode.
// The windows check the rest before Write and Save (an enabled row's capcode, the frequency
// digits, a password in use, the Q4 pager number), so a value beyond what the pager holds is
// refused there, with the window's message, and not changed here. The synthesizer words, which
// the encoders compute and no window shows, stay too, and so does the band, which the encoders
// compute or, for Q2/Q3, the window gives the frequency's.
// `record` has the family's record length.
void keepPagerValues(Family family, std::span<std::byte> record);

// The frequency text as every window stores it: eight places with the "." in the fourth, and
// a digit place that is unfilled (a blank, a NUL or the frequency box's prompt) holds "0".
inline constexpr std::size_t frequencyPlaces = 8;
inline constexpr std::size_t frequencyPointPlace = 3;
// The prompt of every window's frequency box, which shows it in the places not yet filled.
inline constexpr char frequencyPrompt = '_';
bool isUnfilledFrequencyPlace(char c);
// `frequency` (cut or blank-padded to eight places) stored so; any other character stays.
std::array<char, frequencyPlaces> storedFrequency(std::span<const char> frequency);

// The IF multiplier that the Q2/Q3 encoder stores for a stored frequency (storedFrequency): 1
// below 200 MHz, 2 up to 900 MHz, 5 above, each place read as the encoder reads it, so an
// unfilled place is not a zero here.
std::uint8_t q3IFMultiplier(std::span<const char, frequencyPlaces> frequency);

// The record's frequency and password fields (none for a Q4 password). `record` has the
// family's record length.
std::span<const char> frequencyField(Family family, std::span<const std::byte> record);
std::span<const char> passwordField(Family family, std::span<const std::byte> record);

// The password a pager gives back for the record's four characters: Q2/Q3 pagers keep two
// hexadecimal digits a byte and give them back in lower case (anything else as "0"); Q6/Q7
// pagers keep the low four bits of each character and give back "0" to "?". Not for Q4.
std::array<char, 4> keptPassword(Family family, std::span<const char, 4> password);

// Whether the record asks for its password on the pager ("Require password"), so that the
// windows check it; Q2/Q3 keep 0 for on, Q6/Q7 1. False for Q4, which has none.
bool passwordInUse(Family family, std::span<const std::byte> record);

} // namespace pagerfile
