// The Tones page of both tabbed windows: the grid of priority and decoding lists
// against the capcode entries, the report lines, the column enabling and the
// captions.
#include "tabbed_test_support.h"

#include "clsTonesPage.h"

#include <string>

namespace {

using namespace tabbedtest;

// Each test in this fixture runs once for each of the two families, Q6 and Q7, through the
// instantiation below.
class TonesPage : public TabbedFamilyTest {};

INSTANTIATE_TEST_SUITE_P(Families, TonesPage, ::testing::Values(TabbedFamily::Q6, TabbedFamily::Q7),
                         familyParamName);

clsTabbedTonesPage& tonesOf(const Window& w)
{
    return w.page<clsTabbedTonesPage>(PageId::Tones);
}

QString listShows(const tk::ComboBox& list)
{
    return list.listIndex() < 0 ? QStringLiteral("<none>") : list.text();
}

QString toneLine(int function, const QString& value)
{
    // Builds the expected report line by turning the tone index into a letter (0 gives A, 3 gives
    // D) and padding to 14 characters before the value; e.g. function 1 gives "Tone B" plus 8
    // spaces, then the value.
    return QStringLiteral("Tone %1").arg(QChar('A' + function)).leftJustified(14) + value;
}

// One cell of the grid at a time, each at another capcode and function, so that a list
// wired to the wrong field shows up too.
TEST_P(TonesPage, CodesListsSavedBytesAndReport)
{
    // Each row sets one cell (column is the capcode index 0–5, function the tone 0–3) to raw codes
    // and expects what the two lists show, the bytes collectRecord writes back and the report
    // text; e.g. row five stores decoding 7, sees "Alpha", gets 1 back and prints an empty value.
    const struct {
        int column;
        int function;
        uint8_t priority;
        uint8_t decoding;
        const char* priorityShown;
        const char* decodingShown;
        uint8_t prioritySaved;
        uint8_t decodingSaved;
        const char* priorityPrinted;
        const char* decodingPrinted;
    } cases[] = {
        {0, 0, 0, 0, "Normal", "Disable", 0, 0, "Normal", "Disable"},
        {1, 1, 1, 1, "Urgent", "Alpha", 1, 1, "Urgent", "Alpha"},
        {2, 2, 2, 2, "Priority", "Numeric", 2, 2, "Priority", "Numeric"},
        {3, 3, 3, 3, "Manual", "Tone Only", 3, 3, "Manual", "Tone Only"},
        {4, 0, 4, 7, "Manual+Priority", "Alpha", 4, 1, "Manual + Priority", ""},
        {5, 1, 5, 0, "Manual+Urgent", "Disable", 5, 0, "Manual + Urgent", "Disable"},
        // A priority beyond the list: no selection, and the pager's code is kept.
        {5, 3, 7, 2, "<none>", "Numeric", 7, 2, "Manual + Urgent", "Numeric"},
        {0, 2, 6, 1, "<none>", "Alpha", 6, 1, "Manual + Urgent", "Alpha"},
    };
    for (const auto& c : cases) {
        // Failures are labelled with the 1-based capcode and tone letter, e.g. column 4, function
        // 0 gives "capcode 5 tone A".
        SCOPED_TRACE(::testing::Message() << "capcode " << c.column + 1 << " tone " << char('A' + c.function));
        // The printer and window are made afresh for each case, so captured lines and record bytes
        // from one case never reach the next.
        tk::testing::CapturedPrinter printer;
        Window w = openInFullView(GetParam());
        clsTabbedTonesPage& tones = tonesOf(w);
        // This is a reference into the window's record, so the writes below are what showRecord
        // displays, and the reads after collectRecord see what the page wrote back.
        kestrix::CapcodeEntry& entry = w.record().capcode(c.column);
        entry.tonePriority[c.function] = c.priority;
        entry.toneDecoding[c.function] = c.decoding;
        w.v().showRecord();
        EXPECT_EQ(listShows(tones.priorityList(c.function, c.column)), c.priorityShown);
        EXPECT_EQ(listShows(tones.decodingList(c.function, c.column)), c.decodingShown);

        // A capcode's block starts with the header "Capcode n " (with a trailing space), and tone
        // f's priority and decoding lines follow at head+1+2f and head+2+2f; e.g. function 2 uses
        // head+5 and head+6.
        w.frame->btnPrint_Click();
        const QStringList lines = printer.lastLines();
        const auto head = lines.indexOf(QStringLiteral("Capcode %1 ").arg(c.column + 1));
        ASSERT_GE(head, 0) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.value(head + 1 + 2 * c.function), toneLine(c.function, QStringLiteral("Priority ") +
                                                                                   c.priorityPrinted));
        EXPECT_EQ(lines.value(head + 2 + 2 * c.function), toneLine(c.function, QStringLiteral("Decoding ") +
                                                                                   c.decodingPrinted));

        // The sentinel 0xEE is written so that the expected value after collectRecord can only
        // come from the page. With no priority selection the byte is left at its original code,
        // because the row expects that code to be kept.
        if (c.priorityShown != std::string("<none>"))
            entry.tonePriority[c.function] = 0xEE;
        entry.toneDecoding[c.function] = 0xEE;
        w.v().collectRecord();
        EXPECT_EQ(entry.tonePriority[c.function], c.prioritySaved);
        EXPECT_EQ(entry.toneDecoding[c.function], c.decodingSaved);
    }
}

// Every cell holds its own codes; the whole grid goes out and comes back unchanged.
TEST_P(TonesPage, WholeGridRoundTrip)
{
    Window w = openInFullView(GetParam());
    clsTabbedTonesPage& tones = tonesOf(w);
    // Each cell's codes depend on both capcode and tone, so neighbours differ and the full ranges
    // 0–5 and 0–3 are used; e.g. capcode 1, tone 2 gives priority (1+4)%6 = 5 and decoding
    // (1+2+1)%4 = 0.
    auto priorityOf = [](int i, int f) { return uint8_t((i + 2 * f) % 6); };
    auto decodingOf = [](int i, int f) { return uint8_t((i + f + 1) % 4); };
    for (int i = 0; i < 6; ++i) {
        for (int f = 0; f < 4; ++f) {
            w.record().capcode(i).tonePriority[f] = priorityOf(i, f);
            w.record().capcode(i).toneDecoding[f] = decodingOf(i, f);
        }
    }
    w.v().showRecord();
    // The decoding list's order differs from the codes (ListsAndCaptions finds "Alpha" at 0 and
    // "Disable" at 3), so decoding cells are checked by text, while a priority cell's index equals
    // its code.
    const QStringList decodingTexts{"Disable", "Alpha", "Numeric", "Tone Only"};
    for (int i = 0; i < 6; ++i) {
        for (int f = 0; f < 4; ++f) {
            EXPECT_EQ(tones.priorityList(f, i).listIndex(), priorityOf(i, f)) << i << f;
            EXPECT_EQ(tones.decodingList(f, i).text(), decodingTexts[decodingOf(i, f)]) << i << f;
        }
    }
    for (int i = 0; i < 6; ++i) {
        for (int f = 0; f < 4; ++f) {
            // All 48 bytes are overwritten before collecting, so each value checked below must
            // have been written by the page.
            w.record().capcode(i).tonePriority[f] = 0xEE;
            w.record().capcode(i).toneDecoding[f] = 0xEE;
        }
    }
    w.v().collectRecord();
    for (int i = 0; i < 6; ++i) {
        for (int f = 0; f < 4; ++f) {
            EXPECT_EQ(w.record().capcode(i).tonePriority[f], priorityOf(i, f)) << i << f;
            EXPECT_EQ(w.record().capcode(i).toneDecoding[f], decodingOf(i, f)) << i << f;
        }
    }
}

TEST_P(TonesPage, ReportHasNineLinesPerCapcode)
{
    tk::testing::CapturedPrinter printer;
    // openWindow stays in the simple view, unlike the other tests.
    Window w = openWindow(GetParam());
    for (int i = 0; i < 6; ++i) {
        for (int f = 0; f < 4; ++f) {
            w.record().capcode(i).tonePriority[f] = 2;
            w.record().capcode(i).toneDecoding[f] = 3;
        }
    }
    // These two cells differ from the rest of capcode 1, so its block checks code 5 printed as
    // "Manual + Urgent" and code 0 as "Disable" alongside "Priority" and "Tone Only".
    w.record().capcode(0).tonePriority[1] = 5;
    w.record().capcode(0).toneDecoding[3] = 0;
    // From the simple view: the page prints the record without ever having shown it.
    w.frame->btnPrint_Click();
    const QStringList lines = printer.lastLines();
    const auto head = lines.indexOf(QStringLiteral("Capcode 1 "));
    ASSERT_GE(head, 0) << lines.join('\n').toStdString();
    const QStringList first{
        "Capcode 1 ",
        "Tone A        Priority Priority",
        "Tone A        Decoding Tone Only",
        "Tone B        Priority Manual + Urgent",
        "Tone B        Decoding Tone Only",
        "Tone C        Priority Priority",
        "Tone C        Decoding Tone Only",
        "Tone D        Priority Priority",
        "Tone D        Decoding Disable",
    };
    EXPECT_EQ(lines.mid(head, 9), first);
    // Each block is nine lines (header plus two per tone), so capcode n's header sits at
    // head+9(n−1), e.g. capcode 3 at head+18.
    for (int n = 2; n <= 6; ++n)
        EXPECT_EQ(lines.value(head + 9 * (n - 1)), QStringLiteral("Capcode %1 ").arg(n));
    // The block has no empty line; the Names lines follow it.
    const QStringList block = lines.mid(head, 54);
    // 54 is 6 capcodes × 9 lines; a shorter result means the report ended early.
    EXPECT_EQ(block.size(), 54);
    EXPECT_FALSE(block.contains(QString()));
    // 24 is 6 capcodes × 4 tones; filter counts lines, so a line containing the word twice still
    // counts once.
    EXPECT_EQ(block.filter(QStringLiteral("Priority ")).size(), 24);
    EXPECT_EQ(block.filter(QStringLiteral("Decoding ")).size(), 24);
}

// A disabled capcode's column is disabled; its codes are kept and saved all the same.
TEST_P(TonesPage, ColumnFollowsTheCapcodeEnableBox)
{
    Window w = openInFullView(GetParam());
    w.record().capcode(3).enabled = 0;
    w.record().capcode(2).enabled = 1;
    w.record().capcode(2).tonePriority[1] = 3;
    w.record().capcode(2).toneDecoding[1] = 2;
    w.v().showRecord();
    clsTabbedTonesPage& tones = tonesOf(w);
    // Counts the enabled lists in column i, giving 8 (four tones × two lists) for a fully enabled
    // column and 0 for a fully disabled one.
    auto columnEnabled = [&](int i) {
        int enabled = 0;
        for (int f = 0; f < 4; ++f)
            enabled += int(tones.priorityList(f, i).enabled()) + int(tones.decodingList(f, i).enabled());
        return enabled;
    };
    EXPECT_EQ(columnEnabled(3), 0);
    EXPECT_EQ(columnEnabled(2), 8);

    // Unticking capcode 3's box on the General page (index 2) disables its column at once, with no
    // further showRecord, while the other columns keep following their own boxes.
    w.general().chkEnCapcode[2].setValue(0);
    EXPECT_EQ(columnEnabled(2), 0);
    for (int i : {0, 1, 4, 5})
        EXPECT_EQ(columnEnabled(i), w.general().chkEnCapcode[i].ticked() ? 8 : 0) << i;
    // Zeroing these bytes and collecting shows that the disabled column still writes back its 3
    // and 2.
    w.record().capcode(2).tonePriority[1] = 0;
    w.record().capcode(2).toneDecoding[1] = 0;
    w.v().collectRecord();
    EXPECT_EQ(w.record().capcode(2).tonePriority[1], 3);
    EXPECT_EQ(w.record().capcode(2).toneDecoding[1], 2);

    w.general().chkEnCapcode[2].setValue(1);
    EXPECT_EQ(columnEnabled(2), 8);
    w.general().chkEnCapcode[3].setValue(1);
    EXPECT_EQ(columnEnabled(3), 8);

    // A record shown later sets the columns by its enable bytes.
    w.record().capcode(5).enabled = 0;
    w.record().capcode(3).enabled = 1;
    w.v().showRecord();
    EXPECT_EQ(columnEnabled(5), 0);
    EXPECT_EQ(columnEnabled(3), 8);
}

TEST_P(TonesPage, ListsAndCaptions)
{
    // The language is set before the window opens. Q6 captions are then taken from the language
    // table, while Q7 keeps fixed English text, and the list items are the same in both.
    setLanguage(languageSpanish);
    const bool q6 = GetParam() == TabbedFamily::Q6;
    Window w = openInFullView(GetParam());
    clsTabbedTonesPage& tones = tonesOf(w);
    for (int i = 0; i < 6; ++i) {
        for (int f = 0; f < 4; ++f) {
            const auto& priority = tones.priorityList(f, i);
            const auto& decoding = tones.decodingList(f, i);
            ASSERT_EQ(priority.listCount(), 6);
            EXPECT_EQ(priority.list(4), "Manual+Priority");
            EXPECT_EQ(priority.list(5), "Manual+Urgent");
            ASSERT_EQ(decoding.listCount(), 4);
            EXPECT_EQ(decoding.list(0), "Alpha");
            EXPECT_EQ(decoding.list(3), "Disable");
        }
    }
    // Array controls carry their index in the name, and the frame names differ between the
    // families.
    EXPECT_EQ(tones.cbToneCDecoding[4].name(), "cbToneCDecoding(4)");
    EXPECT_EQ(tones.frameTonesPriority.name(), q6 ? "frameTonesPriority" : "Frame15");
    EXPECT_EQ(tones.frameTonesDecoding.name(), q6 ? "frameTonesDecoding" : "frToneDecoding");
    EXPECT_EQ(w.v().SSTab1.tabCaption(11), q6 ? getLanguageText(116) : QString("Tones"));
    EXPECT_EQ(tones.frameTonesPriority.caption(), q6 ? getLanguageText(117) : QString("Priority "));
    EXPECT_EQ(tones.frameTonesDecoding.caption(), q6 ? getLanguageText(118) : QString(" Decoding "));
    EXPECT_EQ(tones.lblTonesPriorityB.caption(), q6 ? getLanguageText(61) : QString("Tone B"));
    EXPECT_EQ(tones.lblTonesDecodingD.caption(), q6 ? getLanguageText(63) : QString("Tone D"));
    // This keeps the Q6 caption check from passing when the language text is itself the English
    // "Tones".
    EXPECT_NE(getLanguageText(116), "Tones");
}

}  // namespace
