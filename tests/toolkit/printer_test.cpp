// Print lines (zones and numbers), the general date of report headers, the printer's outcomes,
// and one real print job.
#include "gui_test.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <pwd.h>
#include <unistd.h>

namespace {

// Zones are 14 columns wide: "Baud" is padded with blanks to column 14 before "512bps", and a zone
// that would start exactly where the text ends moves one more zone on. For example, 14 characters
// put "x" at column 28.
TEST(PrintLines, ZonesAndNumbers)
{
    // The what text is streamed into a failed expectation so the failing case can be told apart in
    // the output.
    struct Case {
        const char* what;
        tk::PrintLine line;
        QString expected;
    };
    const Case cases[] = {
        {"label then zone", tk::PrintLine() << "Baud" << tk::zone << "512bps", "Baud          512bps"},
        {"zone from the line start", tk::PrintLine() << tk::zone << "x", QString(14, ' ') + "x"},
        {"13 characters reach the next zone exactly",
         tk::PrintLine() << "1234567890123" << tk::zone << "x", "1234567890123 x"},
        {"14 characters end at a zone start and move one zone on",
         tk::PrintLine() << "12345678901234" << tk::zone << "x", "12345678901234" + QString(14, ' ') + "x"},
        {"an empty item between two commas skips a zone",
         tk::PrintLine() << "Tone A" << tk::zone << tk::zone << "High", "Tone A" + QString(22, ' ') + "High"},
        {"numbers get a sign blank and a trailing blank",
         tk::PrintLine() << "Capcode" << tk::zone << 1234 << "|", "Capcode        1234 |"},
        {"negative numbers keep their sign", tk::PrintLine() << -5 << "|", "-5 |"},
        {"text and number joined", tk::PrintLine() << "Level" << 3, "Level 3 "},
        {"zero", tk::PrintLine() << 0, " 0 "},
        {"fraction without leading zero", tk::PrintLine() << 0.5, " .5 "},
        {"wide values", tk::PrintLine() << 2097151LL, " 2097151 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line.text(), c.expected) << c.what;
}

// The general date of a report header: the short date and the time with seconds, with the
// locale's time zone taken out together with the brackets and separators around it.
TEST(GeneralDate, EveryLocaleLeavesNothingOfTheZone)
{
    // Each pair is a locale time format and what must remain once the zone field ("t" or "tttt")
    // is cut out with its brackets and separators. The "B" case also expects "B" to come back as
    // "AP".
    const struct {
        const char* format;
        const char* without;
    } formats[] = {
        {"H:mm:ss (t)", "H:mm:ss"},
        {"HH:mm:ss t", "HH:mm:ss"},
        {"h:mm:ss AP, t", "h:mm:ss AP"},
        {"APh:mm:ss [t]", "APh:mm:ss"},
        {"Bh:mm:ss [t]", "APh:mm:ss"},
        {"t HH:mm:ss", "HH:mm:ss"},
        {"H:mm:ss 'ch'. t", "H:mm:ss 'ch'."},
        {"'Klock' H.mm:ss (t)", "'Klock' H.mm:ss"},
        {"HH 'h' mm 'min' ss 's' t", "HH 'h' mm 'min' ss 's'"},
        {"HH:mm 'at' ss tttt", "HH:mm 'at' ss"},
        {"HH:mm ( t ) ss", "HH:mm ss"},
    };
    for (const auto& f : formats)
        EXPECT_EQ(tk::timeFormatWithoutZone(QString::fromUtf8(f.format)), QString::fromUtf8(f.without)) << f.format;

    // A fixed local date-time; its zone abbreviation is the text that no locale's output may
    // contain.
    const QDateTime t(QDate(2026, 12, 14), QTime(22, 18, 56));
    const QString zone = t.timeZoneAbbreviation();
    // Matches what a careless cut would leave behind: an empty bracket pair (possibly with blanks
    // inside), a trailing comma, semicolon or blank, or a leading blank.
    const QRegularExpression leftOver(QStringLiteral("[(\\[]\\s*[)\\]]|[,;\\s]$|^\\s"));
    // With every field set to Any, this yields all locales Qt knows, so every locale's time format
    // is run through the cut.
    const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales) {
        const QString text = tk::generalDateText(t, locale);
        SCOPED_TRACE(locale.name().toStdString() + ": " + text.toStdString());
        EXPECT_TRUE(text.startsWith(locale.toString(t.date(), QLocale::ShortFormat) + QLatin1Char(' ')));
        EXPECT_FALSE(text.contains(leftOver));
        EXPECT_FALSE(text.contains(zone));
        // The last digit of 56 is formatted in the locale's own numerals, so locales that use
        // non-Latin digits are still checked for the seconds.
        EXPECT_TRUE(text.contains(locale.toString(56).right(1)));  // the seconds
    }
    // One locale is checked exactly: day/month/two-digit year, then 24-hour time with seconds and
    // nothing after it.
    EXPECT_EQ(tk::generalDateText(t, QLocale(QStringLiteral("es_ES"))), QStringLiteral("14/12/26 22:18:56"));
}

TEST(Printer, DocumentsAreComposedAsLinesAndSentOnEndDoc)
{
    // The argument is the printer count reported back at the next line, and finished documents are
    // captured instead of printed.
    tk::testing::CapturedPrinter captured(2);
    tk::Printer& p = tk::printer();
    EXPECT_EQ(p.printerCount(), 2);
    p.setFontName(QStringLiteral("Courier"));
    p.print(QStringLiteral("5360 Pager Details, Printed 02/01/2026 10:00:00"));
    p.print();
    p.print("Baud Rate", tk::zone, "512bps");
    p.print("Capcode 1", tk::zone, 1234);
    // Printed lines are only held; nothing reaches the backend before endDoc.
    EXPECT_TRUE(captured.documents().empty());
    p.endDoc();
    ASSERT_EQ(captured.documents().size(), 1u);
    EXPECT_EQ(captured.documents()[0].fontName, QStringLiteral("Courier"));
    // "Capcode 1" is 9 characters, so the zone pads it to column 14 before " 1234 ".
    EXPECT_EQ(captured.lastLines(),
              QStringList({"5360 Pager Details, Printed 02/01/2026 10:00:00", "", "Baud Rate     512bps",
                           "Capcode 1      1234 "}));
    // endDoc empties the pending lines, so the next document starts blank.
    EXPECT_TRUE(p.pendingLines().isEmpty());
}

TEST(Printer, DialogCancelAndPrinterFailureAreDistinctOutcomes)
{
    tk::testing::CapturedPrinter captured;
    tk::CommonDialog dlg;
    captured.cancelNextDialog();
    EXPECT_EQ(dlg.showPrinter(), tk::DialogResult::Cancelled);
    EXPECT_EQ(dlg.showPrinter(), tk::DialogResult::Accepted);
    // With cancel-as-error on, a cancelled dialog throws tk::Error instead of returning Cancelled.
    // The throwing call still counts as one of the three dialogs shown.
    dlg.setCancelError(true);
    captured.cancelNextDialog();
    EXPECT_THROW((void)dlg.showPrinter(), tk::Error);
    EXPECT_EQ(captured.dialogsShown(), 3);

    // A failing print makes endDoc throw with printerError, and the pending lines are dropped
    // rather than kept for a retry.
    captured.failNextPrint();
    tk::printer().print(QStringLiteral("line"));
    try {
        tk::printer().endDoc();
        ADD_FAILURE() << "a failing printer reported success";
    } catch (const tk::Error& e) {
        EXPECT_EQ(e.number(), tk::err::printerError);
    }
    EXPECT_TRUE(tk::printer().pendingLines().isEmpty());
    EXPECT_TRUE(captured.documents().empty());
}

// These are the folders the CUPS PDF queue may write to: the user's home PDF folder and the
// anonymous spool folder.
QStringList pdfOutputDirs()
{
    QStringList dirs;
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr)
        dirs << QString::fromLocal8Bit(pw->pw_dir) + QStringLiteral("/PDF");
    dirs << QStringLiteral("/var/spool/cups-pdf/ANONYMOUS");
    return dirs;
}

QStringList pdfFiles()
{
    QStringList out;
    for (const QString& d : pdfOutputDirs())
        for (const QFileInfo& f : QDir(d).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            out << f.absoluteFilePath() + QLatin1Char('@') + QString::number(f.lastModified().toMSecsSinceEpoch());
    return out;
}

// The printer writes the file while the job runs; it is done when the trailer is there.
bool isFinishedPdf(const QString& path)
{
    QFile f(path);
    // Anything under 16 bytes cannot hold both the header and the trailer, so it counts as not yet
    // written.
    if (!f.open(QIODevice::ReadOnly) || f.size() < 16)
        return false;
    const QByteArray head = f.read(5);
    // The "%%EOF" trailer is looked for only in the last 64 bytes, clamped to 0 for short files.
    f.seek(std::max<qint64>(0, f.size() - 64));
    return head == "%PDF-" && f.readAll().contains("%%EOF");
}

TEST(Printer, RealReportThroughTheCupsPdfQueue)
{
    const QPrinterInfo queue = QPrinterInfo::printerInfo(QStringLiteral("PDF"));
    if (queue.isNull())
        GTEST_SKIP() << "no CUPS queue \"PDF\" (scripts/print-queue sets it up as root)";
    // This keeps the installed backend so it can be put back once the job is sent.
    tk::PrinterBackend* previous = tk::setPrinterBackend(nullptr);
    // This snapshot lets files from earlier runs be told apart from this job's output.
    const QStringList before = pdfFiles();

    tk::Printer& p = tk::printer();
    EXPECT_GE(p.printerCount(), 1);
    p.setDeviceName(QStringLiteral("PDF"));
    p.setFontName(QStringLiteral("Courier"));
    p.print(QStringLiteral("Dravimo Pager Details, Printed ") + tk::generalDateText(tk::now()));
    p.print();
    p.print("Capcode", tk::zone, 1234);
    p.print("Baud Rate", tk::zone, "1200bps");
    EXPECT_NO_THROW(p.endDoc());
    // Device name and backend are restored before the assertion below, so a missing PDF does not
    // leave them changed for later tests.
    p.setDeviceName(QString());
    tk::setPrinterBackend(previous);

    QStringList added;
    // The list is rebuilt on every poll, for up to 60 seconds, and keeps only new files whose
    // trailer is complete.
    const bool appeared = tk::testing::waitUntil(
        [&] {
            added.clear();
            for (const QString& f : pdfFiles())
                if (!before.contains(f) && isFinishedPdf(f.section(QLatin1Char('@'), 0, 0)))
                    added << f.section(QLatin1Char('@'), 0, 0);
            return !added.isEmpty();
        },
        std::chrono::seconds(60));
    ASSERT_TRUE(appeared) << "no PDF appeared in " << pdfOutputDirs().join(", ").toStdString();
    // The produced PDFs are removed so repeated runs do not pile up output.
    for (const QString& f : added)
        QFile::remove(f);
}

}  // namespace
