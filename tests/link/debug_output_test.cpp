// The trace sink: what reaches the file named by KESTRIX_DEBUG, byte for byte.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "debug_output.h"

namespace {

TEST(DebugOutput, FileSinkKeepsEachLinesOwnEnding)
{
    // The process id keeps parallel runs apart, and removing the file first means only this run's
    // lines are read.
    const auto logFile = std::filesystem::temp_directory_path() /
                         ("kestrix-trace-" + std::to_string(::getpid()) + ".log");
    std::filesystem::remove(logFile);
    ASSERT_EQ(::setenv("KESTRIX_DEBUG", logFile.c_str(), 1), 0);
    // The variable is read here; it is unset right after, and the lines below still reach the
    // file.
    kestrix::configureDebugOutput();
    ::unsetenv("KESTRIX_DEBUG");

    kestrix::debugOutput("DLL attach");
    kestrix::debugOutput("Verifying EEPROM", kestrix::LineEnd::lf);
    kestrix::shutDownDebugOutput();
    kestrix::debugOutput("after shutdown");

    std::ifstream in(logFile, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The default ending is "\r\n" and lf gives "\n"; the line written after shutdown is absent.
    EXPECT_EQ(text, "DLL attach\r\nVerifying EEPROM\n");
    std::filesystem::remove(logFile);
}

}  // namespace
