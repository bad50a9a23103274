#include "PagerValues.h"

#include "RecordBits.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace pagerfile {
namespace {

using kestrix::Q3Record;
using kestrix::Q4Record;
using kestrix::Q6Record;
using kestrix::Q7Record;

std::span<const NarrowField> narrowFields(Family family)
{
    switch (family) {
    case Family::Q3: return q3NarrowFields();
    case Family::Q4: return q4NarrowFields();
    case Family::Q6: return q6NarrowFields();
    case Family::Q7: return q7NarrowFields();
    }
    throw std::invalid_argument("unknown pager family");
}

void keepOnlyOne(std::uint8_t& b)
{
    b = b == 1 ? 1 : 0;
}

// The characters each kind of text field keeps in the image; the pager gives every other
// one back as a NUL, which shows and prints as a blank.
bool isPrintable(char c)
{
    return c >= 0x20 && c <= 0x7E;
}

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

template <std::size_t N>
void keepText(char (&text)[N], bool (*kept)(char))
{
    for (char& c : text) {
        if (c != '\0' && c != ' ' && !kept(c))
            c = ' ';
    }
}

void keepFrequency(char (&frequency)[frequencyPlaces])
{
    const auto kept = storedFrequency(frequency);
    std::copy(kept.begin(), kept.end(), frequency);
}

// A disabled row's capcode, which no window checks, as the image keeps it.
void keepCapcodeBits(std::int32_t& capcode)
{
    capcode = static_cast<std::int32_t>(static_cast<std::uint32_t>(capcode) & 0x1FFFFFu);
}

void keepQ3(Q3Record& r)
{
    for (std::size_t g = 0; g < kestrix::q3CapcodeGroupCount; ++g) {
        if (kestrix::q3CapcodeDisabled(r, g) != 0)
            keepCapcodeBits(kestrix::q3Capcode(r, g));
    }
    keepText(r.serialNo, isPrintable);
    keepText(r.startupText, isPrintable);
    for (auto& word : r.canned)
        keepText(word, isLetter);
    for (auto& text : r.cannedTone)
        keepText(text, isLetter);
    keepFrequency(r.frequency);
    r.ifMulti = q3IFMultiplier(r.frequency);
}

template <class Record>
void keepQ6Q7(Record& r)
{
    for (std::size_t i = 0; i < std::size(r.capcodes); ++i) {
        kestrix::CapcodeEntry& entry = r.capcodes[i];
        // The capcode control, the General page and the report read a capcode as enabled or
        // private only for 1; rows 1 to 3 are private in every pager (no image bit holds
        // their flag, and a read gives 1).
        keepOnlyOne(entry.enabled);
        if (i < 3)
            entry.isPrivate = 1;
        else
            keepOnlyOne(entry.isPrivate);
        if (entry.enabled != 1)
            keepCapcodeBits(entry.capcode);
    }
    keepText(r.serialNo, isPrintable);
    keepFrequency(r.frequency);
}

template <class Record>
void keepTyped(std::span<std::byte> bytes, void (*keep)(Record&))
{
    static_assert(std::is_trivially_copyable_v<Record>);
    Record r;
    std::memcpy(&r, bytes.data(), sizeof r);
    keep(r);
    std::memcpy(bytes.data(), &r, sizeof r);
}

void keepQ4(Q4Record& r)
{
    keepFrequency(r.frequency);
}

std::size_t frequencyOffset(Family family)
{
    switch (family) {
    case Family::Q3: return offsetof(Q3Record, frequency);
    case Family::Q4: return offsetof(Q4Record, frequency);
    case Family::Q6: return offsetof(Q6Record, frequency);
    case Family::Q7: return offsetof(Q7Record, frequency);
    }
    throw std::invalid_argument("unknown pager family");
}

std::size_t passwordOffset(Family family)
{
    switch (family) {
    case Family::Q3: return offsetof(Q3Record, userPgmPassword);
    case Family::Q6: return offsetof(Q6Record, userPgmPassword);
    case Family::Q7: return offsetof(Q7Record, userPgmPassword);
    case Family::Q4: break;
    }
    throw std::invalid_argument("a Q4 record has no password");
}

void checkLength(Family family, std::span<const std::byte> record)
{
    if (record.size() != layoutOf(family).recordLength)
        throw std::invalid_argument("record length does not match the family");
}

std::span<const char> charField(std::span<const std::byte> record, std::size_t offset, std::size_t length)
{
    return {reinterpret_cast<const char*>(record.data() + offset), length};
}

} // namespace

bool isUnfilledFrequencyPlace(char c)
{
    return c == ' ' || c == '\0' || c == frequencyPrompt;
}

std::array<char, frequencyPlaces> storedFrequency(std::span<const char> frequency)
{
    std::array<char, frequencyPlaces> kept;
    kept.fill(' ');
    std::copy_n(frequency.begin(), std::min(frequency.size(), kept.size()), kept.begin());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i == frequencyPointPlace)
            kept[i] = '.';
        else if (isUnfilledFrequencyPlace(kept[i]))
            kept[i] = '0';
    }
    return kept;
}

std::uint8_t q3IFMultiplier(std::span<const char, frequencyPlaces> frequency)
{
    // The same rule as the encoder's, frequencyMultiplier and frequencyKHz in the library
    // (link/codec/q3_codec.cpp, link/codec/synthesizer.cpp), which the application cannot
    // call: a change to one is made to both. Tenths of a kHz from the seven places around the
    // point, each read as the encoder reads it (its character code less that of "0").
    std::int64_t tenthsKHz = 0;
    for (std::size_t i = 0; i < frequency.size(); ++i) {
        if (i != frequencyPointPlace)
            tenthsKHz = tenthsKHz * 10 + (static_cast<unsigned char>(frequency[i]) - '0');
    }
    if (tenthsKHz < 2'000'000)
        return 1;
    if (tenthsKHz <= 9'000'000)
        return 2;
    return 5;
}

std::span<const char> frequencyField(Family family, std::span<const std::byte> record)
{
    checkLength(family, record);
    return charField(record, frequencyOffset(family), frequencyPlaces);
}

std::span<const char> passwordField(Family family, std::span<const std::byte> record)
{
    checkLength(family, record);
    return charField(record, passwordOffset(family), 4);
}

std::array<char, 4> keptPassword(Family family, std::span<const char, 4> password)
{
    std::array<char, 4> kept{};
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const char c = password[i];
        switch (family) {
        case Family::Q3:
            if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))
                kept[i] = c;
            else if (c >= 'A' && c <= 'F')
                kept[i] = static_cast<char>(c - 'A' + 'a');
            else
                kept[i] = '0';
            break;
        case Family::Q6:
        case Family::Q7:
            kept[i] = static_cast<char>('0' + (static_cast<unsigned char>(c) & 0x0F));
            break;
        case Family::Q4:
            throw std::invalid_argument("a Q4 record has no password");
        }
    }
    return kept;
}

bool passwordInUse(Family family, std::span<const std::byte> record)
{
    checkLength(family, record);
    switch (family) {
    case Family::Q3:
        return record[offsetof(Q3Record, enUserPgm)] == std::byte{0};
    case Family::Q6:
        return record[offsetof(Q6Record, enUserPgm)] == std::byte{1};
    case Family::Q7:
        return record[offsetof(Q7Record, enUserPgm)] == std::byte{1};
    case Family::Q4:
        break;
    }
    return false;
}

void keepPagerValues(Family family, std::span<std::byte> record)
{
    checkLength(family, record);
    // The Q6/Q7 capcode flags first: there a byte such as 2 is off, not one bit on.
    switch (family) {
    case Family::Q3:
        keepTyped<Q3Record>(record, keepQ3);
        break;
    case Family::Q4:
        keepTyped<Q4Record>(record, keepQ4);
        break;
    case Family::Q6:
        keepTyped<Q6Record>(record, keepQ6Q7<Q6Record>);
        break;
    case Family::Q7:
        keepTyped<Q7Record>(record, keepQ6Q7<Q7Record>);
        break;
    }
    for (const NarrowField& field : narrowFields(family)) {
        std::byte& b = record[field.offset];
        if (field.bits == 1)
            b = b != std::byte{0} ? std::byte{1} : std::byte{0};
        else
            b = std::byte{keptValue(field, std::to_integer<std::uint8_t>(b))};
    }
    // Whether the password is in use is what the settled "Require password" byte says.
    if (family != Family::Q4 && !passwordInUse(family, record)) {
        const auto password = std::span<char, 4>(reinterpret_cast<char*>(record.data() + passwordOffset(family)), 4);
        const auto kept = keptPassword(family, password);
        std::copy(kept.begin(), kept.end(), password.begin());
    }
}

} // namespace pagerfile
