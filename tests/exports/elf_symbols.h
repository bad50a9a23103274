// Reads the names a shared object offers to the dynamic linker.
#ifndef TESTS_EXPORTS_ELF_SYMBOLS_H
#define TESTS_EXPORTS_ELF_SYMBOLS_H

#include <set>
#include <string>

namespace exporttest {

// The global and weak symbols that the file defines in its dynamic symbol
// table. Throws std::runtime_error when the file is not a 64-bit ELF object.
std::set<std::string> definedDynamicSymbols(const std::string& path);

}  // namespace exporttest

#endif
