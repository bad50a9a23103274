// Files that are not regular files, for tests of code that must refuse them, and a bound on a
// call that could hang opening one.
#ifndef TESTS_SUPPORT_SPECIAL_FILES_H
#define TESTS_SUPPORT_SPECIAL_FILES_H

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

namespace testsupport {

enum class SpecialFile { fifo, socket, charDevice, blockDevice, directory };

inline const char* nameOf(SpecialFile kind)
{
    switch (kind) {
    case SpecialFile::fifo: return "FIFO";
    case SpecialFile::socket: return "socket";
    case SpecialFile::charDevice: return "character device";
    case SpecialFile::blockDevice: return "block device";
    case SpecialFile::directory: return "directory";
    }
    return "?";
}

// For a test's parameter.
inline void PrintTo(SpecialFile kind, std::ostream* out)
{
    *out << nameOf(kind);
}

// A name for the kind that can stand in a test's name.
inline const char* identifierOf(SpecialFile kind)
{
    switch (kind) {
    case SpecialFile::fifo: return "Fifo";
    case SpecialFile::socket: return "Socket";
    case SpecialFile::charDevice: return "CharacterDevice";
    case SpecialFile::blockDevice: return "BlockDevice";
    case SpecialFile::directory: return "Directory";
    }
    return "Unknown";
}

inline constexpr SpecialFile allSpecialFiles[] = {SpecialFile::fifo, SpecialFile::socket, SpecialFile::charDevice,
                                                  SpecialFile::blockDevice, SpecialFile::directory};

// Makes a file of the kind at `path`. False where the system does not allow it: device nodes
// need the right to make them.
inline bool makeSpecialFile(SpecialFile kind, const std::string& path)
{
    switch (kind) {
    case SpecialFile::fifo: return ::mkfifo(path.c_str(), 0666) == 0;
    case SpecialFile::socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        // The socket file stays after the socket is closed.
        const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }
    case SpecialFile::charDevice: return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;  // as /dev/null
    case SpecialFile::blockDevice: return ::mknod(path.c_str(), S_IFBLK | 0600, ::makedev(7, 0)) == 0; // a loop device
    case SpecialFile::directory: return ::mkdir(path.c_str(), 0755) == 0;
    }
    return false;
}

// Makes a file of the kind at `path`: an empty text, or why it cannot be made here, for the test
// to skip with.
inline std::string cannotMakeSpecialFile(SpecialFile kind, const std::string& path)
{
    if (makeSpecialFile(kind, path))
        return {};
    const int error = errno;
    return std::string("cannot make a ") + nameOf(kind) + " here: " + std::strerror(error);
}

// Bounds a call that could hang opening `path`: unless finish() comes within the bound, `path` is
// opened once for reading and writing, which lets an open blocked on either end of a FIFO return.
// finish() tells whether that was needed.
class OpenWatchdog {
public:
    explicit OpenWatchdog(std::string path, std::chrono::milliseconds bound = std::chrono::seconds(10))
        : path_(std::move(path)), bound_(bound), thread_([this] { watch(); })
    {
    }
    ~OpenWatchdog() { finish(); }
    OpenWatchdog(const OpenWatchdog&) = delete;
    OpenWatchdog& operator=(const OpenWatchdog&) = delete;

    bool finish()
    {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable())
            thread_.join();
        return fired_;
    }

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        if (changed_.wait_for(lock, bound_, [this] { return finished_; }))
            return;
        fired_ = true;
        lock.unlock();
        const int fd = ::open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }

    std::string path_;
    std::chrono::milliseconds bound_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool finished_ = false;
    bool fired_ = false;
    std::thread thread_; // last: starts once the members above exist
};

}  // namespace testsupport

#endif
