/*
 * Converts between the fixed 255-byte path field and strings: reading stops at the first NUL,
 * writing truncates to 255 bytes and zero-fills the rest.
 */
#include "device_path.h"

#include <algorithm>
#include <cstring>

namespace kestrix {

std::string pathFromRecord(const PathBytes& bytes)
{
    const auto end = std::find(bytes.begin(), bytes.end(), '\0');
    return std::string(bytes.begin(), end);
}

void copyPathToRecord(std::string_view path, ProgrammerPathRecord& record)
{
    const size_t n = std::min<size_t>(path.size(), KESTRIX_PATH_LENGTH);
    std::memset(record.path, 0, KESTRIX_PATH_LENGTH);
    std::memcpy(record.path, path.data(), n);
}

}  // namespace kestrix
