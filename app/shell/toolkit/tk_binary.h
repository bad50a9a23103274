// Binary record files: fields written one after the other in declaration order, without
// alignment gaps, integers little-endian, text one byte per character.
#pragma once

#include "tk_base.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace tk {

namespace detail {
template <class T, bool = std::is_enum_v<T>>
struct FieldBits {
    using type = std::make_unsigned_t<T>;
};
template <class T>
struct FieldBits<T, true> {
    using type = std::make_unsigned_t<std::underlying_type_t<T>>;
};
}  // namespace detail

template <class T>
concept BinaryField = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

class ByteWriter {
public:
    template <BinaryField T>
    void put(T value)
    {
        using U = typename detail::FieldBits<T>::type;
        auto u = static_cast<U>(value);
        for (std::size_t i = 0; i < sizeof(U); ++i)
            bytes_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    // An array field element by element (text fields: one byte per character).
    template <BinaryField T, std::size_t N>
    void put(const T (&values)[N])
    {
        for (const T& v : values)
            put(v);
    }
    template <BinaryField T, std::size_t N>
    void put(const std::array<T, N>& values)
    {
        for (const T& v : values)
            put(v);
    }
    void putBytes(std::span<const std::uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
    // Text as Latin-1, cut or padded with `pad` to `width` bytes.
    void putText(const QString& text, int width, char pad = ' ');

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Reads fields back in the same order. Reading past the end throws Error(err::inputPastEnd)
// and leaves the field unchanged.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    template <BinaryField T>
    void get(T& value)
    {
        using U = typename detail::FieldBits<T>::type;
        need(sizeof(U));
        U u = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i)
            u = static_cast<U>(u | static_cast<U>(static_cast<U>(data_[pos_ + i]) << (8 * i)));
        pos_ += sizeof(U);
        value = static_cast<T>(u);
    }
    template <BinaryField T, std::size_t N>
    void get(T (&values)[N])
    {
        need(sizeof(T) * N);
        for (T& v : values)
            get(v);
    }
    template <BinaryField T, std::size_t N>
    void get(std::array<T, N>& values)
    {
        need(sizeof(T) * N);
        for (T& v : values)
            get(v);
    }
    void getBytes(std::span<std::uint8_t> out);
    QString getText(int width);  // Latin-1

    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }

private:
    void need(std::size_t n) const;
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

// Whole-file reading and writing; failures throw Error with the system's description
// (err::fileNotFound, err::fileAccess). Writing replaces the file's whole contents.
std::vector<std::uint8_t> readBinaryFile(const QString& path);
void writeBinaryFile(const QString& path, std::span<const std::uint8_t> data);

}  // namespace tk
