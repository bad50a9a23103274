// The record exports of the Q4 pagers.
#include <kestrix/kestrix.h>

#include "q4_codec.h"
#include "record_exports.h"

namespace {

using kestrix::Q4Codec;

}  // namespace

extern "C" KESTRIX_API int32_t getQ4Contents(void* record, int32_t length) {
    return kestrix::record_exports::getContents(record, length, kestrix::record_exports::make<Q4Codec>);
}

extern "C" KESTRIX_API int32_t getQ4Default(void* record, int32_t length) {
    return kestrix::record_exports::getDefault(record, length, kestrix::record_exports::make<Q4Codec>);
}

extern "C" KESTRIX_API int32_t setQ4Contents(const void* record, int32_t length) {
    return kestrix::record_exports::setContents(record, length, kestrix::record_exports::make<Q4Codec>);
}

// The Q4 image has no check bytes: any image passes once a programmer is open.
extern "C" KESTRIX_API int32_t isQ4EEPROMVerified(void) {
    return kestrix::record_exports::verified(
        [](std::span<const std::uint8_t, 256> image) { return Q4Codec::isQ4EEPROMVerified(image); });
}
