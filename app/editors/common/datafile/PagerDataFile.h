// Pager data files (".dat"): a 5-character family signature, the library
// version as a signed 16-bit little-endian number, then the family's settings
// record field by field, without the record's alignment gaps. No length field,
// no checksum.
//
// Reading is all or nothing: a file is decoded into a separate record, and the
// caller adopts it only when everything succeeded. Writing goes to a temporary
// file in the target's folder that replaces the target only once it is complete,
// or, where that folder refuses new files, to the target itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pagerfile {

enum class Family { Q3, Q4, Q6, Q7 };

// Record bytes [begin, end) that go to the file, in order.
struct ByteRange {
    std::size_t begin;
    std::size_t end;
};

struct Layout {
    std::string_view signature;        // "Q0003", "Q0004", "Q0006", "Q0007"
    std::size_t recordLength;          // 304, 52, 376, 380
    std::span<const ByteRange> stored; // the record without its gaps
    std::size_t recordPart;            // bytes of the record in the file
    std::size_t fileSize;              // 5 + 2 + recordPart
};

inline constexpr std::size_t signatureLength = 5;
inline constexpr std::size_t headerLength = signatureLength + 2;

const Layout& layoutOf(Family family);

// The whole file for a record of the family's exact length.
std::vector<std::byte> encode(Family family, int16_t version, std::span<const std::byte> record);

enum class DecodeStatus {
    ok,
    notPagerFile, // wrong signature, or shorter than the family's file
};

struct Decoded {
    DecodeStatus status = DecodeStatus::notPagerFile;
    int16_t version = 0;
    std::vector<std::byte> record; // the decoded record (ok only)
};

// Decodes a file's bytes. The gap bytes of the result are those of `base`
// (the record the caller holds), which must have the family's length. Bytes
// past the family's file size are ignored: older writers left longer files.
Decoded decode(Family family, std::span<const std::byte> file, std::span<const std::byte> base);

// File access with the system's description of a failure.
struct FileResult {
    bool ok = false;
    std::string error; // strerror text when !ok
};

// Reads at most `limit` bytes from the start of the file. Anything but a regular
// file (FIFO, socket, device, folder) is refused before it is read, and nothing
// waits on it.
FileResult readFilePrefix(const std::string& path, std::size_t limit, std::vector<std::byte>& out);

// Writes `bytes` as the whole new content of `path`: a temporary file next to
// it, under a short name of its own, is written, flushed and renamed over the target, so the old file stays
// as it was unless the new one is complete. An existing file keeps its mode. A symbolic link is
// followed to the file it names, which is created if it does not exist yet; the link stays. Anything
// but a regular file (FIFO, socket, device) is refused as reading refuses it, before anything is
// written, and a folder with the system's text. Where the folder refuses the temporary file or its
// rename (a sticky folder, a file mounted over) but the existing target can be opened for writing,
// the target is overwritten in place, and a failure part way can leave it damaged.
FileResult writeFileReplacing(const std::string& path, std::span<const std::byte> bytes);

} // namespace pagerfile
