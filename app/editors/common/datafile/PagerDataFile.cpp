#include "PagerDataFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pagerfile {
namespace {

constexpr std::array<ByteRange, 4> q3Stored{{{0, 6}, {8, 14}, {16, 22}, {24, 304}}};
constexpr std::array<ByteRange, 2> q4Stored{{{0, 43}, {44, 49}}};
constexpr std::array<ByteRange, 1> q6Stored{{{0, 376}}};
constexpr std::array<ByteRange, 2> q7Stored{{{0, 369}, {372, 380}}};

template <std::size_t N>
constexpr std::size_t storedBytes(const std::array<ByteRange, N>& ranges)
{
    std::size_t n = 0;
    for (const auto& r : ranges)
        n += r.end - r.begin;
    return n;
}

static_assert(storedBytes(q3Stored) == 298);
static_assert(storedBytes(q4Stored) == 48);
static_assert(storedBytes(q6Stored) == 376);
static_assert(storedBytes(q7Stored) == 377);

const Layout q3Layout{"Q0003", 304, q3Stored, 298, headerLength + 298};
const Layout q4Layout{"Q0004", 52, q4Stored, 48, headerLength + 48};
const Layout q6Layout{"Q0006", 376, q6Stored, 376, headerLength + 376};
const Layout q7Layout{"Q0007", 380, q7Stored, 377, headerLength + 377};

std::string describe(int error)
{
    return std::strerror(error);
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    int get() const { return fd_; }
    // Closes now; false (errno set) when the close reported an error.
    bool reset()
    {
        if (fd_ < 0)
            return true;
        return ::close(std::exchange(fd_, -1)) == 0;
    }

private:
    int fd_;
};

std::string notRegularFile(const std::string& path)
{
    return path + " is not a regular file";
}

// 0, or the errno value of the failed write.
int writeAll(int fd, std::span<const std::byte> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Follows the symbolic links that `path` ends in, as opening it would; a link whose file does
// not exist yet leaves the path it names. 0, or the errno value that ends the walk.
int followLinks(std::string& path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st{};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return 0;
        std::array<char, PATH_MAX> buffer{};
        const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOENT;
        if (static_cast<std::size_t>(n) == buffer.size())
            return ENAMETOOLONG;
        std::string next(buffer.data(), static_cast<std::size_t>(n));
        // A relative link names a path in the link's own folder.
        const std::size_t slash = path.rfind('/');
        if (next[0] != '/' && slash != std::string::npos)
            next.insert(0, path, 0, slash + 1);
        path = std::move(next);
    }
    return ELOOP;
}

// The road where the folder refuses the temporary file or its rename: the existing target itself
// is opened and overwritten, so a failure part way leaves it damaged. `refused` is the folder's
// error. Opened without O_CREAT, which a sticky folder can refuse for a file of another owner.
FileResult writeInPlace(const std::string& target, std::span<const std::byte> bytes, int refused)
{
    Fd fd(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return {false, describe(errno == ENOENT ? refused : errno)};
    struct stat st{};
    if (::fstat(fd.get(), &st) != 0)
        return {false, describe(errno)};
    if (!S_ISREG(st.st_mode))
        return {false, describe(refused)};
    // Written over the old bytes before the rest is cut off, so an old file at least as long
    // needs no new space.
    if (const int e = writeAll(fd.get(), bytes))
        return {false, describe(e)};
    if (::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd.get()) != 0 || !fd.reset())
        return {false, describe(errno)};
    return {true, {}};
}

} // namespace

const Layout& layoutOf(Family family)
{
    switch (family) {
    case Family::Q3: return q3Layout;
    case Family::Q4: return q4Layout;
    case Family::Q6: return q6Layout;
    case Family::Q7: return q7Layout;
    }
    throw std::invalid_argument("unknown pager family");
}

std::vector<std::byte> encode(Family family, int16_t version, std::span<const std::byte> record)
{
    const Layout& layout = layoutOf(family);
    if (record.size() != layout.recordLength)
        throw std::invalid_argument("record length does not match the family");
    std::vector<std::byte> file;
    file.reserve(layout.fileSize);
    for (char c : layout.signature)
        file.push_back(static_cast<std::byte>(c));
    const auto v = static_cast<uint16_t>(version);
    file.push_back(static_cast<std::byte>(v & 0xFF));
    file.push_back(static_cast<std::byte>(v >> 8));
    for (const auto& r : layout.stored)
        file.insert(file.end(), record.begin() + r.begin, record.begin() + r.end);
    return file;
}

Decoded decode(Family family, std::span<const std::byte> file, std::span<const std::byte> base)
{
    const Layout& layout = layoutOf(family);
    if (base.size() != layout.recordLength)
        throw std::invalid_argument("base record length does not match the family");
    Decoded result;
    if (file.size() < layout.fileSize)
        return result;
    for (std::size_t i = 0; i < signatureLength; ++i) {
        if (file[i] != static_cast<std::byte>(layout.signature[i]))
            return result;
    }
    const auto lo = std::to_integer<uint16_t>(file[5]);
    const auto hi = std::to_integer<uint16_t>(file[6]);
    result.version = static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
    result.record.assign(base.begin(), base.end());
    std::size_t at = headerLength;
    for (const auto& r : layout.stored) {
        std::copy_n(file.begin() + at, r.end - r.begin, result.record.begin() + r.begin);
        at += r.end - r.begin;
    }
    result.status = DecodeStatus::ok;
    return result;
}

FileResult readFilePrefix(const std::string& path, std::size_t limit, std::vector<std::byte>& out)
{
    out.clear();
    // Only a regular file is opened: a FIFO would block the window and a device may never end.
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0)
        return {false, describe(errno)};
    if (!S_ISREG(st.st_mode))
        return {false, notRegularFile(path)};
    // Without blocking, in case the name was swapped for a FIFO since.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return {false, describe(errno)};
    if (::fstat(fd.get(), &st) != 0)
        return {false, describe(errno)};
    if (!S_ISREG(st.st_mode))
        return {false, notRegularFile(path)};
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return {false, describe(errno)};
    out.resize(limit);
    std::size_t got = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd.get(), out.data() + got, limit - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int e = errno;
            out.clear();
            return {false, describe(e)};
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return {true, {}};
}

FileResult writeFileReplacing(const std::string& path, std::span<const std::byte> bytes)
{
    if (path.empty())
        return {false, describe(ENOENT)};

    // Write through a symbolic link to the file it names, as opening it would, also when that
    // file does not exist yet; the link stays.
    std::string target = path;
    if (const int e = followLinks(target))
        return {false, describe(e)};
    struct stat st{};
    bool exists = false;
    if (::stat(target.c_str(), &st) == 0) {
        exists = true;
        if (S_ISDIR(st.st_mode))
            return {false, describe(EISDIR)};
        // Renaming over a FIFO, socket or device would remove it, and writing into one may block.
        if (!S_ISREG(st.st_mode))
            return {false, notRegularFile(path)};
        // A read-only file stays read-only, as an in-place write would find it.
        if (::access(target.c_str(), W_OK) != 0)
            return {false, describe(errno)};
    }

    // A short name of its own in the target's folder: one built from the target's name would
    // pass the longest name the folder allows.
    const std::size_t slash = target.rfind('/');
    std::string temp = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + ".velmoran-XXXXXX";
    Fd fd(::mkstemp(temp.data()));
    if (fd.get() < 0) {
        const int e = errno;
        // A folder the user may not add to can still hold a file the user may write.
        if ((e == EACCES || e == EPERM) && exists)
            return writeInPlace(target, bytes, e);
        return {false, describe(e)};
    }

    auto fail = [&](int error) {
        fd.reset();
        ::unlink(temp.c_str());
        return FileResult{false, describe(error)};
    };

    mode_t mode = 0;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd.get(), mode) != 0)
        return fail(errno);
    if (const int e = writeAll(fd.get(), bytes))
        return fail(e);
    if (::fsync(fd.get()) != 0)
        return fail(errno);
    if (!fd.reset())
        return fail(errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int e = errno;
        // A sticky folder lets the user write a file of another owner but not replace it, and a
        // file mounted over cannot be replaced either.
        if ((e == EPERM || e == EACCES || e == EBUSY) && exists) {
            ::unlink(temp.c_str());
            return writeInPlace(target, bytes, e);
        }
        return fail(e);
    }
    return {true, {}};
}

} // namespace pagerfile
