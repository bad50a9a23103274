/*
 * Describes, for each pager family, which image bits a load and save may change on purpose, and
 * builds the images and records the round-trip tests feed in. The tables give inclusive byte
 * ranges, a bit mask, a reason and sometimes a condition. allowedMask merges the entries whose
 * condition holds for a StoreContext into one mask and one joined reason per byte. randomImage and
 * filledImage start from random or uniform bytes, and makeLegal then writes valid capcodes,
 * frequency digits and other digits, with writeCheckBytes run last. The record builders go field
 * by field over fieldsOf, and most start from a copy of a base record.
 */
#include "image_rules.h"

#include "FrequencyBands.h"
#include "SynthesizerGrid.h"
#include "frmPagerQ3.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace roundtrip {

namespace {

using When = AllowedBits::When;

// ---- What the encoders and the editors write on purpose ---------------------------------

std::vector<AllowedBits> tabbedAllowed(bool q7)
{
    // Ranges are inclusive, and entries may share a byte: at 35-44, both 0x24 and 0xC0 apply, and
    // allowedMask ORs the masks and joins the reasons.
    std::vector<AllowedBits> t = {
        {0, 0, 0x03, "baud: code 0 has no entry; shown as 512bps and stored as its code 2"},
        {0, 0, 0x0C, "lcdDisplayTime: code 3 shows 60 seconds and is stored as 2"},
        {1, 1, 0x0F, "visibleAlertMode: codes 9 to 15 show T+V and are stored as 8"},
        {2, 2, 0x40, "spareFlagB: the Display page stores 0"},
        {2, 2, 0x80, "constant bit (0)"},
        {4, 4, 0x60, "constant bits (b5 0, b6 1)"},
        {5, 5, 0xC8, "constant bits (b3 0, b6 0, b7 1)"},
        {6, 6, 0x04, "constant bit (0)"},
        {6, 6, 0x18, "UHF and 900 MHz flags of the frequency's band"},
        {7, 7, 0x40, "constant bit (0)"},
        {7, 7, 0x3F, "bsSetting: the switch to the full view shows 15 until the next read", When::FirstAfterSwitch},
        {10, 10, 0x03, "maxStoredMessages: codes 1 and 3 show 10 and are stored as 2"},
        {11, 11, 0x04, "constant bit (1)"},
        {12, 12, 0xFF, "constant 0"},
        {13, 13, 0xFF, "constant 0x80"},
        {14, 14, 0x1F, "lcdContrast: codes below 20 show level 1 and are stored as 20"},
        {14, 14, 0xE0, "constant bits (0x60)"},
        {15, 15, 0xFF, "check byte of block 0"},
        {18, 18, 0x80, "constant bit (0)"},
        {21, 21, 0x80, "constant bit (0)"},
        {24, 24, 0x80, "constant bit (0)"},
        {27, 27, 0x80, "constant bit (0)"},
        {31, 31, 0xFF, "check byte of block 1"},
        {35, 44, 0x24, "constant bits (0)"},
        {35, 46, 0xC0, "folder alerts: code 3 shows Normal and is stored as 2"},
        {47, 47, 0xFF, "check byte of block 2"},
        {52, 52, 0xC0, "vibrateAlertPattern: code 3 shows Pulsate and is stored as 1"},
        {55, 55, 0xC0, "userSelectTone: code 3 shows Full System Select and is stored as 2"},
        {57, 57, 0xC0, "constant bits (0)"},
        {58, 60, 0xFF, "band values of the frequency's band"},
        {61, 61, 0x0F, "band value of the frequency's band"},
        {61, 61, 0xC0, "constant bits (0)"},
        {62, 62, 0xB0, "constant bits (b4-5 1, b7 1)"},
        {63, 63, 0xFF, "check byte of block 3"},
        {67, 67, 0xF0, "constant bits (0)"},
        {68, 73, 0xFF, "synthesizer words of the frequency"},
        {74, 74, 0xFF, "constant 0"},
        {75, 122, 0xFF, "folder names: a NUL comes back as a blank"},
        {123, 128, 0xFF, "otaDeleteAllCommand: a NUL comes back as a blank"},
        {129, 152, 0xFF, "capcode names: a NUL comes back as a blank"},
        {153, 158, 0xFF, "otaPagerOffCommand: a NUL comes back as a blank"},
        {159, 182, 0xFF, "beep-code names: a NUL comes back as a blank"},
        {183, 191, 0xFF, "constant characters OOOPPPPPM"},
        {192, 201, 0xFF, "serialNo: a character that is not printable comes back as a blank"},
        {202, 213, 0xFF, "startupText: a NUL comes back as a blank"},
        {214, 253, 0xFF, "tone-only texts: a NUL comes back as a blank"},
    };
    // The Q6 and Q7 tables differ only at bytes 54 and 255.
    if (q7) {
        t.push_back({54, 54, 0x40, "lowBatteryAlarmEnable: always on in the Q7 window", When::Q7});
        t.push_back({255, 255, 0x80, "constant bit (1)"});
    } else {
        t.push_back({255, 255, 0xF0, "constant bits (0xF0)"});
    }
    return t;
}

std::vector<AllowedBits> q3Allowed()
{
    return {
        {15, 15, 0xFF, "check byte of block 0"},
        {16, 17, 0xFF, "high edge of the frequency's band"},
        {18, 19, 0xFF, "constant 0"},
        {20, 21, 0xFF, "low edge of the frequency's band"},
        {22, 23, 0xFF, "constant 0"},
        {27, 27, 0x0F, "constant bits (0)"},
        {30, 30, 0x80, "constant bit (0)"},
        {31, 31, 0xFF, "check byte of block 1"},
        {33, 33, 0xE0, "constant bits (b5-6 1, b7 0)"},
        {34, 34, 0x40, "errorDeduction: always stored 0; its box is not read"},
        {35, 35, 0x70, "duplicateCheckDetectTime: code 0 shows 1 minute and is stored as 1"},
        {36, 36, 0x04, "toneOnlyPager: the Q3R reduced variant always ticks it (stores 0)", When::ReducedVariant},
        {37, 46, 0xFF, "serialNo: a character that is not printable comes back as a blank"},
        {47, 47, 0xFF, "check byte of block 2"},
        {48, 61, 0xFF, "startupText: a character that is not printable comes back as a blank"},
        {62, 62, 0x0E, "frequency multiplier of the frequency"},
        {63, 63, 0xFF, "check byte of block 3"},
        {65, 232, 0xFF, "canned words and tone texts: every non-letter is stored as 0xFF"},
        {233, 233, 0xFF, "constant 0"},
        {234, 236, 0xFF, "synthesizer divider word of the frequency"},
        {237, 237, 0xFF, "constant 0"},
        {238, 240, 0xFF, "synthesizer reference word of the frequency"},
        {241, 241, 0xFF, "constant 0"},
        {242, 242, 0xC0, "constant bits (1)"},
        {243, 255, 0xFF, "constant 0"},
    };
}

// The bits of the Q4 image that carry a field; every other bit is a constant the
// encoder writes (0, or 0x30 at 40, 0x82 at 45, 0x2E at 86, 0x1C at 87 and the
// 0x5A 0xA5 pattern at 224-239).
struct Q4FieldBits {
    // An inclusive byte range and the bits in each of its bytes that hold field data.
    int first;
    int last;
    std::uint8_t mask;
};
constexpr Q4FieldBits q4FieldBits[] = {
    {1, 1, 0x01},   {3, 3, 0x01},   {5, 5, 0x01},   {7, 7, 0x01},   {8, 13, 0xFF},    {15, 15, 0xFF},
    {16, 21, 0xFF}, {23, 23, 0xFF}, {24, 29, 0xFF}, {31, 31, 0xFF}, {32, 37, 0xFF},   {39, 39, 0xFF},
    {43, 43, 0x01}, {46, 46, 0x01}, {47, 47, 0x01}, {48, 53, 0xFF}, {54, 54, 0x03},   {55, 55, 0xFF},
    {68, 68, 0x80}, {81, 81, 0x07}, {89, 89, 0x07}, {97, 97, 0x01}, {240, 241, 0xFF}, {243, 243, 0xFF},
};

std::vector<AllowedBits> q4Allowed()
{
    // ORs every field mask into its byte; the complement is the constant bits. Example: byte 1
    // carries 0x01 and gets a free entry of 0xFE; byte 0 is in no entry and gets 0xFF; bytes 8 to
    // 13 carry 0xFF and get no entry.
    std::array<std::uint8_t, 256> carries{};
    for (const Q4FieldBits& f : q4FieldBits) {
        for (int b = f.first; b <= f.last; ++b)
            carries[static_cast<std::size_t>(b)] |= f.mask;
    }
    std::vector<AllowedBits> t;
    for (int b = 0; b < 256; ++b) {
        const auto free = static_cast<std::uint8_t>(~carries[static_cast<std::size_t>(b)]);
        if (free != 0)
            t.push_back({b, b, free, "carries no field: the encoder writes its constant"});
    }
    // Field bits a save derives from the frequency are added after the constants. Byte 81's low
    // three bits were left out of its 0xF8 free entry above and are allowed here.
    t.push_back({56, 57, 0xFF, "synthesizer word A of the frequency and step"});
    t.push_back({59, 61, 0xFF, "synthesizer words A and B of the frequency and step"});
    t.push_back({63, 63, 0xFF, "synthesizer word B of the frequency and step"});
    t.push_back({81, 81, 0x07, "band: set from the frequency text"});
    return t;
}

// Drops the decimal point: "138.0125" becomes "1380125", the seven digits makeLegal reads.
std::string digitsOf(const std::string& frequency)
{
    std::string d;
    for (char c : frequency) {
        if (c != '.')
            d += c;
    }
    return d;
}

int nibble(char c)
{
    // Assumes a decimal digit; any other character gives a value outside 0 to 9.
    return c - '0';
}

template <class T>
T pick(std::mt19937& rng, T lo, T hi)
{
    // Both bounds are inclusive.
    return std::uniform_int_distribution<T>(lo, hi)(rng);
}

void putCapcode21(Image& image, int at, std::uint32_t value)
{
    // A 21-bit value stored low byte first, with the top five bits in the third byte and that
    // byte's upper three bits kept. Example: 0x12345 gives 0x45, 0x23, then 0x01 under the kept
    // bits.
    image[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(value);
    image[static_cast<std::size_t>(at + 1)] = static_cast<std::uint8_t>(value >> 8);
    auto& top = image[static_cast<std::size_t>(at + 2)];
    top = static_cast<std::uint8_t>((top & 0xE0) | ((value >> 16) & 0x1F));
}

// D2, D1, D4, D3, D6, D5, 0, D7.
void putQ4Number7(Image& image, int at, std::uint32_t value)
{
    // d[0] is the most significant of seven decimal digits, and higher digits are dropped. 1234567
    // is written as 2,1,4,3,6,5,0,7 over eight bytes, and the 0 lands at at+6.
    int d[7];
    for (int i = 6; i >= 0; --i) {
        d[i] = static_cast<int>(value % 10);
        value /= 10;
    }
    const int order[8] = {1, 0, 3, 2, 5, 4, -1, 6};
    for (int i = 0; i < 8; ++i)
        image[static_cast<std::size_t>(at + i)] = order[i] < 0 ? 0 : static_cast<std::uint8_t>(d[order[i]]);
}

std::uint32_t legalCapcode(std::mt19937& rng)
{
    // Only values from 8 up to 2097151, the largest that fits the 21 bits putCapcode21 writes.
    return pick<std::uint32_t>(rng, 8, 2097151);
}

// A text of `width` characters: printable (or letters), padded with NULs or blanks,
// and sometimes a NUL inside.
void putRandomText(Image& image, int at, int width, std::mt19937& rng, bool lettersOnly, std::uint8_t otherPad)
{
    // The length runs from 0 to width. The rest is padded with otherPad or NUL, with equal odds.
    const int length = pick(rng, 0, width);
    const std::uint8_t pad = pick(rng, 0, 1) ? otherPad : 0;
    for (int i = 0; i < width; ++i) {
        std::uint8_t c = pad;
        if (i < length) {
            if (lettersOnly) {
                const int k = pick(rng, 0, 52);
                // k spans 53 values, so about one letter place in 53 gets 0xFF instead of a
                // letter.
                c = k == 52 ? 0xFF : static_cast<std::uint8_t>(k < 26 ? 'A' + k : 'a' + k - 26);
            } else {
                c = pick<std::uint8_t>(rng, 0x20, 0x7E);
            }
        }
        image[static_cast<std::size_t>(at + i)] = c;
    }
    // One time in ten, a text of three or more characters gets a NUL at an inner place, never the
    // first or last.
    if (length >= 3 && pick(rng, 0, 9) == 0)
        image[static_cast<std::size_t>(at + pick(rng, 1, length - 2))] = 0;
}

// count texts of width bytes each, back to back from first.
struct TextRun {
    int first;
    int width;
    int count;
};
// Example: {75, 4, 12} covers 75 to 122, the folder-name range in the tabbed table; {129, 6, 4}
// covers 129 to 152, the capcode names.
constexpr TextRun tabbedTexts[] = {{75, 4, 12},  {123, 6, 1}, {129, 6, 4},  {153, 6, 1},
                                   {159, 6, 4},  {192, 10, 1}, {202, 12, 1}, {214, 10, 4}};
constexpr TextRun q3Texts[] = {{37, 10, 1}, {48, 14, 1}};
// These cover 65 to 184 and 185 to 232, together the 65-232 canned range of the Q3 table.
constexpr TextRun q3Canned[] = {{65, 6, 20}, {185, 12, 4}};

const std::string& textAlphabet()
{
    // The first 52 characters are letters only, which canned texts use through k % 52.
    static const std::string s = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    return s;
}

bool isCannedText(pagerfile::Family family, const Field& f)
{
    // rfind at position 0 tests whether the name begins with "canned".
    return family == pagerfile::Family::Q3 && f.name.rfind("canned", 0) == 0;
}

}  // namespace

const std::vector<AllowedBits>& allowedBits(pagerfile::Family family)
{
    // Each table is built once, on the first call.
    static const std::vector<AllowedBits> q3 = q3Allowed();
    static const std::vector<AllowedBits> q4 = q4Allowed();
    static const std::vector<AllowedBits> q6 = tabbedAllowed(false);
    static const std::vector<AllowedBits> q7 = tabbedAllowed(true);
    return perFamily(family, q3, q4, q6, q7);
}

AllowedMask allowedMask(const StoreContext& context)
{
    AllowedMask out;
    // ReducedVariant entries apply to the Q3R and Q3RHidden editors, and Q7 entries only to the Q7
    // editor.
    const bool reduced = context.editor == Editor::Q3R || context.editor == Editor::Q3RHidden;
    for (const AllowedBits& a : allowedBits(familyOf(context.editor))) {
        const bool applies = a.when == When::Always || (a.when == When::FirstAfterSwitch && context.firstAfterSwitch) ||
                             (a.when == When::ReducedVariant && reduced) ||
                             (a.when == When::Q7 && context.editor == Editor::Q7);
        if (!applies)
            continue;
        for (int b = a.first; b <= a.last; ++b) {
            const auto i = static_cast<std::size_t>(b);
            out.mask[i] |= a.mask;
            // Reasons of entries sharing a byte are joined with "; " in table order.
            out.why[i] += (out.why[i].empty() ? "" : "; ") + std::string(a.why);
        }
    }
    return out;
}

void writeCheckBytes(pagerfile::Family family, Image& image)
{
    // Q4 images have no check bytes.
    if (family == pagerfile::Family::Q4)
        return;
    for (int block = 0; block < 4; ++block) {
        // In each 16-byte block, byte 15 is the sum (Q6, Q7) or the XOR (Q3) of bytes 0 to 14,
        // plus one, truncated to eight bits. Example: a Q6 sum of 0x1FF gives 0x00. It must run
        // after every other write to those blocks.
        unsigned v = 0;
        for (int i = 0; i < 15; ++i) {
            const std::uint8_t b = image[static_cast<std::size_t>(16 * block + i)];
            v = family == pagerfile::Family::Q3 ? (v ^ b) : (v + b);
        }
        image[static_cast<std::size_t>(16 * block + 15)] = static_cast<std::uint8_t>(v + 1);
    }
}

bool isValidFrequency(pagerfile::Family family, const std::string& frequency)
{
    const QString text = QString::fromLatin1(frequency.data(), static_cast<int>(frequency.size()));
    if (getFrequencyBand(text) == 0 || !isFrequencySynthesizable(text.toDouble()))
        return false;
    // The Q3 band list has no 421-427 MHz band; a Q4 pager holds only its eight bands.
    if (family == pagerfile::Family::Q4)
        return getQ4FrequencyBand(text) < 8;
    // Q6 and Q7 need only the two checks above.
    return family != pagerfile::Family::Q3 || q3BandCode(text) != 0;
}

const std::vector<std::string>& validFrequencies(pagerfile::Family family)
{
    static const char* const candidates[] = {
        "138.0125", "142.9875", "148.3375", "150.0500", "152.4500", "156.8000", "163.8875", "170.0000",
        "173.2250", "280.0125", "283.5000", "409.5000", "425.0000", "431.2500", "440.0125", "450.5000",
        "459.1250", "462.7500", "469.9875", "929.0125", "931.5000"};
    // Indexed by the family's integer value, and filled on the first call for that family; a
    // family no candidate fits stays empty and is rescanned on each call.
    static std::vector<std::string> lists[4];
    auto& list = lists[static_cast<int>(family)];
    if (list.empty()) {
        for (const char* c : candidates) {
            if (isValidFrequency(family, c))
                list.emplace_back(c);
        }
    }
    return list;
}

void makeLegal(pagerfile::Family family, Image& image, std::mt19937& rng)
{
    const auto& frequencies = validFrequencies(family);
    const std::string f = digitsOf(frequencies[pick<std::size_t>(rng, 0, frequencies.size() - 1)]);
    auto digit = [&] { return static_cast<std::uint8_t>(pick(rng, 0, 9)); };
    switch (family) {
    case pagerfile::Family::Q6:
    case pagerfile::Family::Q7:
        for (int at : {16, 19, 22, 25, 28, 32})
            putCapcode21(image, at, legalCapcode(rng));
        // The seven digits are packed two to a byte. "1380125" gives 0x13, 0x80, 0x12, and then 5
        // in byte 67's low nibble, its high nibble kept.
        image[64] = static_cast<std::uint8_t>(nibble(f[0]) << 4 | nibble(f[1]));
        image[65] = static_cast<std::uint8_t>(nibble(f[2]) << 4 | nibble(f[3]));
        image[66] = static_cast<std::uint8_t>(nibble(f[4]) << 4 | nibble(f[5]));
        image[67] = static_cast<std::uint8_t>((image[67] & 0xF0) | nibble(f[6]));
        image[8] = static_cast<std::uint8_t>(digit() << 4 | digit());
        image[9] = static_cast<std::uint8_t>(digit() << 4 | digit());
        break;
    case pagerfile::Family::Q3:
        for (int at : {0, 3, 6, 9})
            putCapcode21(image, at, legalCapcode(rng));
        image[24] = static_cast<std::uint8_t>(nibble(f[0]) << 4 | nibble(f[1]));
        image[25] = static_cast<std::uint8_t>(nibble(f[2]) << 4 | nibble(f[3]));
        image[26] = static_cast<std::uint8_t>(nibble(f[4]) << 4 | nibble(f[5]));
        // Q3 puts the last digit in the high nibble of byte 27 and keeps the low one.
        image[27] = static_cast<std::uint8_t>(nibble(f[6]) << 4 | (image[27] & 0x0F));
        image[13] = static_cast<std::uint8_t>(digit() << 4 | digit());
        image[14] = static_cast<std::uint8_t>(digit() << 4 | digit());
        break;
    case pagerfile::Family::Q4: {
        for (int at : {8, 16, 24, 32})
            putQ4Number7(image, at, legalCapcode(rng));
        // One digit per byte, in pair-swapped order: f[0] goes to 49, f[1] to 48, and so on, with
        // the seventh at 55.
        const int order[7] = {49, 48, 51, 50, 53, 52, 55};
        for (int i = 0; i < 7; ++i)
            image[static_cast<std::size_t>(order[i])] = static_cast<std::uint8_t>(nibble(f[static_cast<std::size_t>(i)]));
        image[240] = digit();
        image[241] = digit();
        image[243] = digit();
        break;
    }
    }
    // Last, because the check bytes cover every byte written above.
    writeCheckBytes(family, image);
}

Image randomImage(pagerfile::Family family, std::mt19937& rng)
{
    Image image;
    for (auto& b : image)
        b = static_cast<std::uint8_t>(rng());
    // Only the text runs are overwritten with readable text; Q4 images keep random bytes there
    // until makeLegal.
    if (family == pagerfile::Family::Q6 || family == pagerfile::Family::Q7) {
        for (const TextRun& r : tabbedTexts) {
            for (int k = 0; k < r.count; ++k)
                putRandomText(image, r.first + k * r.width, r.width, rng, false, ' ');
        }
    } else if (family == pagerfile::Family::Q3) {
        for (const TextRun& r : q3Texts)
            putRandomText(image, r.first, r.width, rng, false, ' ');
        for (const TextRun& r : q3Canned) {
            for (int k = 0; k < r.count; ++k)
                putRandomText(image, r.first + k * r.width, r.width, rng, true, 0xFF);
        }
    }
    makeLegal(family, image, rng);
    return image;
}

// Every byte is fill before makeLegal, so the same fill and seed always give the same image.
Image filledImage(pagerfile::Family family, std::uint8_t fill, std::uint32_t seed)
{
    Image image;
    image.fill(fill);
    std::mt19937 rng(seed);
    makeLegal(family, image, rng);
    return image;
}

void putText(std::vector<std::byte>& record, const Field& field, const std::string& text)
{
    // Writes exactly field.size bytes: a longer text is cut and a shorter one is padded with NULs.
    // Example: size 6 with "ab" gives a, b and four NULs.
    for (std::size_t i = 0; i < field.size; ++i)
        record[field.offset + i] = std::byte(i < text.size() ? static_cast<unsigned char>(text[i]) : 0);
}

namespace {

void putInt(std::vector<std::byte>& record, const Field& f, std::int32_t v)
{
    // Four bytes in host byte order, whatever f.size is.
    std::memcpy(record.data() + f.offset, &v, 4);
}

void putNumber(std::vector<std::byte>& record, const Field& f, int v)
{
    // Fields of four bytes take the int, and any other field takes the low byte of v.
    if (f.size == 4)
        putInt(record, f, v);
    else
        record[f.offset] = std::byte(v);
}

bool keepsValue(const Field& f, int v)
{
    // A Convert field keeps v only when its conversion maps v to itself; other fields always keep
    // it.
    return f.store != Store::Convert || f.convert(static_cast<std::uint8_t>(v)) == v;
}

}  // namespace

std::vector<std::byte> distinctRecord(pagerfile::Family family, std::span<const std::byte> defaults)
{
    std::vector<std::byte> r(defaults.begin(), defaults.end());
    const auto& frequencies = validFrequencies(family);
    // n is the field's 1-based position, so neighbouring fields get different values.
    int n = 0;
    for (const Field& f : fieldsOf(family)) {
        ++n;
        const int current = static_cast<int>(r[f.offset]);
        switch (f.kind) {
        case Kind::Flag:
        case Kind::Code:
        case Kind::Number: {
            // Always fields take the value the table names for them.
            if (f.store == Store::Always) {
                r[f.offset] = std::byte(f.value);
                break;
            }
            if (f.size == 4) { // Q4 pager number
                putInt(r, f, 100 + (n * 37) % 900);
                break;
            }
            const int span = f.hi - f.lo + 1;
            for (int step = 1; step <= span; ++step) {
                // Adding span * 8 keeps the dividend positive when current is below lo. Example:
                // lo 0, hi 3, current 1, n 2, step 1 gives (1 + 2 + 1 + 32) % 4 = 0, so 0 is
                // stored. If no step fits, the field keeps its default.
                const int v = f.lo + (current - f.lo + n + step + span * 8) % span;
                if (v != current && keepsValue(f, v)) {
                    r[f.offset] = std::byte(v);
                    break;
                }
            }
            break;
        }
        case Kind::Capcode:
            // Values from 8 to 2097150, inside the range legalCapcode draws from.
            putInt(r, f, 8 + (n * 104729) % 2097143);
            break;
        case Kind::Text: {
            std::string text;
            for (std::size_t i = 0; i < f.size; ++i) {
                // Character k is (7n + 11i) mod 62; canned texts fold it into the 52 letters.
                const std::size_t k = (static_cast<std::size_t>(n) * 7 + i * 11) % textAlphabet().size();
                text += textAlphabet()[isCannedText(family, f) ? k % 52 : k];
            }
            putText(r, f, text);
            break;
        }
        case Kind::Frequency:
            // The frequency a third of the way into the valid list, the same one on every call.
            putText(r, f, frequencies[frequencies.size() / 3]);
            break;
        case Kind::Password:
            putText(r, f, "4826");
            break;
        case Kind::Internal:
            // Fields no control shows pass through unchanged: give them values of their own too.
            if (f.bits == 1 || f.bits == 4)
                r[f.offset] = std::byte(f.bits == 1 ? current ^ 1 : 5);
            else if (f.name == "stepSelector")
                r[f.offset] = std::byte{1};
            else if (f.name.find("name") != std::string::npos)
                putText(r, f, "hid" + std::to_string(n));
            else
                for (std::size_t i = 0; i < f.size; ++i)
                    r[f.offset + i] = std::byte((n * 13 + static_cast<int>(i) * 29) & 0xFF);
            break;
        case Kind::Band:
            break;
        }
    }
    // The band that goes with the frequency, as the windows store it.
    for (const Field& f : fieldsOf(family)) {
        if (f.kind == Kind::Band)
            r[f.offset] = expectedStore(family, r, StoreContext{})[f.offset];
    }
    return r;
}

std::vector<std::byte> oddTextsRecord(pagerfile::Family family, std::span<const std::byte> base)
{
    static const char* const patterns[] = {"Hi there", "a-b.c d", " lead", "x", "end  ", "c\x01d\x7F\x9F\xE9"};
    std::vector<std::byte> r(base.begin(), base.end());
    int n = 0;
    for (const Field& f : fieldsOf(family)) {
        if (f.kind != Kind::Text)
            continue;
        // Patterns cycle over the text fields only, and the last pattern holds control and
        // non-ASCII bytes.
        std::string text = patterns[n % std::size(patterns)];
        // The second, fifth, eighth (and so on) text field of at least four bytes takes "ab", NUL,
        // "cd" instead of its pattern.
        if (n % 3 == 1 && f.size >= 4) {
            // A NUL between characters: "ab", NUL, "cd".
            text = std::string("ab") + '\0' + "cd";
        }
        ++n;
        putText(r, f, text.substr(0, f.size));
    }
    return r;
}

std::vector<std::byte> unshownCodesRecord(pagerfile::Family family, std::span<const std::byte> base, bool wide)
{
    std::vector<std::byte> r(base.begin(), base.end());
    for (const Field& f : fieldsOf(family)) {
        if (f.kind != Kind::Code)
            continue;
        // wide stores 255. Otherwise hi + 1 is used when it still fits the field's bits, else lo -
        // 1 when lo is above 0, else the field is left as it is.
        if (wide) {
            r[f.offset] = std::byte{255};
        } else if (f.bits > 0 && f.hi + 1 < (1 << f.bits)) {
            r[f.offset] = std::byte(f.hi + 1);
        } else if (f.lo > 0) {
            r[f.offset] = std::byte(f.lo - 1);
        }
    }
    return r;
}

std::vector<std::byte> flagsRecord(pagerfile::Family family, std::span<const std::byte> base, std::uint8_t value)
{
    std::vector<std::byte> r(base.begin(), base.end());
    for (const Field& f : fieldsOf(family)) {
        // Every field loaded as OneBit, OnlyOne or AlwaysOne takes value; the cases use 2 and 255.
        if (f.load == Load::OneBit || f.load == Load::OnlyOne || f.load == Load::AlwaysOne)
            r[f.offset] = std::byte{value};
    }
    return r;
}

std::vector<std::byte> hexadecimalPasswordRecord(pagerfile::Family family, std::span<const std::byte> base)
{
    std::vector<std::byte> r(base.begin(), base.end());
    // Letters in the password text, with enUserPgm set to 0.
    putText(r, fieldNamed(family, "userPgmPassword"), "ab12");
    r[fieldNamed(family, "enUserPgm").offset] = std::byte{0};
    return r;
}

std::vector<std::byte> randomRecord(pagerfile::Family family, std::span<const std::byte> base, std::mt19937& rng)
{
    std::vector<std::byte> r(base.begin(), base.end());
    const auto& frequencies = validFrequencies(family);
    for (const Field& f : fieldsOf(family)) {
        switch (f.kind) {
        case Kind::Flag:
        case Kind::Code:
            // One time in four, any byte; otherwise 0 up to one past hi.
            r[f.offset] = std::byte(pick(rng, 0, 3) == 0 ? pick(rng, 0, 255) : pick(rng, 0, f.hi + 1));
            break;
        case Kind::Number:
            putNumber(r, f, pick(rng, f.lo, f.hi));
            break;
        case Kind::Internal:
            for (std::size_t i = 0; i < f.size; ++i)
                r[f.offset + i] = std::byte(pick(rng, 0, 255));
            break;
        case Kind::Capcode:
            putInt(r, f, static_cast<std::int32_t>(legalCapcode(rng)));
            break;
        case Kind::Text: {
            std::string text;
            // Each character is a NUL one time in 21, a byte from 0xA0 to 0xFF one time in 21, and
            // printable ASCII otherwise. Half the texts are then padded to full width with blanks,
            // the rest with NULs by putText.
            const int length = pick(rng, 0, static_cast<int>(f.size));
            for (int i = 0; i < length; ++i) {
                const int k = pick(rng, 0, 20);
                text += k == 0 ? '\0' : (k == 1 ? static_cast<char>(pick(rng, 0xA0, 0xFF)) : static_cast<char>(pick(rng, 0x20, 0x7E)));
            }
            if (pick(rng, 0, 1))
                text.resize(f.size, ' ');
            putText(r, f, text);
            break;
        }
        case Kind::Frequency: {
            std::string text = frequencies[pick<std::size_t>(rng, 0, frequencies.size() - 1)];
            std::string zeros = text;
            zeros[6] = zeros[7] = '0';
            // One time in three, places 6 and 7 are left unfilled, but only when "00" there still
            // gives a valid frequency.
            if (pick(rng, 0, 2) == 0 && isValidFrequency(family, zeros)) {
                // Unfilled places at the end, as a blank, a NUL or the prompt character.
                const char unfilled[] = {' ', '\0', '_'};
                text[6] = text[7] = unfilled[pick(rng, 0, 2)];
            }
            putText(r, f, text);
            break;
        }
        case Kind::Password: {
            std::string text;
            for (int i = 0; i < 4; ++i)
                text += static_cast<char>('0' + pick(rng, 0, 9));
            putText(r, f, text);
            break;
        }
        case Kind::Band:
            // A random band from 0 to 15, not matched to the frequency.
            r[f.offset] = std::byte(pick(rng, 0, 15));
            break;
        }
    }
    return r;
}

}  // namespace roundtrip
