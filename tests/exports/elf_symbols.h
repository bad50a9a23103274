// Reads what a shared object tells the dynamic linker.
#ifndef TESTS_EXPORTS_ELF_SYMBOLS_H
#define TESTS_EXPORTS_ELF_SYMBOLS_H

#include <cstdint>
#include <set>
#include <string>

namespace exporttest {

// The global and weak symbols that the file defines in its dynamic symbol
// table. Throws std::runtime_error when the file is not a 64-bit ELF object.
std::set<std::string> definedDynamicSymbols(const std::string& path);

// The DT_FLAGS_1 value of the file's dynamic section, 0 without one. Throws
// like definedDynamicSymbols.
std::uint64_t dynamicFlags1(const std::string& path);

}  // namespace exporttest

#endif
