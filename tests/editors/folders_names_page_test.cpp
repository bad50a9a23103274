// The Folders and Names pages of both tabbed windows: record bytes to controls,
// controls back to bytes, the report lines, the text-display box and the Q6 captions.
#include "tabbed_test_support.h"

#include "clsFoldersPage.h"
#include "clsNamesPage.h"

#include "ReportTexts.h"

#include <cstring>
#include <string>

namespace {

using namespace tabbedtest;

// Only the pages under test, so that the other tabs cannot disturb them.
const PageRegistration pages[] = {
    {PageId::General, &createPage<clsTabbedGeneralPage>},
    {PageId::Folders, &createPage<clsTabbedFoldersPage>},
    {PageId::Names, &createPage<clsTabbedNamesPage>},
};

class FoldersNamesPages : public TabbedFamilyTest {
protected:
    // Opens in the full view with only the General, Folders and Names pages.
    Window openFull() { return openInFullView(GetParam(), pages); }
    // References to pages owned by the window, valid only while that Window lives.
    static clsTabbedFoldersPage& folders(const Window& w) { return w.page<clsTabbedFoldersPage>(PageId::Folders); }
    static clsTabbedNamesPage& names(const Window& w) { return w.page<clsTabbedNamesPage>(PageId::Names); }
};

// Each test runs for the Q6 family and for the Q7 family.
INSTANTIATE_TEST_SUITE_P(Families, FoldersNamesPages, ::testing::Values(TabbedFamily::Q6, TabbedFamily::Q7),
                         familyParamName);

// Reaches the folder entry inside either family's record layout; the returned reference points
// into the window's record, and i is not checked here.
kestrix::FolderEntry& folderOf(TabbedRecord r, int i)
{
    return r.visit([i](auto& x) -> kestrix::FolderEntry& { return x.folders[i]; });
}

TEST_P(FoldersNamesPages, FolderRecordControlsSavedBytesAndReport)
{
    // Per case: the folder index, the bytes written, what the row shows, what the save stores and
    // the three report values.
    const struct {
        const char* what;
        int folder;
        uint8_t alert;
        uint8_t status;
        // Four name bytes plus the literal's terminator; only four are copied.
        char name[5];
        const char* alertShown;
        const char* nameShown;
        uint8_t alertSaved;
        const char* nameSaved;
        const char* reportEnabled;
        const char* reportName;
        const char* reportAlert;
    } cases[] = {
        {"short alert, name of two characters", 0, 1, 1, "AB  ", "Short", "AB  ", 1, "AB  ", "Yes", "AB  ", "Short"},
        {"normal alert", 2, 2, 1, "Work", "Normal", "Work", 2, "Work", "Yes", "Work", "Normal"},
        {"mute alert, folder off", 2, 0, 0, "Home", "Mute", "Home", 0, "Home", "No", "Home", "Mute"},
        // Codes above 2 show as "Normal" and are saved as 2.
        {"alert code 3", 6, 3, 1, "Ops ", "Normal", "Ops ", 2, "Ops ", "Yes", "Ops ", "Normal"},
        {"alert code 7", 11, 7, 0, "Last", "Normal", "Last", 2, "Last", "No", "Last", "Normal"},
        {"name ending in NULs", 7, 1, 1, "X\0\0\0", "Short", "X", 1, "X   ", "Yes", "X   ", "Short"},
        {"name with a NUL inside", 8, 1, 1, "A\0B\0", "Short", "A B", 1, "A B ", "Yes", "A B ", "Short"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tk::testing::CapturedPrinter printer;
        Window w = openFull();
        kestrix::FolderEntry& entry = folderOf(w.record(), c.folder);
        entry.alert = c.alert;
        entry.statusCheck = c.status;
        // Copies exactly four bytes, so NULs inside the name reach the record.
        std::memcpy(entry.name, c.name, 4);
        w.v().showRecord();

        auto& p = folders(w);
        // Controls are arrays indexed by folder, so folder 6 is row 6 of each array.
        EXPECT_EQ(p.cbFolderAlertCombo[c.folder].text(), c.alertShown);
        EXPECT_EQ(p.cbFolderStatusCheck[c.folder].value(), c.status);
        EXPECT_EQ(p.cbFolderNameText[c.folder].text(), c.nameShown);

        w.frame->btnPrint_Click();
        const QStringList lines = printer.lastLines();
        // The block reads a folder number such as " 7 " for index 6, then enabled, name and alert,
        // then an empty line; names print padded to four, so "X\0\0\0" prints "X   ".
        const QStringList block{reportAt("Folder", 15, QStringLiteral(" %1 ").arg(c.folder + 1)),
                                reportAt("Enabled", 15, QString::fromLatin1(c.reportEnabled)),
                                reportAt("Folder Name", 15, QString::fromLatin1(c.reportName)),
                                reportAt("Alert", 15, QString::fromLatin1(c.reportAlert)), QString()};
        const auto first = lines.indexOf(block.first());
        ASSERT_GE(first, 0) << lines.join('\n').toStdString();
        // Compares the whole five-line block starting at the folder line.
        EXPECT_EQ(lines.mid(first, block.size()), block);

        // Puts 9 into both bytes before the save, so the checks below prove collectRecord wrote
        // them rather than left the record's values.
        entry.alert = 9;
        entry.statusCheck = 9;
        w.v().collectRecord();
        EXPECT_EQ(entry.alert, c.alertSaved);
        EXPECT_EQ(entry.statusCheck, c.status);
        EXPECT_EQ(fieldOf(entry.name), c.nameSaved);
    }
}

TEST_P(FoldersNamesPages, EveryFolderHasItsRowAndReportBlock)
{
    tk::testing::CapturedPrinter printer;
    Window w = openFull();
    // Alert cycles 0, 1, 2 and status 0, 1; names run "F1" to "F12", padded with blanks to four
    // bytes.
    for (int i = 0; i < 12; ++i) {
        kestrix::FolderEntry& entry = folderOf(w.record(), i);
        entry.alert = static_cast<uint8_t>(i % 3);
        entry.statusCheck = static_cast<uint8_t>(i % 2);
        const std::string name = "F" + std::to_string(i + 1);
        std::memset(entry.name, ' ', 4);
        std::memcpy(entry.name, name.data(), name.size());
    }
    w.v().showRecord();
    auto& p = folders(w);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(p.lblFolderNum[i].caption(), QString::number(i + 1));
        EXPECT_EQ(p.cbFolderAlertCombo[i].listCount(), 3);
        EXPECT_EQ(p.cbFolderAlertCombo[i].listIndex(), i % 3);
        EXPECT_EQ(p.cbFolderStatusCheck[i].value(), i % 2);
        // Names show as stored, so "F1" shows "F1  " with its padding.
        EXPECT_EQ(p.cbFolderNameText[i].text(), QStringLiteral("F%1").arg(i + 1).leftJustified(4));
    }
    w.frame->btnPrint_Click();
    const QStringList lines = printer.lastLines();
    const auto first = lines.indexOf(reportAt("Folder", 15, QStringLiteral(" 1 ")));
    ASSERT_GE(first, 0);
    // Each folder block is five lines, so folder i starts at first plus 5*i and the twelve blocks
    // take sixty lines.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(lines.value(first + 5 * i), reportAt("Folder", 15, QStringLiteral(" %1 ").arg(i + 1)));
    // Names follow the folders (the Tones page is not registered here).
    EXPECT_EQ(lines.value(first + 60), QString());
    // The expected text-display answer is taken from the record's own byte.
    const QString textDisplay = getYesNoText(w.record().visit([](auto& x) { return x.enableTextDisplay; }));
    // After the blank at +60, the Names report begins with the text-display line.
    EXPECT_EQ(lines.value(first + 61), reportLine("Display text for Capcodes and beep codes", textDisplay));
}

TEST_P(FoldersNamesPages, NamesRecordControlsSavedBytesAndReport)
{
    for (const uint8_t display : {uint8_t{1}, uint8_t{0}}) {
        SCOPED_TRACE(display);
        tk::testing::CapturedPrinter printer;
        Window w = openFull();
        // Six capcode names are written; only the first four have boxes, and the third ends in
        // NULs.
        const char* capNames[] = {"CAP1  ", "Second", "C3\0\0\0\0", "Fourth", "Fifth!", "Sixth!"};
        const char* beepNames[] = {"BeepA ", "BeepB ", "BeepC ", "BeepD "};
        w.record().visit([&](auto& x) {
            x.enableTextDisplay = display;
            for (int i = 0; i < 6; ++i)
                std::memcpy(x.capcodes[i].name, capNames[i], 6);
            for (int i = 0; i < 4; ++i)
                std::memcpy(x.beepCodeEntries[i].name, beepNames[i], 6);
        });
        w.v().showRecord();

        auto& p = names(w);
        EXPECT_EQ(p.chkNamesEnableTextDisplay.value(), display);
        // Trailing NULs are dropped on show ("C3") but printed blank-padded to six ("C3    ").
        const char* capShown[] = {"CAP1  ", "Second", "C3", "Fourth"};
        const char* capPrinted[] = {"CAP1  ", "Second", "C3    ", "Fourth"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(p.txtCapCodeName[i].text(), capShown[i]);
            EXPECT_EQ(p.txtBeepCodeName[i].text(), beepNames[i]);
            // The name boxes follow the text-display byte from the first show.
            EXPECT_EQ(p.txtCapCodeName[i].enabled(), display != 0);
            EXPECT_EQ(p.txtBeepCodeName[i].enabled(), display != 0);
        }

        w.frame->btnPrint_Click();
        const QStringList lines = printer.lastLines();
        // The Names block is a blank line, the display line, then per capcode a header and its two
        // name lines.
        QStringList report{QString(), reportLine("Display text for Capcodes and beep codes", display ? "Yes" : "No")};
        for (int i = 0; i < 4; ++i) {
            report << QStringLiteral("Capcode  %1 ").arg(i + 1)
                   << reportLine("Name", QString::fromLatin1(capPrinted[i]))
                   << reportLine("Beep code name", QString::fromLatin1(beepNames[i]));
        }
        // Steps back one line to take in the blank before the display line; a missing line gives
        // -2, which the ASSERT stops.
        const auto first = lines.indexOf(report[1]) - 1;
        ASSERT_GE(first, 0) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.mid(first, report.size()), report) << lines.join('\n').toStdString();

        // Text set by code is not cut by the box; the field keeps six characters.
        p.txtCapCodeName[3].setText(QStringLiteral("ABCDEFGH"));
        p.txtBeepCodeName[0].setText(QStringLiteral("Ab"));
        w.v().collectRecord();
        w.record().visit([&](auto& x) {
            EXPECT_EQ(x.enableTextDisplay, display);
            EXPECT_EQ(fieldOf(x.capcodes[0].name), "CAP1  ");
            EXPECT_EQ(fieldOf(x.capcodes[2].name), "C3    ");
            // "ABCDEFGH" is kept to its first six characters.
            EXPECT_EQ(fieldOf(x.capcodes[3].name), "ABCDEF");
            // Capcodes 5 and 6 have no box and keep their names.
            EXPECT_EQ(fieldOf(x.capcodes[4].name), "Fifth!");
            EXPECT_EQ(fieldOf(x.capcodes[5].name), "Sixth!");
            // "Ab" is padded with blanks to six bytes.
            EXPECT_EQ(fieldOf(x.beepCodeEntries[0].name), "Ab    ");
            EXPECT_EQ(fieldOf(x.beepCodeEntries[3].name), "BeepD ");
        });
    }
}

// The report is printed from the record, also from the simple view where no page was loaded.
TEST_P(FoldersNamesPages, ReportFromTheSimpleView)
{
    tk::testing::CapturedPrinter printer;
    // openWindow stays in the simple view, where the Folders and Names pages have not been loaded.
    Window w = openWindow(GetParam(), pages);
    // Folder 5 gets name "Mail" and both one-byte fields 1; alert 1 reports "Short", as in the
    // first case.
    folderOf(w.record(), 4) = kestrix::FolderEntry{{'M', 'a', 'i', 'l'}, 1, 1};
    w.record().visit([](auto& x) { std::memcpy(x.beepCodeEntries[1].name, "Bravo ", 6); });
    w.frame->btnPrint_Click();
    const QStringList lines = printer.lastLines();
    const auto folder5 = lines.indexOf(reportAt("Folder", 15, QStringLiteral(" 5 ")));
    ASSERT_GE(folder5, 0) << lines.join('\n').toStdString();
    // Within a folder block the name is two lines and the alert three lines after the folder line.
    EXPECT_EQ(lines.value(folder5 + 2), reportAt("Folder Name", 15, QStringLiteral("Mail")));
    EXPECT_EQ(lines.value(folder5 + 3), reportAt("Alert", 15, QStringLiteral("Short")));
    EXPECT_TRUE(lines.contains(reportLine("Beep code name", QStringLiteral("Bravo "))));
    // Printing does not switch the window to the full view.
    EXPECT_FALSE(w.v().fullView());
}

TEST_P(FoldersNamesPages, TextDisplayBoxEnablesTheNameBoxes)
{
    Window w = openFull();
    w.record().visit([](auto& x) { x.enableTextDisplay = 1; });
    w.v().showRecord();
    auto& p = names(w);
    // The window knows the box by its family's name.
    auto* box = tk::find<tk::CheckBox>(w.v().SSTab1.widget(),
                                       GetParam() == TabbedFamily::Q6 ? "chkNamesEnableTextDisplay"
                                                                      : "chkEnableTextDisplay");
    // The box found by name must be the page's own box, so the clicks below go to the control
    // under test.
    ASSERT_EQ(box, &p.chkNamesEnableTextDisplay);
    // Goes off, on and off, checking both directions and ending unticked, so the save must store
    // 0.
    for (const int value : {0, 1, 0}) {
        box->setValue(value);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(p.txtCapCodeName[i].enabled(), value != 0) << i;
            EXPECT_EQ(p.txtBeepCodeName[i].enabled(), value != 0) << i;
        }
    }
    w.v().collectRecord();
    EXPECT_EQ(w.record().visit([](auto& x) { return int(x.enableTextDisplay); }), 0);
}

// As a user types: folder names take four characters, every name six.
TEST_P(FoldersNamesPages, TypingIntoTheBoxes)
{
    Window w = openFull();
    w.record().visit([](auto& x) { x.enableTextDisplay = 1; });
    w.v().showRecord();
    // The window must be shown and active for the clicks and key presses to reach the boxes.
    ASSERT_TRUE(tk::testing::showAndActivate(*w.frame));
    auto& f = folders(w);
    auto& n = names(w);
    const struct {
        tk::TextBox& box;
        PageId page;
        const char* typed;
        const char* kept;
    } cases[] = {{f.cbFolderNameText[9], PageId::Folders, "ABCDE", "ABCD"},
                 {n.txtCapCodeName[0], PageId::Names, "1234567", "123456"},
                 {n.txtCapCodeName[3], PageId::Names, "12345678", "123456"},
                 {n.txtBeepCodeName[2], PageId::Names, "abcdefg", "abcdef"}};
    for (const auto& c : cases) {
        // Switches to the box's tab first so that the click lands on a visible control.
        w.v().SSTab1.setTab(tabIndexOf(c.page));
        // Starts from an empty box, so only the length limit cuts the typed text.
        c.box.setText(QString());
        tk::testing::clickOn(c.box);
        tk::testing::typeInto(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box.text(), c.kept) << c.box.name().toStdString();
    }
    w.v().collectRecord();
    // The folder field takes the four kept characters, the capcode name the six kept ones.
    EXPECT_EQ(fieldOf(folderOf(w.record(), 9).name), "ABCD");
    EXPECT_EQ(w.record().visit([](auto& x) { return fieldOf(x.capcodes[3].name); }), "123456");
    // Unloads the window that was shown for typing.
    w.frame->unload();
}

// The Q6 window shows the tabs' captions in the current language; the Q7 window keeps its texts.
TEST_P(FoldersNamesPages, CaptionsFollowTheLanguageInQ6Only)
{
    const bool q6 = GetParam() == TabbedFamily::Q6;
    // Per caption: the Q6 control name, its language row for Q6 and the design text Q7 shows.
    const struct {
        const char* q6Name;
        int row;
        const char* design;
    } captions[] = {
        {"lblFoldersNumberA", 89, "Number"},
        {"lblFoldersNumberB", 89, "Number"},
        {"lblFoldersEnableA", 90, "Enable"},
        {"lblFoldersEnableB", 90, "Enable"},
        {"lblFoldersNameA", 91, "Name"},
        {"lblFoldersNameB", 91, "Name"},
        {"lblFoldersAlertA", 92, "Alert"},
        {"lblFoldersAlertB", 92, "Alert"},
        {"chkNamesEnableTextDisplay", 120, "Display Text for Cap Codes and Beep Codes"},
        {"frameNamesCapcode", 121, " Cap Code Names "},
        {"lblNamesCapcode1", 122, "Cap Code 1 Description"},
        {"lblNamesCapcode4", 125, "Cap Code 4 Description"},
        {"frameNamesBeepcode", 126, " Beep Code Names "},
        {"lblNamesBeepcode1", 127, "Beep Code A Description"},
        {"lblNamesBeepcode4", 130, "Beep Code D Description"},
    };
    for (int language : {languageEnglish, languageSpanish}) {
        // Set before opening, as captions are loaded when the window is built.
        setLanguage(language);
        Window w = openFull();
        auto& f = folders(w);
        auto& n = names(w);
        // The same controls in both windows, under the Q7 window's own names there.
        const std::pair<const char*, QString> shown[] = {
            {"lblFoldersNumberA", f.lblFoldersNumberA.caption()},
            {"lblFoldersNumberB", f.lblFoldersNumberB.caption()},
            {"lblFoldersEnableA", f.lblFoldersEnableA.caption()},
            {"lblFoldersEnableB", f.lblFoldersEnableB.caption()},
            {"lblFoldersNameA", f.lblFoldersNameA.caption()},
            {"lblFoldersNameB", f.lblFoldersNameB.caption()},
            {"lblFoldersAlertA", f.lblFoldersAlertA.caption()},
            {"lblFoldersAlertB", f.lblFoldersAlertB.caption()},
            {"chkNamesEnableTextDisplay", n.chkNamesEnableTextDisplay.caption()},
            {"frameNamesCapcode", n.frameNamesCapcode.caption()},
            {"lblNamesCapcode1", n.lblNamesCapcode[0]->caption()},
            {"lblNamesCapcode4", n.lblNamesCapcode[3]->caption()},
            {"frameNamesBeepcode", n.frameNamesBeepcode.caption()},
            {"lblNamesBeepcode1", n.lblNamesBeepcode[0]->caption()},
            {"lblNamesBeepcode4", n.lblNamesBeepcode[3]->caption()},
        };
        // The ASSERT keeps the shown list and the caption table in the same order, so each row
        // checks the right control.
        for (std::size_t i = 0; i < std::size(captions); ++i) {
            const auto& c = captions[i];
            ASSERT_STREQ(shown[i].first, c.q6Name);
            EXPECT_EQ(shown[i].second, q6 ? getLanguageText(c.row) : QString::fromLatin1(c.design))
                << c.q6Name << " " << language;
        }
        // Q6 names its labels and numbers a frame array, while Q7 uses numbered frame names.
        if (q6) {
            EXPECT_NE(tk::find<tk::Label>(w.v().SSTab1.widget(), "lblNamesBeepcode2"), nullptr);
            EXPECT_NE(tk::find<tk::Frame>(w.v().SSTab1.widget(), "Frame11(1)"), nullptr);
        } else {
            EXPECT_NE(tk::find<tk::Frame>(w.v().SSTab1.widget(), "Frame21"), nullptr);
            EXPECT_NE(tk::find<tk::Frame>(w.v().SSTab1.widget(), "Frame22"), nullptr);
        }
        // Tabs 6 and 12 carry the Folders and Names captions, taken from language rows 88 and 119
        // in Q6.
        EXPECT_EQ(w.v().SSTab1.tabCaption(6), q6 ? getLanguageText(88) : QStringLiteral("Folders"));
        EXPECT_EQ(w.v().SSTab1.tabCaption(12), q6 ? getLanguageText(119) : QStringLiteral("Names"));
    }
}

}  // namespace
