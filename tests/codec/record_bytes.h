// Builds expected record and image bytes field by field, for golden tests.
#ifndef TESTS_CODEC_RECORD_BYTES_H
#define TESTS_CODEC_RECORD_BYTES_H

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace recordtest {

// Appends bytes in call order; each method returns *this so that calls chain, and the result is
// compared with a raw memory copy of a record.
class Bytes {
public:
    Bytes& u8(unsigned v) {
        // Keeps only the low 8 bits, so u8(0x1FF) appends 0xFF.
        bytes_.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    Bytes& u8s(std::initializer_list<unsigned> values) {
        for (unsigned v : values) u8(v);
        return *this;
    }
    // Little-endian whatever the host order: 1234567 = 0x0012D687 appends 87 D6 12 00; negative
    // values wrap through the unsigned cast.
    Bytes& le32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        return u8(u & 0xFF).u8(u >> 8 & 0xFF).u8(u >> 16 & 0xFF).u8(u >> 24);
    }
    // text padded with NUL bytes to width
    Bytes& text(std::string_view t, std::size_t width) {
        // Text longer than width is cut to width; shorter text is filled with zero bytes.
        for (std::size_t i = 0; i < width; ++i) u8(i < t.size() ? static_cast<unsigned char>(t[i]) : 0u);
        return *this;
    }
    // Writes exactly the characters, with no terminating zero.
    Bytes& text(std::string_view t) { return text(t, t.size()); }
    Bytes& zeros(std::size_t n) {
        bytes_.insert(bytes_.end(), n, 0);
        return *this;
    }
    Bytes& append(const std::vector<std::uint8_t>& other) {
        bytes_.insert(bytes_.end(), other.begin(), other.end());
        return *this;
    }
    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& vector() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Copies the object's bytes as they lie in memory, so a comparison with Bytes checks the field
// layout and the host byte order as well as the values.
template <class T>
std::vector<std::uint8_t> bytesOf(const T& value) {
    std::vector<std::uint8_t> out(sizeof(T));
    std::memcpy(out.data(), &value, sizeof(T));
    return out;
}

}  // namespace recordtest

#endif
