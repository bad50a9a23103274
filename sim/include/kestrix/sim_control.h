// Control of the simulated programmers inside the test build of
// libkestrix.so (simlib/libkestrix.so). Only that build exports these.
//
// Unless noted, a function returns 0 on success and -1 for an unknown path
// or a bad argument.
#ifndef KESTRIX_SIM_CONTROL_H
#define KESTRIX_SIM_CONTROL_H

#include <stdint.h>

#if defined(KESTRIX_BUILDING_LIBRARY)
#define KESTRIX_SIM_API __attribute__((visibility("default")))
#else
#define KESTRIX_SIM_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum {
    KESTRIX_SIM_MEMORY_SIZE = 256,
    KESTRIX_SIM_DEFAULT_DELAY_US = 1000
};

// Fault kinds for kestrixSimAddFault.
enum {
    KESTRIX_SIM_DROP_REPLY = 1,     // no reply
    KESTRIX_SIM_STATUS_ZERO = 2,    // reply with status 0; a write is not stored
    KESTRIX_SIM_WRONG_ADDRESS = 3,  // reply echoes `param` instead of the address
    KESTRIX_SIM_UNPLUG = 4,         // programmer unplugged when the command arrives
    KESTRIX_SIM_PULL_PAGER = 5,     // pager removed when the command arrives
    KESTRIX_SIM_DELAY = 6,          // this reply comes after `param` microseconds
    KESTRIX_SIM_WRITE_FAILS = 7,    // the write fails; the device never sees the command (not counted or logged)
    // A reply echoing the next word address comes first, the reply right
    // behind it; the link's read after that stray one starts `param`
    // microseconds late, holding the worker with the reply waiting. For an
    // identify the stray carries 2 (address 0 plus 2) where the identity
    // goes, and the library takes it as identity 2.
    KESTRIX_SIM_HOLD_AFTER_STRAY = 8
};

// Removes every device and fault and the completion hook, restores the
// default delay, ends zero latency and zeroes the listing count.
KESTRIX_SIM_API void kestrixSimReset(void);

// A programmer (vendor 0, product 0) without a pager; memory all 0xFF.
// Enumeration finds plugged devices in the order they were added.
KESTRIX_SIM_API int32_t kestrixSimAddProgrammer(const char* path, int32_t identity);
// Any HID device, e.g. one that is not a programmer.
KESTRIX_SIM_API int32_t kestrixSimAddDevice(const char* path, int32_t vendorId, int32_t productId,
                                            int32_t identity);
// Gone for good; a link holding it fails at once.
KESTRIX_SIM_API int32_t kestrixSimRemoveProgrammer(const char* path);
// Unplug (0) or replug (1); the device keeps its pager and memory.
KESTRIX_SIM_API int32_t kestrixSimSetPlugged(const char* path, int32_t plugged);

KESTRIX_SIM_API int32_t kestrixSimSetIdentity(const char* path, int32_t identity);
KESTRIX_SIM_API int32_t kestrixSimSetPagerInserted(const char* path, int32_t inserted);
KESTRIX_SIM_API int32_t kestrixSimSetPagerMemory(const char* path, const uint8_t* bytes256);
KESTRIX_SIM_API int32_t kestrixSimGetPagerMemory(const char* path, uint8_t* bytes256);

// Reply delay of one device; a NULL path sets every device and the default
// for devices added later.
KESTRIX_SIM_API int32_t kestrixSimSetReplyDelay(const char* path, int32_t microseconds);
// Non-zero: every reply is ready at once, whatever the delays.
KESTRIX_SIM_API void kestrixSimSetZeroLatency(int32_t on);

// A fault on the commands with this letter ('I', 'R', 'W'; 0 any) and word
// address (-1 any); it hits `count` matching commands (-1 until cleared).
// The first fault that matches a command applies.
KESTRIX_SIM_API int32_t kestrixSimAddFault(const char* path, int32_t kind, int32_t letter, int32_t address,
                                           int32_t count, int32_t param);
KESTRIX_SIM_API int32_t kestrixSimClearFaults(const char* path);
// Reads of the memory byte at byteOffset come back XOR xorMask (0 ends it).
KESTRIX_SIM_API int32_t kestrixSimSetReadBackFault(const char* path, int32_t byteOffset, int32_t xorMask);

// 1 while the library holds the device open, 0 if not, -1 unknown path.
KESTRIX_SIM_API int32_t kestrixSimIsOpen(const char* path);
// Times the library tried to open the device (plugged or not) since it was
// added, -1 unknown path.
KESTRIX_SIM_API int32_t kestrixSimOpenAttemptCount(const char* path);
// Commands the device received since it was added, -1 unknown path.
KESTRIX_SIM_API int32_t kestrixSimCommandCount(const char* path);

// How often the enumeration listed the present devices since the last reset.
KESTRIX_SIM_API int32_t kestrixSimInterfaceListingCount(void);

// Commands of any device that broke the report format (a non-zero report id,
// byte 2 or byte 4, an unknown letter, an address beyond 126 or non-zero for
// "I", data bytes in "R" or "I") since the library was loaded; a reset keeps
// the count. The device refuses such a command (status 0).
KESTRIX_SIM_API int64_t kestrixSimMalformedCommandCount(void);

typedef struct KestrixSimCommand {
    int64_t steadyNanoseconds;  // std::chrono::steady_clock time of arrival
    uint8_t letter;
    uint8_t address;
} KestrixSimCommand;
// Copies up to `capacity` of the latest commands (oldest first) and returns
// how many were copied; the log keeps the last 4096.
KESTRIX_SIM_API int32_t kestrixSimCommandLog(const char* path, KestrixSimCommand* commands, int32_t capacity);
KESTRIX_SIM_API int32_t kestrixSimClearCommandLog(const char* path);

// The open programmer's 256-byte image inside the library (not the pager's
// memory); -1 when no programmer is open.
KESTRIX_SIM_API int32_t kestrixSimGetLibraryImage(uint8_t* bytes256);
KESTRIX_SIM_API int32_t kestrixSimSetLibraryImage(const uint8_t* bytes256);

// Operations of kestrixSimSetCompletionHook.
enum {
    KESTRIX_SIM_IDENTIFY = 1,
    KESTRIX_SIM_READ = 2,
    KESTRIX_SIM_WRITE = 3,
    KESTRIX_SIM_VERIFY = 4
};
// Runs on the worker thread each time it has published a completion, before
// it goes on, so a test can act as a caller in that moment; NULL removes it
// (so does a reset).
typedef void (*KestrixSimCompletionHook)(int32_t operation, void* context);
KESTRIX_SIM_API void kestrixSimSetCompletionHook(KestrixSimCompletionHook hook, void* context);

// Receives each debug line of the library (without line end); NULL removes it.
typedef void (*KestrixSimDebugHook)(const char* line, void* context);
KESTRIX_SIM_API void kestrixSimSetDebugHook(KestrixSimDebugHook hook, void* context);

#ifdef __cplusplus
}
#endif

#endif
