// The behaviour every editor window shares: loading and unloading, the 250 ms
// poll of the programmer with the status bar, the read road (with the
// checksum test and the keep-serial-number variant), the write road with its
// verify, the Load and Save buttons with the pager data files, and the print
// button. A window derives from EditorFrame and hands it an EditorAdapter,
// usually itself, for what differs between the families.
#pragma once

#include "Dllinclude.h"
#include "PagerDataFile.h"
#include "toolkit.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

// A family's record and the library's functions for it.
struct EditorFamily {
    pagerfile::Family family;
    std::span<std::byte> record; // the family's record (EditorRecords.h)
    dllinclude::Result (*isVerified)();
    dllinclude::Result (*getContents)(void* record, int32_t length);
    dllinclude::Result (*getDefault)(void* record, int32_t length);
    dllinclude::Result (*setContents)(const void* record, int32_t length);
    QString lengthMessage; // "DLL mismatched on Q4 structure length."

    int32_t length() const { return static_cast<int32_t>(record.size()); }
};

// Q3 (for both Q3 windows), Q4, Q6 or Q7.
EditorFamily editorFamilyOf(pagerfile::Family family);

// What a window brings to the frame.
class EditorAdapter {
public:
    virtual ~EditorAdapter() = default;

    // Form_Load, after the frame put the family's default record in place:
    // fill the lists and show the record (Q4: pageLoad, pageUpdate and the
    // increment lists; tabbed windows: loadCapcodeControl).
    virtual void loadView() = 0;

    // The keep-serial box is ticked (its value is 1).
    virtual bool keepSerialChecked() const = 0;
    // The serial box shows the record's serial number (Q4: pagerNumber in
    // decimal; the others: serialNo without trailing blanks, see
    // serialNumberText).
    virtual void showSerialNumber() = 0;

    // Record to view (showRecord / pageUpdate).
    virtual void recordToView() = 0;
    // View to record (collectRecord / pageSave) into `into`, which holds a copy
    // of the record. When a value cannot be taken, return the name of the
    // setting as the window labels it ("Pager Number (LCD)"): the frame shows
    // a message naming it and the record stays as it was. A list without a
    // selection keeps the record's byte.
    virtual std::optional<QString> viewToRecord(std::span<std::byte> into) = 0;

    // Before an entering record is shown (EditorFrame::showEnteredRecord): values that the view
    // neither shows nor takes from its controls, but derives from other fields when it writes,
    // go into `record` as the next Write gives them to the pager.
    virtual void keepViewValues(std::span<std::byte> record) { (void)record; }

    // Checks before Write and Save what the pager would not hold as the view
    // shows it (the enabled capcodes, the frequency, a password, the Q4 pager
    // number; a simple view also what it keeps from the record unshown), each
    // with the full view's message (the focused box first; the frame's buttons
    // have validated that one already). False stops the action; the box that
    // failed should get the focus where the view shows it.
    virtual bool validateView() = 0;

    // The report, after the printer dialog was accepted: the header line, the
    // value lines and the last empty line. The frame ends the document.
    virtual void printReport(tk::Printer& printer) = 0;

    // After "Pager written": the capcode increment step.
    virtual void afterVerifiedWrite() = 0;

    // When the window unloads, before the start-up window scans again.
    virtual void beforeUnload() {}
};

// An adapter that collects into a typed copy of its record.
template <class Record>
class RecordAdapter : public EditorAdapter {
protected:
    // Fills `into` from the view; the name of a setting that cannot be taken.
    virtual std::optional<QString> collect(Record& into) = 0;
    // keepViewValues on the typed record.
    virtual void keepViewValues(Record& record) { (void)record; }

private:
    void keepViewValues(std::span<std::byte> record) final
    {
        Record copy;
        std::memcpy(&copy, record.data(), sizeof copy);
        keepViewValues(copy);
        std::memcpy(record.data(), &copy, sizeof copy);
    }

    std::optional<QString> viewToRecord(std::span<std::byte> into) final
    {
        Record copy;
        std::memcpy(&copy, into.data(), sizeof copy);
        if (auto failed = collect(copy))
            return failed;
        std::memcpy(into.data(), &copy, sizeof copy);
        return std::nullopt;
    }
};

// A serial-number field as its box shows it (fieldText), without its trailing blanks.
QString serialNumberText(std::span<const char> serialNo);

class EditorFrame : public tk::Form {
public:
    // `printButtonName`: "CmdPrintQ4", "CmdPrint", "BtnQ3RPrint" or "BtnPrintQ3".
    EditorFrame(const QString& name, pagerfile::Family family, EditorAdapter& adapter,
                const QString& printButtonName, QWidget* parent = nullptr);
    ~EditorFrame() override;

    // The frame's controls; the window places the buttons (setBounds) and may
    // change their captions. The status bar lies at the bottom by itself.
    tk::Button btnRead;
    tk::Button btnWrite;
    tk::Button btnLoad;
    tk::Button btnSave;
    tk::Button btnPrint;
    tk::StatusBar StatusBar1;
    // The designed widths of the three panels, in twips. They add up to more than the
    // windows are wide, so they are the panels' shares of the bar.
    static constexpr std::array<int, 3> statusPanelWidths{5292, 3528, 5292};
    tk::CommonDialog CommonDialog1;
    tk::Timer Timer1;    // 250 ms poll
    tk::Timer FKeyTimer; // 150 ms, disabled; its tick only disables it

    // -1 while a keep-serial write waits for its read; 0 otherwise.
    int16_t writeAfterRead = 0;
    // The name last chosen in the Load or Save dialog.
    QString lastFileName;

    const EditorFamily& family() const { return family_; }

    // Both programmer and pager present, no read, write or verify pending.
    bool programmerReady() const;

    // View to record through a copy: on failure a message names the setting
    // and the record is unchanged. Windows also use it for the increments.
    bool collectViewIntoRecord();

    // Every road by which a record enters the window (a Read, the defaults after a corrupt
    // one, a Load) ends here, so that the view, the report, a saved file and the pager agree
    // from the first: the record gets what a pager can hold
    // (pagerfile::keepPagerValues) and what the view derives (keepViewValues), the view shows
    // it, and takeShownRecord follows.
    void showEnteredRecord();
    // The record takes what the view shows, which is what the next Write gives the pager (a
    // code that a list shows as another entry, a box the view fills or ticks whatever the
    // record holds, a value a box stores otherwise than it shows it), and the view shows the
    // record again. A view that cannot be taken leaves the record as it was, and Write and
    // Save refuse it with the setting's message. The switch to the full view calls it once
    // that view shows the record.
    void takeShownRecord();

    // Event procedures (public so that tests can drive them).
    void Timer1_Timer();
    void btnRead_Click();
    void btnWrite_Click();
    void btnSave_Click();
    void btnLoad_Click();
    void btnPrint_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    // The request the window made and waits for; a request that is neither pending nor
    // complete broke off (a refused word, a pulled pager, an unplugged programmer).
    enum class Awaited { none, read, keepSerialRead, write, verify };
    // What startWrite did.
    enum class WriteStart { started, toldWhy, notStarted };

    bool requestRead();
    WriteStart startWrite();
    bool awaitedPending(Awaited request) const;
    void transferBrokeOff(Awaited request);
    void readComplete();
    void writeComplete();
    void verifyComplete();
    // Shows a file dialog with the data-file settings; the chosen name or nothing.
    std::optional<QString> showFileDialog(bool save);

    EditorAdapter& adapter_;
    EditorFamily family_;
    Awaited awaited_ = Awaited::none;
};

// Texts the frame shows; tests compare with them.
namespace frametext {
inline constexpr const char* programmerConnected = "USB programmer connected";
inline constexpr const char* programmerDisconnected = "USB programmer disconnected";
inline constexpr const char* pagerInserted = "PAGER INSERTED";
inline constexpr const char* noPager = "NO PAGER";
inline constexpr const char* idle = "Idle";
inline constexpr const char* reading = "Reading";
inline constexpr const char* writing = "Writing";
inline constexpr const char* verifying = "Verifying";
inline constexpr const char* pagerRead = "Pager read";
inline constexpr const char* pagerReadFailed = "Pager read failed";
inline constexpr const char* corrupt = "Corrupt";
inline constexpr const char* corruptMessage = "Pager corrupt or wrong type, Using defaults";
inline constexpr const char* pagerWritten = "Pager written";
inline constexpr const char* pagerWriteFailed = "Pager write failed";
inline constexpr const char* noPrinters =
    "No printers are installed on this system, please install a printer and try again";
inline constexpr const char* notPagerFile = "Not a pager file";
inline constexpr const char* olderVersion = "File was created with an older version, continue loading?";
inline constexpr const char* fileFilter = "Pager Data Files(*.dat)|*.dat|All Files (*.*)|*.*";
// Added to a name typed without an extension while the data-file filter is chosen.
inline constexpr const char* dataFileExtension = ".dat";
// Asked before Save replaces a file; %1 is the file's name.
inline constexpr const char* replaceFile = "%1 already exists.\nDo you want to replace it?";
// The message for a setting that cannot be taken from the view.
QString settingNotTaken(const QString& setting);
} // namespace frametext
