// The editor windows, the simulated programmer and the library's record
// functions as the round-trip tests drive them, and a snapshot of what a
// window shows.
#pragma once

#include "image_rules.h"
#include "record_fields.h"

#include "EditorFrame.h"
#include "gui_test.h"
#include "scoped_directory.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class frmQ3Editor;
class frmPagerTabbed;
class frmPagerQ4;
class simpleCapcodeControl;

namespace roundtrip {

inline constexpr Editor allEditors[] = {Editor::Q3, Editor::Q3R, Editor::Q3RHidden, Editor::Q4, Editor::Q6, Editor::Q7};
inline constexpr Editor editorsWithSimpleView[] = {Editor::Q3, Editor::Q3R, Editor::Q3RHidden, Editor::Q6, Editor::Q7};

inline std::string editorParamName(const ::testing::TestParamInfo<Editor>& p)
{
    return editorName(p.param);
}

// An editor window as the start-up window opens it for the editor: the pager-type
// position and the command line it needs are set while it lives.
class EditorWindow {
public:
    explicit EditorWindow(Editor editor);
    ~EditorWindow();
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    Editor editor() const { return editor_; }
    pagerfile::Family family() const { return familyOf(editor_); }
    EditorFrame& frame() { return *frame_; }
    // The family's record, as the library and the data files see it.
    std::span<std::byte> record();

    bool fullView() const;
    // The advanced password in the capcode control and its OK (no-op for Q4).
    void switchToFullView();
    // The capcode control of the simple view (none for Q4).
    simpleCapcodeControl* capcodeControl();

private:
    Editor editor_;
    std::unique_ptr<EditorFrame> frame_;
    frmQ3Editor* q3_ = nullptr;
    frmPagerTabbed* tabbed_ = nullptr;
    frmPagerQ4* q4_ = nullptr;
};

// The device path of SimPager's programmer, for the simulator's controls.
inline constexpr const char* simPath = "/dev/hidraw-sim-roundtrip";

// A simulated programmer with a pager inserted, opened as the start-up window opens it.
class SimPager {
public:
    explicit SimPager(Editor editor);
    ~SimPager();
    SimPager(const SimPager&) = delete;
    SimPager& operator=(const SimPager&) = delete;

    bool ready() const { return ready_; }
    Image memory() const;
    void setMemory(const Image& image);

private:
    bool ready_ = false;
};

// Read and Write of the window through the programmer, ticking its poll timer until the
// status bar tells the outcome. Write presses the button as the user does (the focused box
// is checked first) and verifies; false with the reason when the window did not write (with
// the messages `boxes` recorded).
bool readPager(EditorFrame& w);
bool writePager(EditorFrame& w, const tk::testing::MessageBoxes& boxes, std::string& why);
// The image into the window as a finished read takes it, without the worker's transfers: the
// library's image is set, checked and decoded into the record, which enters the window.
void readIntoWindow(EditorWindow& w, const Image& image);
// Ticks the window's poll timer until `done` holds; false after ten seconds.
bool tickUntil(EditorFrame& w, const std::function<bool()>& done);

// The library's record functions on the open programmer's image.
std::vector<std::byte> decodeImage(pagerfile::Family family, const Image& image);
Image encodeRecord(pagerfile::Family family, std::span<const std::byte> record);
bool imageVerifies(pagerfile::Family family, const Image& image);
std::vector<std::byte> defaultRecord(pagerfile::Family family);

// A data file of the record, as the windows save it, and the file written to `path`.
std::vector<std::byte> fileOf(pagerfile::Family family, std::span<const std::byte> record);
void writeFile(const QString& path, std::span<const std::byte> bytes);
std::vector<std::byte> readFile(const QString& path);

// Whether `written`, what an unedited write of `pager` stored, keeps every bit
// except those the allowed table lists, and has exactly the values an unedited
// store gives. Empty when it holds; else one line per difference.
std::vector<std::string> checkWrittenImage(const StoreContext& context, const Image& pager, const Image& written);

// What the window shows: every check box, text box, list and label, in window order.
struct ShownControl {
    QString name;
    QString state;
};
std::vector<ShownControl> snapshot(QWidget& window);
// The same in two steps, for a test that takes many snapshots of a window whose controls stay.
std::vector<tk::Control*> shownControls(QWidget& window);
std::vector<ShownControl> snapshot(const std::vector<tk::Control*>& controls);
// The controls that show something else.
std::vector<std::string> snapshotDifferences(const std::vector<ShownControl>& before,
                                             const std::vector<ShownControl>& after);

// Message boxes an unedited read or write may show.
bool isExpectedMessage(const QString& prompt);
std::vector<std::string> unexpectedMessages(const tk::testing::MessageBoxes& boxes);

std::string hex(std::span<const std::uint8_t> bytes);
std::string join(const std::vector<std::string>& lines, const char* separator = "\n  ");

// What every round-trip test runs in: a folder of its own (the Q3 codec leaves dump
// files), English texts, no increment modes.
class RoundTripEnvironment {
public:
    void setUp();
    void tearDown();
    QString file(const char* name) const;

private:
    std::optional<testsupport::ScopedDirectory> dir_;
};

// A test of the round-trip folder, with its own clock and message boxes.
template <class Param>
class RoundTripTestWith : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override { environment_.setUp(); }
    void TearDown() override { environment_.tearDown(); }
    QString file(const char* name) const { return environment_.file(name); }

    tk::testing::ManualTime time;
    tk::testing::MessageBoxes boxes;

private:
    RoundTripEnvironment environment_;
};

using RoundTripTest = RoundTripTestWith<Editor>;

// The lines the window's Print gives (empty when it printed nothing).
QStringList printedReport(EditorFrame& w);
// The value printed on the `occurrence`-th line of the label; none when the report has no such line.
std::optional<QString> reportValue(const QStringList& lines, const char* label, int occurrence = 0);

}  // namespace roundtrip
