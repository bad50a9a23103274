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

void keepFrequency(char (&frequency)[8])
{
    for (std::size_t i = 0; i < std::size(frequency); ++i) {
        char& c = frequency[i];
        if (i == 3)
            c = '.';
        else if (c == ' ' || c == '\0' || c == '_')
            c = '0';
    }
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

} // namespace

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
    if (record.size() != layoutOf(family).recordLength)
        throw std::invalid_argument("record length does not match the family");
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
    if (record.size() != layoutOf(family).recordLength)
        throw std::invalid_argument("record length does not match the family");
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
        const std::size_t at = family == Family::Q3   ? offsetof(Q3Record, userPgmPassword)
                                : family == Family::Q6 ? offsetof(Q6Record, userPgmPassword)
                                                       : offsetof(Q7Record, userPgmPassword);
        const auto password = std::span<char, 4>(reinterpret_cast<char*>(record.data() + at), 4);
        const auto kept = keptPassword(family, password);
        std::copy(kept.begin(), kept.end(), password.begin());
    }
}

} // namespace pagerfile
