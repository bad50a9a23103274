// The common body of the record exports: get-default, get-contents,
// set-contents and the verified-check of one pager family.
//
// A codec type provides `record()` (its record, filled with the family's
// defaults when the codec is made), `encode(std::span<std::uint8_t, 256>)` and
// `decode(std::span<const std::uint8_t, 256>)`. A maker is a callable that
// returns a fresh codec by value; the codec is made only once the call is
// known to go ahead, so a refused call has no side effects.
#ifndef KESTRIX_RECORD_EXPORTS_H
#define KESTRIX_RECORD_EXPORTS_H

#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

#include "programmer_access.h"

namespace kestrix::record_exports {

inline constexpr std::int32_t yes = -1;
inline constexpr std::int32_t no = 0;

template <class Codec>
using RecordOf = std::remove_cvref_t<decltype(std::declval<Codec&>().record())>;

template <class Maker>
using CodecOf = std::remove_cvref_t<std::invoke_result_t<Maker&>>;

template <class Maker>
constexpr bool lengthFits(const void* record, std::int32_t length) {
    return record != nullptr && length == static_cast<std::int32_t>(sizeof(RecordOf<CodecOf<Maker>>));
}

template <class Maker>
std::int32_t getDefault(void* record, std::int32_t length, Maker makeCodec) {
    if (!lengthFits<Maker>(record, length)) {
        return no;
    }
    auto codec = makeCodec();
    std::memcpy(record, &codec.record(), sizeof(codec.record()));
    return yes;
}

template <class Maker>
std::int32_t getContents(void* record, std::int32_t length, Maker makeCodec) {
    if (!lengthFits<Maker>(record, length)) {
        return no;
    }
    const bool open = withProgrammerImage([&](std::span<std::uint8_t, 256> image) {
        auto codec = makeCodec();
        codec.decode(image);
        std::memcpy(record, &codec.record(), sizeof(codec.record()));
    });
    return open ? yes : no;
}

template <class Maker>
std::int32_t setContents(const void* record, std::int32_t length, Maker makeCodec) {
    if (!lengthFits<Maker>(record, length)) {
        return no;
    }
    const bool open = withProgrammerImage([&](std::span<std::uint8_t, 256> image) {
        auto codec = makeCodec();
        std::memcpy(&codec.record(), record, sizeof(codec.record()));
        codec.encode(image);
    });
    return open ? yes : no;
}

// check: bool(std::span<const std::uint8_t, 256>).
template <class Check>
std::int32_t verified(Check check) {
    bool passed = false;
    const bool open = withProgrammerImage([&](std::span<std::uint8_t, 256> image) { passed = check(image); });
    return open && passed ? yes : no;
}

// Makes a codec with its default constructor.
template <class Codec>
Codec make() {
    return Codec();
}

}  // namespace kestrix::record_exports

#endif
