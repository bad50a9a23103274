#include "PagerValues.h"

#include "RecordBits.h"

#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace pagerfile {
namespace {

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

void keepOnlyOne(std::byte& b)
{
    b = b == std::byte{1} ? std::byte{1} : std::byte{0};
}

} // namespace

void keepPagerValues(Family family, std::span<std::byte> record)
{
    if (record.size() != layoutOf(family).recordLength)
        throw std::invalid_argument("record length does not match the family");
    if (family == Family::Q6 || family == Family::Q7) {
        // The capcode control, the General page and the report read a capcode as enabled or
        // private only for 1; these bytes read the same way, also for rows 1 to 3, whose
        // private flag no image bit holds. Their 0 or 1 then passes the table below unchanged.
        static_assert(offsetof(kestrix::Q6Record, capcodes) == offsetof(kestrix::Q7Record, capcodes));
        for (std::size_t i = 0; i < std::extent_v<decltype(kestrix::Q6Record::capcodes)>; ++i) {
            const std::size_t entry = offsetof(kestrix::Q6Record, capcodes) + sizeof(kestrix::CapcodeEntry) * i;
            keepOnlyOne(record[entry + offsetof(kestrix::CapcodeEntry, enabled)]);
            keepOnlyOne(record[entry + offsetof(kestrix::CapcodeEntry, isPrivate)]);
        }
    }
    for (const NarrowField& field : narrowFields(family)) {
        std::byte& b = record[field.offset];
        if (field.bits == 1)
            b = b != std::byte{0} ? std::byte{1} : std::byte{0};
        else
            b = std::byte{keptValue(field, std::to_integer<std::uint8_t>(b))};
    }
}

} // namespace pagerfile
