// A data file loaded and saved again unedited keeps every byte except those
// the field table changes on purpose (Load keeps only what a pager can hold,
// the store what the view shows), and loading the saved file shows every box
// as before. Each editor, in its full view and in its simple view.
#include "roundtrip_support.h"

#include <QFile>


using namespace roundtrip;

namespace {

// One record to load, save and compare; the name goes into the trace and the failure messages.
struct RecordCase {
    std::string name;
    std::vector<std::byte> record;
};

// Frequencies with unfilled places (a blank, a NUL or the prompt character) whose
// zero-filled text the window accepts.
std::vector<RecordCase> unfilledFrequencies(pagerfile::Family family, const std::vector<std::byte>& base)
{
    // Each accepted pair of a valid frequency and a starting place adds three cases. Places from
    // to 7 of the eight-character text (7, 6 or 5, so one, two or three places) become a blank, a
    // NUL or '_'. Example: "138.0125" with from 7 gives "138.012 ", "138.012" plus NUL, and
    // "138.012_".
    std::vector<RecordCase> out;
    const Field& frequency = fieldNamed(family, "frequency");
    for (const std::string& f : validFrequencies(family)) {
        for (std::size_t from : {7u, 6u, 5u}) {
            std::string zeros = f;
            for (std::size_t i = from; i < 8; ++i)
                zeros[i] = '0';
            // A pair is used only when the same places filled with '0' make a valid frequency. The
            // continue also skips the size check below.
            if (!isValidFrequency(family, zeros))
                continue;
            for (char unfilled : {' ', '\0', '_'}) {
                std::string text = f;
                for (std::size_t i = from; i < 8; ++i)
                    text[i] = unfilled;
                std::vector<std::byte> r = base;
                putText(r, frequency, text);
                out.push_back({"frequency \"" + f.substr(0, from) + "\" and " + std::to_string(8 - from) +
                                   " unfilled places (" + (unfilled == '\0' ? std::string("NUL") : std::string(1, unfilled)) + ")",
                               r});
            }
            // The check runs only after three cases are added, so the list stops at exactly six.
            // If fewer pairs qualify, it holds what was found.
            if (out.size() >= 6)
                return out;
        }
    }
    return out;
}

// The fixed cases come first, then the unfilled frequencies, the Q3 password case and sixty random
// records. Case names and order are the same on every run.
std::vector<RecordCase> fileCases(pagerfile::Family family)
{
    const std::vector<std::byte> defaults = defaultRecord(family);
    const std::vector<std::byte> distinct = distinctRecord(family, defaults);
    std::vector<RecordCase> cases = {
        {"default", defaults},
        {"distinct values", distinct},
        {"texts with blanks, punctuation and NULs inside", oddTextsRecord(family, distinct)},
        {"codes no list shows, within the image's bits", unshownCodesRecord(family, distinct, false)},
        {"codes no list shows, 255", unshownCodesRecord(family, distinct, true)},
        {"flags and two-item lists 2", flagsRecord(family, distinct, 2)},
        {"flags and two-item lists 255", flagsRecord(family, distinct, 255)},
        {"flags and two-item lists 2 on the default record", flagsRecord(family, defaults, 2)},
    };
    for (RecordCase& c : unfilledFrequencies(family, distinct))
        cases.push_back(std::move(c));
    if (family == pagerfile::Family::Q3)
        cases.push_back({"hexadecimal password", hexadecimalPasswordRecord(family, distinct)});
    // The seed depends only on the family, so each family gets its own random records, and they
    // repeat from run to run.
    std::mt19937 rng(0xF11E0000u + static_cast<unsigned>(family));
    for (int k = 0; k < 60; ++k)
        cases.push_back({"random " + std::to_string(k), randomRecord(family, defaults, rng)});
    return cases;
}

// The record a saved file holds, for the messages.
std::vector<std::byte> recordOfFile(pagerfile::Family family, std::span<const std::byte> file)
{
    // The saved file is decoded onto a zero-filled record of the family's length, so the result
    // depends on the file alone.
    const std::vector<std::byte> base(recordLength(family));
    return pagerfile::decode(family, file, base).record;
}

class FileRoundTrip : public RoundTripTest {
protected:
    // One window serves every case, so each load must replace what the previous case left. For
    // each case it loads the input, snapshots the boxes, saves, reloads the saved file and
    // compares the boxes. It then saves again and compares bytes, and finally compares the first
    // saved file with the expected one.
    void run(Editor editor, bool fullView)
    {
        const pagerfile::Family family = familyOf(editor);
        EditorWindow w(editor);
        if (fullView)
            w.switchToFullView();
        const QString in = file("in.dat");
        const QString out = file("out.dat");
        for (const RecordCase& c : fileCases(family)) {
            SCOPED_TRACE(std::string(editorName(editor)) + (fullView ? ", full view" : ", simple view") +
                         ", file \"" + c.name + "\"");
            writeFile(in, fileOf(family, c.record));
            // Removing the old output first means the existence check below proves that this
            // case's save wrote it.
            QFile::remove(out);
            // Cleared for each case, so the message checks see only this case's boxes.
            boxes.clear();
            tk::testing::FileDialogs chosen;
            chosen.choose(in);
            w.frame().btnLoad_Click();
            const auto shown = snapshot(w.frame());
            chosen.choose(out);
            w.frame().btnSave_Click();
            if (!QFile::exists(out)) {
                ADD_FAILURE() << "Save wrote no file:" << join(unexpectedMessages(boxes));
                // The remaining checks read the saved file, so a missing file ends this case here.
                continue;
            }
            // What the screen showed is what the file got.
            chosen.choose(out);
            w.frame().btnLoad_Click();
            const auto differences = snapshotDifferences(shown, snapshot(w.frame()));
            EXPECT_TRUE(differences.empty()) << "shown after loading the file -> shown after loading the saved file:"
                                             << join(differences);
            // A file the window saved loads and saves again byte for byte.
            const QString again = file("again.dat");
            // Removed so the comparison reads only what this save wrote.
            QFile::remove(again);
            chosen.choose(again);
            w.frame().btnSave_Click();
            EXPECT_EQ(readFile(again), readFile(out)) << "the saved file, loaded and saved again, changed";
            EXPECT_TRUE(unexpectedMessages(boxes).empty()) << "messages:" << join(unexpectedMessages(boxes));

            const auto saved = readFile(out);
            // The expected file runs the case record through the field table's load changes, then
            // its store changes, for this editor and view.
            const auto expected =
                fileOf(family, expectedStore(family, expectedLoad(family, c.record), StoreContext{editor, fullView, false}));
            if (saved == expected)
                continue;
            std::vector<std::string> lines;
            // A size mismatch is reported alone; field listings need records of equal length.
            if (saved.size() != expected.size()) {
                lines.push_back("file of " + std::to_string(saved.size()) + " bytes instead of " +
                                std::to_string(expected.size()));
            } else {
                // Two listings. Loaded to saved shows every change, the intended ones included;
                // expected to saved shows only those the table does not account for.
                lines.push_back("fields, loaded -> saved:");
                for (const std::string& d : fieldDifferences(family, c.record, recordOfFile(family, saved)))
                    lines.push_back("  " + d);
                lines.push_back("fields, expected -> saved:");
                for (const std::string& d :
                     fieldDifferences(family, recordOfFile(family, expected), recordOfFile(family, saved)))
                    lines.push_back("  " + d);
            }
            ADD_FAILURE() << "saved file differs:" << join(lines);
        }
    }
};

}  // namespace

TEST_P(FileRoundTrip, LoadSaveInTheFullView)
{
    run(GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, FileRoundTrip, ::testing::ValuesIn(allEditors), editorParamName);

// A separate fixture is needed so this suite can be instantiated over only the editors that have a
// simple view.
class SimpleViewFileRoundTrip : public FileRoundTrip {};

TEST_P(SimpleViewFileRoundTrip, LoadSaveInTheSimpleView)
{
    run(GetParam(), false);
}

INSTANTIATE_TEST_SUITE_P(EditorsWithASimpleView, SimpleViewFileRoundTrip, ::testing::ValuesIn(editorsWithSimpleView),
                         editorParamName);
