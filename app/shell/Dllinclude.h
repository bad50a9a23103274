// The programmer link library's 37 exports as the application calls them.
//
// libkestrix.so is loaded by name the first time any of them is called
// (found next to the program through the run path, or through
// LD_LIBRARY_PATH), and each function is bound by name on its first call.
// Every result is the low 16 bits of the library's result; test it for
// non-zero (yes) or zero (no / refused).
//
// When the library or a function cannot be found, a message names it and
// the reason, the application ends, and from then on every call gives 0
// without a further message.
#pragma once

#include <kestrix/kestrix.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dllinclude {

using Result = int16_t;

inline constexpr const char* libraryFileName = "libkestrix.so";

Result getPagerDLLVersion();

Result getFirstPagerProgrammer(ProgrammerPathRecord& path);
Result getNextPagerProgrammer(ProgrammerPathRecord& path);
Result openPagerProgrammer(const ProgrammerPathRecord& path);
Result closePagerProgrammer();

Result isPagerProgrammerConnected();
Result isPagerConnected();

Result IdentifyPagerProgrammer();
Result isIdentifyPagerProgrammer();
Result isIdentifyPagerProgrammerComplete();
Result getPagerProgrammerIdentity();

Result ReadEEPROM();
Result isReadEEPROM();
Result isReadEEPROMComplete();
Result WriteEEPROM();
Result isWriteEEPROM();
Result isWriteEEPROMComplete();
Result VerifyEEPROM();
Result isVerifyEEPROM();
Result isVerifyEEPROMComplete();
Result isVerifyEEPROMSuccess();

Result isQ3EEPROMVerified();
Result isQ4EEPROMVerified();
Result isQ6EEPROMVerified();
Result isQ7EEPROMVerified();

// A record by address and its length in bytes (getQ3RecordLength() ...).
Result getQ3Contents(void* record, int32_t length);
Result getQ3Default(void* record, int32_t length);
Result setQ3Contents(const void* record, int32_t length);
Result getQ4Contents(void* record, int32_t length);
Result getQ4Default(void* record, int32_t length);
Result setQ4Contents(const void* record, int32_t length);
Result getQ6Contents(void* record, int32_t length);
Result getQ6Default(void* record, int32_t length);
Result setQ6Contents(const void* record, int32_t length);
Result getQ7Contents(void* record, int32_t length);
Result getQ7Default(void* record, int32_t length);
Result setQ7Contents(const void* record, int32_t length);

// What ends the application after a binding failure. The default posts an
// exit with code 1 to the application's event loop (so it also ends a main
// loop that has not started yet), or exits the process when there is no
// application object.
void setEndApplication(std::function<void()> end);

// For tests: runs after each call that reached the library, on the caller's
// thread, with the export's name and the call's result, so that a test can
// change what the library sees between two of the application's calls. An
// empty function removes it.
using CallObserver = std::function<void(std::string_view exportName, Result result)>;
void setCallObserver(CallObserver observer);

// For tests: forgets every binding, unloads the library and loads the given
// file (a name searched like libkestrix.so, or a path) at once. Gives false
// after the failure message and the end step when it cannot be loaded.
bool loadLibraryFrom(const std::string& fileOrPath);

// For tests: forgets every binding and the failure state; the next call
// loads libkestrix.so again.
void resetLibraryBinding();

// True once a binding failure has been reported.
bool libraryBindingFailed();

} // namespace dllinclude
