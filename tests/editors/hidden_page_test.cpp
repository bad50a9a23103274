// The Hidden page of both tabbed windows: record bytes to controls and back,
// the BS setting the window writes at the switch, the charge cycle the baud
// rate chooses, and a tab that is saved even when it is not shown.
#include "tabbed_test_support.h"

#include "clsHiddenPage.h"

#include <string>

namespace {

using namespace tabbedtest;

const PageRegistration hiddenRegistry[] = {
    {PageId::General, &createPage<clsTabbedGeneralPage>},
    {PageId::Hidden, &createPage<clsTabbedHiddenPage>},
};

class HiddenPage : public TabbedFamilyTest {
protected:
    Window open() { return openInFullView(GetParam(), hiddenRegistry); }
    static clsTabbedHiddenPage& hidden(const Window& w) { return w.page<clsTabbedHiddenPage>(PageId::Hidden); }
};

INSTANTIATE_TEST_SUITE_P(Families, HiddenPage, ::testing::Values(TabbedFamily::Q6, TabbedFamily::Q7),
                         familyParamName);

struct Bytes {
    int lcdPhase;
    int bsSetting;
    int bsLevel;
    int chargeCycle;
};

Bytes recordBytes(TabbedRecord r)
{
    return r.visit([](auto& x) { return Bytes{x.lcdPhase, x.bsSetting, x.bsLevel, x.chargeCycle}; });
}

void setRecordBytes(TabbedRecord r, const Bytes& b)
{
    r.visit([&](auto& x) {
        x.lcdPhase = static_cast<uint8_t>(b.lcdPhase);
        x.bsSetting = static_cast<uint8_t>(b.bsSetting);
        x.bsLevel = static_cast<uint8_t>(b.bsLevel);
        x.chargeCycle = static_cast<uint8_t>(b.chargeCycle);
    });
}

TEST_P(HiddenPage, RecordControlsAndSavedBytes)
{
    const struct {
        Bytes record;
        const char* lcdPhase;
        const char* bsSetting;
        const char* bsLevel;  // "" = no selection
        const char* chargeCycle;
        Bytes saved;
    } cases[] = {
        {{3, 10, 1, 3}, "Normal", "10", "Inverted", "32", {3, 10, 1, 3}},  // the default record
        {{0, 0, 0, 0}, "Option 3", "0", "Standard", "1", {0, 0, 0, 0}},
        {{1, 255, 0, 1}, "Option 1", "255", "Standard", "4", {1, 255, 0, 1}},
        {{2, 15, 1, 2}, "Option 2", "15", "Inverted", "16", {2, 15, 1, 2}},
        // Any other phase shows "Normal" and is stored as its code 3; a charge cycle beyond
        // the list shows its last entry; a BS level the list cannot show keeps the byte.
        {{7, 10, 2, 9}, "Normal", "10", "", "32", {3, 10, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.record.lcdPhase << " level " << c.record.bsLevel);
        Window w = open();
        auto& p = hidden(w);
        setRecordBytes(w.record(), c.record);
        w.v().showRecord();
        EXPECT_EQ(p.cbLCDPhase.text(), c.lcdPhase);
        EXPECT_EQ(p.lblBSSetting.caption(), c.bsSetting);
        EXPECT_EQ(p.cbBSLevel.text(), c.bsLevel);
        EXPECT_EQ(p.cbChargeCycle.text(), c.chargeCycle);
        w.v().collectRecord();
        const Bytes saved = recordBytes(w.record());
        EXPECT_EQ(saved.lcdPhase, c.saved.lcdPhase);
        EXPECT_EQ(saved.bsSetting, c.saved.bsSetting);
        EXPECT_EQ(saved.bsLevel, c.saved.bsLevel);
        EXPECT_EQ(saved.chargeCycle, c.saved.chargeCycle);
    }
}

// Right after the switch the window shows 15, and saves store it until a record is shown.
TEST_P(HiddenPage, BsSettingAfterTheSwitch)
{
    Window w = open();
    auto& p = hidden(w);
    EXPECT_EQ(p.lblBSSetting.caption(), "15");
    EXPECT_EQ(p.cbLCDPhase.text(), "Normal");  // the default record
    w.v().collectRecord();
    EXPECT_EQ(recordBytes(w.record()).bsSetting, 15);

    w.record().visit([](auto& r) { r.bsSetting = 10; });
    w.v().showRecord();
    EXPECT_EQ(p.lblBSSetting.caption(), "10");
    w.v().collectRecord();
    EXPECT_EQ(recordBytes(w.record()).bsSetting, 10);
}

TEST_P(HiddenPage, BaudRateChoosesTheChargeCycle)
{
    Window w = open();
    auto& p = hidden(w);
    auto& baud = w.general().cbBaud;
    const struct {
        int baudIndex;
        const char* chargeCycle;
        int saved;
    } cases[] = {{0, "16", 2}, {1, "32", 3}, {0, "16", 2}, {2, "32", 3}};
    for (const auto& c : cases) {
        baud.setListIndex(c.baudIndex);
        EXPECT_EQ(p.cbChargeCycle.text(), c.chargeCycle) << baud.text().toStdString();
        w.v().collectRecord();
        EXPECT_EQ(recordBytes(w.record()).chargeCycle, c.saved);
    }
    // A record shown later keeps its own charge cycle, whatever its baud rate selects.
    w.record().visit([](auto& r) {
        r.baud = 2;  // 512bps
        r.chargeCycle = 0;
    });
    w.v().showRecord();
    EXPECT_EQ(baud.text(), "512bps");
    EXPECT_EQ(p.cbChargeCycle.text(), "1");
}

// Without the switch the tab is not shown, but a save still stores its bytes.
TEST_P(HiddenPage, SavedWhetherTheTabIsShownOrNot)
{
    for (const char* commandLine : {"", "/hidden"}) {
        SCOPED_TRACE(commandLine);
        clsArgv::setCommandLine(commandLine);
        Window w = open();
        const int tab = tabIndexOf(PageId::Hidden);
        EXPECT_EQ(w.v().SSTab1.tabVisible(tab), *commandLine != '\0');
        auto& p = hidden(w);
        p.cbLCDPhase.setListIndex(2);
        p.cbBSLevel.setListIndex(0);
        p.cbChargeCycle.setListIndex(1);
        w.v().collectRecord();
        const Bytes saved = recordBytes(w.record());
        EXPECT_EQ(saved.lcdPhase, 2);
        EXPECT_EQ(saved.bsSetting, 15);
        EXPECT_EQ(saved.bsLevel, 0);
        EXPECT_EQ(saved.chargeCycle, 1);
    }
}

TEST_P(HiddenPage, PrintsNothingAndKeepsItsTexts)
{
    setLanguage(languageSpanish);
    QStringList withHidden;
    QStringList without;
    {
        tk::testing::CapturedPrinter printer;
        Window w = open();
        w.frame->btnPrint_Click();
        withHidden = printer.lastLines();
        auto& p = hidden(w);
        EXPECT_EQ(w.v().SSTab1.tabCaption(tabIndexOf(PageId::Hidden)), "Hidden");
        EXPECT_EQ(p.Label95.caption(), "LCD Phase");
        EXPECT_EQ(p.Label93.caption(), "BS Level");
        EXPECT_EQ(p.Label94.caption(), "BS Setting");
        EXPECT_EQ(p.Label92.caption(), "Charge Cycle");
        EXPECT_EQ(p.cbChargeCycle.listCount(), 4);
    }
    {
        tk::testing::CapturedPrinter printer;
        Window w = openInFullView(GetParam(), generalOnlyPages);
        w.frame->btnPrint_Click();
        without = printer.lastLines();
    }
    // The header line holds the time of printing.
    ASSERT_FALSE(withHidden.isEmpty());
    EXPECT_EQ(withHidden.mid(1), without.mid(1));
}

}  // namespace
