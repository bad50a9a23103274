// The Load and Save buttons of an editor window, on the Q4 window.
#include "PagerDataFile.h"
#include "frame_test_support.h"
#include "frmPagerQ4.h"
#include "special_files.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

using namespace frametest;
using tk::testing::FileDialogs;

namespace {

std::vector<uint8_t> readAll(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const QString& path, std::span<const std::byte> bytes)
{
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::byte> q4File(const kestrix::Q4Record& r, int16_t version = 1)
{
    return pagerfile::encode(pagerfile::Family::Q4, version,
                             std::as_bytes(std::span<const kestrix::Q4Record, 1>(&r, 1)));
}

class DataFileWindowTest : public EditorTest {
protected:
    FileDialogs dialogs;
};

} // namespace

TEST_F(DataFileWindowTest, SaveAndLoadRoundTrip)
{
    frmPagerQ4 w;
    w.txtIndividualCapcode.setText("0000100");
    w.txtPagerNo.setText("987");
    w.cbAlertMode.setListIndex(3);
    w.chktimeBar.setValue(0);
    const QString path = file("pager.dat");
    dialogs.choose(path);
    w.btnSave_Click();
    EXPECT_EQ(boxes.count(), 0);

    ASSERT_EQ(dialogs.requests().size(), 1u);
    const auto& request = dialogs.requests()[0];
    EXPECT_EQ(request.kind, tk::FileDialogRequest::Kind::Save);
    EXPECT_EQ(request.filter, "Pager Data Files(*.dat)|*.dat|All Files (*.*)|*.*");
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.fileName, "");
    EXPECT_EQ(w.lastFileName, path);

    const auto bytes = readAll(path);
    ASSERT_EQ(bytes.size(), 55u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "Q0004");
    EXPECT_EQ(bytes[5], 1);
    EXPECT_EQ(bytes[6], 0);
    EXPECT_EQ(bytes[11], 100);                     // individualCapcode, low byte
    EXPECT_EQ(bytes[49], 3);                       // alertMode
    EXPECT_EQ(bytes[50] | bytes[51] << 8, 987);    // pagerNumber
    EXPECT_EQ(bytes[54], 1);                       // timeBar, the box inverted

    const auto saved = Q4Globals::record;
    w.txtIndividualCapcode.setText("0000200");
    w.txtPagerNo.setText("1");
    Q4Globals::record.pagerNumber = 1;
    dialogs.choose(path);
    w.btnLoad_Click();
    EXPECT_EQ(dialogs.requests().back().fileName, path); // offered the last name
    EXPECT_EQ(dialogs.requests().back().kind, tk::FileDialogRequest::Kind::Open);
    EXPECT_EQ(Q4Globals::record, saved);
    EXPECT_EQ(w.txtIndividualCapcode.text(), "0000100");
    EXPECT_EQ(w.txtPagerNo.text(), "987");
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DataFileWindowTest, ForeignShortAndMissingFilesChangeNothing)
{
    frmPagerQ4 w;
    w.txtPagerNo.setText("42"); // an edit the record does not have yet
    const auto before = Q4Globals::record;

    struct Case {
        const char* name;
        std::vector<std::byte> content;
        QString message;
    };
    const std::vector<std::byte> q3(std::size_t{304});
    auto shortFile = q4File(before);
    shortFile.resize(54);
    const std::vector<Case> cases{
        {"q3.dat", pagerfile::encode(pagerfile::Family::Q3, 1, q3), "Not a pager file"},
        {"short.dat", shortFile, "Not a pager file"},
        {"empty.dat", {}, "Not a pager file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(file(c.name), c.content);
        boxes.clear();
        dialogs.choose(file(c.name));
        w.btnLoad_Click();
        EXPECT_EQ(boxes.prompts(), QStringList{c.message});
        EXPECT_EQ(Q4Globals::record, before);
        EXPECT_EQ(w.txtPagerNo.text(), "42");
    }

    boxes.clear();
    dialogs.choose(file("missing.dat"));
    w.btnLoad_Click();
    EXPECT_EQ(boxes.prompts(), QStringList{QString::fromLocal8Bit(std::strerror(ENOENT))});
    EXPECT_EQ(w.lastFileName, file("missing.dat"));
    EXPECT_EQ(Q4Globals::record, before);
}

TEST_F(DataFileWindowTest, LongerFileLoadsAndOtherVersionAsks)
{
    frmPagerQ4 w;
    auto other = Q4Globals::record;
    other.pagerNumber = 808;
    auto longer = q4File(other);
    longer.insert(longer.end(), 20, std::byte{0x7F});
    writeAll(file("long.dat"), longer);
    dialogs.choose(file("long.dat"));
    w.btnLoad_Click();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(w.txtPagerNo.text(), "808");

    other.pagerNumber = 909;
    writeAll(file("v2.dat"), q4File(other, 2));
    const auto before = Q4Globals::record;
    boxes.answer(tk::MsgResult::No);
    dialogs.choose(file("v2.dat"));
    w.btnLoad_Click();
    ASSERT_EQ(boxes.count(), 1);
    const auto& q = boxes.shown()[0];
    EXPECT_EQ(q.prompt, "File was created with an older version, continue loading?");
    EXPECT_EQ(q.buttons, tk::MsgButtons::YesNo);
    EXPECT_EQ(q.icon, tk::MsgIcon::Question);
    EXPECT_EQ(q.title, "Load");
    EXPECT_EQ(Q4Globals::record, before);

    boxes.answer(tk::MsgResult::Yes);
    dialogs.choose(file("v2.dat"));
    w.btnLoad_Click();
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(Q4Globals::record.pagerNumber, 909);
    EXPECT_EQ(w.txtPagerNo.text(), "909");
}

TEST_F(DataFileWindowTest, CancelChangesNothing)
{
    frmPagerQ4 w;
    w.lastFileName = file("earlier.dat");
    w.txtPagerNo.setText("55");
    const auto before = Q4Globals::record;
    dialogs.cancel();
    w.btnSave_Click();
    dialogs.cancel();
    w.btnLoad_Click();
    EXPECT_EQ(Q4Globals::record, before); // Save did not even collect the view
    EXPECT_EQ(w.lastFileName, file("earlier.dat"));
    EXPECT_EQ(dialogs.requests().size(), 2u);
    EXPECT_EQ(dialogs.requests()[0].fileName, file("earlier.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir / "earlier.dat"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(DataFileWindowTest, SavingOverALongerFileLeavesExactlyTheNewFile)
{
    frmPagerQ4 w;
    writeAll(file("big.dat"), std::vector<std::byte>(4096, std::byte{0x41}));
    dialogs.choose(file("big.dat"));
    boxes.answer(tk::MsgResult::Yes);  // to the replace question
    w.btnSave_Click();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(readAll(file("big.dat")).size(), 55u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(DataFileWindowTest, SaveValidatesAndCollectsFirst)
{
    frmPagerQ4 w;
    const auto before = Q4Globals::record;

    // An out-of-range capcode stops Save before the dialog.
    w.txtGroupCapcode.setText("0000007");
    w.btnSave_Click();
    EXPECT_EQ(boxes.prompts(), QStringList{"CapCode value must be between 8 and 2097151"});
    EXPECT_TRUE(dialogs.requests().empty());

    // A frequency no synthesizer step reaches.
    boxes.clear();
    w.txtGroupCapcode.setText("0000016");
    w.txtFrequency.setText("148.3385");
    w.btnSave_Click();
    EXPECT_EQ(boxes.prompts(), QStringList{"Frequency is Invalid, please try again"});
    EXPECT_TRUE(dialogs.requests().empty());

    // A value that cannot be taken: named, nothing written, record unchanged.
    boxes.clear();
    w.txtFrequency.setText("148.3375");
    w.txtPagerNo.setText("");
    dialogs.choose(file("x.dat"));
    w.btnSave_Click();
    EXPECT_EQ(boxes.prompts(), QStringList{"Pager Number (LCD) is Invalid, please try again"});
    EXPECT_EQ(Q4Globals::record, before);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.dat"));
}

TEST_F(DataFileWindowTest, FocusedBoxIsCheckedFirst)
{
    frmPagerQ4 w;
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    w.txtIndividualCapcode.setText("0000001");
    w.txtFrequency.setText("148.3385");
    w.txtFrequency.setFocus();
    ASSERT_TRUE(tk::testing::waitUntil([&] { return w.activeControl() == &w.txtFrequency; }));

    // Pressed as the user does, the button checks the focused box itself and stops.
    EXPECT_FALSE(w.btnSave.click());
    EXPECT_EQ(boxes.prompts(), QStringList{"Frequency is Invalid, please try again"});

    // Run directly, Save checks the focused box before the others too.
    boxes.clear();
    w.btnSave_Click();
    EXPECT_EQ(boxes.prompts(), QStringList{"Frequency is Invalid, please try again"});
    EXPECT_TRUE(dialogs.requests().empty());

    // With the frequency mended, the capcode box is next and gets the focus.
    boxes.clear();
    w.txtFrequency.setText("148.3375");
    w.btnSave_Click();
    EXPECT_EQ(boxes.prompts(), QStringList{"CapCode value must be between 8 and 2097151"});
    EXPECT_TRUE(tk::testing::waitUntil([&] { return w.activeControl() == &w.txtIndividualCapcode; }));
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(DataFileWindowTest, WriteFailureShowsTheSystemText)
{
    frmPagerQ4 w;
    dialogs.choose(file("no/such/folder/x.dat"));
    w.btnSave_Click();
    EXPECT_EQ(boxes.prompts(), QStringList{QString::fromLocal8Bit(std::strerror(ENOENT))});
}

// A FIFO chosen in Load or Save (here through a link) is neither waited on nor read, written or
// replaced: the window names the file as chosen, keeps its values, and the FIFO stays.
TEST_F(DataFileWindowTest, LoadAndSaveRefuseAFifoAtOnce)
{
    frmPagerQ4 w;
    const QString fifo = file("pipe.dat");
    ASSERT_TRUE(testsupport::makeSpecialFile(testsupport::SpecialFile::fifo, fifo.toStdString()));
    std::filesystem::create_symlink("pipe.dat", dir / "link.dat");
    const struct {
        const char* button;
        void (EditorFrame::*click)();
        QString chosen;
    } cases[] = {{"Load", &EditorFrame::btnLoad_Click, fifo}, {"Save", &EditorFrame::btnSave_Click, file("link.dat")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        boxes.clear();
        w.txtPagerNo.setText("42");
        Q4Globals::record.pagerNumber = 7;
        const auto before = Q4Globals::record;
        const bool save = c.click == &EditorFrame::btnSave_Click;
        dialogs.choose(c.chosen);
        testsupport::OpenWatchdog watchdog(fifo.toStdString());
        (w.*c.click)();
        EXPECT_FALSE(watchdog.finish()) << c.button << " waited on the FIFO";
        EXPECT_EQ(boxes.prompts(), QStringList{c.chosen + " is not a regular file"});
        EXPECT_EQ(w.lastFileName, c.chosen);
        EXPECT_EQ(w.txtPagerNo.text(), "42");
        // Save has taken the view into the record first; Load has left the record alone.
        if (save) {
            EXPECT_EQ(Q4Globals::record.pagerNumber, 42);
        } else {
            EXPECT_EQ(Q4Globals::record, before);
        }
        EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.dat"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2) << "a file was left";
    }
}

// Save through a link whose file does not exist yet makes that file and keeps the link, and Load
// through the link reads it back.
TEST_F(DataFileWindowTest, SaveThroughADanglingLinkMakesTheNamedFile)
{
    frmPagerQ4 w;
    std::filesystem::create_symlink("named.dat", dir / "link.dat");
    w.txtPagerNo.setText("321");
    dialogs.choose(file("link.dat"));
    w.btnSave_Click();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.dat"));
    EXPECT_EQ(readAll(file("named.dat")).size(), 55u);

    w.txtPagerNo.setText("1");
    Q4Globals::record.pagerNumber = 1;
    dialogs.choose(file("link.dat"));
    w.btnLoad_Click();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(Q4Globals::record.pagerNumber, 321);
    EXPECT_EQ(w.txtPagerNo.text(), "321");
}

namespace {

// Chooses a filter in a file dialog as the user does: focuses the filter list and moves to the
// entry with the arrow keys, which Qt takes as the user's choice.
void chooseFilter(QFileDialog& d, int filterIndex)
{
    auto* filters = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (filters == nullptr) {
        ADD_FAILURE() << "the file dialog has no filter list";
        return;
    }
    filters->setFocus();
    while (filters->currentIndex() < filterIndex - 1)
        QTest::keyClick(filters, Qt::Key_Down);
    while (filters->currentIndex() > filterIndex - 1)
        QTest::keyClick(filters, Qt::Key_Up);
}

// Presses the dialog's own button (Save or Open) as the user does.
void pressAccept(QFileDialog& d, QDialogButtonBox::StandardButton which, const QString& what)
{
    auto* buttons = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* accept = buttons != nullptr ? buttons->button(which) : nullptr;
    if (accept != nullptr)
        tk::testing::waitUntil([&] { return accept->isEnabled(); }, std::chrono::seconds(2));
    if (accept == nullptr || !accept->isEnabled()) {
        ADD_FAILURE() << "the file dialog has no button to press for " << what.toStdString();
        d.reject();
        return;
    }
    QTest::mouseClick(accept, Qt::LeftButton);
    // A dialog still open did not take the name.
    if (d.isVisible()) {
        ADD_FAILURE() << "the file dialog did not take " << what.toStdString();
        d.reject();
    }
}

// Runs `user` inside the next real file dialog of the toolkit.
class InFileDialog {
public:
    explicit InFileDialog(std::function<void(QFileDialog&)> user)
        : next_([](QWidget& w) { return qobject_cast<QFileDialog*>(&w) != nullptr; },
                [user = std::move(user)](QDialog& d) { user(static_cast<QFileDialog&>(d)); })
    {
    }
    InFileDialog(const InFileDialog&) = delete;
    InFileDialog& operator=(const InFileDialog&) = delete;

    bool shown() const { return next_.shown; }

private:
    tk::testing::RealFileDialogs real_;  // before the dialog is waited for
    tk::testing::InNextDialog next_;
};

// Answers the next Save dialog as a user does, in the real dialog: goes to the folder, chooses
// the filter, types the name into the file name box (or keeps the name offered) and presses
// Save. `nameShown` is what the name box shows when Save is pressed.
class UserInFileDialog : public InFileDialog {
public:
    UserInFileDialog(const QString& folder, const QString& typed, int filterIndex)
        : InFileDialog([this, folder, typed, filterIndex](QFileDialog& d) {
              auto* edit = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
              if (edit == nullptr) {
                  ADD_FAILURE() << "the file dialog has no file name box";
                  d.reject();
                  return;
              }
              d.setDirectory(folder);
              chooseFilter(d, filterIndex);
              if (!typed.isEmpty()) {
                  edit->clear();
                  QTest::keyClicks(edit, typed);
              }
              nameShown = edit->text();
              pressAccept(d, QDialogButtonBox::Save, nameShown);
          })
    {
    }

    QString nameShown;
};

class SaveDialogTest : public EditorTest {};

} // namespace

// Save through the toolkit's real file dialog: an existing file is replaced only after a Yes,
// and a name typed without an extension gets ".dat" while the data-file filter is chosen.
TEST_F(SaveDialogTest, AsksBeforeReplacingAndNamesTheDataFile)
{
    kestrix::Q6Record q6{};
    const std::vector<std::byte> otherFamily = pagerfile::encode(
        pagerfile::Family::Q6, 1, std::as_bytes(std::span<const kestrix::Q6Record, 1>(&q6, 1)));
    const struct {
        const char* name;
        const char* typed;
        int filterIndex;
        bool existing;          // a Q6 data file is there under the saved name
        tk::MsgResult answer;   // to the question, when one is asked
        const char* savedAs;
    } rows[] = {
        {"existing file, No", "old.dat", 1, true, tk::MsgResult::No, "old.dat"},
        {"existing file, Yes", "old.dat", 1, true, tk::MsgResult::Yes, "old.dat"},
        {"name without extension", "pager7", 1, false, {}, "pager7.dat"},
        {"name without extension, its data file there, No", "pager7", 1, true, tk::MsgResult::No, "pager7.dat"},
        {"name with .dat", "pager8.dat", 1, false, {}, "pager8.dat"},
        {"name without extension, all files", "pager9", 2, false, {}, "pager9"},
        // The name last chosen, kept as offered while the user picks all files.
        {"offered name, all files", "", 2, false, {}, "pager8.dat"},
        {"offered name, its file there, all files, No", "", 2, true, tk::MsgResult::No, "pager8.dat"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        boxes.clear();
        const QString saved = file(row.savedAs);
        if (row.existing)
            writeAll(saved, otherFamily);
        frmPagerQ4 w;
        w.txtPagerNo.setText("42");
        if (*row.typed == 0)
            w.lastFileName = file("pager8.dat");
        if (row.existing)
            boxes.answer(row.answer);

        UserInFileDialog user(QString::fromStdString(dir.string()), row.typed, row.filterIndex);
        w.btnSave_Click();
        ASSERT_TRUE(user.shown());
        EXPECT_EQ(user.nameShown, QString(*row.typed != 0 ? row.typed : "pager8.dat"));

        const bool replaced = !row.existing || row.answer == tk::MsgResult::Yes;
        if (row.existing) {
            ASSERT_EQ(boxes.count(), 1);
            const tk::MessageBoxRequest& question = boxes.shown()[0];
            EXPECT_EQ(question.prompt, QString(QFileInfo(saved).fileName() + " already exists.\nDo you want to replace it?"));
            EXPECT_EQ(question.buttons, tk::MsgButtons::YesNo);
            EXPECT_EQ(question.icon, tk::MsgIcon::Question);
            EXPECT_EQ(question.title, "Save");
        } else {
            EXPECT_EQ(boxes.count(), 0);
        }
        EXPECT_EQ(w.lastFileName, saved);
        const std::vector<uint8_t> bytes = readAll(saved);
        if (replaced) {
            ASSERT_EQ(bytes.size(), 55u);
            EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "Q0004");
            EXPECT_EQ(Q4Globals::record.pagerNumber, 42);
        } else {
            const auto* other = reinterpret_cast<const uint8_t*>(otherFamily.data());
            EXPECT_EQ(bytes, std::vector<uint8_t>(other, other + otherFamily.size()));
        }
        // Nothing else is left in the folder: no file under the typed name, no temporary.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
    }
}

// The replace question in the real message box: Enter, Escape and closing the box keep the
// file byte for byte; only Yes, by its key or a click, replaces it.
TEST_F(SaveDialogTest, EnterOnTheReplaceQuestionKeepsTheFile)
{
    using tk::testing::RealMessageBoxes;
    const std::vector<std::byte> other(100, std::byte{0x5A});
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        bool replaced;
    } rows[] = {
        {"Enter", [](QMessageBox& b) { RealMessageBoxes::pressKey(b, Qt::Key_Return); }, false},
        {"keypad Enter", [](QMessageBox& b) { RealMessageBoxes::pressKey(b, Qt::Key_Enter, Qt::KeypadModifier); }, false},
        {"Escape", [](QMessageBox& b) { RealMessageBoxes::pressKey(b, Qt::Key_Escape); }, false},
        {"closed", [](QMessageBox& b) { b.close(); }, false},
        {"No", [](QMessageBox& b) { RealMessageBoxes::clickButton(b, QMessageBox::No); }, false},
        {"Y", [](QMessageBox& b) { RealMessageBoxes::pressKey(b, Qt::Key_Y); }, true},
        {"Yes", [](QMessageBox& b) { RealMessageBoxes::clickButton(b, QMessageBox::Yes); }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = file("old.dat");
        writeAll(path, other);
        frmPagerQ4 w;
        w.txtPagerNo.setText("42");
        FileDialogs dialogs;
        dialogs.choose(path);
        RealMessageBoxes user(row.answer);
        w.btnSave_Click();
        EXPECT_EQ(user.texts(), QStringList{"old.dat already exists.\nDo you want to replace it?"});
        const std::vector<uint8_t> bytes = readAll(path);
        if (row.replaced) {
            EXPECT_EQ(bytes.size(), 55u);
        } else {
            EXPECT_EQ(bytes, std::vector<uint8_t>(100, 0x5A));
        }
    }
}

// Load with "All Files" lists a file whose name has no extension, one that Save made under
// "All Files", and loads it when the user picks it.
TEST_F(SaveDialogTest, LoadWithAllFilesListsANameWithoutExtension)
{
    kestrix::Q4Record saved{};
    {
        frmPagerQ4 w;
        w.txtPagerNo.setText("987");
        UserInFileDialog user(QString::fromStdString(dir.string()), "pager9", 2);
        w.btnSave_Click();
        ASSERT_TRUE(user.shown()) << boxes.prompts().join(QLatin1Char('|')).toStdString();
        saved = Q4Globals::record;
    }
    ASSERT_TRUE(std::filesystem::is_regular_file(dir / "pager9"));
    frmPagerQ4 w;  // starts with the defaults
    ASSERT_NE(w.txtPagerNo.text(), "987");
    bool listed = false;
    InFileDialog user([&](QFileDialog& d) {
        d.setDirectory(QString::fromStdString(dir.string()));
        chooseFilter(d, 2);
        auto* view = d.findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(view, nullptr);
        // The user clicks the file where the list shows it.
        QModelIndex shown;
        listed = tk::testing::waitUntil([&] {
            const QModelIndex folder = view->rootIndex();
            for (int r = 0; r < view->model()->rowCount(folder); ++r) {
                const QModelIndex i = view->model()->index(r, 0, folder);
                if (i.data().toString() == QLatin1String("pager9") && !view->isRowHidden(r))
                    shown = i;
            }
            return shown.isValid();
        });
        if (!listed) {
            d.reject();
            return;
        }
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(shown).center());
        pressAccept(d, QDialogButtonBox::Open, QStringLiteral("pager9"));
    });
    w.btnLoad_Click();
    ASSERT_TRUE(user.shown());
    EXPECT_TRUE(listed);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(Q4Globals::record, saved);
    EXPECT_EQ(w.txtPagerNo.text(), "987");
}
