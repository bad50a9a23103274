// The programmer link library's exported functions.
//
// Every function has C linkage and returns a 32-bit result: -1 means yes,
// 0 means no or refused, except getPagerDLLVersion (1) and
// getPagerProgrammerIdentity (the identity byte, or -1 without a programmer).
// The application includes this header for the types only: it loads
// libkestrix.so at run time and binds each function by name.
#ifndef KESTRIX_KESTRIX_H
#define KESTRIX_KESTRIX_H

#include <stdint.h>

#if defined(KESTRIX_BUILDING_LIBRARY)
#define KESTRIX_API __attribute__((visibility("default")))
#else
#define KESTRIX_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// One device path: 255 single-byte characters, NUL-padded when shorter,
// without a terminator when it fills the record.
enum { KESTRIX_PATH_LENGTH = 255 };
typedef struct ProgrammerPathRecord {
    char path[KESTRIX_PATH_LENGTH];
} ProgrammerPathRecord;

// Record lengths the record functions accept.
enum {
    KESTRIX_Q3_RECORD_LENGTH = 304,
    KESTRIX_Q4_RECORD_LENGTH = 52,
    KESTRIX_Q6_RECORD_LENGTH = 376,
    KESTRIX_Q7_RECORD_LENGTH = 380
};

KESTRIX_API int32_t getPagerDLLVersion(void);

KESTRIX_API int32_t getFirstPagerProgrammer(ProgrammerPathRecord* path);
KESTRIX_API int32_t getNextPagerProgrammer(ProgrammerPathRecord* path);
KESTRIX_API int32_t openPagerProgrammer(const ProgrammerPathRecord* path);
KESTRIX_API int32_t closePagerProgrammer(void);

KESTRIX_API int32_t isPagerProgrammerConnected(void);
KESTRIX_API int32_t isPagerConnected(void);

// A request (IdentifyPagerProgrammer, ReadEEPROM, WriteEEPROM, VerifyEEPROM)
// goes from pending (is...) to complete (is...Complete, true once), or to
// dropped when the programmer or the pager goes, in one step. So ask
// "pending" first and "complete" second; asked the other way round, a
// request that completes between the two calls is seen as neither.
KESTRIX_API int32_t IdentifyPagerProgrammer(void);
KESTRIX_API int32_t isIdentifyPagerProgrammer(void);
KESTRIX_API int32_t isIdentifyPagerProgrammerComplete(void);
KESTRIX_API int32_t getPagerProgrammerIdentity(void);

KESTRIX_API int32_t ReadEEPROM(void);
KESTRIX_API int32_t isReadEEPROM(void);
KESTRIX_API int32_t isReadEEPROMComplete(void);
KESTRIX_API int32_t WriteEEPROM(void);
KESTRIX_API int32_t isWriteEEPROM(void);
KESTRIX_API int32_t isWriteEEPROMComplete(void);
KESTRIX_API int32_t VerifyEEPROM(void);
KESTRIX_API int32_t isVerifyEEPROM(void);
KESTRIX_API int32_t isVerifyEEPROMComplete(void);
KESTRIX_API int32_t isVerifyEEPROMSuccess(void);

KESTRIX_API int32_t isQ3EEPROMVerified(void);
KESTRIX_API int32_t isQ4EEPROMVerified(void);
KESTRIX_API int32_t isQ6EEPROMVerified(void);
KESTRIX_API int32_t isQ7EEPROMVerified(void);

// Record functions: record by address plus its length in bytes.
KESTRIX_API int32_t getQ3Contents(void* record, int32_t length);
KESTRIX_API int32_t getQ3Default(void* record, int32_t length);
KESTRIX_API int32_t setQ3Contents(const void* record, int32_t length);
KESTRIX_API int32_t getQ4Contents(void* record, int32_t length);
KESTRIX_API int32_t getQ4Default(void* record, int32_t length);
KESTRIX_API int32_t setQ4Contents(const void* record, int32_t length);
KESTRIX_API int32_t getQ6Contents(void* record, int32_t length);
KESTRIX_API int32_t getQ6Default(void* record, int32_t length);
KESTRIX_API int32_t setQ6Contents(const void* record, int32_t length);
KESTRIX_API int32_t getQ7Contents(void* record, int32_t length);
KESTRIX_API int32_t getQ7Default(void* record, int32_t length);
KESTRIX_API int32_t setQ7Contents(const void* record, int32_t length);

#ifdef __cplusplus
}
#endif

// Calls X(name) once for every export, in declaration order.
#define KESTRIX_FOR_EACH_EXPORT(X) \
    X(getPagerDLLVersion) \
    X(getFirstPagerProgrammer) \
    X(getNextPagerProgrammer) \
    X(openPagerProgrammer) \
    X(closePagerProgrammer) \
    X(isPagerProgrammerConnected) \
    X(isPagerConnected) \
    X(IdentifyPagerProgrammer) \
    X(isIdentifyPagerProgrammer) \
    X(isIdentifyPagerProgrammerComplete) \
    X(getPagerProgrammerIdentity) \
    X(ReadEEPROM) \
    X(isReadEEPROM) \
    X(isReadEEPROMComplete) \
    X(WriteEEPROM) \
    X(isWriteEEPROM) \
    X(isWriteEEPROMComplete) \
    X(VerifyEEPROM) \
    X(isVerifyEEPROM) \
    X(isVerifyEEPROMComplete) \
    X(isVerifyEEPROMSuccess) \
    X(isQ3EEPROMVerified) \
    X(isQ4EEPROMVerified) \
    X(isQ6EEPROMVerified) \
    X(isQ7EEPROMVerified) \
    X(getQ3Contents) \
    X(getQ3Default) \
    X(setQ3Contents) \
    X(getQ4Contents) \
    X(getQ4Default) \
    X(setQ4Contents) \
    X(getQ6Contents) \
    X(getQ6Default) \
    X(setQ6Contents) \
    X(getQ7Contents) \
    X(getQ7Default) \
    X(setQ7Contents)

#endif
