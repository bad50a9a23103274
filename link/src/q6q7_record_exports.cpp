// The record exports of the Q6 and Q7 pagers.
#include <kestrix/kestrix.h>

#include "debug_output.h"
#include "q6q7_codec.h"
#include "record_exports.h"

namespace {

namespace exports = kestrix::record_exports;
using kestrix::Q6Codec;
using kestrix::Q7Codec;

// The exports copy records with memcpy of sizeof the record, and the length check accepts only
// that exact size, so these asserts keep the public length constants equal to it; a caller passing
// KESTRIX_Q6_RECORD_LENGTH is then accepted.
static_assert(sizeof(kestrix::Q6Record) == KESTRIX_Q6_RECORD_LENGTH);
static_assert(sizeof(kestrix::Q7Record) == KESTRIX_Q7_RECORD_LENGTH);

// Both families share one block-checksum test.
int32_t q6q7Verified() {
    // Returns yes (-1) only when a programmer is open and the image passes the check, otherwise no
    // (0); the check runs under the image guard.
    return exports::verified([](std::span<const std::uint8_t, 256> image) {
        // Lines the check produces go to the debug output, each ended with LF.
        return Q6Codec::isEEPROMVerified(image, [](std::string_view line) { kestrix::debugOutput(line, kestrix::LineEnd::lf); });
    });
}

}  // namespace

// A null record or a length other than the record size returns no (0) before any codec is made.
extern "C" KESTRIX_API int32_t getQ6Contents(void* record, int32_t length) {
    return exports::getContents(record, length, exports::make<Q6Codec>);
}

extern "C" KESTRIX_API int32_t getQ6Default(void* record, int32_t length) {
    return exports::getDefault(record, length, exports::make<Q6Codec>);
}

extern "C" KESTRIX_API int32_t setQ6Contents(const void* record, int32_t length) {
    return exports::setContents(record, length, exports::make<Q6Codec>);
}

extern "C" KESTRIX_API int32_t isQ6EEPROMVerified(void) {
    return q6q7Verified();
}

extern "C" KESTRIX_API int32_t getQ7Contents(void* record, int32_t length) {
    return exports::getContents(record, length, exports::make<Q7Codec>);
}

extern "C" KESTRIX_API int32_t getQ7Default(void* record, int32_t length) {
    return exports::getDefault(record, length, exports::make<Q7Codec>);
}

extern "C" KESTRIX_API int32_t setQ7Contents(const void* record, int32_t length) {
    return exports::setContents(record, length, exports::make<Q7Codec>);
}

extern "C" KESTRIX_API int32_t isQ7EEPROMVerified(void) {
    return q6q7Verified();
}
