// What Load makes of a decoded record: every field the pager keeps in fewer bits gets the
// value the pager can hold, and nothing else changes.
#include "PagerValues.h"

#include "RecordBits.h"
#include <kestrix/records.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

using namespace pagerfile;

namespace {

struct Case {
    const char* what;
    Family family;
    std::size_t offset;
    int loaded; // the file's byte
    int held;   // the record's byte after Load
};

constexpr std::size_t capcodeEntry(std::size_t i)
{
    return offsetof(kestrix::Q6Record, capcodes) + sizeof(kestrix::CapcodeEntry) * i;
}

const Case cases[] = {
    {"Q3 capcode 2 disabled", Family::Q3, offsetof(kestrix::Q3Record, capcodeDisabled1), 2, 1},
    {"Q3 capcode 2 disabled", Family::Q3, offsetof(kestrix::Q3Record, capcodeDisabled1), 255, 1},
    {"Q3 capcode 2 enabled", Family::Q3, offsetof(kestrix::Q3Record, capcodeDisabled1), 0, 0},
    {"Q3 alert reset", Family::Q3, offsetof(kestrix::Q3Record, alertReset3), 7, 1},
    {"Q3 urgent call (0 is on)", Family::Q3, offsetof(kestrix::Q3Record, urgentCall), 2, 1},
    {"Q3 all time (1 is on)", Family::Q3, offsetof(kestrix::Q3Record, allTime), 2, 1},
    {"Q3 polarity, a two-item list", Family::Q3, offsetof(kestrix::Q3Record, pocsagPolarity), 255, 1},
    {"Q3 urgent address, 3 bits", Family::Q3, offsetof(kestrix::Q3Record, urgentAddr), 255, 7},
    {"Q3 urgent address, 3 bits", Family::Q3, offsetof(kestrix::Q3Record, urgentAddr), 9, 1},
    {"Q3 baud, 2 bits", Family::Q3, offsetof(kestrix::Q3Record, baud), 255, 3},
    {"Q3 band", Family::Q3, offsetof(kestrix::Q3Record, band), 200, 200},
    {"Q3 IF multiplier (computed)", Family::Q3, offsetof(kestrix::Q3Record, ifMulti), 200, 200},
    {"Q4 time bar", Family::Q4, offsetof(kestrix::Q4Record, timeBar), 2, 1},
    {"Q4 low battery", Family::Q4, offsetof(kestrix::Q4Record, defaultLowBattery), 255, 1},
    {"Q4 alert mode, 3 bits", Family::Q4, offsetof(kestrix::Q4Record, alertMode), 255, 7},
    {"Q4 step selector, 2 bits", Family::Q4, offsetof(kestrix::Q4Record, stepSelector), 6, 2},
    {"Q4 band", Family::Q4, offsetof(kestrix::Q4Record, band), 255, 255},
    {"Q6 capcode 1 enabled", Family::Q6, capcodeEntry(0) + offsetof(kestrix::CapcodeEntry, enabled), 2, 0},
    {"Q6 capcode 1 enabled", Family::Q6, capcodeEntry(0) + offsetof(kestrix::CapcodeEntry, enabled), 255, 0},
    {"Q6 capcode 1 enabled", Family::Q6, capcodeEntry(0) + offsetof(kestrix::CapcodeEntry, enabled), 1, 1},
    {"Q6 capcode 2 private (no image bit)", Family::Q6, capcodeEntry(1) + offsetof(kestrix::CapcodeEntry, isPrivate), 2, 0},
    {"Q6 capcode 5 private", Family::Q6, capcodeEntry(4) + offsetof(kestrix::CapcodeEntry, isPrivate), 255, 0},
    {"Q6 capcode 5 private", Family::Q6, capcodeEntry(4) + offsetof(kestrix::CapcodeEntry, isPrivate), 1, 1},
    {"Q6 message type, 2 bits", Family::Q6, capcodeEntry(2) + offsetof(kestrix::CapcodeEntry, toneDecoding), 7, 3},
    {"Q6 folder status check", Family::Q6,
     offsetof(kestrix::Q6Record, folders) + sizeof(kestrix::FolderEntry) * 3 + offsetof(kestrix::FolderEntry, statusCheck), 2, 1},
    {"Q6 hand programming disabled", Family::Q6, offsetof(kestrix::Q6Record, handProgrammingDisabled), 255, 1},
    {"Q6 contrast, 5 bits", Family::Q6, offsetof(kestrix::Q6Record, lcdContrast), 255, 31},
    {"Q6 check byte", Family::Q6, offsetof(kestrix::Q6Record, blockChecksums), 255, 255},
    {"Q7 capcode 6 enabled", Family::Q7, capcodeEntry(5) + offsetof(kestrix::CapcodeEntry, enabled), 2, 0},
    {"Q7 reminder interval, kept as value + 3 in 3 bits", Family::Q7, offsetof(kestrix::Q7Record, remindUserEvery), 4, 4},
    {"Q7 reminder interval, kept as value + 3 in 3 bits", Family::Q7, offsetof(kestrix::Q7Record, remindUserEvery), 5, 253},
    {"Q7 reminder interval, kept as value + 3 in 3 bits", Family::Q7, offsetof(kestrix::Q7Record, remindUserEvery), 255, 255},
    {"Q7 daily alarm", Family::Q7, offsetof(kestrix::Q7Record, dailyAlarm), 2, 1},
};

std::span<const NarrowField> narrowFields(Family family)
{
    switch (family) {
    case Family::Q3:
        return q3NarrowFields();
    case Family::Q4:
        return q4NarrowFields();
    case Family::Q6:
        return q6NarrowFields();
    case Family::Q7:
        break;
    }
    return q7NarrowFields();
}

} // namespace

TEST(PagerValues, EachFieldGetsTheValueThePagerCanHold)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(c.loaded));
        std::vector<std::byte> record(layoutOf(c.family).recordLength, std::byte{0});
        record[c.offset] = std::byte(c.loaded);
        keepPagerValues(c.family, record);
        EXPECT_EQ(static_cast<int>(record[c.offset]), c.held);
    }
}

// Random records: only the narrow fields and the Q6/Q7 capcode flags change, and a second
// Load changes nothing more.
TEST(PagerValues, NothingElseChangesAndASecondLoadKeepsTheRecord)
{
    std::mt19937 rng(2026);
    for (const Family family : {Family::Q3, Family::Q4, Family::Q6, Family::Q7}) {
        SCOPED_TRACE(static_cast<int>(family));
        std::set<std::size_t> narrow;
        for (const NarrowField& f : narrowFields(family))
            narrow.insert(f.offset);
        if (family == Family::Q6 || family == Family::Q7) {
            for (std::size_t i = 0; i < 6; ++i) {
                narrow.insert(capcodeEntry(i) + offsetof(kestrix::CapcodeEntry, enabled));
                narrow.insert(capcodeEntry(i) + offsetof(kestrix::CapcodeEntry, isPrivate));
            }
        }
        for (int n = 0; n < 200; ++n) {
            std::vector<std::byte> record(layoutOf(family).recordLength);
            for (std::byte& b : record)
                b = std::byte(rng() & 0xFF);
            std::vector<std::byte> held = record;
            keepPagerValues(family, held);
            for (std::size_t i = 0; i < record.size(); ++i) {
                if (!narrow.contains(i)) {
                    ASSERT_EQ(held[i], record[i]) << "record byte " << i;
                }
            }
            std::vector<std::byte> again = held;
            keepPagerValues(family, again);
            ASSERT_EQ(again, held);
        }
    }
}

TEST(PagerValues, WrongRecordLengthIsAProgrammingError)
{
    std::vector<std::byte> record(10);
    EXPECT_THROW(keepPagerValues(Family::Q6, record), std::invalid_argument);
}
