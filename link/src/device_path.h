// Device paths as they travel in a ProgrammerPathRecord.
#ifndef KESTRIX_DEVICE_PATH_H
#define KESTRIX_DEVICE_PATH_H

#include <kestrix/kestrix.h>

#include <array>
#include <string>
#include <string_view>

namespace kestrix {

using PathBytes = std::array<char, KESTRIX_PATH_LENGTH>;

// The path a record carries: up to its first NUL byte, or all 255 characters.
std::string pathFromRecord(const PathBytes& bytes);

// At most 255 characters, NUL-padded when shorter.
void copyPathToRecord(std::string_view path, ProgrammerPathRecord& record);

}  // namespace kestrix

#endif
