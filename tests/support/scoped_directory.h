// Runs a test inside a fresh temporary directory and returns to the previous
// current directory afterwards.
#ifndef TESTS_SUPPORT_SCOPED_DIRECTORY_H
#define TESTS_SUPPORT_SCOPED_DIRECTORY_H

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace testsupport {

class ScopedDirectory {
public:
    ScopedDirectory() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrix-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    ~ScopedDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScopedDirectory(const ScopedDirectory&) = delete;
    ScopedDirectory& operator=(const ScopedDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Leaves the current directory pointing at a removed directory.
    void removeWhileInside() { std::filesystem::remove_all(path_); }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace testsupport

#endif
