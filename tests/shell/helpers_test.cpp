/*
 * Unit tests for the shell's free helper functions: record sizes, text-to-number reading and
 * rounding, frequency bands and their texts, synthesizer grid checks, the capcode range check with
 * its message box, key-press filters, byte and text conversion for fixed-width record fields, flag
 * inversion, prompt-character replacement, the version text and report code texts. Most tests walk
 * a local table of inputs and expected results, and SCOPED_TRACE names the failing input. The
 * locale test switches Qt's default locale and the C locale and restores both before it returns.
 * The capcode test records message boxes through a tk::testing::MessageBoxes created fresh for
 * each case.
 */
#include "CapcodeRange.h"
#include "FrequencyBands.h"
#include "KeyFilters.h"
#include "NumberText.h"
#include "RecordLengths.h"
#include "ReportTexts.h"
#include "SynthesizerGrid.h"
#include "TextBytes.h"
#include "VersionInfo.h"
#include "gui_test.h"
#include "qstring_print.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>

namespace {

TEST(RecordLengths, MatchTheLibraryRecords)
{
    // Each getter must return exactly the byte size pinned here, so a change to any of the four
    // record layouts fails this test.
    EXPECT_EQ(getQ3RecordLength(), 304);
    EXPECT_EQ(getQ4RecordLength(), 52);
    EXPECT_EQ(getQ6RecordLength(), 376);
    EXPECT_EQ(getQ7RecordLength(), 380);
}

TEST(NumberText, RoundsHalfToEven)
{
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Values just off
    // the tie, such as 2.4999 and 2.5001, round normally. Large ties such as 131070.5 giving
    // 131070 show the rule still holds far from zero.
    const std::pair<double, double> cases[] = {
        {0.5, 0.0}, {1.5, 2.0}, {2.5, 2.0}, {3.5, 4.0}, {-0.5, 0.0}, {-1.5, -2.0}, {-2.5, -2.0},
        {2.4999, 2.0}, {2.5001, 3.0}, {7.0, 7.0}, {88258.5, 88258.0}, {131070.5, 131070.0},
    };
    for (const auto& [value, rounded] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(roundHalfEven(value), rounded);
    }
}

TEST(NumberText, ValReadsTheLeadingNumber)
{
    // Blanks anywhere are skipped ("  12 34x" gives 1234), and reading stops at the first other
    // character ("1.2.3" gives 1.2, "3_0" gives 3). An exponent may be written with E or D ("1D2"
    // gives 100), a dangling exponent is ignored ("12e" gives 12), and text with no digits gives
    // 0.
    const std::pair<const char*, double> cases[] = {
        {"148.3375", 148.3375}, {"148.", 148.0}, {"  12 34x", 1234.0}, {"abc", 0.0}, {"", 0.0},
        {"1.2.3", 1.2}, {"-5", -5.0}, {"+7", 7.0}, {"1e3", 1000.0}, {"1D2", 100.0}, {"12e", 12.0},
        {".", 0.0}, {".5", 0.5}, {"337", 337.0}, {"3_0", 3.0},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        // The std::string_view and QString overloads must agree on every case.
        EXPECT_DOUBLE_EQ(valText(std::string_view(text)), value);
        EXPECT_DOUBLE_EQ(valText(QString::fromLatin1(text)), value);
    }
    // Overflow is neither clamped nor rejected: an exponent too large for a double reads as
    // infinity.
    EXPECT_TRUE(std::isinf(valText(std::string_view("1e999"))));
}

TEST(NumberText, WholeNumbersFromText)
{
    // The whole trimmed text must be one number. Fractions round half to even, so 7.5 gives 8 and
    // 8.5 gives 8. Values outside int32 give nullopt, and so do trailing junk, inner blanks, a
    // doubled sign, inf, nan and a comma decimal.
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {"8", 8}, {" 2097151 ", 2097151}, {"+12", 12}, {"-8", -8}, {"7.5", 8}, {"8.5", 8}, {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN}, {"2147483648", std::nullopt}, {"99999999999", std::nullopt},
        {"", std::nullopt}, {"   ", std::nullopt}, {"abc", std::nullopt}, {"12a", std::nullopt},
        {"1 2", std::nullopt}, {"+-1", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"12,5", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(textToInt32(QString::fromLatin1(text)), value);
    }
}

TEST(FrequencyBands, KHzFromTextPadsShortDecimalsAndIgnoresTheFourth)
{
    // The text is MHz and the result is kHz built from the first three decimals only, with shorter
    // decimals padded by zeros: "148.3" gives 148300 and "148.3375" gives 148337. Prompt
    // underscores end the number, so "12_.____" gives 12000, and text with no number gives 0.
    const std::pair<const char*, double> cases[] = {
        {"148.3375", 148337.0}, {"143.0009", 143000.0}, {"148.3", 148300.0}, {"148.33", 148330.0},
        {"148.", 148000.0}, {"148", 148000.0}, {"", 0.0}, {"abc", 0.0}, {"12_.____", 12000.0},
    };
    for (const auto& [text, kHz] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(frequencyTextToKHz(QString::fromLatin1(text)), kHz);
    }
}

TEST(FrequencyBands, BothNumberingsAtTheBandEdges)
{
    // band is the full numbering, 1 to 14 with 0 outside every band; q4Band is the Q4 numbering, 0
    // to 7 with 8 outside. The fourth decimal is ignored, so 143.0009 still reads as 143.000 and
    // stays in band 1, while 143.0010 moves on. At 446.0000 the two numberings split: full band 10
    // but Q4 band 5.
    const struct {
        const char* text;
        uint8_t band;
        uint8_t q4Band;
    } cases[] = {
        {"134.9990", 0, 8}, {"135.0000", 1, 0}, {"143.0000", 1, 0}, {"143.0009", 1, 0},
        {"143.0010", 2, 1}, {"148.3375", 2, 1}, {"151.0010", 3, 2}, {"159.0010", 4, 3},
        {"175.0000", 5, 4}, {"175.0010", 0, 8}, {"276.0000", 6, 8}, {"284.0000", 6, 8},
        {"284.0010", 0, 8}, {"406.0000", 7, 8}, {"414.0000", 7, 8}, {"421.0000", 8, 8},
        {"427.0000", 8, 8}, {"429.0000", 9, 8}, {"437.0000", 9, 8}, {"439.0000", 10, 8},
        {"445.9990", 10, 8}, {"446.0000", 10, 5}, {"446.0010", 11, 5}, {"454.0000", 11, 5},
        {"454.0010", 12, 6}, {"462.0010", 13, 7}, {"470.0000", 13, 7}, {"470.0010", 0, 8},
        {"929.0000", 14, 8}, {"932.0000", 14, 8}, {"932.0010", 0, 8}, {"935.0000", 0, 8},
        {"", 0, 8}, {"___.____", 0, 8}, {"1e999", 0, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(getFrequencyBand(QString::fromLatin1(c.text)), c.band);
        EXPECT_EQ(getQ4FrequencyBand(QString::fromLatin1(c.text)), c.q4Band);
    }
}

TEST(FrequencyBands, ReadingDoesNotFollowTheDesktopLocale)
{
    // Qt's default locale and the C library locale are both set to German, where a comma is the
    // decimal separator. Reading must still take the point as the decimal mark.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // may be missing; the Qt default still changes
    EXPECT_EQ(getFrequencyBand(QStringLiteral("148.3375")), 2);
    EXPECT_EQ(frequencyTextToKHz(QStringLiteral("446.5")), 446500.0);
    EXPECT_EQ(textToInt32(QStringLiteral("7.5")), 8);
    // Both locales are restored before returning, so later tests in this program do not run under
    // German settings.
    std::setlocale(LC_ALL, savedC.c_str());
    QLocale::setDefault(saved);
}

TEST(FrequencyBands, Texts)
{
    // Q4 codes 0 to 7 index this list directly; the full numbering starts at 1, so code n reads
    // texts[n - 1].
    const char* q4Texts[] = {"135 MHz - 143 MHz", "143 MHz - 151 MHz", "151 MHz - 159 MHz", "159 MHz - 167 MHz",
                             "167 MHz - 175 MHz", "446 MHz - 454 MHz", "454 MHz - 462 MHz", "462 MHz - 470 MHz"};
    for (uint8_t code = 0; code < 8; ++code) {
        EXPECT_EQ(getQ4FrequencyBandText(code), QString::fromLatin1(q4Texts[code]));
    }
    const char* texts[] = {"135 MHz - 143 MHz", "143 MHz - 151 MHz", "151 MHz - 159 MHz", "159 MHz - 167 MHz",
                           "167 MHz - 175 MHz", "276 MHz - 284 MHz", "406 MHz - 414 MHz", "421 MHz - 427 MHz",
                           "429 MHz - 437 MHz", "439 MHz - 446 MHz", "446 MHz - 454 MHz", "454 MHz - 462 MHz",
                           "462 MHz - 470 MHz", "929 MHz - 932 MHz"};
    for (uint8_t code = 1; code <= 14; ++code) {
        EXPECT_EQ(getFrequencyBandText(code), QString::fromLatin1(texts[code - 1]));
    }
    // Codes past either list, and 0 in the full numbering, give the literal text "invalid" rather
    // than an empty string.
    for (uint8_t code : {8, 9, 14, 255}) {
        EXPECT_EQ(getQ4FrequencyBandText(code), QStringLiteral("invalid"));
    }
    for (uint8_t code : {0, 15, 255}) {
        EXPECT_EQ(getFrequencyBandText(code), QStringLiteral("invalid"));
    }
}

TEST(SynthesizerGrid, ChecksInEachRange)
{
    // Each flag says whether the frequency lies on that grid step, and isFrequencySynthesizable
    // must equal the OR of the four. The table's own comments give the limits checked: the step
    // depends on the range, N must stay within 1056 to 131071, and the LO in Hz must fit in 32
    // bits. NaN and infinity fail every check.
    const struct {
        double mhz;
        bool grid6250, grid3125, grid2500, grid2000;
    } cases[] = {
        {148.3375, true, true, true, false},
        {148.3385, false, false, false, false},
        {135.0125, true, true, true, false},
        {135.0, true, true, true, true},
        {152.0025, false, false, true, false},
        {152.002, false, false, false, true},
        {199.99375, true, true, false, false},  // last of the lowest range: steps 6250 / 3125 Hz
        {200.0, true, true, true, true},
        {200.00625, false, true, false, false}, // middle range: steps 12500 / 6250 Hz
        {850.0, false, false, false, false},    // on every step, but N above 131071
        {930.025, true, true, true, false},
        {2069.36875, true, true, false, false}, // N exactly 131071
        {2069.4, false, false, false, false},   // N 131072
        {-400.0, false, false, false, false},   // N below 1056
        {5000.0, false, false, false, false},   // LO beyond 32 bits of Hz
        {1.0e12, false, false, false, false},
        {std::numeric_limits<double>::infinity(), false, false, false, false},
        {std::numeric_limits<double>::quiet_NaN(), false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mhz);
        EXPECT_EQ(isOnSynthesizerGrid6250(c.mhz), c.grid6250);
        EXPECT_EQ(isOnSynthesizerGrid3125(c.mhz), c.grid3125);
        EXPECT_EQ(isOnSynthesizerGrid2500(c.mhz), c.grid2500);
        EXPECT_EQ(isOnSynthesizerGrid2000(c.mhz), c.grid2000);
        EXPECT_EQ(isFrequencySynthesizable(c.mhz), c.grid6250 || c.grid3125 || c.grid2500 || c.grid2000);
    }
}

TEST(CapcodeRange, AcceptsEightTo2097151AndReportsEverythingElse)
{
    // The whole message text is compared, so changing its wording breaks this test.
    const QString message = QStringLiteral("CapCode value must be between 8 and 2097151");
    // Text is trimmed and rounded half to even before the range test. So "7.5" becomes 8 and
    // passes, while "2097151.5" becomes 2097152 and fails. Leading zeros are accepted.
    const std::pair<const char*, bool> cases[] = {
        {"8", true}, {"2097151", true}, {"1234567", true}, {"0000008", true}, {" 100 ", true},
        {"7.5", true}, {"7", false}, {"2097152", false}, {"0", false}, {"-8", false},
        {"2097151.5", false}, {"", false}, {"abc", false}, {"12a", false},
        {"99999999999", false}, {"1,000", false},
    };
    for (const auto& [text, inRange] : cases) {
        SCOPED_TRACE(text);
        // A fresh recorder for each case means prompts() holds only this call's boxes: none when
        // the value is in range, and exactly one carrying the message otherwise.
        tk::testing::MessageBoxes boxes;
        EXPECT_EQ(checkCapcodeRange(QString::fromLatin1(text)), inRange);
        EXPECT_EQ(boxes.prompts(), inRange ? QStringList() : QStringList{message});
        // Every box shown must offer only an Ok button and carry the application title.
        for (const auto& box : boxes.shown()) {
            EXPECT_EQ(box.buttons, tk::MsgButtons::Ok);
            EXPECT_EQ(box.title, tk::appTitle());
        }
    }
}

TEST(KeyFilters, DigitsBackspaceAndOnePoint)
{
    // frequencyKey also depends on the text already typed: a point is allowed only while the text
    // has none, even when it is empty. Key codes outside 0 to 255, such as '0' + 256, are refused
    // rather than cut down to their low byte.
    const struct {
        int16_t key;
        const char* text;
        bool digitOrBackspace;
        bool frequencyKey;
    } cases[] = {
        {'0', "", true, true},      {'9', "148.", true, true}, {8, "148.", true, true},
        {'.', "148", false, true},  {'.', "148.", false, false}, {'.', "", false, true},
        {'/', "", false, false},    {':', "", false, false},     {'A', "148", false, false},
        {22, "148", false, false},  {13, "", false, false},      {0, "", false, false},
        {-1, "", false, false},     {',', "148", false, false},  {'0' + 256, "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " text " << c.text);
        EXPECT_EQ(isDigitOrBackspace(c.key), c.digitOrBackspace);
        EXPECT_EQ(isFrequencyKeyAllowed(c.key, QString::fromLatin1(c.text)), c.frequencyKey);
    }
}

TEST(KeyFilters, TextFieldsTakeWhatTheirFieldKeeps)
{
    // The three filters narrow in turn. text takes backspace, printable ASCII and Latin-1 0xA0 to
    // 0xFF; printable stops at ASCII; letter takes only letters, blank and backspace. All three
    // refuse control codes, DEL, 0x80 to 0x9F and anything above 0xFF, surrogates included.
    const struct {
        int key;
        bool text;       // Q6/Q7 texts
        bool printable;  // Q6/Q7 serial number, Q2/Q3 texts
        bool letter;     // Q2/Q3 canned words and tone texts
    } cases[] = {
        {8, true, true, true},          {'A', true, true, true},        {'z', true, true, true},
        {' ', true, true, true},        {'9', true, true, false},       {'!', true, true, false},
        {'~', true, true, false},       {'@', true, true, false},       {'[', true, true, false},
        {'`', true, true, false},       {'{', true, true, false},       {0x7F, false, false, false},
        {0x80, false, false, false},    {0x9F, false, false, false},    {0xA0, true, false, false},
        {0xE9, true, false, false},     {0xFF, true, false, false},     {0x100, false, false, false},
        {0x20AC, false, false, false},  {0x4E2D, false, false, false},  {0xFF21, false, false, false},
        {0xD83D, false, false, false},  {0x10041, false, false, false}, {22, false, false, false},
        {13, false, false, false},      {0, false, false, false},       {-1, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        // keyPressFilter wraps each filter: it sets a refused key to 0 in place and leaves an
        // accepted key unchanged.
        for (const auto& [filter, expected] : {std::pair{&isTextKeyAllowed, c.text},
                                               std::pair{&isPrintableKeyAllowed, c.printable},
                                               std::pair{&isLetterKeyAllowed, c.letter}}) {
            int key = c.key;
            keyPressFilter(filter)(key);
            EXPECT_EQ(key, expected ? c.key : 0);
        }
    }
}

TEST(TextBytes, EveryByteSurvivesARoundTrip)
{
    // All 256 byte values must map one to one onto U+0000 to U+00FF and back again, NUL included.
    std::array<uint8_t, 256> bytes{};
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    const QString text = byteArrayToString(bytes);
    ASSERT_EQ(text.size(), 256);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(text[i].unicode(), i);
    }
    // stringToByteArray consumes its source, removing the text it takes, so a copy is passed and
    // must be empty afterwards.
    QString consumed = text;
    std::array<uint8_t, 256> back{};
    stringToByteArray(consumed, back);
    EXPECT_EQ(back, bytes);
    EXPECT_TRUE(consumed.isEmpty());

    // Where char is signed, '\xE9' is negative, yet the char-span overload must still give U+00E9
    // and keep the embedded NUL.
    const char field[4] = {'\xE9', 'A', '\0', '\xFF'};
    EXPECT_EQ(byteArrayToString(std::span<const char>(field)), QString::fromUtf16(u"\u00e9A\u0000\u00ff", 4));
}

TEST(TextBytes, FillsFixedWidthFieldsBlankPadded)
{
    // The six-byte field starts filled with 1s, so every byte must be written. Short text is
    // padded with blanks (32), long text is cut at six bytes while the rest is still consumed, and
    // Latin-1 letters keep their code (ú becomes 0xFA). Characters beyond Latin-1 become '?'.
    const struct {
        const char16_t* text;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {u"AB", {65, 66, 32, 32, 32, 32}},
        {u"ABCDEFGH", {65, 66, 67, 68, 69, 70}},
        {u"", {32, 32, 32, 32, 32, 32}},
        {u"Número", {'N', 0xFA, 'm', 'e', 'r', 'o'}},
        {u"5\u20ac\u4e2d", {'5', '?', '?', 32, 32, 32}},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        std::array<uint8_t, 6> field{1, 1, 1, 1, 1, 1};
        stringToByteArray(text, field);
        EXPECT_EQ(std::vector<uint8_t>(field.begin(), field.end()), c.bytes);
        EXPECT_TRUE(text.isEmpty());
    }
    // The char overload pads the same way: "xy" in three bytes gives "xy ".
    char record[3] = {0, 0, 0};
    QString text = QStringLiteral("xy");
    stringToByteArray(text, std::span<char>(record));
    EXPECT_EQ(std::string(record, 3), "xy ");
    // A zero-length field takes nothing, yet it still empties the whole source.
    QString nothingFits = QStringLiteral("abc");
    stringToByteArray(nothingFits, std::span<uint8_t>());
    EXPECT_TRUE(nothingFits.isEmpty());
}

// Trailing NULs of a field are padding; a NUL before other characters is a blank in a box
// and in a report, and a report keeps the field's whole width.
TEST(TextBytes, FieldTextsForBoxesAndReports)
{
    const struct {
        const char* what;
        std::string field;
        const char* box;
        const char* report;
    } cases[] = {
        {"NUL padded", std::string("Hello\0\0\0", 8), "Hello", "Hello   "},
        {"NUL inside", std::string("He\0lo\0\0x", 8), "He lo  x", "He lo  x"},
        {"leading NULs", std::string("\0\0Hi\0\0\0\0", 8), "  Hi", "  Hi    "},
        {"all NULs", std::string(8, '\0'), "", "        "},
        {"blank padded", "Hi      ", "Hi      ", "Hi      "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::span<const char> field(c.field.data(), c.field.size());
        EXPECT_EQ(fieldText(field), QString::fromLatin1(c.box));
        EXPECT_EQ(reportFieldText(field), QString::fromLatin1(c.report));
    }
}

TEST(TextBytes, InvertFlagAndPromptReplacement)
{
    // Only the lowest bit is flipped: 2 gives 3 and 255 gives 254.
    const std::pair<uint8_t, uint8_t> flags[] = {{0, 1}, {1, 0}, {2, 3}, {255, 254}};
    for (const auto& [flag, inverted] : flags) {
        EXPECT_EQ(invertFlag(flag), inverted);
    }
    // Every occurrence of a single character is replaced by '0', case-sensitively. An empty
    // pattern or a pattern of two or more characters leaves the text as it was.
    const struct {
        const char* text;
        const char* character;
        const char* result;
    } cases[] = {
        {"12_.____", "_", "120.0000"}, {"148.3375", "_", "148.3375"}, {"aAa", "a", "0A0"},
        {"aAa", "A", "a0a"},           {"12_", "", "12_"},           {"1__", "__", "1__"},
        {"", "_", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(replaceCharWithZero(QString::fromLatin1(c.text), QString::fromLatin1(c.character)),
                  QString::fromLatin1(c.result));
    }
}

TEST(VersionInfo, JoinsTheThreeNumbers)
{
    // The form without arguments returns the version pinned here; the numbers are joined without
    // padding, as in 2.10.7.
    EXPECT_EQ(getVersionText(), QStringLiteral("Version : 1.5.0"));
    EXPECT_EQ(getVersionText(2, 10, 7), QStringLiteral("Version : 2.10.7"));
}

TEST(ReportTexts, EveryCodeAndTheOthers)
{
    // getYesNoText reads only 0 as No, and getInvertedYesNoText reads only 1 as No. The alert type
    // gives "Manual + Urgent" for 5 and for every other code tried past it, -1 included. Message
    // type and tone call give empty text for those codes.
    const struct {
        int16_t value;
        const char* yesNo;
        const char* invertedYesNo;
        const char* alertType;
        const char* messageType;
        const char* toneCall;
    } cases[] = {
        {0, "No", "Yes", "Normal", "Disable", "A Call"},
        {1, "Yes", "No", "Urgent", "Alpha", "B Call"},
        {2, "Yes", "Yes", "Priority", "Numeric", "C Call"},
        {3, "Yes", "Yes", "Manual", "Tone Only", "D Call"},
        {4, "Yes", "Yes", "Manual + Priority", "", ""},
        {5, "Yes", "Yes", "Manual + Urgent", "", ""},
        {9, "Yes", "Yes", "Manual + Urgent", "", ""},
        {-1, "Yes", "Yes", "Manual + Urgent", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(getYesNoText(c.value), QString::fromLatin1(c.yesNo));
        EXPECT_EQ(getInvertedYesNoText(c.value), QString::fromLatin1(c.invertedYesNo));
        EXPECT_EQ(getAlertTypeText(c.value), QString::fromLatin1(c.alertType));
        EXPECT_EQ(getMessageTypeText(c.value), QString::fromLatin1(c.messageType));
        EXPECT_EQ(getToneCallText(c.value), QString::fromLatin1(c.toneCall));
    }
}

} // namespace
