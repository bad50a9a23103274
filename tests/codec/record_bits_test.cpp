// The table of narrow record fields against the codecs: each listed field comes back
// from an encode and decode as the table says, and every other one-byte field whose
// value the image takes from the record comes back whole, so that neither can drift
// from the other.
#include "q3_codec.h"
#include "q4_codec.h"
#include "q6q7_codec.h"

#include "RecordBits.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using namespace kestrix;
using namespace pagerfile;
using Image = std::array<std::uint8_t, 256>;

// Record bytes [first, first + size) that are not narrow on purpose.
struct Span {
    // Label stored in the test's per-byte table and printed when a byte is claimed twice; a byte
    // that carries any label is skipped by the whole-value round trip.
    const char* what;
    std::size_t first;
    std::size_t size;
};

// Only declared here; each record type under test needs a specialization giving its codec, its
// narrow-field table and the byte spans exempt from the whole-byte check, so a type without one
// fails to compile rather than being tested against nothing.
template <class Record>
struct Family;

template <>
struct Family<Q3Record> {
    // Each call constructs a new codec object, which lets throughTheImage use one for writing and
    // a separate one for reading.
    static Q3Codec codec() { return Q3Codec(Q3Codec::Dumps::skip); }
    static std::span<const NarrowField> narrow() { return q3NarrowFields(); }
    static std::vector<Span> wholeOrUntouched() {
        using R = Q3Record;
        // Multi-byte values, bytes the codec derives from other fields, and gaps are listed so
        // that the one-byte round trip does not probe them.
        std::vector<Span> s = {
            {"frequency", offsetof(R, frequency), sizeof(R::frequency)},
            {"band", offsetof(R, band), 1},
            {"serialNo", offsetof(R, serialNo), sizeof(R::serialNo)},
            {"ifMulti (computed from the frequency)", offsetof(R, ifMulti), 1},
            {"userPgmPassword", offsetof(R, userPgmPassword), sizeof(R::userPgmPassword)},
            {"startupText", offsetof(R, startupText), sizeof(R::startupText)},
            {"canned", offsetof(R, canned), sizeof(R::canned)},
            {"cannedTone", offsetof(R, cannedTone), sizeof(R::cannedTone)},
            {"synthesizer words", offsetof(R, synthDivider), 8},
            {"gaps", offsetof(R, gap6), 2},
            {"gaps", offsetof(R, gap14), 2},
            {"gaps", offsetof(R, gap22), 2},
        };
        // Capcode groups sit 8 bytes apart, so group 2's capcode starts at capcode0 + 16; only its
        // first 4 bytes are listed, and the remaining bytes of each group stay subject to the
        // narrow or whole checks.
        for (std::size_t g = 0; g < q3CapcodeGroupCount; ++g) {
            s.push_back({"capcode", offsetof(R, capcode0) + 8 * g, 4});
        }
        return s;
    }
};

template <>
struct Family<Q4Record> {
    static Q4Codec codec() { return Q4Codec(); }
    static std::span<const NarrowField> narrow() { return q4NarrowFields(); }
    static std::vector<Span> wholeOrUntouched() {
        using R = Q4Record;
        return {
            {"individualCapcode", offsetof(R, individualCapcode), 4},
            {"groupCapcode", offsetof(R, groupCapcode), 4},
            {"antiTheftCapcode", offsetof(R, antiTheftCapcode), 4},
            {"locateCapcode", offsetof(R, locateCapcode), 4},
            {"frequency", offsetof(R, frequency), sizeof(R::frequency)},
            {"synthesizer words", offsetof(R, synthWordA), 8},
            {"band", offsetof(R, band), 1},
            {"pagerNumber", offsetof(R, pagerNumber), 4},
            {"gaps", offsetof(R, gap43), 1},
            {"gaps", offsetof(R, gap49), sizeof(R::gap49)},
        };
    }
};

// Shared by Q6 and Q7, whose listed fields use the same names; Q7 only adds its gap below.
template <class R>
std::vector<Span> q6q7WholeOrUntouched() {
    std::vector<Span> s = {
        {"frequency", offsetof(R, frequency), sizeof(R::frequency)},
        {"serialNo", offsetof(R, serialNo), sizeof(R::serialNo)},
        {"userPgmPassword", offsetof(R, userPgmPassword), sizeof(R::userPgmPassword)},
        {"blockChecksums", offsetof(R, blockChecksums), sizeof(R::blockChecksums)},
        {"synthesizer words", offsetof(R, synthDivider), 8},
    };
    // Six CapcodeEntry structs follow capcodes back to back; the isPrivate byte is exempt only for
    // entries 0 to 2 and the 6-byte name only for entries 4 and 5, so the other copies of these
    // fields must still round trip.
    for (std::size_t i = 0; i < 6; ++i) {
        const std::size_t entry = offsetof(R, capcodes) + sizeof(CapcodeEntry) * i;
        s.push_back({"capcode", entry + offsetof(CapcodeEntry, capcode), 4});
        if (i < 3) {
            s.push_back({"isPrivate of capcodes 1 to 3 (not in the image)", entry + offsetof(CapcodeEntry, isPrivate), 1});
        }
        if (i >= 4) {
            s.push_back({"name of capcodes 5 and 6 (not in the image)", entry + offsetof(CapcodeEntry, name), 6});
        }
    }
    // The condition depends on R, so the discarded branch is not instantiated for Q6Record and
    // offsetof(R, gap369) only has to compile for Q7Record.
    if constexpr (std::is_same_v<R, Q7Record>) {
        s.push_back({"gaps", offsetof(R, gap369), sizeof(R::gap369)});
    }
    return s;
}

template <>
struct Family<Q6Record> {
    static Q6Codec codec() { return Q6Codec(); }
    static std::span<const NarrowField> narrow() { return q6NarrowFields(); }
    static std::vector<Span> wholeOrUntouched() { return q6q7WholeOrUntouched<Q6Record>(); }
};

template <>
struct Family<Q7Record> {
    static Q7Codec codec() { return Q7Codec(); }
    static std::span<const NarrowField> narrow() { return q7NarrowFields(); }
    static std::vector<Span> wholeOrUntouched() { return q6q7WholeOrUntouched<Q7Record>(); }
};

// The default record with `value` at byte `offset`, written to an image and read back.
template <class Record>
std::uint8_t throughTheImage(std::size_t offset, std::uint8_t value) {
    auto writer = Family<Record>::codec();
    // Writes one raw byte whatever field covers it, so a single offset can probe any part of a
    // multi-byte field as well.
    reinterpret_cast<std::uint8_t*>(&writer.record())[offset] = value;
    // Zero-initialised, so any image byte the encoder does not write reads back as 0.
    Image image{};
    writer.encode(image);
    // A second codec decodes, so the returned byte depends only on what reached the image, not on
    // the writer's record.
    auto reader = Family<Record>::codec();
    reader.decode(image);
    return reinterpret_cast<const std::uint8_t*>(&reader.record())[offset];
}

template <class Record>
class RecordBits : public ::testing::Test {};
using Records = ::testing::Types<Q3Record, Q4Record, Q6Record, Q7Record>;
// Every typed test below runs once for each of the four record types.
TYPED_TEST_SUITE(RecordBits, Records);

TYPED_TEST(RecordBits, EveryNarrowFieldComesBackAsTheTableSays) {
    std::set<std::size_t> seen;
    for (const NarrowField& f : Family<TypeParam>::narrow()) {
        SCOPED_TRACE("record byte " + std::to_string(f.offset));
        // The same offset listed twice would make the table ambiguous about which bit count
        // applies.
        EXPECT_TRUE(seen.insert(f.offset).second) << "listed twice";
        // Checked before any round trip, because throughTheImage indexes the record by this offset
        // without a bound.
        ASSERT_LT(f.offset, sizeof(TypeParam));
        // Between 1 and 7 bits: a full 8 bits is not narrow, and 0 bits would keep nothing.
        EXPECT_GE(f.bits, 1);
        EXPECT_LT(f.bits, 8);
        // All 256 byte values are compared with keptValue, the table's own rule for what survives,
        // so the codec and the table must agree on every input.
        for (unsigned v = 0; v < 256; ++v) {
            const auto value = static_cast<std::uint8_t>(v);
            ASSERT_EQ(throughTheImage<TypeParam>(f.offset, value), keptValue(f, value)) << "value " << v;
        }
    }
}

// A one-byte field that is neither narrow nor named above must come back whole: a field the
// codec narrows and the table leaves out fails here.
TYPED_TEST(RecordBits, EveryOtherByteComesBackWholeOrIsNamedHere) {
    // Indexed by record offset; nullptr means no table or span has claimed the byte yet.
    std::array<const char*, sizeof(TypeParam)> named{};
    for (const NarrowField& f : Family<TypeParam>::narrow()) {
        // Narrow offsets are filled first, so a span that overlaps a narrow field is reported as
        // named twice.
        named[f.offset] = "narrow";
    }
    for (const Span& s : Family<TypeParam>::wholeOrUntouched()) {
        for (std::size_t i = s.first; i < s.first + s.size; ++i) {
            EXPECT_EQ(named[i], nullptr) << "record byte " << i << " named twice: " << s.what;
            named[i] = s.what;
        }
    }
    // Every byte left unclaimed is treated as a one-byte field that the image must carry
    // unchanged.
    for (std::size_t offset = 0; offset < sizeof(TypeParam); ++offset) {
        if (named[offset] != nullptr) {
            continue;
        }
        // 0xFF alone exposes any dropped bit, and the alternating 0x5A and 0xA5 plus the small
        // values expose a byte that the codec forces or derives instead of copying, e.g. a byte
        // held at 0 passes only for 0x00.
        for (const std::uint8_t value : {0x00, 0x01, 0x02, 0x5A, 0xA5, 0xFF}) {
            EXPECT_EQ(throughTheImage<TypeParam>(offset, value), value) << "record byte " << offset;
        }
    }
}

}  // namespace
