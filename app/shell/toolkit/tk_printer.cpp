/*
 * Collects printed text line by line into a shared printer and hands it to a backend at the end of
 * a document. PrintLine builds one line from texts and zone jumps, Printer::print stores finished
 * lines, and endDoc packs them with the device name, font and copies into a PrintDocument. The
 * backend is a replaceable pointer; while none is set, the system printers draw each line with Qt,
 * breaking pages when a line would overrun the printable height. The printer dialog goes through
 * the same backend and writes its choices back to the shared printer.
 */
#include "tk_services.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace tk {

QString printNumber(std::int64_t n)
{
    const QString digits = QString::number(n);
    // Only a non-negative number gets a leading blank, and every number a trailing one: 5 gives "
    // 5 ", -5 gives "-5 ".
    return (n < 0 ? digits : QLatin1Char(' ') + digits) + QLatin1Char(' ');
}

QString printNumber(double v)
{
    QString s = QString::number(v, 'g', 15);
    // A leading zero before the point is dropped: 0.5 gives " .5 " and -0.25 gives "-.25 ".
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    // The exponent is written in capitals, so 1e+20 gives " 1E+20 ".
    s.replace(QLatin1Char('e'), QLatin1Char('E'));
    return (v < 0 ? s : QLatin1Char(' ') + s) + QLatin1Char(' ');
}

PrintLine& PrintLine::operator<<(const QString& text)
{
    text_ += text;
    return *this;
}

PrintLine& PrintLine::operator<<(Zone)
{
    // The next zone start strictly after the current column.
    const auto column = text_.size();
    // A column already on a zone start still moves a whole zone: at column 0 the next start is one
    // zone width on, never 0.
    const auto next = (column / printZoneWidth + 1) * printZoneWidth;
    text_ += QString(next - column, QLatin1Char(' '));
    return *this;
}

namespace {

class SystemPrinters : public PrinterBackend {
public:
    int printerCount() override { return static_cast<int>(QPrinterInfo::availablePrinterNames().size()); }
    QString defaultPrinterName() override { return QPrinterInfo::defaultPrinterName(); }

    bool showPrinterDialog(PrinterDialogRequest& request, QWidget* owner) override
    {
        QPrinter p;
        if (!request.printerName.isEmpty())
            p.setPrinterName(request.printerName);
        p.setCopyCount(request.copies);
        // Gives the dialog's file views the name-only file types before it opens.
        nameFilesByNameOnly();  // its file name box and its file dialog list folders
        QPrintDialog d(&p, owner ? owner : QApplication::activeWindow());
        if (d.exec() != QDialog::Accepted)
            return false;
        request.printerName = p.printerName();
        request.copies = p.copyCount();
        return true;
    }

    void print(const PrintDocument& doc) override
    {
        QPrinter p(QPrinter::HighResolution);
        if (!doc.printerName.isEmpty())
            p.setPrinterName(doc.printerName);
        if (!p.isValid())
            fail(QStringLiteral("Printer error: no printer \"%1\"").arg(doc.printerName));
        // A count below one still prints one copy.
        p.setCopyCount(std::max(1, doc.copies));
        p.setDocName(appTitle());
        QPainter painter;
        if (!painter.begin(&p))
            fail(QStringLiteral("Printer error: the printer could not be opened"));
        QFont font(doc.fontName.isEmpty() ? QStringLiteral("Courier") : doc.fontName);
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        font.setPointSizeF(10);
        painter.setFont(font);
        const QFontMetrics fm = painter.fontMetrics();
        // y is the baseline of the next line; a line whose descent would pass the printable height
        // goes on a new page instead.
        const int pageHeight = p.pageLayout().paintRectPixels(p.resolution()).height();
        int y = fm.ascent();
        for (const QString& line : doc.lines) {
            if (y + fm.descent() > pageHeight) {
                if (!p.newPage())
                    fail(QStringLiteral("Printer error: no new page"));
                y = fm.ascent();
            }
            painter.drawText(0, y, line);
            y += fm.lineSpacing();
        }
        if (!painter.end())
            fail(QStringLiteral("Printer error: the document could not be finished"));
    }

private:
    [[noreturn]] static void fail(const QString& what) { throw Error(err::printerError, what); }
};

SystemPrinters& systemPrinters()
{
    static SystemPrinters s;
    return s;
}

PrinterBackend*& backendStore()
{
    // Null while no backend is set, so printerBackend falls back to the system printers.
    static PrinterBackend* b = nullptr;
    return b;
}

PrinterBackend& printerBackend()
{
    PrinterBackend* b = backendStore();
    return b ? *b : systemPrinters();
}

}  // namespace

PrinterBackend* setPrinterBackend(PrinterBackend* backend)
{
    // Returns the backend set before, or null, so a caller can put it back.
    return std::exchange(backendStore(), backend);
}

Printer& printer()
{
    static Printer p;
    return p;
}

int Printer::printerCount() const
{
    return printerBackend().printerCount();
}

QString Printer::deviceName() const
{
    return deviceName_.isEmpty() ? printerBackend().defaultPrinterName() : deviceName_;
}

void Printer::print()
{
    // An empty print is a blank line.
    lines_ << QString();
}

void Printer::print(const PrintLine& line)
{
    lines_ << line.text();
}

void Printer::endDoc()
{
    // A document with no lines sends nothing to the printer.
    if (lines_.isEmpty())
        return;
    // The lines are moved out before printing, so the next document starts empty even when the
    // backend throws.
    PrintDocument doc{deviceName(), fontName_, copies_, std::exchange(lines_, {})};
    printerBackend().print(doc);
}

DialogResult CommonDialog::showPrinter()
{
    PrinterDialogRequest req{printer().deviceName(), copies_};
    if (!printerBackend().showPrinterDialog(req, owner_))
        return finish(DialogResult::Cancelled);
    printer().setDeviceName(req.printerName);
    printer().setCopies(req.copies);
    return DialogResult::Accepted;
}

}  // namespace tk
