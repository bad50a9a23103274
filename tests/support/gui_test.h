// Test doubles for windows built on the toolkit, and helpers for headless GUI tests.
//
// Link `vm_gui_test_main`: its main() creates the QApplication (offscreen) and installs
// guards, so a message box, file dialog or print job that a test did not expect fails the
// test instead of blocking. Each double below replaces a guard for its lifetime.
#pragma once

#include "toolkit.h"

#include <QDateTime>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QDialog;

namespace tk::testing {

// Records every message box and answers it: OK boxes with Ok; Yes/No boxes from the queue
// of answers first, then as Enter would, with the box's default button.
class MessageBoxes {
public:
    MessageBoxes();
    ~MessageBoxes();
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    void answer(MsgResult r) { answers_.push_back(r); }
    // Runs while the box is "on screen" (e.g. to check that no tick runs meanwhile).
    std::function<void(const MessageBoxRequest&)> whileShown;

    const std::vector<MessageBoxRequest>& shown() const { return shown_; }
    QStringList prompts() const;
    int count() const { return static_cast<int>(shown_.size()); }
    void clear() { shown_.clear(); }

private:
    std::vector<MessageBoxRequest> shown_;
    std::deque<MsgResult> answers_;
    MessageBoxHandler previous_;
};

// Lets the toolkit's real message boxes show and answers each as the user would: `answer`
// runs inside the box's modal loop (a key press, a click, closing the box) and must end it.
class RealMessageBoxes {
public:
    explicit RealMessageBoxes(std::function<void(QMessageBox&)> answer);
    ~RealMessageBoxes();
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

    const QStringList& texts() const { return texts_; }

    // User actions for `answer`. A key goes where the keyboard focus is in the box.
    static void pressKey(QMessageBox& box, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void clickButton(QMessageBox& box, QMessageBox::StandardButton which);

private:
    QStringList texts_;
    std::function<void(QMessageBox&)> answer_;
    QPointer<QMessageBox> answered_;
    int pollsSinceAnswer_ = 0;
    QTimer poll_;
    MessageBoxHandler previous_;
};

// Runs `user` once inside the modal loop of the next dialog that `isIt` accepts (one that does
// not show within 5 s fails the test); the dialog is closed afterwards if `user` left it open.
class InNextDialog {
public:
    InNextDialog(std::function<bool(QWidget&)> isIt, std::function<void(QDialog&)> user);
    InNextDialog(const InNextDialog&) = delete;
    InNextDialog& operator=(const InNextDialog&) = delete;

    bool shown = false;

private:
    QTimer poll_;
    int polls_ = 0;
};

// Lets the toolkit's real file dialogs show, for tests that drive them as the user does.
class RealFileDialogs {
public:
    RealFileDialogs() : previous_(setFileDialogHandler({})) {}
    ~RealFileDialogs() { setFileDialogHandler(std::move(previous_)); }
    RealFileDialogs(const RealFileDialogs&) = delete;
    RealFileDialogs& operator=(const RealFileDialogs&) = delete;

private:
    FileDialogHandler previous_;
};

// Answers file dialogs from a queue: a path, or cancel. An empty queue cancels.
class FileDialogs {
public:
    FileDialogs();
    ~FileDialogs();
    FileDialogs(const FileDialogs&) = delete;
    FileDialogs& operator=(const FileDialogs&) = delete;

    void choose(const QString& path) { answers_.push_back(Answer{false, path}); }
    void cancel() { answers_.push_back(Answer{true, {}}); }
    const std::vector<FileDialogRequest>& requests() const { return requests_; }

private:
    std::vector<FileDialogRequest> requests_;
    struct Answer {
        bool cancel;
        QString path;
    };
    std::deque<Answer> answers_;
    FileDialogHandler previous_;
};

// A printer that keeps the documents instead of printing them.
class CapturedPrinter : public PrinterBackend {
public:
    explicit CapturedPrinter(int installedPrinters = 1);
    ~CapturedPrinter() override;
    CapturedPrinter(const CapturedPrinter&) = delete;
    CapturedPrinter& operator=(const CapturedPrinter&) = delete;

    void setInstalledPrinters(int n) { installed_ = n; }
    void cancelNextDialog() { cancelDialogs_.push_back(true); }
    void failNextPrint() { failPrints_ = true; }

    int dialogsShown() const { return dialogs_; }
    const std::vector<PrintDocument>& documents() const { return documents_; }
    // The lines of the last document; empty when nothing was printed.
    QStringList lastLines() const;

    int printerCount() override { return installed_; }
    QString defaultPrinterName() override { return QStringLiteral("Captured"); }
    bool showPrinterDialog(PrinterDialogRequest& request, QWidget* owner) override;
    void print(const PrintDocument& document) override;

private:
    int installed_;
    int dialogs_ = 0;
    bool failPrints_ = false;
    std::deque<bool> cancelDialogs_;
    std::vector<PrintDocument> documents_;
    PrinterBackend* previous_;
};

// A manual clock that also drives every toolkit timer: nothing ticks until the test
// advances the time, and then each due tick runs in time order.
class ManualTime : public TimerBackend {
public:
    explicit ManualTime(const QDateTime& start = QDateTime(QDate(2026, 1, 2), QTime(10, 0, 0)));
    ~ManualTime() override;
    ManualTime(const ManualTime&) = delete;
    ManualTime& operator=(const ManualTime&) = delete;

    QDateTime now() const;
    void setNow(const QDateTime& t);
    // Moves the clock forward by `ms`, running every tick that falls due on the way.
    void advance(std::int64_t ms);
    // Runs one tick of the timer now (skipped while its window is busy); true if it ran.
    static bool tick(Timer& t) { return t.fire(); }
    bool isRunning(const Timer& t) const;

    void start(Timer& t) override;
    void stop(Timer& t) override;

private:
    std::int64_t elapsed_ = 0;  // ms since `start_`
    QDateTime start_;
    struct Due {
        std::int64_t at;
        std::uint64_t order;  // ties run in the order the timers were started
    };
    std::map<Timer*, Due> due_;
    std::uint64_t order_ = 0;
    Clock previousClock_;
    TimerBackend* previousBackend_;
};

// Handles windows shown with showModal(): records them and runs `onShown` inside the modal
// loop; afterwards the window is closed (if the callback did not close it).
class ModalWindows {
public:
    ModalWindows();
    ~ModalWindows();
    ModalWindows(const ModalWindows&) = delete;
    ModalWindows& operator=(const ModalWindows&) = delete;

    std::function<void(Form&)> onShown;
    const QStringList& captions() const { return captions_; }
    const QStringList& names() const { return names_; }

private:
    QStringList captions_;
    QStringList names_;
    ModalHook previous_;
};

// Shows the window and makes it the active one, so focus and validation work headless.
// Returns false when it did not become active in time.
bool showAndActivate(QWidget& window);

// Processes events until `condition` holds or `timeout` passes; returns the condition.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));

// Types `text` into a control as key presses (QTest), e.g. into a TextBox; a character
// beyond ASCII comes as the key of a keyboard layout that has it (no key code, its text).
void typeInto(Control& control, const QString& text);
// Clicks a control with the mouse (QTest): the press moves the focus first, as a real click.
void clickOn(Control& control);

}  // namespace tk::testing
