// Hex dumps of the Q2/Q3 images, left in the current directory so that a
// technician can compare what came from the pager with what went to it.
#ifndef KESTRIX_Q3_DUMP_FILE_H
#define KESTRIX_Q3_DUMP_FILE_H

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace kestrix {

inline constexpr const char* fromEepromDumpName = "FromEEPROM.dmp";
inline constexpr const char* toEepromDumpName = "ToEEPROM.dmp";

// Called with the complete message when a dump file cannot be created.
using DumpFailureHandler = std::function<void(const std::string& message)>;

// The dump text: per 16 bytes one line of the offset ("%08x: "), every byte
// as "%02X ", a tab and the bytes as characters ("." outside 0x20-0x7E).
std::string formatDump(std::span<const std::uint8_t> bytes);

// Writes formatDump(bytes) to fileName (replacing an existing file, never
// through a symbolic link, readable by the owner only: the image holds the
// hand-programming password). Anything of that name that is not a regular
// file (FIFO, socket, device, directory) is refused at once, without waiting
// for a reader. When the file cannot be created or written whole the message
// "Cannot open dump file <name>: <reason>" goes to standard error and to
// onFailure; the caller carries on either way. Returns true when written.
bool writeDumpFile(const char* fileName, std::span<const std::uint8_t> bytes,
                   const DumpFailureHandler& onFailure = {});

}  // namespace kestrix

#endif
