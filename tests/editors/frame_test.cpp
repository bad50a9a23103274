// The editor frame against the simulated programmer: the poll tick, the read,
// write and verify roads, the keep-serial road, failures and printing. The
// Q4 window serves as the frame's window; a small Q3 window covers the
// checksum test that the Q4 layout lacks.
#include "frame_test_support.h"
#include "editorWindows.h"
#include "frmPagerQ4.h"

#include <kestrix/records.h>

#include <memory>

using namespace frametest;
using tk::testing::CapturedPrinter;
using tk::testing::FileDialogs;

namespace {

// A 7-digit number of the Q4 image (digits D2, D1, D4, D3, D6, D5, 0, D7).
int q4Number7(const std::array<uint8_t, 256>& m, int at)
{
    // The eight bytes from `at` are copied into ints so that the weighted sum below is done in int
    // arithmetic, not on uint8_t.
    const int d[8] = {m[at], m[at + 1], m[at + 2], m[at + 3], m[at + 4], m[at + 5], m[at + 6], m[at + 7]};
    // Each byte pair is read swapped, and d[6] never counts. Example: bytes 0,0,1,0,0,0,0,0 at
    // offset 8 give d[2]*1000 = 1000, the individual capcode that the write test expects.
    return d[1] * 1000000 + d[0] * 100000 + d[3] * 10000 + d[2] * 1000 + d[5] * 100 + d[4] * 10 + d[7];
}

// The 3-digit pager number (T, H, 0, U at 240).
int q4PagerNumber(const std::array<uint8_t, 256>& m)
{
    // Byte 242 is skipped: m[241] is the hundreds, m[240] the tens and m[243] the units. Example:
    // 321 is stored as m[240]=2, m[241]=3, m[243]=1.
    return m[241] * 100 + m[240] * 10 + m[243];
}

// A window of the Q3 family that shows only the first capcode and the serial number.
class Q3TestWindow : private RecordAdapter<kestrix::Q3Record>, public EditorFrame {
public:
    // *this goes to EditorFrame as its record side. RecordAdapter is the first base listed, so it
    // is fully constructed before EditorFrame's constructor runs.
    Q3TestWindow()
        : EditorFrame(QStringLiteral("frmTestQ3"), pagerfile::Family::Q3, *this, QStringLiteral("BtnPrintQ3"))
        , txtCapcode(this, QStringLiteral("txtCapcode"))
        , txtSerialNo(this, QStringLiteral("txtSerialNo"))
        , keep(this, QStringLiteral("Q3_SerNumKeep"))
    {
        // load() runs in the body, after the three controls exist. A call from EditorFrame's
        // constructor would not reach these overrides, because virtual calls made during a base's
        // construction stay in that base.
        load();
    }
    tk::TextBox txtCapcode;
    tk::TextBox txtSerialNo;
    tk::CheckBox keep;
    // Counts afterVerifiedWrite calls, so a test can tell that a write passed verification. The
    // corrupt-read test expects exactly 1 after one plain write.
    int increments = 0;

private:
    void loadView() override { recordToView(); }
    // Keep-serial counts as on only when the box value is exactly 1.
    bool keepSerialChecked() const override { return keep.value() == 1; }
    // The corrupt-read test expects the record's "1234567   " to show here as "1234567".
    void showSerialNumber() override { txtSerialNo.setText(serialNumberText(Q3Globals::record.serialNo)); }
    // Fills only the two controls this window has, from the shared Q3Globals::record.
    void recordToView() override
    {
        txtCapcode.setText(QString::number(Q3Globals::record.capcode0));
        showSerialNumber();
    }
    // Returns the name of the first field that cannot be taken, or nullopt on success. The view
    // test expects a failed "Capcode 1" to show "Capcode 1 is Invalid, please try again" and to
    // leave Q3Globals::record unchanged.
    std::optional<QString> collect(kestrix::Q3Record& into) override
    {
        bool ok = false;
        // An empty or non-numeric box makes toInt report failure through ok.
        const int v = txtCapcode.text().toInt(&ok);
        if (!ok)
            return QStringLiteral("Capcode 1");
        // Only capcode0 is set, so every other field of `into` keeps the value it already had.
        into.capcode0 = v;
        return std::nullopt;
    }
    bool validateView() override { return true; }
    // A single line, which the print test then finds as the whole captured report.
    void printReport(tk::Printer& printer) override { printer.print(QStringLiteral("Q3 report")); }
    void afterVerifiedWrite() override { ++increments; }
};

// Adds nothing to EditorTest: a fresh work folder, English texts and cleared increment state for
// each test.
class FrameTest : public EditorTest {};

} // namespace

TEST_F(FrameTest, OfflineShowsAbsenceAndDefaults)
{
    frmPagerQ4 w;
    // Before the first tick the panels still show their initial texts, panel 3 included.
    EXPECT_EQ(panel(w, 1), "USB programmer disconnected");
    EXPECT_EQ(panel(w, 2), "NO PAGER");
    EXPECT_EQ(panel(w, 3), "Idle");
    EXPECT_EQ(w.btnRead.caption(), "&Read");
    EXPECT_EQ(w.btnPrint.name(), "CmdPrintQ4");

    // With no programmer, one tick clears panel 3 and disables Read and Write. The record defaults
    // show as 1234567 and 450.
    tick(w);
    EXPECT_EQ(panel(w, 1), "USB programmer disconnected");
    EXPECT_EQ(panel(w, 2), "NO PAGER");
    EXPECT_EQ(panel(w, 3), "");
    EXPECT_FALSE(w.btnRead.enabled());
    EXPECT_FALSE(w.btnWrite.enabled());
    EXPECT_EQ(w.txtIndividualCapcode.text(), "1234567");
    EXPECT_EQ(w.txtPagerNo.text(), "450");

    // Clicks on disabled buttons start nothing: the next tick leaves panel 3 empty and no box is
    // shown.
    w.btnRead_Click();
    w.btnWrite_Click();
    tick(w);
    EXPECT_EQ(panel(w, 3), "");
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FrameTest, ReadEditWriteVerifyAndIncrement)
{
    // The default identity 3 with a pager inserted. The constructor waits until both the
    // programmer and the pager are reported connected.
    SimProgrammer sim;
    ASSERT_TRUE(sim.connected);
    frmPagerQ4 w;
    tick(w);
    EXPECT_EQ(panel(w, 1), "USB programmer connected");
    EXPECT_EQ(panel(w, 2), "PAGER INSERTED");
    EXPECT_TRUE(w.btnRead.enabled());
    EXPECT_TRUE(w.btnWrite.enabled());

    w.Q4ccInc[0].setListIndex(1); // +8
    // With the +8 increment on row 0, a verified write of 1000 should leave 1008 for the next
    // pager.
    w.txtIndividualCapcode.setText("0001000");
    w.txtGroupCapcode.setText("0000016");
    w.txtPagerNo.setText("321");

    QStringList seen;
    // Read is disabled as soon as the write starts, before any tick.
    w.btnWrite_Click();
    EXPECT_FALSE(w.btnRead.enabled());
    // `seen` collects each new panel 3 text, so the order of steps can be checked: Writing first,
    // then Verifying, then Pager written.
    ASSERT_TRUE(tickUntilPanel3(w, "Pager written", &seen)) << seen.join(" | ").toStdString();
    EXPECT_EQ(seen.indexOf("Writing"), 0);
    EXPECT_GT(seen.indexOf("Verifying"), 0);
    EXPECT_EQ(boxes.count(), 0);

    const auto m = sim.memory();
    // The individual capcode is stored from offset 8 and the group capcode from offset 16, both in
    // the q4Number7 digit order.
    EXPECT_EQ(q4Number7(m, 8), 1000);
    EXPECT_EQ(q4Number7(m, 16), 16);
    EXPECT_EQ(q4PagerNumber(m), 321);
    // The increment moved the individual capcode for the next pager, view and record.
    EXPECT_EQ(w.txtIndividualCapcode.text(), "0001008");
    // The record follows the view: 1000 + 8 = 1008.
    EXPECT_EQ(Q4Globals::record.individualCapcode, 1008);
    // The increment touches only the individual capcode.
    EXPECT_EQ(w.txtGroupCapcode.text(), "0000016");

    // Reading the pager back shows what was written.
    w.txtIndividualCapcode.setText("0000099");
    // Read may stay disabled for some ticks after the write, so wait until it is enabled before
    // clicking.
    tickUntil(w, [&] { return w.btnRead.enabled(); });
    w.btnRead_Click();
    ASSERT_TRUE(tickUntilPanel3(w, "Pager read"));
    // The pager holds 1000, the value written before the increment, not 1008.
    EXPECT_EQ(w.txtIndividualCapcode.text(), "0001000");
    EXPECT_EQ(w.txtPagerNo.text(), "321");
    EXPECT_EQ(Q4Globals::record.individualCapcode, 1000);
}

TEST_F(FrameTest, KeepSerialWritesTheViewWithThePagersNumber)
{
    SimProgrammer sim;
    ASSERT_TRUE(sim.connected);
    frmPagerQ4 w;
    tick(w);

    // A pager with number 123 and a spare flag no control shows.
    Q4Globals::record.spareFlagA = 1;
    w.txtPagerNo.setText("123");
    w.btnWrite_Click();
    ASSERT_TRUE(tickUntilPanel3(w, "Pager written"));
    ASSERT_EQ(q4PagerNumber(sim.memory()), 123);
    ASSERT_EQ(sim.memory()[5] & 1, 1);

    // The flag is cleared in the record, yet the keep-serial write below must keep the pager's 1.
    Q4Globals::record.spareFlagA = 0;
    w.txtPagerNo.setText("777");
    w.txtGroupCapcode.setText("0000024");
    w.chkAntiTheftMode.setValue(1);
    // With keep-serial on, Write first reads the pager and then writes.
    w.Q4_SerNumKeep.setValue(1);
    QStringList seen;
    w.btnWrite_Click();
    // -1 marks a write that waits for the read now running. It returns to 0 when the write has
    // been done or dropped.
    EXPECT_EQ(w.writeAfterRead, -1);
    ASSERT_TRUE(tickUntilPanel3(w, "Pager written", &seen)) << seen.join(" | ").toStdString();
    // The keep-serial road starts with a read, so Reading is the first status shown, not Writing.
    EXPECT_EQ(seen.first(), "Reading");
    EXPECT_FALSE(seen.contains("Pager read")); // the write shows in the same tick
    EXPECT_EQ(w.writeAfterRead, 0);

    // The view takes the pager's number 123 in place of the typed 777. Fields the view shows, such
    // as the group capcode and anti-theft mode, are written from the view.
    EXPECT_EQ(w.txtPagerNo.text(), "123");
    const auto m = sim.memory();
    EXPECT_EQ(q4PagerNumber(m), 123);
    EXPECT_EQ(q4Number7(m, 16), 24);
    EXPECT_EQ(m[1] & 1, 1);  // antiTheftMode from the view
    EXPECT_EQ(m[5] & 1, 1);  // spareFlagA as the pager had it
    EXPECT_EQ(boxes.count(), 0);
}

// A pending keep-serial write is dropped both when its read is refused and when Read is clicked
// during it.
TEST_F(FrameTest, ReadClearsAPendingKeepSerialWrite)
{
    SimProgrammer sim;
    ASSERT_TRUE(sim.connected);
    frmPagerQ4 w;
    tick(w);
    w.Q4_SerNumKeep.setValue(1);

    // Refused read: nothing is read, nothing waits to be written.
    sim.setPagerInserted(false);
    ASSERT_TRUE(tickUntil(w, [&] { return panel(w, 2) == "NO PAGER"; }));
    w.btnWrite_Click();
    // With no pager, Write leaves nothing pending.
    EXPECT_EQ(w.writeAfterRead, 0);

    sim.setPagerInserted(true);
    ASSERT_TRUE(tickUntil(w, [&] { return w.btnRead.enabled(); }));
    w.btnWrite_Click();
    EXPECT_EQ(w.writeAfterRead, -1);
    // A Read click while that read runs turns it into a plain read.
    w.btnRead_Click();
    EXPECT_EQ(w.writeAfterRead, 0);
    ASSERT_TRUE(tickUntilPanel3(w, "Pager read"));
    // No EEPROM write was started, so the read stayed a plain read.
    EXPECT_EQ(dllinclude::isWriteEEPROM(), 0);
}

TEST_F(FrameTest, VerifyMismatchReportsAndDoesNotIncrement)
{
    SimProgrammer sim;
    ASSERT_TRUE(sim.connected);
    frmPagerQ4 w;
    tick(w);
    w.Q4ccInc[0].setListIndex(1);
    w.txtIndividualCapcode.setText("0001000");
    // A read-back fault at byte 9, which lies inside the individual capcode bytes that start at
    // offset 8, makes the verification fail.
    kestrixSimSetReadBackFault(simPath, 9, 0x01);

    w.btnWrite_Click();
    ASSERT_TRUE(tickUntilPanel3(w, "Pager write failed"));
    // A failed write shows exactly one Information box with only an Ok button.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.shown()[0].prompt, "Pager write failed");
    EXPECT_EQ(boxes.shown()[0].icon, tk::MsgIcon::Information);
    EXPECT_EQ(boxes.shown()[0].buttons, tk::MsgButtons::Ok);
    // Without a verified write the increment does not run: the view and the record both stay at
    // 1000.
    EXPECT_EQ(w.txtIndividualCapcode.text(), "0001000");
    EXPECT_EQ(Q4Globals::record.individualCapcode, 1000);
}

TEST_F(FrameTest, PagerPulledWhileIdleClearsTheResult)
{
    SimProgrammer sim;
    ASSERT_TRUE(sim.connected);
    frmPagerQ4 w;
    tick(w);
    w.btnWrite_Click();
    ASSERT_TRUE(tickUntilPanel3(w, "Pager written"));

    // After a successful write, pulling the pager clears "Pager written" from panel 3 and disables
    // both buttons, and no box is shown.
    sim.setPagerInserted(false);
    ASSERT_TRUE(tickUntil(w, [&] { return panel(w, 2) == "NO PAGER"; }));
    EXPECT_EQ(panel(w, 1), "USB programmer connected");
    EXPECT_EQ(panel(w, 3), "");
    EXPECT_FALSE(w.btnRead.enabled());
    EXPECT_FALSE(w.btnWrite.enabled());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FrameTest, PagerPulledMidTransferIsReported)
{
    // Runs the same scenario once for a read ('R') and once for a write ('W').
    for (const char letter : {'R', 'W'}) {
        SCOPED_TRACE(letter);
        // The fixture's box capture lives across iterations, so it is cleared before each one.
        boxes.clear();
        // Each iteration has its own simulator. The previous one is destroyed at the end of its
        // iteration, which closes the programmer and resets the simulation.
        SimProgrammer sim;
        ASSERT_TRUE(sim.connected);
        frmPagerQ4 w;
        tick(w);
        w.txtIndividualCapcode.setText("0000099");

        kestrixSimAddFault(simPath, KESTRIX_SIM_PULL_PAGER, letter, 20, 1, 0);
        if (letter == 'R')
            w.btnRead_Click();
        else
            w.btnWrite_Click();
        const QString failed = letter == 'R' ? "Pager read failed" : "Pager write failed";
        // Waits for the failure box rather than a panel text, because the box is the single sign
        // that the failure has been handled.
        ASSERT_TRUE(tickUntil(w, [&] { return boxes.count() > 0; }));
        EXPECT_EQ(panel(w, 2), "NO PAGER");
        EXPECT_EQ(panel(w, 3), failed);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.shown()[0].prompt, failed);
        EXPECT_EQ(boxes.shown()[0].icon, tk::MsgIcon::Information);
        EXPECT_EQ(w.txtIndividualCapcode.text(), "0000099");
        // A read leaves the record alone; a write had taken the view already.
        EXPECT_EQ(Q4Globals::record.individualCapcode, letter == 'R' ? 1234567 : 99);

        // While the pager stays out the panel tells that, as when it is pulled while idle.
        tick(w);
        // The next tick clears the failure text, as a pull while idle does.
        EXPECT_EQ(panel(w, 3), "");
        // Back in, the window is ready again and no stale completion turns up.
        sim.setPagerInserted(true);
        ASSERT_TRUE(tickUntil(w, [&] { return w.btnRead.enabled(); }));
        EXPECT_EQ(panel(w, 3), "");
        // Still one box: no delayed completion from the broken transfer shows a second one.
        EXPECT_EQ(boxes.count(), 1);
    }
}

TEST_F(FrameTest, CorruptReadShowsDefaultsAndDropsTheKeepSerialWrite)
{
    SimProgrammer sim(1);
    ASSERT_TRUE(sim.connected);
    Q3TestWindow w;
    tick(w);
    // Remembered so that the later reset to defaults can be checked against it.
    const int defaultCapcode = Q3Globals::record.capcode0;
    w.txtCapcode.setText("4242");
    // The record is set as well, so that falling back to defaults shows as a change from 4242.
    Q3Globals::record.capcode0 = 4242;
    w.keep.setValue(1);

    // A fresh pager's memory (all 0xFF) fails the block checksums.
    w.btnWrite_Click();
    ASSERT_TRUE(tickUntilPanel3(w, "Corrupt"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.shown()[0].prompt, "Pager corrupt or wrong type, Using defaults");
    EXPECT_EQ(Q3Globals::record.capcode0, defaultCapcode);
    EXPECT_EQ(w.txtCapcode.text(), QString::number(defaultCapcode));
    // After the corrupt read the pending write is dropped and nothing is written.
    EXPECT_EQ(w.writeAfterRead, 0);
    EXPECT_EQ(dllinclude::isWriteEEPROM(), 0);
    tick(w);
    // Unlike a pull, "Corrupt" stays on panel 3 at the next tick.
    EXPECT_EQ(panel(w, 3), "Corrupt");

    // Written once, the same pager reads back with its serial number.
    w.keep.setValue(0);
    std::memcpy(Q3Globals::record.serialNo, "1234567   ", 10);
    w.btnWrite_Click();
    ASSERT_TRUE(tickUntilPanel3(w, "Pager written"));
    // afterVerifiedWrite ran once, so this write passed verification.
    EXPECT_EQ(w.increments, 1);
    // The box is emptied so that only the read can refill it.
    w.txtSerialNo.setText("");
    w.btnRead_Click();
    ASSERT_TRUE(tickUntilPanel3(w, "Pager read"));
    EXPECT_EQ(w.txtSerialNo.text(), "1234567");
}

TEST_F(FrameTest, ViewThatCannotBeTakenStopsTheWrite)
{
    SimProgrammer sim(1);
    ASSERT_TRUE(sim.connected);
    Q3TestWindow w;
    tick(w);
    const auto before = Q3Globals::record;
    // Empty text makes collect's toInt fail.
    w.txtCapcode.setText("");
    w.btnWrite_Click();
    // The refusal is immediate: the box shows without any tick.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.shown()[0].prompt, "Capcode 1 is Invalid, please try again");
    // The whole record is compared, so no field was taken from the view.
    EXPECT_EQ(Q3Globals::record, before);
    EXPECT_EQ(dllinclude::isWriteEEPROM(), 0);
    // Nothing started, so Write stays enabled.
    EXPECT_TRUE(w.btnWrite.enabled());
}

TEST_F(FrameTest, PrintNeedsAPrinterAndAnAcceptedDialog)
{
    Q3TestWindow w;
    // A printer double with no printers installed.
    CapturedPrinter printer(0);
    w.btnPrint_Click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.shown()[0].prompt,
              "No printers are installed on this system, please install a printer and try again");
    // With no printer the frame stops before showing the print dialog.
    EXPECT_EQ(printer.dialogsShown(), 0);

    printer.setInstalledPrinters(1);
    // A cancelled print dialog produces no document.
    printer.cancelNextDialog();
    w.btnPrint_Click();
    EXPECT_EQ(printer.dialogsShown(), 1);
    EXPECT_TRUE(printer.documents().empty());

    // Also once a file dialog has left CancelError set.
    FileDialogs dialogs;
    // The Load file dialog is cancelled, and the print path below must still behave the same.
    dialogs.cancel();
    w.btnLoad_Click();
    printer.cancelNextDialog();
    w.btnPrint_Click();
    EXPECT_TRUE(printer.documents().empty());

    // An accepted dialog gives one Courier document of one copy holding the window's report.
    w.btnPrint_Click();
    ASSERT_EQ(printer.documents().size(), 1u);
    EXPECT_EQ(printer.documents()[0].fontName, "Courier");
    EXPECT_EQ(printer.documents()[0].copies, 1);
    EXPECT_EQ(printer.lastLines(), QStringList{"Q3 report"});
    // Still just the no-printer box from the start.
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(FrameTest, UnloadRestartsTheProgrammerScan)
{
    int restarts = 0;
    // The restart hook is keyed by &restarts and counts each restart.
    setProgrammerScanRestart(&restarts, [&] { ++restarts; });
    {
        // The scope destroys the window before the hook is cleared, so anything run at destruction
        // is still counted.
        frmPagerQ4 w;
        EXPECT_TRUE(w.unload());
    }
    clearProgrammerScanRestart(&restarts);
    // Unloading restarted the scan exactly once.
    EXPECT_EQ(restarts, 1);
}

TEST_F(FrameTest, ConfigureOpensTheQ4WindowModally)
{
    // The factory must be registered before createEditorWindow can build the Q4 window.
    registerEditorWindow(EditorWindowKind::frmPagerQ4,
                         [](QWidget* p) { return std::make_unique<frmPagerQ4>(p); });
    auto window = createEditorWindow(EditorWindowKind::frmPagerQ4, nullptr);
    // Clearing the registry does not affect the window already created.
    clearEditorWindows();
    ASSERT_NE(dynamic_cast<frmPagerQ4*>(window.get()), nullptr);
    window->setCaption(getLanguageText(9) + " " + getLanguageText(0));

    tk::testing::ModalWindows modals;
    QString shownPagerNumber;
    // Records the pager number at the moment the window is shown, then unloads it so that
    // showModal returns.
    modals.onShown = [&](tk::Form& f) {
        auto& q4 = dynamic_cast<frmPagerQ4&>(f);
        shownPagerNumber = q4.txtPagerNo.text();
        f.unload();
    };
    window->showModal();
    EXPECT_EQ(modals.names(), QStringList{"frmPagerQ4"});
    EXPECT_EQ(modals.captions(), QStringList{"Dravimo Programmer"});
    // The record default pager number is already in the box when the window appears.
    EXPECT_EQ(shownPagerNumber, "450");
    EXPECT_TRUE(window->unloaded());
}
