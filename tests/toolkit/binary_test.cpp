// Binary records: fields without alignment gaps, little-endian, read back the same.
#include "gui_test.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// A record with alignment gaps in memory (after `flag` and after `text`).
struct Sample {
    // Field widths fix the packed layout checked below: 4, 1, 4, 3 and 2 bytes.
    std::int32_t capcode;
    std::uint8_t flag;
    std::int32_t pagerNumber;
    char text[3];
    std::int16_t version;
};

// The bytes carry no field tags, so the reader must read the fields in this same order.
void write(tk::ByteWriter& w, const Sample& s)
{
    w.put(s.capcode);
    w.put(s.flag);
    w.put(s.pagerNumber);
    w.put(s.text);
    w.put(s.version);
}

TEST(BinaryRecords, FieldsWithoutGapsAndBack)
{
    const Sample in{2097151, 1, -450, {'A', '\xE9', 'C'}, 1};
    tk::ByteWriter w;
    // The 5-character text takes exactly 5 bytes, with no length or terminator around it.
    w.putText(QStringLiteral("Q0004"), 5);
    write(w, in);
    // 5 text bytes plus 4+1+4+3+2 field bytes make 19, with no padding, and each integer is stored
    // low byte first.
    const std::vector<std::uint8_t> expected = {'Q', '0', '0', '0', '4', 0xFF, 0xFF, 0x1F, 0x00, 0x01,
                                                0x3E, 0xFE, 0xFF, 0xFF, 'A', 0xE9, 'C', 0x01, 0x00};
    EXPECT_EQ(w.bytes(), expected);

    Sample out{};
    tk::ByteReader r(w.bytes());
    EXPECT_EQ(r.getText(5), QStringLiteral("Q0004"));
    r.get(out.capcode);
    r.get(out.flag);
    r.get(out.pagerNumber);
    r.get(out.text);
    r.get(out.version);
    // A remaining() of 0 shows the reader used exactly the bytes written.
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_EQ(out.capcode, in.capcode);
    EXPECT_EQ(out.flag, in.flag);
    EXPECT_EQ(out.pagerNumber, in.pagerNumber);
    EXPECT_EQ(std::string(out.text, 3), std::string(in.text, 3));
    EXPECT_EQ(out.version, in.version);

    // Past the end: an error, and the field keeps its value.
    std::int32_t more = 77;
    try {
        r.get(more);
        ADD_FAILURE() << "reading past the end succeeded";
    } catch (const tk::Error& e) {
        EXPECT_EQ(e.number(), tk::err::inputPastEnd);
    }
    EXPECT_EQ(more, 77);
}

TEST(BinaryRecords, FilesAreReplacedWholeAndErrorsCarryTheSystemText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("pager.dat"));
    // A 40-byte file is written, then 3 bytes: reading back only the 3 shows the file was
    // truncated, not overwritten in place with 37 old bytes left.
    const std::vector<std::uint8_t> longer(40, 0xAA);
    const std::vector<std::uint8_t> shorter = {1, 2, 3};
    tk::writeBinaryFile(path, longer);
    tk::writeBinaryFile(path, shorter);
    EXPECT_EQ(tk::readBinaryFile(path), shorter);

    try {
        (void)tk::readBinaryFile(dir.filePath(QStringLiteral("missing.dat")));
        ADD_FAILURE() << "a missing file was read";
    } catch (const tk::Error& e) {
        EXPECT_EQ(e.number(), tk::err::fileNotFound);
        // The error must carry a description, not only its number.
        EXPECT_FALSE(e.description().isEmpty());
    }
    // Parent directories are not created; a missing one raises tk::Error.
    EXPECT_THROW(tk::writeBinaryFile(dir.filePath(QStringLiteral("no/such/dir/x.dat")), shorter), tk::Error);
}

}  // namespace
