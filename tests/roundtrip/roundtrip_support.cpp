/*
 * Drives the editor windows against a simulated pager programmer and checks what they write.
 * EditorWindow builds one window per editor after setting the shared pager type index and command
 * line. SimPager resets the simulator and adds a programmer with the editor's identity, then opens
 * it. readPager and writePager press the window's buttons and tick its timer until the status bar
 * reports a result. checkWrittenImage predicts the image from the record the pager held, as Load
 * and then an unedited store change it, and compares all 256 bytes against it and against the
 * allowed-bits table. Control snapshots, report parsing and the fixture reset the globals the
 * windows share.
 */
#include "roundtrip_support.h"

#include "CapcodeIncrement.h"
#include "Dllinclude.h"
#include "EditorRecords.h"
#include "clsArgv.h"
#include "editorWindows.h"
#include "english_texts.h"
#include "frmPager5360.h"
#include "frmPagerQ3.h"
#include "frmPagerQ4.h"
#include "frmPagerQ7.h"
#include "simpleCapcodeControl.h"

#include <kestrix/sim_control.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

namespace roundtrip {

namespace {

// The identity handed to kestrixSimAddProgrammer; both Q3R variants share 4, and a value outside
// the enum gives 0.
int identityOf(Editor editor)
{
    switch (editor) {
    case Editor::Q3:
        return 1;
    case Editor::Q3R:
    case Editor::Q3RHidden:
        return 4;
    case Editor::Q4:
        return 3;
    case Editor::Q6:
        return 2;
    case Editor::Q7:
        return 5;
    }
    return 0;
}

// Types the password the control's setting holds and presses OK; switchToFullView reaches the full
// view only this way.
void enterAdvancedPassword(simpleCapcodeControl& control)
{
    control.txtAdvancedPassword.setText(simpleCapcodeControl::advancedPasswordSetting());
    control.btnAdvancedOK.click();
}

// One EditorFamily per family, built on the first call and indexed by the enum's value, so the
// array order Q3, Q4, Q6, Q7 must match the values 0 to 3.
const EditorFamily& library(pagerfile::Family family)
{
    static const EditorFamily families[] = {editorFamilyOf(pagerfile::Family::Q3), editorFamilyOf(pagerfile::Family::Q4),
                                            editorFamilyOf(pagerfile::Family::Q6), editorFamilyOf(pagerfile::Family::Q7)};
    return families[static_cast<int>(family)];
}

std::string byteLine(int at, std::uint8_t pager, std::uint8_t written, std::uint8_t expected)
{
    // 96 characters hold the longest line, e.g. "byte 255: pager 0x0A, written 0x0B, expected
    // 0x0B".
    char line[96];
    std::snprintf(line, sizeof line, "byte %3d: pager 0x%02X, written 0x%02X, expected 0x%02X", at, pager, written,
                  expected);
    return line;
}

QString rightTrimmed(QString s)
{
    // Strips trailing blanks only, so a padded fixed-width text and its trimmed form snapshot
    // alike.
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

}  // namespace

// ---- EditorWindow ---------------------------------------------------------------------------

EditorWindow::EditorWindow(Editor editor) : editor_(editor)
{
    // Both globals are set before the window is built; the destructor puts them back to -1 and an
    // empty command line.
    selectedPagerTypeIndex = editor == Editor::Q3R || editor == Editor::Q3RHidden ? 4 : 1;
    clsArgv::setCommandLine(editor == Editor::Q3RHidden ? "/hidden" : "");
    switch (editor) {
    case Editor::Q3: {
        // Exactly one of q3_, q4_ and tabbed_ is set per editor; they borrow from frame_, which
        // owns the window, and Q3R windows use q3_ as Q3 does.
        auto w = std::make_unique<frmPagerQ3>();
        q3_ = w.get();
        frame_ = std::move(w);
        break;
    }
    case Editor::Q3R:
    case Editor::Q3RHidden: {
        auto w = std::make_unique<frmQ3R>();
        q3_ = w.get();
        frame_ = std::move(w);
        break;
    }
    case Editor::Q4: {
        auto w = std::make_unique<frmPagerQ4>();
        q4_ = w.get();
        frame_ = std::move(w);
        break;
    }
    case Editor::Q6: {
        auto w = std::make_unique<frmPager5360>();
        tabbed_ = &w->view();
        frame_ = std::move(w);
        break;
    }
    case Editor::Q7: {
        auto w = std::make_unique<frmPagerQ7>();
        tabbed_ = &w->view();
        frame_ = std::move(w);
        break;
    }
    }
}

EditorWindow::~EditorWindow()
{
    // The window goes first, so it is gone before the globals it may read are restored.
    frame_.reset();
    selectedPagerTypeIndex = -1;
    clsArgv::setCommandLine("");
}

std::span<std::byte> EditorWindow::record()
{
    // The family's one library buffer, not a per-window copy: two windows of one family share it.
    return library(family()).record;
}

bool EditorWindow::fullView() const
{
    if (q3_)
        return q3_->fullView();
    if (tabbed_)
        return tabbed_->fullView();
    // A Q4 window has no simple view, so it counts as full.
    return true;
}

void EditorWindow::switchToFullView()
{
    // For a Q4 window this does nothing.
    if (q3_)
        enterAdvancedPassword(q3_->simpleCapcodeControl1);
    if (tabbed_)
        enterAdvancedPassword(tabbed_->simpleCapcodeControl1);
}

simpleCapcodeControl* EditorWindow::capcodeControl()
{
    if (q3_)
        return &q3_->simpleCapcodeControl1;
    if (tabbed_)
        return &tabbed_->simpleCapcodeControl1;
    return nullptr;
}

// ---- SimPager -------------------------------------------------------------------------------

SimPager::SimPager(Editor editor)
{
    // The simulator is reset and set to zero latency before the programmer is added at simPath and
    // a pager inserted.
    kestrixSimReset();
    kestrixSimSetZeroLatency(1);
    kestrixSimAddProgrammer(simPath, identityOf(editor));
    kestrixSimSetPagerInserted(simPath, 1);
    ProgrammerPathRecord path{};
    // path is zero-filled and at most size-1 bytes are copied, so the path stays terminated even
    // when too long.
    std::strncpy(path.path, simPath, sizeof path.path - 1);
    // Ready only if the open succeeds and the connection shows within waitUntil's default time.
    ready_ = dllinclude::openPagerProgrammer(path) != 0 &&
             tk::testing::waitUntil([] { return dllinclude::isPagerConnected() != 0; });
}

SimPager::~SimPager()
{
    // The programmer is closed before the simulator it talks to is reset.
    dllinclude::closePagerProgrammer();
    kestrixSimReset();
}

Image SimPager::memory() const
{
    Image m{};
    kestrixSimGetPagerMemory(simPath, m.data());
    return m;
}

void SimPager::setMemory(const Image& image)
{
    kestrixSimSetPagerMemory(simPath, image.data());
}

bool tickUntil(EditorFrame& w, const std::function<bool()>& done)
{
    // Each poll ticks the window's Timer1 by hand before asking done(), giving up after ten
    // seconds.
    return tk::testing::waitUntil(
        [&] {
            tk::testing::ManualTime::tick(w.Timer1);
            return done();
        },
        std::chrono::seconds(10));
}

void readIntoWindow(EditorWindow& w, const Image& image)
{
    const EditorFamily& lib = library(w.family());
    // Bypasses the pager: the image goes straight into the library, must verify, and is read into
    // the window's record before the window shows it; a failed assertion returns at once.
    ASSERT_EQ(kestrixSimSetLibraryImage(image.data()), 0);
    ASSERT_NE(lib.isVerified(), 0);
    ASSERT_NE(lib.getContents(w.record().data(), lib.length()), 0);
    w.frame().showEnteredRecord();
}

bool readPager(EditorFrame& w)
{
    // Read is pressed only once enabled; success is panel 3 showing the read text.
    if (!tickUntil(w, [&] { return w.btnRead.enabled(); }))
        return false;
    w.btnRead_Click();
    return tickUntil(w, [&] { return w.StatusBar1.panelText(3) == QLatin1String(frametext::pagerRead); });
}

bool writePager(EditorFrame& w, const tk::testing::MessageBoxes& boxes, std::string& why)
{
    // why gets the reason on every path; on a finished write it holds the status text, whichever
    // result.
    if (!tickUntil(w, [&] { return w.btnWrite.enabled(); })) {
        why = "Write never became ready";
        return false;
    }
    // Pressed as the user does: the box that has the focus is checked first.
    if (!w.btnWrite.click() || w.btnWrite.enabled()) {
        // A click that leaves Write enabled counts as refused; the message boxes, less the
        // expected notice, tell why.
        why = "Write refused:" + join(unexpectedMessages(boxes));
        return false;
    }
    if (!tickUntil(w, [&] {
            const QString s = w.StatusBar1.panelText(3);
            return s == QLatin1String(frametext::pagerWritten) || s == QLatin1String(frametext::pagerWriteFailed);
        })) {
        why = "no verify result";
        return false;
    }
    why = w.StatusBar1.panelText(3).toStdString();
    return w.StatusBar1.panelText(3) == QLatin1String(frametext::pagerWritten);
}

// ---- The library's record functions ---------------------------------------------------------

std::vector<std::byte> decodeImage(pagerfile::Family family, const Image& image)
{
    const EditorFamily& lib = library(family);
    std::vector<std::byte> record(lib.record.size());
    // getDefault fills the record first so fields getContents leaves alone hold defaults; on
    // failure the test fails but the record is still returned.
    kestrixSimSetLibraryImage(image.data());
    if (!lib.getDefault(record.data(), lib.length()) || !lib.getContents(record.data(), lib.length()))
        ADD_FAILURE() << "the library refused the record";
    return record;
}

Image encodeRecord(pagerfile::Family family, std::span<const std::byte> record)
{
    const EditorFamily& lib = library(family);
    Image image{};
    // If setContents fails the image is not fetched and stays all zero.
    if (!lib.setContents(record.data(), lib.length()) || kestrixSimGetLibraryImage(image.data()) != 0)
        ADD_FAILURE() << "the library refused the record";
    return image;
}

bool imageVerifies(pagerfile::Family family, const Image& image)
{
    // Replaces the library's current image as a side effect.
    kestrixSimSetLibraryImage(image.data());
    return library(family).isVerified() != 0;
}

std::vector<std::byte> defaultRecord(pagerfile::Family family)
{
    const EditorFamily& lib = library(family);
    std::vector<std::byte> record(lib.record.size());
    // getDefault's result is not checked here.
    lib.getDefault(record.data(), lib.length());
    return record;
}

std::vector<std::byte> fileOf(pagerfile::Family family, std::span<const std::byte> record)
{
    // The data file carries the library version the programmer reports.
    return pagerfile::encode(family, dllinclude::getPagerDLLVersion(), record);
}

void writeFile(const QString& path, std::span<const std::byte> bytes)
{
    // Truncates any existing file; write errors are not reported.
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::byte> readFile(const QString& path)
{
    // A file that cannot be opened reads as no bytes.
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::vector<std::byte> bytes;
    for (auto it = std::istreambuf_iterator<char>(in); it != std::istreambuf_iterator<char>(); ++it)
        bytes.push_back(std::byte(static_cast<unsigned char>(*it)));
    return bytes;
}

std::vector<std::string> checkWrittenImage(const StoreContext& context, const Image& pager, const Image& written)
{
    const pagerfile::Family family = familyOf(context.editor);
    const std::vector<std::byte> read = decodeImage(family, pager);
    // A read record enters the window as a loaded one does.
    const Image expected = encodeRecord(family, expectedStore(family, expectedLoad(family, read), context));
    const AllowedMask allowed = allowedMask(context);
    std::vector<std::string> out;
    // A byte is reported when it differs from the prediction, or when bits changed from pager to
    // written lie outside the mask: pager 0x0F, written 0x1F, mask 0x10 gives outside 0, while
    // mask 0x00 gives 0x10.
    for (int b = 0; b < 256; ++b) {
        const auto i = static_cast<std::size_t>(b);
        const auto outside = static_cast<std::uint8_t>((pager[i] ^ written[i]) & ~allowed.mask[i]);
        if (written[i] != expected[i] || outside != 0) {
            std::string line = byteLine(b, pager[i], written[i], expected[i]);
            if (outside != 0) {
                char bits[64];
                std::snprintf(bits, sizeof bits, "; bits 0x%02X changed outside the allowed table", outside);
                line += bits;
            }
            if (!allowed.why[i].empty())
                line += " [allowed 0x" + hex(std::span(&allowed.mask[i], 1)) + ": " + allowed.why[i] + "]";
            out.push_back(line);
        }
    }
    // Only on a mismatch are both images decoded, to list fields against the prediction and
    // against the pager.
    if (!out.empty()) {
        const std::vector<std::byte> got = decodeImage(family, written);
        const std::vector<std::byte> want = decodeImage(family, expected);
        out.push_back("fields, expected -> written:");
        for (const std::string& d : fieldDifferences(family, want, got))
            out.push_back("  " + d);
        out.push_back("fields, pager -> written:");
        for (const std::string& d : fieldDifferences(family, read, got))
            out.push_back("  " + d);
    }
    return out;
}

// ---- What the window shows ------------------------------------------------------------------

std::vector<tk::Control*> shownControls(QWidget& window)
{
    std::vector<tk::Control*> out;
    // Keeps only widgets that are the main widget of a check box, text box, list or label;
    // snapshots compare by index, so both must come from the same window in findChildren order.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        tk::Control* c = tk::Control::of(w);
        if (c == nullptr || c->widget() != w)
            continue;
        if (dynamic_cast<tk::CheckBox*>(c) || dynamic_cast<tk::TextBox*>(c) || dynamic_cast<tk::ListControl*>(c) ||
            dynamic_cast<tk::Label*>(c))
            out.push_back(c);
    }
    return out;
}

std::vector<ShownControl> snapshot(const std::vector<tk::Control*>& controls)
{
    std::vector<ShownControl> out;
    for (tk::Control* c : controls) {
        QString state;
        if (auto* box = dynamic_cast<tk::CheckBox*>(c))
            state = QStringLiteral("value %1").arg(box->value());
        else if (auto* masked = dynamic_cast<tk::MaskedEdit*>(c))
            // Unfilled places are read, checked and stored as zeros.
            state = QLatin1Char('"') + QString(masked->text()).replace(masked->promptChar(), QLatin1Char('0')) +
                    QLatin1Char('"');
        else if (auto* text = dynamic_cast<tk::TextBox*>(c))
            state = QLatin1Char('"') + rightTrimmed(text->text()) + QLatin1Char('"');
        else if (auto* list = dynamic_cast<tk::ListControl*>(c))
            state = QStringLiteral("index %1 of %2 \"%3\"").arg(list->listIndex()).arg(list->listCount()).arg(list->text());
        else if (auto* label = dynamic_cast<tk::Label*>(c))
            state = QLatin1Char('"') + label->caption() + QLatin1Char('"');
        // Every state ends with the enabled state, so a control that is only disabled still
        // differs.
        state += c->enabled() ? QStringLiteral(", enabled") : QStringLiteral(", disabled");
        out.push_back({c->name(), state});
    }
    return out;
}

std::vector<ShownControl> snapshot(QWidget& window)
{
    return snapshot(shownControls(window));
}

std::vector<std::string> snapshotDifferences(const std::vector<ShownControl>& before,
                                             const std::vector<ShownControl>& after)
{
    std::vector<std::string> out;
    // Differing counts give a single line, since the indexes no longer line up.
    if (before.size() != after.size()) {
        out.push_back("the window has " + std::to_string(after.size()) + " controls instead of " +
                      std::to_string(before.size()));
        return out;
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i].state == after[i].state)
            continue;
        // e.g. "chkBeep: value 0, enabled -> value 1, enabled".
        out.push_back((before[i].name + QStringLiteral(": ") + before[i].state + QStringLiteral(" -> ") + after[i].state)
                          .toStdString());
    }
    return out;
}

bool isExpectedMessage(const QString& prompt)
{
    // Shown each time a record with the stored-messages code 1 is shown.
    return prompt.startsWith(QLatin1String("Maximum number of stored messages (Display Tab) has been automatically"));
}

std::vector<std::string> unexpectedMessages(const tk::testing::MessageBoxes& boxes)
{
    std::vector<std::string> out;
    // Every prompt is kept except the stored-messages notice.
    for (const QString& p : boxes.prompts()) {
        if (!isExpectedMessage(p))
            out.push_back(p.toStdString());
    }
    return out;
}

std::string hex(std::span<const std::uint8_t> bytes)
{
    std::string s;
    char two[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(two, sizeof two, "%02X", b);
        s += two;
    }
    return s;
}

std::string join(const std::vector<std::string>& lines, const char* separator)
{
    std::string s;
    // The separator goes before every line, the first too; no lines give an empty string.
    for (const std::string& l : lines)
        s += separator + l;
    return s;
}

// ---- Reports --------------------------------------------------------------------------------

QStringList printedReport(EditorFrame& w)
{
    tk::testing::CapturedPrinter printer(1);
    w.btnPrint_Click();
    // Anything but exactly one printed document gives an empty list.
    if (printer.documents().size() != 1)
        return {};
    return printer.lastLines();
}

std::optional<QString> reportValue(const QStringList& lines, const char* label, int occurrence)
{
    const QString l = QString::fromLatin1(label);
    for (const QString& line : lines) {
        // The label must be followed by a space; occurrence counts down on matching lines only, so
        // 1 returns the second match, trimmed.
        if (line.startsWith(l) && line.size() > l.size() && line[l.size()] == QLatin1Char(' ') && occurrence-- == 0)
            return line.mid(l.size()).trimmed();
    }
    return std::nullopt;
}

// ---- Fixtures -------------------------------------------------------------------------------

void RoundTripEnvironment::setUp()
{
    // Resets the globals the windows share and makes a fresh directory; tearDown undoes them in
    // reverse order.
    useEnglishTexts();
    clsArgv::setCommandLine("");
    capcodeIncrementModes.fill(0);
    incrementPending = 0;
    dir_.emplace();
}

void RoundTripEnvironment::tearDown()
{
    dir_.reset();
    clsArgv::setCommandLine("");
    selectedPagerTypeIndex = -1;
    capcodeIncrementModes.fill(0);
    incrementPending = 0;
}

QString RoundTripEnvironment::file(const char* name) const
{
    // Valid only between setUp and tearDown, while dir_ holds a directory.
    return QString::fromStdString((dir_->path() / name).string());
}

}  // namespace roundtrip
