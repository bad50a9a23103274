/*
 * Reads a whole file into memory and walks its 64-bit ELF section headers to answer two questions:
 * which global or weak symbols the dynamic symbol table defines, and what the DT_FLAGS_1 entry of
 * the dynamic section holds. readElf checks the magic and class and copies every section header,
 * and both public functions then scan those headers by type. Each structure is read through
 * readAt, which throws std::runtime_error when it does not fit in the file.
 */
#include "elf_symbols.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace exporttest {

namespace {

template <typename T>
T readAt(const std::vector<char>& file, std::size_t offset) {
    // The offset is tested first so that size − offset cannot wrap; e.g. with size 100, offset 96
    // and an 8-byte T, 4 < 8 and it throws.
    if (offset > file.size() || file.size() - offset < sizeof(T)) {
        throw std::runtime_error("ELF structure outside the file");
    }
    // The value is copied into a local rather than read through a cast pointer, because the file
    // offset need not be aligned for T.
    T value;
    std::memcpy(&value, file.data() + offset, sizeof(T));
    return value;
}

struct ElfFile {
    std::vector<char> bytes;
    std::vector<Elf64_Shdr> sections;
};

ElfFile readElf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    ElfFile elf;
    elf.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());

    const auto header = readAt<Elf64_Ehdr>(elf.bytes, 0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) {
        throw std::runtime_error(path + " is not a 64-bit ELF file");
    }
    // Header i is read at e_shoff + i·e_shentsize, using the file's own stride. With e_shnum 0 the
    // list is empty, so callers return an empty set or 0.
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        elf.sections.push_back(readAt<Elf64_Shdr>(elf.bytes, header.e_shoff + i * header.e_shentsize));
    }
    return elf;
}

}  // namespace

std::set<std::string> definedDynamicSymbols(const std::string& path) {
    const ElfFile elf = readElf(path);
    const std::vector<char>& file = elf.bytes;
    const std::vector<Elf64_Shdr>& sections = elf.sections;

    std::set<std::string> names;
    for (const Elf64_Shdr& section : sections) {
        if (section.sh_type != SHT_DYNSYM) {
            continue;
        }
        // The loop below steps by sizeof(Elf64_Sym), so any other entry size is refused, as is a
        // string-table link past the section list.
        if (section.sh_link >= sections.size() || section.sh_entsize != sizeof(Elf64_Sym)) {
            throw std::runtime_error("malformed dynamic symbol table");
        }
        const Elf64_Shdr& strings = sections[section.sh_link];
        // Only whole entries are read, and a trailing partial entry is ignored.
        for (std::size_t offset = 0; offset + sizeof(Elf64_Sym) <= section.sh_size; offset += sizeof(Elf64_Sym)) {
            const auto symbol = readAt<Elf64_Sym>(file, section.sh_offset + offset);
            const unsigned binding = ELF64_ST_BIND(symbol.st_info);
            // Absolute symbols are version-node names, not code or data.
            if (symbol.st_shndx == SHN_UNDEF || symbol.st_shndx == SHN_ABS ||
                (binding != STB_GLOBAL && binding != STB_WEAK)) {
                continue;
            }
            // st_name is an offset into the linked string table and must fall inside it.
            if (symbol.st_name >= strings.sh_size) {
                throw std::runtime_error("symbol name outside its string table");
            }
            const std::size_t start = strings.sh_offset + symbol.st_name;
            const std::size_t end = strings.sh_offset + strings.sh_size;
            if (end > file.size()) {
                throw std::runtime_error("string table outside the file");
            }
            const char* name = file.data() + start;
            // The length is bounded by the table's end, so a name without a terminator stops
            // there. The set also merges names seen twice.
            names.emplace(name, strnlen(name, end - start));
        }
    }
    return names;
}

// Returns the first DT_FLAGS_1 value across the SHT_DYNAMIC sections. A DT_NULL entry ends a
// section's scan, and 0 means no such entry was found.
std::uint64_t dynamicFlags1(const std::string& path) {
    const ElfFile elf = readElf(path);
    for (const Elf64_Shdr& section : elf.sections) {
        if (section.sh_type != SHT_DYNAMIC) {
            continue;
        }
        for (std::size_t offset = 0; offset + sizeof(Elf64_Dyn) <= section.sh_size; offset += sizeof(Elf64_Dyn)) {
            const auto entry = readAt<Elf64_Dyn>(elf.bytes, section.sh_offset + offset);
            if (entry.d_tag == DT_NULL) {
                break;
            }
            if (entry.d_tag == DT_FLAGS_1) {
                return entry.d_un.d_val;
            }
        }
    }
    return 0;
}

}  // namespace exporttest
