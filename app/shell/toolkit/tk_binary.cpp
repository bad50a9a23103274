/*
 * Holds the non-template parts of the byte record reader and writer: fixed-width Latin-1 text
 * fields, the bounds check that throws before any byte is read, and whole-file reading and writing
 * that turn Qt file errors into toolkit error numbers.
 */
#include "tk_binary.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tk {

void ByteWriter::putText(const QString& text, int width, char pad)
{
    const QByteArray bytes = text.toLatin1();
    // With width 4, "AB" becomes 'A','B',' ',' ' and "ABCDE" is cut to "ABCD".
    for (int i = 0; i < width; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(i < bytes.size() ? bytes[i] : pad));
}

void ByteReader::need(std::size_t n) const
{
    // Written as a subtraction so a huge n cannot overflow pos_ + n; pos_ never exceeds the data
    // size.
    if (data_.size() - pos_ < n)
        throw Error(err::inputPastEnd, QStringLiteral("Input past end of file"));
}

void ByteReader::getBytes(std::span<std::uint8_t> out)
{
    need(out.size());
    // The copy runs only after need() has passed, so on failure both out and the position stay
    // unchanged.
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(pos_), out.size(), out.begin());
    pos_ += out.size();
}

QString ByteReader::getText(int width)
{
    need(static_cast<std::size_t>(width));
    const auto* p = reinterpret_cast<const char*>(data_.data() + pos_);
    pos_ += static_cast<std::size_t>(width);
    return QString::fromLatin1(p, width);
}

namespace {

[[noreturn]] void fileError(const QFileDevice& f, const QString& path)
{
    // An open failure on a path that does not exist maps to fileNotFound; every other failure maps
    // to fileAccess.
    const bool missing = f.error() == QFileDevice::OpenError && !QFileInfo::exists(path);
    throw Error(missing ? err::fileNotFound : err::fileAccess,
                f.errorString().isEmpty() ? QStringLiteral("Path/File access error") : f.errorString());
}

}  // namespace

std::vector<std::uint8_t> readBinaryFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fileError(f, path);
    const QByteArray all = f.readAll();
    // readAll can fail partway, so the error state is checked again after reading.
    if (f.error() != QFileDevice::NoError)
        fileError(f, path);
    return {all.begin(), all.end()};
}

void writeBinaryFile(const QString& path, std::span<const std::uint8_t> data)
{
    // Written beside the file and renamed over it, so a failed write leaves the old file whole.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        fileError(f, path);
    // A short write or a failed commit throws; without a commit, QSaveFile discards its temporary
    // file.
    if (f.write(reinterpret_cast<const char*>(data.data()), static_cast<qint64>(data.size())) !=
            static_cast<qint64>(data.size()) ||
        !f.commit())
        fileError(f, path);
}

}  // namespace tk
