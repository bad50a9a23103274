/*
 * Keeps one process-wide trace sink and an optional hook behind a single mutex.
 * configureDebugOutput sets the sink from KESTRIX_DEBUG; debugOutput hands each line to the hook,
 * then writes it with its line end to standard error or appends it to the file;
 * shutDownDebugOutput turns both off.
 */
#include "debug_output.h"

#include "no_destructor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>

namespace kestrix {
namespace {

struct DebugState {
    std::mutex guard;
    std::function<void(std::string_view)> hook;
    std::string target;  // "" off, "-" standard error, else a file path
};

DebugState& state()
{
    static NoDestructor<DebugState> s;
    return *s;
}

void writeAll(int fd, const std::string& text)
{
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        // A failed or zero-length write drops the rest of the line.
        if (n <= 0)
            return;
        rest.remove_prefix(static_cast<size_t>(n));
    }
}

}  // namespace

void configureDebugOutput()
{
    const char* value = std::getenv("KESTRIX_DEBUG");
    std::string target;
    // Any other value, such as "0" or a relative path, leaves the sink off.
    if (value != nullptr && value[0] == '/')
        target = value;
    else if (value != nullptr && std::string_view(value) == "1")
        target = "-";
    auto& s = state();
    std::lock_guard lock(s.guard);
    s.target = std::move(target);
}

void debugOutput(std::string_view line, LineEnd end)
{
    auto& s = state();
    std::lock_guard lock(s.guard);
    // The hook gets the line without its line end, even with the sink off; it runs with the mutex
    // held, so it must not call back into these functions.
    if (s.hook)
        s.hook(line);
    if (s.target.empty())
        return;
    std::string text(line);
    text += end == LineEnd::crlf ? "\r\n" : "\n";
    if (s.target == "-") {
        writeAll(STDERR_FILENO, text);
        return;
    }
    const int fd = ::open(s.target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    writeAll(fd, text);
    ::close(fd);
}

void shutDownDebugOutput()
{
    auto& s = state();
    std::lock_guard lock(s.guard);
    std::string().swap(s.target);
    s.hook = nullptr;
}

void setDebugHook(std::function<void(std::string_view)> hook)
{
    auto& s = state();
    std::lock_guard lock(s.guard);
    s.hook = std::move(hook);
}

}  // namespace kestrix
