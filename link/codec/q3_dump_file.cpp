#include "q3_dump_file.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrix {

std::string formatDump(std::span<const std::uint8_t> bytes) {
    static constexpr char lowerHex[] = "0123456789abcdef";
    static constexpr char upperHex[] = "0123456789ABCDEF";
    constexpr std::size_t perLine = 16;

    std::string text;
    text.reserve((bytes.size() / perLine + 1) * 80);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % perLine == 0) {
            for (int shift = 28; shift >= 0; shift -= 4) {
                text += lowerHex[(i >> shift) & 0xF];
            }
            text += ": ";
        }
        text += upperHex[bytes[i] >> 4];
        text += upperHex[bytes[i] & 0xF];
        text += ' ';
        if (i % perLine == perLine - 1) {
            text += '\t';
            for (std::size_t j = i + 1 - perLine; j <= i; ++j) {
                const std::uint8_t c = bytes[j];
                text += (c >= 0x20 && c <= 0x7E) ? static_cast<char>(c) : '.';
            }
            text += '\n';
        }
    }
    return text;
}

namespace {

void reportFailure(const char* fileName, const std::string& reason, const DumpFailureHandler& onFailure) {
    std::string message = "Cannot open dump file ";
    message += fileName;
    message += ": ";
    message += reason;
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    if (onFailure) {
        onFailure(message);
    }
}

std::string reasonOf(int error) {
    return std::error_code(error, std::generic_category()).message();
}

constexpr const char* notRegular = "Not a regular file";

}  // namespace

bool writeDumpFile(const char* fileName, std::span<const std::uint8_t> bytes,
                   const DumpFailureHandler& onFailure) {
    // Only a regular file is written: a FIFO or a device must neither block
    // the record functions nor take the dump. The check before the open
    // spares devices an open; the one after it covers a swap in between.
    struct stat before {};
    if (::lstat(fileName, &before) == 0 && !S_ISREG(before.st_mode)) {
        reportFailure(fileName, notRegular, onFailure);
        return false;
    }
    const int fd =
        ::open(fileName, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        reportFailure(fileName, reasonOf(errno), onFailure);
        return false;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        reportFailure(fileName, notRegular, onFailure);
        return false;
    }
    std::FILE* file = ::fdopen(fd, "w");
    if (file == nullptr) {
        const int error = errno;
        ::close(fd);
        reportFailure(fileName, reasonOf(error), onFailure);
        return false;
    }
    // A dump cut short (a full disk, a size limit) is reported as one that could not be opened.
    const std::string text = formatDump(bytes);
    int error = 0;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
        error = errno != 0 ? errno : EIO;
    }
    errno = 0;
    if (std::fclose(file) != 0 && error == 0) {
        error = errno != 0 ? errno : EIO;
    }
    if (error != 0) {
        reportFailure(fileName, reasonOf(error), onFailure);
        return false;
    }
    return true;
}

}  // namespace kestrix
