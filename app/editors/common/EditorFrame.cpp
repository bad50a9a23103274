/*
 * Builds the shared buttons, status bar and timers, and drives every pager transfer from Timer1's
 * 250 ms tick. A Read or Write click asks the library to start and records the request in
 * awaited_. Each tick takes the completion the library reports: it chains the read into a write
 * for keep-serial, chains a write into its verify, and reports a request that vanished without
 * completing as a failure. Records move between the view and the family's global record only
 * through copies, so a failed collection leaves the record whole. Load and Save pass the record
 * through the pager data-file encoder and decoder.
 */
#include "EditorFrame.h"

#include "EditorRecords.h"
#include "PagerValues.h"
#include "TextBytes.h"
#include "editorWindows.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace dl = dllinclude;
using dllinclude::Result;

namespace {

// The %1 of the length message takes `name`, so each family's mismatch message names its own
// structure.
EditorFamily makeFamily(pagerfile::Family family, std::span<std::byte> record, Result (*isVerified)(),
                        Result (*getContents)(void*, int32_t), Result (*getDefault)(void*, int32_t),
                        Result (*setContents)(const void*, int32_t), const char* name)
{
    return {family,     record,     isVerified, getContents, getDefault, setContents,
            QStringLiteral("DLL mismatched on %1 structure length.").arg(QLatin1String(name))};
}

// The pagerfile functions take a std::string, so the name is converted with QFile::encodeName.
// They then open the file the dialog chose, even when its name is not plain ASCII.
std::string localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

// Each case pairs the family's global record with that family's library functions. A value outside
// the four enumerators throws, since no record exists for it.
EditorFamily editorFamilyOf(pagerfile::Family family)
{
    switch (family) {
    case pagerfile::Family::Q3:
        return makeFamily(family, recordBytes(Q3Globals::record), dl::isQ3EEPROMVerified, dl::getQ3Contents,
                          dl::getQ3Default, dl::setQ3Contents, "Q3");
    case pagerfile::Family::Q4:
        return makeFamily(family, recordBytes(Q4Globals::record), dl::isQ4EEPROMVerified, dl::getQ4Contents,
                          dl::getQ4Default, dl::setQ4Contents, "Q4");
    case pagerfile::Family::Q6:
        return makeFamily(family, recordBytes(Q6Globals::record), dl::isQ6EEPROMVerified, dl::getQ6Contents,
                          dl::getQ6Default, dl::setQ6Contents, "Q6");
    case pagerfile::Family::Q7:
        return makeFamily(family, recordBytes(Q7Globals::record), dl::isQ7EEPROMVerified, dl::getQ7Contents,
                          dl::getQ7Default, dl::setQ7Contents, "Q7");
    }
    throw std::invalid_argument("unknown pager family");
}

// Only trailing spaces are chopped, one at a time; leading and inner blanks stay. A field of
// nothing but spaces gives an empty string.
QString serialNumberText(std::span<const char> serialNo)
{
    QString text = fieldText(serialNo);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QString frametext::settingNotTaken(const QString& setting)
{
    return setting + QStringLiteral(" is Invalid, please try again");
}

// Read and Write start disabled and are enabled only by a Timer1 tick that finds programmer and
// pager ready. Load, Save and Print are enabled from the start.
EditorFrame::EditorFrame(const QString& name, pagerfile::Family family, EditorAdapter& adapter,
                         const QString& printButtonName, QWidget* parent)
    : tk::Form(name, parent)
    , btnRead(this, QStringLiteral("btnRead"))
    , btnWrite(this, QStringLiteral("btnWrite"))
    , btnLoad(this, QStringLiteral("btnLoad"))
    , btnSave(this, QStringLiteral("btnSave"))
    , btnPrint(this, printButtonName)
    , StatusBar1(this, QStringLiteral("StatusBar1"), 3)
    , CommonDialog1(this)
    , Timer1(*this, QStringLiteral("Timer1"), 250, true)
    , FKeyTimer(*this, QStringLiteral("FKeyTimer"), 150, false)
    , adapter_(adapter)
    , family_(editorFamilyOf(family))
{
    btnRead.setCaption(QStringLiteral("&Read"));
    btnRead.setToolTip(QStringLiteral("Read the current setup from the pager"));
    btnRead.setEnabled(false);
    btnWrite.setCaption(QStringLiteral("&Write"));
    btnWrite.setToolTip(QStringLiteral("Write the current setup to the pager"));
    btnWrite.setEnabled(false);
    btnLoad.setCaption(QStringLiteral("&Load"));
    btnLoad.setToolTip(QStringLiteral("Load pager settings in from a file."));
    btnSave.setCaption(QStringLiteral("&Save"));
    btnSave.setToolTip(QStringLiteral("Save the current settings to a file."));
    btnPrint.setCaption(QStringLiteral("&Print"));
    btnPrint.setToolTip(QStringLiteral(
        "Prints the current pager settings. Printout values are updated after a read or write cycle."));

    // Panels are numbered from 1, so panel 1 takes statusPanelWidths[0]. The shares 5292, 3528 and
    // 5292 add up to 14112, which gives the middle panel exactly a quarter of the bar.
    for (int panel = 1; panel <= static_cast<int>(statusPanelWidths.size()); ++panel)
        StatusBar1.setPanelShare(panel, statusPanelWidths[static_cast<std::size_t>(panel - 1)]);
    StatusBar1.setPanelText(1, QLatin1String(frametext::programmerDisconnected));
    StatusBar1.setPanelText(2, QLatin1String(frametext::noPager));
    StatusBar1.setPanelText(3, QLatin1String(frametext::idle));

    btnRead.onClick = [this] { btnRead_Click(); };
    btnWrite.onClick = [this] { btnWrite_Click(); };
    btnLoad.onClick = [this] { btnLoad_Click(); };
    btnSave.onClick = [this] { btnSave_Click(); };
    btnPrint.onClick = [this] { btnPrint_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    FKeyTimer.onTimer = [this] { FKeyTimer.setEnabled(false); };
}

EditorFrame::~EditorFrame() = default;

// The default record must be in place before loadView, because the view shows whatever the
// family's record holds.
void EditorFrame::Form_Load()
{
    family_.getDefault(family_.record.data(), family_.length());
    adapter_.loadView();
}

void EditorFrame::showEnteredRecord()
{
    pagerfile::keepPagerValues(family_.family, family_.record);
    adapter_.keepViewValues(family_.record);
    adapter_.recordToView();
    takeShownRecord();
}

// Collecting into a copy means a view that cannot be taken returns here with the record untouched
// and no message. The message comes only when Write or Save collects.
void EditorFrame::takeShownRecord()
{
    std::vector<std::byte> shown(family_.record.begin(), family_.record.end());
    if (adapter_.viewToRecord(shown))
        return;
    std::copy(shown.begin(), shown.end(), family_.record.begin());
    // A box that shows the record's byte but stores another value (a disabled box the view
    // always stores as ticked) shows what it stores.
    adapter_.recordToView();
}

// cancel is never set, so unloading always goes ahead.
void EditorFrame::Form_Unload(bool& cancel)
{
    (void)cancel;
    adapter_.beforeUnload();
    restartProgrammerScan();
}

// A transfer in progress makes this false, and that is what disables Read and Write on each tick
// and refuses new requests.
bool EditorFrame::programmerReady() const
{
    const bool programmer = dl::isPagerProgrammerConnected() != 0;
    const bool pager = dl::isPagerConnected() != 0;
    const bool reading = dl::isReadEEPROM() != 0;
    const bool writing = dl::isWriteEEPROM() != 0;
    const bool verifying = dl::isVerifyEEPROM() != 0;
    return programmer && pager && !reading && !writing && !verifying;
}

// keepSerialRead is pending on the read flag like a plain read, because its first step is a read.
// none is never pending.
bool EditorFrame::awaitedPending(Awaited request) const
{
    switch (request) {
    case Awaited::read:
    case Awaited::keepSerialRead:
        return dl::isReadEEPROM() != 0;
    case Awaited::write:
        return dl::isWriteEEPROM() != 0;
    case Awaited::verify:
        return dl::isVerifyEEPROM() != 0;
    case Awaited::none:
        break;
    }
    return false;
}

void EditorFrame::Timer1_Timer()
{
    // Pending is asked before the completions are taken: the library turns a pending request
    // into its completion in one step, so a request not pending here either has its
    // completion taken below or has been dropped.
    const Awaited awaited = awaited_;
    // awaited is captured before the completion handlers run, because those handlers change
    // awaited_.
    const bool pending = awaitedPending(awaited);

    // At most one completion is taken per tick, in the order read, write, verify. Any other
    // completion waits for a later tick.
    if (dl::isReadEEPROMComplete())
        readComplete();
    else if (dl::isWriteEEPROMComplete())
        writeComplete();
    else if (dl::isVerifyEEPROMComplete())
        verifyComplete();

    StatusBar1.setPanelText(1, QLatin1String(dl::isPagerProgrammerConnected() ? frametext::programmerConnected
                                                                          : frametext::programmerDisconnected));
    // Read and Write are re-enabled here, not in the completion handlers. They come back on the
    // first tick that finds the library idle with a pager present.
    const bool ready = programmerReady();
    btnRead.setEnabled(ready);
    btnWrite.setEnabled(ready);
    // With a pager present but idle, panel 3 keeps its last text, so "Pager read" or "Pager
    // written" stays until the next transfer. Without a pager the panel is cleared.
    if (dl::isPagerConnected()) {
        StatusBar1.setPanelText(2, QLatin1String(frametext::pagerInserted));
        if (dl::isReadEEPROM())
            StatusBar1.setPanelText(3, QLatin1String(frametext::reading));
        else if (dl::isWriteEEPROM())
            StatusBar1.setPanelText(3, QLatin1String(frametext::writing));
        else if (dl::isVerifyEEPROM())
            StatusBar1.setPanelText(3, QLatin1String(frametext::verifying));
    } else {
        StatusBar1.setPanelText(2, QLatin1String(frametext::noPager));
        StatusBar1.setPanelText(3, QString());
    }

    // Last, so that the status bar's presence texts do not cover the failure.
    if (awaited != Awaited::none && !pending && awaited_ == awaited)
        transferBrokeOff(awaited);
}

// Only a plain read gets the read-failed text; a broken-off keep-serial read, write or verify
// reports as a failed write. Clearing writeAfterRead keeps a late read completion from starting a
// write.
void EditorFrame::transferBrokeOff(Awaited request)
{
    awaited_ = Awaited::none;
    writeAfterRead = 0;
    // The pager may hold part of the new image: the user must not take it for written, nor
    // the view for this pager's settings after a read. The record and the view stay.
    const char* text = request == Awaited::read ? frametext::pagerReadFailed : frametext::pagerWriteFailed;
    StatusBar1.setPanelText(3, QLatin1String(text));
    tk::msgBox(QLatin1String(text), tk::MsgButtons::Ok, tk::MsgIcon::Information);
}

// Both buttons are disabled at once, so a second click cannot start another transfer before the
// next tick. When not ready, or when the library refuses, the buttons are left as they are.
bool EditorFrame::requestRead()
{
    if (!programmerReady() || !dl::ReadEEPROM())
        return false;
    btnRead.setEnabled(false);
    btnWrite.setEnabled(false);
    return true;
}

void EditorFrame::btnRead_Click()
{
    // A plain Read never writes, whatever an earlier keep-serial Write left.
    writeAfterRead = 0;
    if (requestRead())
        awaited_ = Awaited::read;
}

// With keep-serial ticked, the write waits for a read that brings the pager's own serial number
// into the record, and readComplete then starts the write. writeAfterRead is set only after the
// read was accepted, so a refused read leaves no write waiting.
void EditorFrame::btnWrite_Click()
{
    if (!adapter_.validateView())
        return;
    if (adapter_.keepSerialChecked()) {
        writeAfterRead = 0;
        if (requestRead()) {
            writeAfterRead = -1;
            awaited_ = Awaited::keepSerialRead;
        }
    } else {
        // A notStarted result shows no message here; the buttons keep what the next tick sets.
        startWrite();
    }
}

bool EditorFrame::collectViewIntoRecord()
{
    std::vector<std::byte> copy(family_.record.begin(), family_.record.end());
    if (auto failed = adapter_.viewToRecord(copy)) {
        tk::msgBox(frametext::settingNotTaken(*failed));
        return false;
    }
    std::copy(copy.begin(), copy.end(), family_.record.begin());
    return true;
}

// toldWhy means a message was shown: a setting was not taken, or the library refused the length.
// notStarted means nothing was shown, as when the programmer is busy or WriteEEPROM refuses. The
// record is already updated from the view once collectViewIntoRecord passes.
EditorFrame::WriteStart EditorFrame::startWrite()
{
    if (!programmerReady())
        return WriteStart::notStarted;
    if (!collectViewIntoRecord())
        return WriteStart::toldWhy;
    if (!family_.setContents(family_.record.data(), family_.length())) {
        tk::msgBox(family_.lengthMessage);
        return WriteStart::toldWhy;
    }
    if (!dl::WriteEEPROM())
        return WriteStart::notStarted;
    btnRead.setEnabled(false);
    btnWrite.setEnabled(false);
    awaited_ = Awaited::write;
    return WriteStart::started;
}

// On a checksum failure the defaults replace the record and any waiting keep-serial write is
// dropped, so the corrupt content is not written back.
void EditorFrame::readComplete()
{
    awaited_ = Awaited::none;
    if (!family_.isVerified()) {
        StatusBar1.setPanelText(3, QLatin1String(frametext::corrupt));
        tk::msgBox(QLatin1String(frametext::corruptMessage));
        family_.getDefault(family_.record.data(), family_.length());
        writeAfterRead = 0;
        showEnteredRecord();
        return;
    }
    // When the library refuses the length, only the message appears. Panel 3 is not set to "Pager
    // read", and a waiting keep-serial write is not started.
    if (!family_.getContents(family_.record.data(), family_.length())) {
        tk::msgBox(family_.lengthMessage);
        return;
    }
    // For a keep-serial write only the serial box is refreshed from the record just read. The
    // other controls keep the user's edits, which startWrite collects over the read record, so the
    // serial box's new text goes out with them.
    if (writeAfterRead == 0) {
        showEnteredRecord();
    } else {
        adapter_.showSerialNumber();
        writeAfterRead = 0;
        // The write the user asked for did not go out: the next tick reports it.
        if (startWrite() == WriteStart::notStarted)
            awaited_ = Awaited::write;
    }
    StatusBar1.setPanelText(3, QLatin1String(frametext::pagerRead));
}

void EditorFrame::writeComplete()
{
    // Awaited even when refused: a verify neither pending nor complete is reported at the
    // next tick as a write that did not finish.
    dl::VerifyEEPROM();
    awaited_ = Awaited::verify;
}

// Only a successful verify runs afterVerifiedWrite, so the capcode increment follows a write the
// pager confirmed.
void EditorFrame::verifyComplete()
{
    awaited_ = Awaited::none;
    if (dl::isVerifyEEPROMSuccess()) {
        StatusBar1.setPanelText(3, QLatin1String(frametext::pagerWritten));
        adapter_.afterVerifiedWrite();
    } else {
        StatusBar1.setPanelText(3, QLatin1String(frametext::pagerWriteFailed));
        tk::msgBox(QLatin1String(frametext::pagerWriteFailed), tk::MsgButtons::Ok, tk::MsgIcon::Information);
    }
}

// Each printer step runs under tk::attempt. An error in the dialog stops before printing, while a
// failing report still lets endDoc close the document.
void EditorFrame::btnPrint_Click()
{
    tk::Printer& printer = tk::printer();
    if (printer.printerCount() == 0) {
        tk::msgBox(QLatin1String(frametext::noPrinters));
        return;
    }
    CommonDialog1.setCopies(1);
    printer.setFontName(QStringLiteral("Courier"));
    tk::DialogResult chosen = tk::DialogResult::Cancelled;
    if (!tk::attempt([&] { chosen = CommonDialog1.showPrinter(); }))
        return;
    // A cancelled printer dialog prints nothing.
    if (chosen != tk::DialogResult::Accepted)
        return;
    tk::attempt([&] { adapter_.printReport(printer); });
    tk::attempt([&] { printer.endDoc(); });
}

// With CancelError set, a cancel arrives as a tk::Error numbered tk::err::cancel and returns
// nothing without a message. Any other error is shown. A result that is not accepted also returns
// nothing.
std::optional<QString> EditorFrame::showFileDialog(bool save)
{
    CommonDialog1.setFilter(QLatin1String(frametext::fileFilter));
    CommonDialog1.setFilterIndex(1);
    CommonDialog1.setFileName(lastFileName);
    CommonDialog1.setCancelError(true);
    try {
        const tk::DialogResult r = save ? CommonDialog1.showSave() : CommonDialog1.showOpen();
        if (r != tk::DialogResult::Accepted)
            return std::nullopt;
    } catch (const tk::Error& e) {
        if (e.number() != tk::err::cancel)
            tk::msgBox(e.description());
        return std::nullopt;
    }
    lastFileName = CommonDialog1.fileName();
    // A name typed without an extension gets the data files' one, so that the Load dialog's
    // own filter shows the file.
    if (save && CommonDialog1.filterIndex() == 1 && !QFileInfo(lastFileName).fileName().contains(QLatin1Char('.')))
        lastFileName += QLatin1String(frametext::dataFileExtension);
    return lastFileName;
}

// The view is validated before the dialog but collected only after the replace question. Declining
// the question therefore leaves the record untouched.
void EditorFrame::btnSave_Click()
{
    if (!adapter_.validateView())
        return;
    const auto name = showFileDialog(true);
    if (!name)
        return;
    // A file of the user's is replaced only when the user says so, and Enter keeps it; a name
    // that is no regular file is refused by the writing below.
    const QFileInfo existing(*name);
    if (existing.isFile() &&
        tk::msgBox(QString::fromLatin1(frametext::replaceFile).arg(existing.fileName()), tk::MsgButtons::YesNo,
                   tk::MsgIcon::Question, QStringLiteral("Save"), tk::MsgDefault::Second) != tk::MsgResult::Yes)
        return;
    if (!collectViewIntoRecord())
        return;
    // The file carries the library version, which Load compares before taking a file.
    const auto bytes = pagerfile::encode(family_.family, dl::getPagerDLLVersion(), family_.record);
    const pagerfile::FileResult r = pagerfile::writeFileReplacing(localPath(*name), bytes);
    if (!r.ok)
        tk::msgBox(QString::fromLocal8Bit(r.error.c_str()));
}

// Only the first layout.fileSize bytes of the file are read. The family record is overwritten only
// after decoding and the version question both pass, so any refusal leaves the record and view as
// they were.
void EditorFrame::btnLoad_Click()
{
    const auto name = showFileDialog(false);
    if (!name)
        return;
    const pagerfile::Layout& layout = pagerfile::layoutOf(family_.family);
    std::vector<std::byte> file;
    const pagerfile::FileResult r = pagerfile::readFilePrefix(localPath(*name), layout.fileSize, file);
    if (!r.ok) {
        tk::msgBox(QString::fromLocal8Bit(r.error.c_str()));
        return;
    }
    pagerfile::Decoded decoded = pagerfile::decode(family_.family, file, family_.record);
    if (decoded.status != pagerfile::DecodeStatus::ok) {
        tk::msgBox(QLatin1String(frametext::notPagerFile));
        return;
    }
    // Any version that differs from the library's asks the older-version question, a newer one as
    // well.
    if (decoded.version != dl::getPagerDLLVersion()) {
        const tk::MsgResult answer = tk::msgBox(QLatin1String(frametext::olderVersion), tk::MsgButtons::YesNo,
                                                tk::MsgIcon::Question, QStringLiteral("Load"));
        if (answer != tk::MsgResult::Yes)
            return;
    }
    // The decoded record enters through showEnteredRecord like a Read, so its trimmed and derived
    // values match what a later Write sends.
    std::copy(decoded.record.begin(), decoded.record.end(), family_.record.begin());
    showEnteredRecord();
}
