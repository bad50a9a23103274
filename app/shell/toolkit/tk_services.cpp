#include "tk_services.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>

#include <cmath>

namespace tk {

// ---- Message boxes ----------------------------------------------------------------------

namespace {

MessageBoxHandler& messageBoxHandler()
{
    static MessageBoxHandler h;
    return h;
}

QString& titleStore()
{
    static QString t;
    return t;
}

QWidget* dialogParent()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

}  // namespace

QString appTitle()
{
    return titleStore().isEmpty() ? QCoreApplication::applicationName() : titleStore();
}

void setAppTitle(const QString& title)
{
    titleStore() = title;
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler)
{
    return std::exchange(messageBoxHandler(), std::move(handler));
}

MsgResult msgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title,
                 MsgDefault defaultButton)
{
    MessageBoxRequest req{prompt, buttons, icon, title.isEmpty() ? appTitle() : title, defaultButton};
    if (const MessageBoxHandler& h = messageBoxHandler())
        return h(req);

    QMessageBox box(dialogParent());
    box.setWindowTitle(req.title);
    box.setText(prompt);
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::None:
        break;
    }
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(req.defaultAnswer() == MsgResult::No ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.setWindowModality(Qt::ApplicationModal);
    const int r = box.exec();
    if (buttons == MsgButtons::YesNo)
        return r == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
    return MsgResult::Ok;
}

// ---- File dialogs -----------------------------------------------------------------------

namespace {

FileDialogHandler& fileDialogHandler()
{
    static FileDialogHandler h;
    return h;
}

}  // namespace

QStringList fileDialogFilters(const QString& filter)
{
    static const QRegularExpression separators(QStringLiteral("[ ;]+"));
    static const QRegularExpression shownPatterns(QStringLiteral("\\(([^()]*)\\)$"));
    const auto everyName = [](QStringList patterns) {
        for (QString& p : patterns)
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        patterns.removeDuplicates();
        return patterns;
    };
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QStringList written = parts[i + 1].split(separators, Qt::SkipEmptyParts);
        const QStringList patterns = everyName(written);
        const QString joined = patterns.join(QLatin1Char(' '));
        // Qt takes the patterns from the last brackets of an entry, so a description that
        // already ends in its patterns is the whole entry, shown with the patterns used.
        const QRegularExpressionMatch shown = shownPatterns.match(description);
        if (shown.hasMatch() && shown.captured(1).split(separators, Qt::SkipEmptyParts) == written) {
            if (patterns == written)
                out << description;
            else
                out << description.left(shown.capturedStart(1)) + joined + QLatin1Char(')');
        } else {
            out << QStringLiteral("%1 (%2)").arg(description, joined);
        }
    }
    return out;
}

namespace {

// Types and icons from the name: a file's type by its extension, a folder as a folder. Qt's
// own provider reads a regular file's first bytes, and a read of /proc/kmsg blocks until the
// kernel logs a line.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return icon(Drive);
        if (info.isDir())
            return icon(Folder);
        const QMimeType mime = byName(info);
        return QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName(), icon(File)));
    }
    QString type(const QFileInfo& info) const override
    {
        // Only a regular file is ever read to tell its type; the rest is told by stat.
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType mime = byName(info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QMimeType byName(const QFileInfo& info) const
    {
        return mimes_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }
    QMimeDatabase mimes_;
};

// Gives every file view of a window the name-only provider. Dialogs of Qt's own (the printer
// dialog's file dialog) are made where the toolkit cannot reach them, so each window is seen
// as it shows, before its event loop takes the first listing of a folder. It lives as long as
// the application, and the provider with it.
class FileViewGuard : public QObject {
public:
    using QObject::QObject;

    void nameByNameOnly(QWidget* window)
    {
        if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog != nullptr && dialog->iconProvider() != &provider_)
            dialog->setIconProvider(&provider_);  // also redraws the side bar
        for (QFileSystemModel* model : window->findChildren<QFileSystemModel*>())
            if (model->iconProvider() != &provider_)
                model->setIconProvider(&provider_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow())
                nameByNameOnly(widget);
        }
        return false;
    }

private:
    NameOnlyIconProvider provider_;
};

FileViewGuard* fileViewGuard()
{
    static QPointer<FileViewGuard> guard;
    if (guard == nullptr && QCoreApplication::instance() != nullptr) {
        guard = new FileViewGuard(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(guard);
    }
    return guard;
}

std::optional<QString> realFileDialog(const FileDialogRequest& r, QWidget* owner, int& chosenFilter)
{
    QFileDialog d(owner ? owner : dialogParent(), r.title);
    // Qt's own dialog everywhere: the views of a desktop's native one are out of our reach.
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    if (FileViewGuard* guard = fileViewGuard())
        guard->nameByNameOnly(&d);  // before a folder or a file is chosen below
    const QStringList filters = fileDialogFilters(r.filter);
    if (!filters.isEmpty()) {
        d.setNameFilters(filters);
        if (r.filterIndex >= 1 && r.filterIndex <= filters.size())
            d.selectNameFilter(filters[r.filterIndex - 1]);
    }
    if (r.kind == FileDialogRequest::Kind::Save) {
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        d.setOption(QFileDialog::DontConfirmOverwrite, true);
    } else {
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
    }
    if (!r.fileName.isEmpty())
        d.selectFile(r.fileName);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    const int f = static_cast<int>(filters.indexOf(d.selectedNameFilter()));
    if (f >= 0)
        chosenFilter = f + 1;
    return d.selectedFiles().front();
}

}  // namespace

void nameFilesByNameOnly()
{
    fileViewGuard();
}

FileDialogHandler setFileDialogHandler(FileDialogHandler handler)
{
    return std::exchange(fileDialogHandler(), std::move(handler));
}

CommonDialog::CommonDialog(QWidget* owner) : owner_(owner) {}

DialogResult CommonDialog::finish(DialogResult r) const
{
    if (r == DialogResult::Cancelled && cancelError_)
        throw Error(err::cancel, QStringLiteral("Cancel was selected."));
    return r;
}

DialogResult CommonDialog::showFileDialog(FileDialogRequest::Kind kind)
{
    FileDialogRequest req{kind, filter_, filterIndex_, fileName_, title_};
    std::optional<QString> chosen;
    int filterIndex = filterIndex_;
    if (const FileDialogHandler& h = fileDialogHandler())
        chosen = h(req);
    else
        chosen = realFileDialog(req, owner_, filterIndex);
    if (!chosen)
        return finish(DialogResult::Cancelled);
    fileName_ = *chosen;
    filterIndex_ = filterIndex;
    return DialogResult::Accepted;
}

DialogResult CommonDialog::showOpen()
{
    return showFileDialog(FileDialogRequest::Kind::Open);
}

DialogResult CommonDialog::showSave()
{
    return showFileDialog(FileDialogRequest::Kind::Save);
}

// ---- Clock, version, command line -------------------------------------------------------

namespace {

Clock& clockStore()
{
    static Clock c;
    return c;
}

}  // namespace

QDateTime now()
{
    if (const Clock& c = clockStore())
        return c();
    return QDateTime::currentDateTime();
}

Clock setClock(Clock clock)
{
    return std::exchange(clockStore(), std::move(clock));
}

QString timeFormatWithoutZone(const QString& format)
{
    const auto chopBlanks = [](QString& s, bool commas) {
        while (!s.isEmpty() && (s.back().isSpace() || (commas && s.back() == QLatin1Char(','))))
            s.chop(1);
    };
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out += c;
            continue;
        }
        if (!quoted && c == QLatin1Char('B')) {
            out += QStringLiteral("AP");  // the day period Qt does not know, as it knows it
            continue;
        }
        if (quoted || c != QLatin1Char('t')) {
            out += c;
            continue;
        }
        while (i + 1 < format.size() && format[i + 1] == QLatin1Char('t'))
            ++i;
        // The brackets around the zone go with it ("H:mm:ss (t)"), and so do the blanks and
        // the comma before it ("HH:mm:ss, t"); a blank after it stays only between two parts.
        chopBlanks(out, false);
        qsizetype next = i + 1;
        while (next < format.size() && format[next].isSpace())
            ++next;
        const bool bracketed = !out.isEmpty() && next < format.size() &&
                               ((out.back() == QLatin1Char('(') && format[next] == QLatin1Char(')')) ||
                                (out.back() == QLatin1Char('[') && format[next] == QLatin1Char(']')));
        if (bracketed) {
            out.chop(1);
            i = next;
        }
        chopBlanks(out, true);
        while (i + 1 < format.size() && format[i + 1].isSpace() && out.isEmpty())
            ++i;
    }
    return out.trimmed();
}

QString generalDateText(const QDateTime& t, const QLocale& locale)
{
    return locale.toString(t.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(t.time(), timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}

Version appVersion()
{
    return {VM_VERSION_MAJOR, VM_VERSION_MINOR, VM_VERSION_PATCH};
}

}  // namespace tk
