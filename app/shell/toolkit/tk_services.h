// Services of the toolkit: message boxes, file and printer dialogs, the printer, the clock,
// the version numbers and the command line. Each can be replaced by tests (see the set...
// functions; tests/support wraps them in RAII helpers).
#pragma once

#include "tk_base.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

class QPrinter;

namespace tk {

// ---- Message boxes ----------------------------------------------------------------------

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Question, Information, Exclamation, Critical };
enum class MsgResult { Ok = 1, Cancel = 2, Yes = 6, No = 7 };
// The button that Enter presses: the first (OK or Yes) or the second (No). A question whose
// Yes destroys something makes No its default.
enum class MsgDefault { First, Second };

struct MessageBoxRequest {
    QString prompt;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    QString title;  // already resolved: the application's title when none was given
    MsgDefault defaultButton = MsgDefault::First;

    // What Enter answers.
    MsgResult defaultAnswer() const
    {
        if (buttons == MsgButtons::Ok)
            return MsgResult::Ok;
        return defaultButton == MsgDefault::Second ? MsgResult::No : MsgResult::Yes;
    }
};

// A modal message box; returns the answer. Without a title of its own it shows appTitle().
// Escape and closing a Yes/No box answer No.
MsgResult msgBox(const QString& prompt, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const QString& title = {},
                 MsgDefault defaultButton = MsgDefault::First);

using MessageBoxHandler = std::function<MsgResult(const MessageBoxRequest&)>;
// Replaces the real message box (empty: the real one again); returns the previous handler.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);

QString appTitle();
void setAppTitle(const QString& title);

// ---- File and printer dialogs -----------------------------------------------------------

enum class DialogResult { Accepted, Cancelled };

struct FileDialogRequest {
    enum class Kind { Open, Save } kind = Kind::Open;
    QString filter;   // "Pager Data Files(*.dat)|*.dat|All Files (*.*)|*.*"
    int filterIndex = 0;
    QString fileName;
    QString title;
};
// Qt's name filters for a filter text of description|patterns pairs, e.g.
// "Data (*.dat)|*.dat|All|*.*" -> "Data (*.dat)", "All (*)". The pattern "*.*" matches
// every name where filter texts come from; here it would match only names with a dot, so it
// becomes "*", also where a description shows it.
QStringList fileDialogFilters(const QString& filter);
// Returns the chosen file, or nullopt for a cancelled dialog.
using FileDialogHandler = std::function<std::optional<QString>(const FileDialogRequest&)>;
FileDialogHandler setFileDialogHandler(FileDialogHandler handler);

// Qt's file views tell a file's type and icon by reading its first bytes, and a read of
// some files (/proc/kmsg) blocks until the kernel writes something. From the first call on,
// every file view in a window the application shows (the file dialogs, the printer dialog's
// file name box and its file dialog) tells them from the file's name alone.
void nameFilesByNameOnly();

// The file and printer dialog. A cancelled dialog returns Cancelled; with CancelError set
// it throws Error(err::cancel) instead. A cancelled dialog changes none of the settings.
class CommonDialog {
public:
    explicit CommonDialog(QWidget* owner = nullptr);

    QString filter() const { return filter_; }
    void setFilter(const QString& f) { filter_ = f; }
    int filterIndex() const { return filterIndex_; }
    void setFilterIndex(int i) { filterIndex_ = i; }
    QString fileName() const { return fileName_; }
    void setFileName(const QString& f) { fileName_ = f; }
    QString dialogTitle() const { return title_; }
    void setDialogTitle(const QString& t) { title_ = t; }
    bool cancelError() const { return cancelError_; }
    void setCancelError(bool on) { cancelError_ = on; }
    int copies() const { return copies_; }
    void setCopies(int n) { copies_ = n; }

    DialogResult showOpen();
    DialogResult showSave();
    // The printer dialog for tk::printer(); accepting it chooses the printer the next
    // document goes to.
    DialogResult showPrinter();

private:
    DialogResult finish(DialogResult r) const;
    DialogResult showFileDialog(FileDialogRequest::Kind kind);
    QPointer<QWidget> owner_;
    QString filter_;
    int filterIndex_ = 0;
    QString fileName_;
    QString title_;
    bool cancelError_ = false;
    int copies_ = 1;
};

// ---- Printer ----------------------------------------------------------------------------

// Moves the print position to the next print zone (the "," of a print line).
struct Zone {};
inline constexpr Zone zone{};

// The text of a number on a print line: a blank in place of a plus sign, the digits, a blank.
QString printNumber(std::int64_t n);
QString printNumber(double v);

// One line of a report. Text items follow each other directly (the ";" of a print line);
// tk::zone moves to the next zone of 14 positions (zones start at columns 1, 15, 29, ...;
// the next zone start lies strictly after the current column). Numbers print as
// printNumber does.
class PrintLine {
public:
    PrintLine() = default;
    PrintLine& operator<<(const QString& text);
    PrintLine& operator<<(const char* text) { return *this << QString::fromLatin1(text); }
    PrintLine& operator<<(Zone);
    PrintLine& operator<<(int n) { return *this << printNumber(static_cast<std::int64_t>(n)); }
    PrintLine& operator<<(long n) { return *this << printNumber(static_cast<std::int64_t>(n)); }
    PrintLine& operator<<(long long n) { return *this << printNumber(static_cast<std::int64_t>(n)); }
    PrintLine& operator<<(unsigned n) { return *this << printNumber(static_cast<std::int64_t>(n)); }
    PrintLine& operator<<(double v) { return *this << printNumber(v); }
    const QString& text() const { return text_; }

private:
    QString text_;
};

inline constexpr int printZoneWidth = 14;

// A finished document as it goes to a printer.
struct PrintDocument {
    QString printerName;  // empty: the default printer
    QString fontName;
    int copies = 1;
    QStringList lines;
};

struct PrinterDialogRequest {
    QString printerName;  // the current choice; a handler may change it
    int copies = 1;
};

// Where documents go. The default backend prints through Qt to the system's printers.
class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;
    virtual int printerCount() = 0;
    virtual QString defaultPrinterName() = 0;
    // false: cancelled.
    virtual bool showPrinterDialog(PrinterDialogRequest& request, QWidget* owner) = 0;
    // Throws Error(err::printerError) when the printer fails.
    virtual void print(const PrintDocument& document) = 0;
};
PrinterBackend* setPrinterBackend(PrinterBackend* backend);  // nullptr: the system's printers

// The application's printer. Lines are composed as text first and sent on endDoc().
class Printer {
public:
    int printerCount() const;  // installed printers
    QString fontName() const { return fontName_; }
    void setFontName(const QString& name) { fontName_ = name; }
    QString deviceName() const;  // the printer the next document goes to
    void setDeviceName(const QString& name) { deviceName_ = name; }
    int copies() const { return copies_; }
    void setCopies(int n) { copies_ = n; }

    void print();  // an empty line
    void print(const PrintLine& line);
    void print(const QString& text) { print(PrintLine() << text); }
    // A line from items: texts, numbers and tk::zone, e.g. print("Baud", tk::zone, 512).
    template <class A, class B, class... More>
    void print(const A& a, const B& b, const More&... more)
    {
        PrintLine line;
        line << a << b;
        ((line << more), ...);
        print(line);
    }
    const QStringList& pendingLines() const { return lines_; }
    // Ends the document and sends it to the printer (nothing is sent for an empty document).
    // Throws Error(err::printerError) when printing fails; the lines are dropped either way.
    void endDoc();

private:
    QString fontName_ = QStringLiteral("Courier");
    QString deviceName_;
    int copies_ = 1;
    QStringList lines_;
};

Printer& printer();

// ---- Date and time, version, command line -----------------------------------------------

QDateTime now();
using Clock = std::function<QDateTime()>;
Clock setClock(Clock clock);  // empty: the system clock; returns the previous one
// The date and time in the system's general format (short date, then the time with seconds).
QString generalDateText(const QDateTime& t, const QLocale& locale = QLocale::system());
// A locale's time format without its time zone ("t") and the brackets and separators that
// stood around it: "H:mm:ss (t)" gives "H:mm:ss", "h:mm:ss AP, t" gives "h:mm:ss AP". A day
// period "B", which Qt would print as a letter, becomes its "AP".
QString timeFormatWithoutZone(const QString& format);

struct Version {
    int major;
    int minor;
    int revision;
};
Version appVersion();  // from the build

}  // namespace tk
