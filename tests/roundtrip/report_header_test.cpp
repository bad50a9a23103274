// The report header of every window tells the date and time in the system's general format:
// the short date and the time with seconds, without the time zone and without brackets or
// separators left around it. ctest runs this test under several system locales as well.
#include "roundtrip_support.h"

#include "qstring_print.h"

#include <QLocale>
#include <QRegularExpression>

#include <map>

using namespace roundtrip;

namespace {

class ReportHeader : public RoundTripTest {};

}  // namespace

TEST_P(ReportHeader, TellsTheDateAndTimeWithNothingLeftOfTheZone)
{
    const QString system = QLocale::system().name();
    if (const QString wanted = QString::fromLocal8Bit(qgetenv("LC_ALL")).section(QLatin1Char('.'), 0, 0);
        !wanted.isEmpty()) {
        ASSERT_EQ(system, wanted) << "the system locale ctest asked for";
    }

    time.setNow(QDateTime(QDate(2026, 12, 14), QTime(22, 18, 56)));
    EditorWindow w(GetParam());
    const QStringList lines = printedReport(w.frame());
    ASSERT_FALSE(lines.isEmpty());
    const QRegularExpressionMatch header =
        QRegularExpression(QStringLiteral("^\\S.* Pager [Dd]etails, [Pp]rinted (.*)$")).match(lines.front());
    ASSERT_TRUE(header.hasMatch()) << lines.front().toStdString();
    const QString when = header.captured(1);

    const std::map<QString, QString> expected{{QStringLiteral("es_ES"), QStringLiteral("14/12/26 22:18:56")},
                                              {QStringLiteral("de_DE"), QStringLiteral("14.12.26 22:18:56")},
                                              {QStringLiteral("en_US"), QStringLiteral("12/14/26 10:18:56 PM")},
                                              {QStringLiteral("C"), QStringLiteral("14 Dec 2026 22:18:56")}};
    if (const auto it = expected.find(system); it != expected.end()) {
        EXPECT_EQ(when, it->second) << system.toStdString();
    }
    // In any locale: the seconds, and no brackets, zone or separator left over.
    EXPECT_TRUE(when.contains(QStringLiteral("18")) && when.contains(QStringLiteral("56"))) << when.toStdString();
    EXPECT_FALSE(when.contains(QRegularExpression(QStringLiteral("[(\\[]\\s*[)\\]]|[,;\\s]$")))) << when.toStdString();
    EXPECT_FALSE(when.contains(time.now().timeZoneAbbreviation())) << when.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, ReportHeader, ::testing::ValuesIn(allEditors), editorParamName);
