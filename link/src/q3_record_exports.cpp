// The record exports of the Q2, Q3 and Q3R pagers.
#include <kestrix/kestrix.h>

#include <string>

#include "debug_output.h"
#include "q3_codec.h"
#include "record_exports.h"

namespace {

using kestrix::Q3Codec;

// A shared library cannot put up a message box: a dump file that cannot be
// created is reported on standard error (by the codec) and in the debug output.
Q3Codec makeCodec() {
    return Q3Codec(Q3Codec::Dumps::write, [](const std::string& message) { kestrix::debugOutput(message); });
}

}  // namespace

extern "C" KESTRIX_API int32_t getQ3Contents(void* record, int32_t length) {
    return kestrix::record_exports::getContents(record, length, makeCodec);
}

extern "C" KESTRIX_API int32_t getQ3Default(void* record, int32_t length) {
    return kestrix::record_exports::getDefault(record, length, makeCodec);
}

extern "C" KESTRIX_API int32_t setQ3Contents(const void* record, int32_t length) {
    return kestrix::record_exports::setContents(record, length, makeCodec);
}

extern "C" KESTRIX_API int32_t isQ3EEPROMVerified(void) {
    return kestrix::record_exports::verified(
        [](std::span<const std::uint8_t, 256> image) { return Q3Codec::isQ3EEPROMVerified(image); });
}
