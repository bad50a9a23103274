// A pager read and written back unedited keeps every byte except those the
// tables change on purpose, and a read after the write shows every box as it
// was before it. Each editor, through the simulated programmer.
#include "roundtrip_support.h"

#include <kestrix/sim_control.h>

#include <QFile>

#include <algorithm>
#include <array>

using namespace roundtrip;

namespace {

struct ImageCase {
    std::string name;
    Image image;
};

// The default, a distinct value in every field, and the odd ones.
std::vector<ImageCase> fixedImages(pagerfile::Family family)
{
    const std::vector<std::byte> defaults = defaultRecord(family);
    const std::vector<std::byte> distinct = distinctRecord(family, defaults);
    std::vector<ImageCase> cases = {
        {"default", encodeRecord(family, defaults)},
        {"distinct values", encodeRecord(family, distinct)},
        {"texts with blanks, punctuation and NULs inside", encodeRecord(family, oddTextsRecord(family, distinct))},
        {"codes no list shows", encodeRecord(family, unshownCodesRecord(family, distinct, false))},
        {"every bit set", filledImage(family, 0xFF, 1)},
        {"every bit clear", filledImage(family, 0x00, 2)},
    };
    for (const Field& f : fieldsOf(family)) {
        if (f.kind != Kind::Band)
            continue;
        // Read right after an image with the same frequency text.
        std::vector<std::byte> r = distinct;
        r[f.offset] = std::byte(static_cast<int>(r[f.offset]) == 1 ? 2 : 1);
        cases.insert(cases.begin() + 2, {"a band code other than the frequency's", encodeRecord(family, r)});
    }
    if (family == pagerfile::Family::Q3)
        cases.push_back({"hexadecimal password", encodeRecord(family, hexadecimalPasswordRecord(family, distinct))});
    return cases;
}

std::string caseTitle(Editor editor, const std::string& name, const Image& image)
{
    return std::string(editorName(editor)) + ", image \"" + name + "\": " + hex(image);
}

// ---- Through the programmer -----------------------------------------------------------------

class PagerRoundTrip : public RoundTripTest {
protected:
    bool read(EditorFrame& w) { return readPager(w); }
    bool write(EditorFrame& w, std::string& why) { return writePager(w, boxes, why); }
};

// Number of random images per editor through the programmer: each takes about a second
// (read, write, verify and read again, each waiting for the worker's 250 ms poll).
constexpr int randomImagesThroughProgrammer = 6;

}  // namespace

TEST_P(PagerRoundTrip, ReadSwitchWriteKeepsTheImageAndTheScreen)
{
    const Editor editor = GetParam();
    const pagerfile::Family family = familyOf(editor);
    SimPager pager(editor);
    ASSERT_TRUE(pager.ready());
    EditorWindow w(editor);

    std::vector<ImageCase> cases = fixedImages(family);
    std::mt19937 rng(0x5EED0000u + static_cast<unsigned>(editor));
    for (int k = 0; k < randomImagesThroughProgrammer; ++k)
        cases.push_back({"random " + std::to_string(k), randomImage(family, rng)});

    bool firstAfterSwitch = false;
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(caseTitle(editor, c.name, c.image));
        ASSERT_TRUE(imageVerifies(family, c.image));
        pager.setMemory(c.image);
        boxes.clear();
        ASSERT_TRUE(read(w.frame())) << w.frame().StatusBar1.panelText(3).toStdString() << join(unexpectedMessages(boxes));
        if (!w.fullView()) {
            w.switchToFullView();
            ASSERT_TRUE(w.fullView());
            firstAfterSwitch = true;
        }
        EXPECT_TRUE(unexpectedMessages(boxes).empty()) << "read:" << join(unexpectedMessages(boxes));
        const auto shown = snapshot(w.frame());

        boxes.clear();
        std::string why;
        if (!write(w.frame(), why)) {
            ADD_FAILURE() << why;
            continue;
        }
        EXPECT_TRUE(unexpectedMessages(boxes).empty()) << "write:" << join(unexpectedMessages(boxes));
        const StoreContext context{editor, true, firstAfterSwitch};
        firstAfterSwitch = false;
        const auto problems = checkWrittenImage(context, c.image, pager.memory());
        EXPECT_TRUE(problems.empty()) << "written image:" << join(problems);

        // What the screen showed is what the pager got.
        ASSERT_TRUE(read(w.frame()));
        const auto differences = snapshotDifferences(shown, snapshot(w.frame()));
        EXPECT_TRUE(differences.empty()) << "shown before the write -> shown after reading it back:"
                                         << join(differences);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, PagerRoundTrip, ::testing::ValuesIn(allEditors), editorParamName);

// The narrow steps give UHF channel counts above 65535; the pager's word A for
// them comes back unchanged, like every other byte.
TEST_F(PagerRoundTrip, Q4PagerWithANarrowStepKeepsEveryByte)
{
    const pagerfile::Family family = pagerfile::Family::Q4;
    SimPager pager(Editor::Q4);
    ASSERT_TRUE(pager.ready());
    EditorWindow w(Editor::Q4);
    // "457.5750": counts 109044 and 87235; bytes 56-59 hold their low 16 bits.
    const struct {
        std::uint8_t selector;
        std::array<std::uint8_t, 4> wordA;
    } cases[] = {{0, {0xF4, 0xA9, 0, 0}}, {1, {0xC3, 0x54, 0, 0}}};
    for (const auto& c : cases) {
        std::vector<std::byte> record = defaultRecord(family);
        record[fieldNamed(family, "stepSelector").offset] = std::byte{c.selector};
        Image image = encodeRecord(family, record);
        std::copy(c.wordA.begin(), c.wordA.end(), image.begin() + 56);
        SCOPED_TRACE(caseTitle(Editor::Q4, "step selector " + std::to_string(c.selector), image));
        pager.setMemory(image);
        ASSERT_TRUE(read(w.frame())) << join(unexpectedMessages(boxes));
        std::string why;
        ASSERT_TRUE(write(w.frame(), why)) << why;
        EXPECT_EQ(hex(pager.memory()), hex(image));
    }
}

// ---- Many random images through the window's read and write procedures ----------------------
//
// The same window procedures as above and the library's record functions on the
// programmer's image, without the worker's transfers (which cost a second an image):
// the finished read shows the record, Save runs the checks and the collect that
// Write runs, and the library encodes the collected record.

namespace {

class WindowRoundTrip : public RoundTripTest {
protected:
    // The checks and the collect of Write, then the library's encoding; false when refused.
    bool writeFromWindow(EditorWindow& w, Image& written)
    {
        const QString path = file("collected.dat");
        QFile::remove(path);
        tk::testing::FileDialogs chosen;
        chosen.choose(path);
        w.frame().btnSave_Click();
        if (!QFile::exists(path))
            return false;
        const EditorFamily family = editorFamilyOf(w.family());
        return family.setContents(w.record().data(), family.length()) != 0 &&
               kestrixSimGetLibraryImage(written.data()) == 0;
    }
    void run(Editor editor, bool fullView, int images)
    {
        const pagerfile::Family family = familyOf(editor);
        SimPager pager(editor);
        ASSERT_TRUE(pager.ready());
        EditorWindow w(editor);
        if (fullView)
            w.switchToFullView();
        std::mt19937 rng((fullView ? 0xF0110000u : 0x51170000u) + static_cast<unsigned>(editor));
        int failures = 0;
        for (int k = 0; k < images && failures < 10; ++k) {
            const Image image = randomImage(family, rng);
            SCOPED_TRACE(caseTitle(editor, "random " + std::to_string(k), image));
            boxes.clear();
            readIntoWindow(w, image);
            const auto shown = snapshot(w.frame());
            Image written{};
            if (!writeFromWindow(w, written)) {
                ADD_FAILURE() << "Write refused:" << join(unexpectedMessages(boxes));
                ++failures;
                continue;
            }
            const auto problems = checkWrittenImage(StoreContext{editor, fullView, false}, image, written);
            readIntoWindow(w, written);
            const auto differences = snapshotDifferences(shown, snapshot(w.frame()));
            const auto messages = unexpectedMessages(boxes);
            if (!problems.empty() || !differences.empty() || !messages.empty()) {
                ++failures;
                ADD_FAILURE() << "written image:" << join(problems) << "\nshown before -> after:" << join(differences)
                              << "\nmessages:" << join(messages);
            }
        }
    }
};

constexpr int randomImagesThroughWindow = 300;

}  // namespace

TEST_P(WindowRoundTrip, RandomImagesInTheFullView)
{
    run(GetParam(), true, randomImagesThroughWindow);
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, WindowRoundTrip, ::testing::ValuesIn(allEditors), editorParamName);

class SimpleViewRoundTrip : public WindowRoundTrip {};

TEST_P(SimpleViewRoundTrip, RandomImagesInTheSimpleView)
{
    run(GetParam(), false, randomImagesThroughWindow / 3);
}

INSTANTIATE_TEST_SUITE_P(EditorsWithASimpleView, SimpleViewRoundTrip, ::testing::ValuesIn(editorsWithSimpleView),
                         editorParamName);

// ---- The defaults after a corrupt read -------------------------------------------------------

namespace {

class CorruptRead : public RoundTripTest {};

}  // namespace

// The defaults that a corrupt read brings enter as every record does: the record is what Save
// stores, and the view shows what it stores, so that showing the record once more changes
// nothing on screen.
TEST_P(CorruptRead, TheDefaultsEnterAsSaveStoresThemAndAsTheViewShowsThem)
{
    const Editor editor = GetParam();
    const pagerfile::Family family = familyOf(editor);
    if (family == pagerfile::Family::Q4)
        GTEST_SKIP() << "the Q4 layout has no checksum";
    for (const bool fullView : {false, true}) {
        SCOPED_TRACE(fullView ? "full view" : "simple view");
        SimPager pager(editor);
        ASSERT_TRUE(pager.ready());
        Image corrupt{};
        corrupt.fill(0xFF);
        ASSERT_FALSE(imageVerifies(family, corrupt));
        pager.setMemory(corrupt);
        EditorWindow w(editor);
        if (fullView)
            w.switchToFullView();
        EditorFrame& frame = w.frame();
        ASSERT_TRUE(tickUntil(frame, [&] { return frame.btnRead.enabled(); }));
        boxes.clear();
        frame.btnRead_Click();
        ASSERT_TRUE(tickUntil(frame, [&] { return frame.StatusBar1.panelText(3) == QLatin1String(frametext::corrupt); }));
        EXPECT_EQ(boxes.prompts(), QStringList{QLatin1String(frametext::corruptMessage)});
        const std::vector<std::byte> entered(w.record().begin(), w.record().end());

        const auto shown = snapshot(frame);
        frame.showEnteredRecord();
        EXPECT_EQ(join(snapshotDifferences(shown, snapshot(frame))), "");
        EXPECT_TRUE(std::equal(entered.begin(), entered.end(), w.record().begin()));

        const QString path = file(fullView ? "defaults-full.dat" : "defaults-simple.dat");
        tk::testing::FileDialogs chosen;
        chosen.choose(path);
        frame.btnSave_Click();
        const auto hexOf = [](const std::vector<std::byte>& bytes) {
            return hex(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        };
        EXPECT_EQ(hexOf(readFile(path)), hexOf(fileOf(family, entered)));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, CorruptRead, ::testing::ValuesIn(allEditors), editorParamName);

// ---- The view after an entry -----------------------------------------------------------------

namespace {

class EnteredView : public RoundTripTest {};

}  // namespace

// After a record enters, the view shows what the record took from it: a box that stores
// another value than the record held (a disabled box stored ticked) shows the stored one, so
// that showing the record once more changes nothing.
TEST_P(EnteredView, ShowingTheRecordAgainChangesNothing)
{
    const Editor editor = GetParam();
    const pagerfile::Family family = familyOf(editor);
    SimPager pager(editor);
    ASSERT_TRUE(pager.ready());
    for (const bool fullView : {false, true}) {
        SCOPED_TRACE(fullView ? "full view" : "simple view");
        EditorWindow w(editor);
        if (fullView)
            w.switchToFullView();
        std::mt19937 rng(0xE7E70000u + static_cast<unsigned>(editor));
        int failures = 0;
        for (int k = 0; k < 60 && failures < 3; ++k) {
            const Image image = randomImage(family, rng);
            SCOPED_TRACE(caseTitle(editor, "random " + std::to_string(k), image));
            boxes.clear();
            readIntoWindow(w, image);
            const auto shown = snapshot(w.frame());
            w.frame().showEnteredRecord();
            const auto differences = snapshotDifferences(shown, snapshot(w.frame()));
            if (!differences.empty()) {
                ++failures;
                ADD_FAILURE() << "entered -> shown again:" << join(differences);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, EnteredView, ::testing::ValuesIn(allEditors), editorParamName);
