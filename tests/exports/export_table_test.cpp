/*
 * Checks the built library against the KESTRIX_FOR_EACH_EXPORT list in both directions, checks
 * that it carries DF_1_NODELETE, and checks that the ELF reader throws on non-ELF input.
 */
#include <gtest/gtest.h>

#include <elf.h>

#include <set>
#include <string>

#include "elf_symbols.h"
#include "kestrix/kestrix.h"

namespace {

std::set<std::string> declaredExports() {
    std::set<std::string> names;
// The list macro expands this once per export, stringizing each name.
#define KESTRIX_ADD_NAME(name) names.insert(#name);
    KESTRIX_FOR_EACH_EXPORT(KESTRIX_ADD_NAME)
#undef KESTRIX_ADD_NAME
    return names;
}

TEST(ExportTable, DeclaresThirtySevenFunctions) {
    EXPECT_EQ(declaredExports().size(), 37u);
}

TEST(ExportTable, LibraryExportsExactlyTheDeclaredNames) {
    const std::set<std::string> exported = exporttest::definedDynamicSymbols(KESTRIX_LIBRARY_FILE);
    const std::set<std::string> expected = declaredExports();
    for (const std::string& name : expected) {
        EXPECT_TRUE(exported.count(name)) << "missing export " << name;
    }
    for (const std::string& name : exported) {
        EXPECT_TRUE(expected.count(name)) << "unexpected export " << name;
    }
}

TEST(ExportTable, LibraryStaysMappedOnceLoaded) {
    EXPECT_NE(exporttest::dynamicFlags1(KESTRIX_LIBRARY_FILE) & DF_1_NODELETE, 0u);
}

TEST(ExportTable, ReaderRejectsFilesThatAreNotElf) {
    // __FILE__ is this source file, which exists but is text rather than ELF, while the next path
    // does not exist at all.
    EXPECT_THROW(exporttest::definedDynamicSymbols(__FILE__), std::runtime_error);
    EXPECT_THROW(exporttest::definedDynamicSymbols("/nonexistent/libkestrix.so"), std::runtime_error);
    EXPECT_THROW(exporttest::dynamicFlags1(__FILE__), std::runtime_error);
}

}  // namespace
