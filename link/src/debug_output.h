// Developer trace lines ("DLL attach", ...): Linux has no debugger-output
// channel, so the lines go to a sink chosen by the KESTRIX_DEBUG environment
// variable when the library loads: unset = off, "1" = standard error, an
// absolute path = appended to that file. Tests can install a hook.
#ifndef KESTRIX_DEBUG_OUTPUT_H
#define KESTRIX_DEBUG_OUTPUT_H

#include <functional>
#include <string_view>

namespace kestrix {

// Most trace lines end in CR LF; the checksum test's line in a bare LF.
enum class LineEnd { crlf, lf };

// Writes one line; pass it without its line end.
void debugOutput(std::string_view line, LineEnd end = LineEnd::crlf);

// Receives every line in addition to the sink; an empty function removes it.
void setDebugHook(std::function<void(std::string_view)> hook);

// Reads KESTRIX_DEBUG; called once when the library is loaded.
void configureDebugOutput();
// Turns the output off and frees its state; called when the library is unloaded.
void shutDownDebugOutput();

}  // namespace kestrix

#endif
