// The file views of the toolkit's dialogs: what they read of the files they list.
#include "gui_test.h"
#include "scoped_directory.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using tk::testing::InNextDialog;
using tk::testing::waitUntil;

constexpr const char* dataFilter = "Pager Data Files(*.dat)|*.dat|All Files (*.*)|*.*";

// Lets the toolkit's real file and printer dialogs show.
class RealDialogs {
public:
    RealDialogs() : printers_(tk::setPrinterBackend(nullptr)) {}
    ~RealDialogs() { tk::setPrinterBackend(printers_); }
    RealDialogs(const RealDialogs&) = delete;
    RealDialogs& operator=(const RealDialogs&) = delete;

private:
    tk::testing::RealFileDialogs files_;
    tk::PrinterBackend* printers_;
};

bool isFileDialog(QWidget& w)
{
    return qobject_cast<QFileDialog*>(&w) != nullptr;
}

// The type a view shows for a file, once its folder is listed; empty when it never is.
QString shownType(QFileSystemModel& model, const QString& path)
{
    QString type;
    waitUntil([&] {
        type = model.type(model.index(path));
        return !type.isEmpty();
    });
    return type;
}

// A file without an extension whose first bytes say "PDF": read, it is a PDF document;
// named, it is not.
struct SniffedFile {
    testsupport::ScopedDirectory dir;
    QString folder = QString::fromStdString(dir.path().string());
    QString path = folder + QStringLiteral("/sniffme");
    QString byName;
    QString byContent;

    SniffedFile()
    {
        std::ofstream(path.toStdString(), std::ios::binary) << "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n";
        const QMimeDatabase mimes;
        byName = mimes.mimeTypeForFile(QStringLiteral("sniffme"), QMimeDatabase::MatchExtension).comment();
        byContent = mimes.mimeTypeForFile(path, QMimeDatabase::MatchContent).comment();
    }
};

// Stands by while a test shows file views: when the window's thread has not come back to its
// event loop for 15 s (hung in a read of /proc/kmsg, which returns only when the kernel logs a
// line), the test fails there and then instead of hanging.
class HangWatchdog {
public:
    HangWatchdog()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              int lastBeat = beats_.load();
              auto still = std::chrono::steady_clock::now();
              while (!wake_.wait_for(lock, 200ms, [this] { return done_; })) {
                  const int beat = beats_.load();
                  const auto now = std::chrono::steady_clock::now();
                  if (beat != lastBeat) {
                      lastBeat = beat;
                      still = now;
                  } else if (now - still > 15s) {
                      std::fprintf(stderr, "FAILED: the window hung for 15 s in a file view (%s)\n",
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
                      std::_Exit(1);
                  }
              }
          })
    {
        heart_.setInterval(10);
        QObject::connect(&heart_, &QTimer::timeout, [this] { ++beats_; });
        heart_.start();
    }
    ~HangWatchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    HangWatchdog(const HangWatchdog&) = delete;
    HangWatchdog& operator=(const HangWatchdog&) = delete;

private:
    QTimer heart_;
    std::atomic<int> beats_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

// Real dialogs, watched: a file view that reads a file to tell its type hangs in a folder
// such as /proc, and Qt opens its file dialog in the last folder it showed, also after a
// restart.
class FileViews : public ::testing::Test {
protected:
    RealDialogs real;
    HangWatchdog watchdog;
};

// Reads what the kernel log holds for /proc/kmsg, so that its next read blocks, as it does on
// a machine whose log daemon took every line. False when /proc/kmsg cannot be read.
bool emptyKmsg()
{
    const int fd = ::open("/proc/kmsg", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[4096];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
    ::close(fd);
    return true;
}

} // namespace

// Every file view names a file's type from its name: a view that read the file to tell it
// (Qt's own way) would show the sniffed file as a PDF document.
TEST_F(FileViews, TellATypeFromTheNameNotFromTheContent)
{
    SniffedFile file;
    ASSERT_NE(file.byName, file.byContent) << "the sniffed file is told apart by its content";
    tk::CommonDialog dialog;
    dialog.setFilter(QLatin1String(dataFilter));
    dialog.setFilterIndex(2);  // all files
    dialog.setFileName(file.folder + QStringLiteral("/x.dat"));

    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "Save dialog" : "Open dialog");
        QString type;
        InNextDialog user(isFileDialog, [&](QDialog& d) {
            if (auto* model = d.findChild<QFileSystemModel*>())
                type = shownType(*model, file.path);
        });
        EXPECT_EQ(save ? dialog.showSave() : dialog.showOpen(), tk::DialogResult::Cancelled);
        ASSERT_TRUE(user.shown);
        EXPECT_EQ(type, file.byName);
    }
}

// The printer dialog's file name box completes names from a file view, and its "..." button
// opens Qt's own file dialog: both name types from the name too.
TEST_F(FileViews, ThePrinterDialogsFileViewsTellTypesFromTheName)
{
    SniffedFile file;
    ASSERT_NE(file.byName, file.byContent);
    QString completed;
    QString browsed;
    bool browseShown = false;
    InNextDialog user([](QWidget& w) { return w.inherits("QPrintDialog"); }, [&](QDialog& d) {
        auto* printers = d.findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* browse = d.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
        ASSERT_TRUE(printers != nullptr && name != nullptr && browse != nullptr);
        // The last entry prints to a file.
        printers->setCurrentIndex(printers->count() - 1);
        ASSERT_TRUE(waitUntil([&] { return name->isEnabled(); }));
        name->clear();
        QTest::keyClicks(name, file.folder + QStringLiteral("/sn"));
        for (QFileSystemModel* model : d.findChildren<QFileSystemModel*>()) {
            completed = shownType(*model, file.path);
            if (!completed.isEmpty())
                break;
        }
        InNextDialog browsing(isFileDialog, [&](QDialog& f) {
            browseShown = true;
            if (auto* model = f.findChild<QFileSystemModel*>())
                browsed = shownType(*model, file.path);
        });
        QTest::mouseClick(browse, Qt::LeftButton);
        EXPECT_TRUE(browsing.shown);
    });
    tk::CommonDialog dialog;
    EXPECT_EQ(dialog.showPrinter(), tk::DialogResult::Cancelled);
    ASSERT_TRUE(user.shown);
    EXPECT_TRUE(browseShown);
    EXPECT_EQ(completed, file.byName);
    EXPECT_EQ(browsed, file.byName);
}

// Listing /proc reads nothing of /proc/kmsg, whose read blocks until the kernel logs a line:
// the dialog lists the folder, whichever filter it starts with, the window's timers keep
// running and the dialog closes.
TEST_F(FileViews, AFolderWhoseFilesBlockAReadKeepsTheWindowAlive)
{
    if (::geteuid() != 0 || !emptyKmsg())
        GTEST_SKIP() << "only root can read /proc/kmsg";
    const struct {
        const char* name;
        bool save;
        int filterIndex;
        const char* offered;  // the name the dialog opens on
        const char* typed;    // typed into the file name box, if anything
    } rows[] = {
        {"Save, opening in /proc", true, 1, "/proc/x.dat", nullptr},
        {"Save, opening in /proc, all files", true, 2, "/proc/x.dat", nullptr},
        {"Save, /proc/x.dat typed", true, 1, "", "/proc/x.dat"},
        {"Open, opening in /proc", false, 2, "/proc/x.dat", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        emptyKmsg();
        int ticks = 0;
        QTimer window;
        window.setInterval(10);
        QObject::connect(&window, &QTimer::timeout, [&] { ++ticks; });
        window.start();
        QString kmsgType;
        int ticksWhileListed = 0;
        InNextDialog user(isFileDialog, [&](QDialog& d) {
            auto* model = d.findChild<QFileSystemModel*>();
            ASSERT_NE(model, nullptr);
            if (row.typed != nullptr) {
                auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                QTest::keyClicks(name, QLatin1String(row.typed));
            }
            // All files, so that /proc/kmsg is listed and its type shows.
            auto& files = static_cast<QFileDialog&>(d);
            files.selectNameFilter(files.nameFilters().value(1));
            kmsgType = shownType(*model, QStringLiteral("/proc/kmsg"));
            const int before = ticks;
            EXPECT_TRUE(waitUntil([&] { return ticks > before + 2; }));
            ticksWhileListed = ticks - before;
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        tk::CommonDialog dialog;
        dialog.setFilter(QLatin1String(dataFilter));
        dialog.setFilterIndex(row.filterIndex);
        dialog.setFileName(QLatin1String(row.offered));
        EXPECT_EQ(row.save ? dialog.showSave() : dialog.showOpen(), tk::DialogResult::Cancelled);
        ASSERT_TRUE(user.shown);
        EXPECT_FALSE(kmsgType.isEmpty()) << "/proc was not listed";
        EXPECT_GT(ticksWhileListed, 2);
    }
}
