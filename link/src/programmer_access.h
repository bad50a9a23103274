// Access to the current programmer's image for the record functions.
#ifndef KESTRIX_PROGRAMMER_ACCESS_H
#define KESTRIX_PROGRAMMER_ACCESS_H

#include <cstdint>
#include <functional>
#include <span>

namespace kestrix {

// Runs fn on the current programmer's 256-byte image while holding the image
// guard. Returns false, without calling fn, when no programmer is open.
// fn must not call the library's exports.
bool withProgrammerImage(const std::function<void(std::span<uint8_t, 256>)>& fn);

}  // namespace kestrix

#endif
