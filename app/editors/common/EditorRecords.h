// The settings record of each family that the application holds for its whole
// run (the modules Q3Globals, Q4Globals, Q6Globals, Q7Globals). Only that
// family's editor window reads and writes it.
#pragma once

#include <kestrix/records.h>

#include <cstddef>
#include <span>

namespace Q3Globals {
extern kestrix::Q3Record record;
}
namespace Q4Globals {
extern kestrix::Q4Record record;
}
namespace Q6Globals {
extern kestrix::Q6Record record;
}
namespace Q7Globals {
extern kestrix::Q7Record record;
}

// A record as the bytes the library and the data files see.
template <class Record>
std::span<std::byte, sizeof(Record)> recordBytes(Record& record)
{
    static_assert(std::has_unique_object_representations_v<Record>);
    return std::as_writable_bytes(std::span<Record, 1>(&record, 1));
}
