// Every field of every family and view, loaded from a data file: the whole field and each of its
// bytes alone at 0, 1, 2, 127, 128, 254 and 255 (the rest of the record the family's default),
// values the windows are known to mishandle, and random whole files. After the Load, either Write
// and Save are both refused with the view's message, the pager and the file as they were, or the
// report right after the Load is the report after Write and a Read back, and every box shows what
// the pager then holds. The same holds for a file loaded in the simple view when the window then
// switches to its full view, for the fields that view stores whatever the record holds.
//
// Save and Write take the view into the record the same way; most files go from what Save stored
// through the library's record functions and back into the window as a finished read does, and a
// few random files go the whole way through the simulated programmer.
#include "roundtrip_support.h"

#include "Dllinclude.h"
#include "EditorFrame.h"

#include <kestrix/sim_control.h>

#include <QApplication>
#include <QFile>

#include <cstring>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <set>

using namespace roundtrip;

namespace {

// ---- The files -------------------------------------------------------------------------------

constexpr std::uint8_t byteValues[] = {0, 1, 2, 127, 128, 254, 255};

struct LoadedFile {
    std::string what;
    std::vector<std::byte> record;
    std::string field; // the field the file tries; empty for a random file
};

// The switch that decides whether a window checks the field (an enabled capcode row, a password
// the pager asks for): the field, and its byte for on and for off.
struct FieldSwitch {
    std::string field;
    std::uint8_t on;
    std::uint8_t off;
};

std::optional<FieldSwitch> switchOf(pagerfile::Family family, const Field& f)
{
    const bool q3 = family == pagerfile::Family::Q3;
    if (f.name == "userPgmPassword")
        return FieldSwitch{"enUserPgm", std::uint8_t(q3 ? 0 : 1), std::uint8_t(q3 ? 1 : 0)};
    if (f.kind != Kind::Capcode || family == pagerfile::Family::Q4)
        return std::nullopt;
    if (q3)
        return FieldSwitch{"capcodeDisabled" + f.name.substr(f.name.size() - 1), 0, 1};
    return FieldSwitch{f.name.substr(0, f.name.find('.')) + ".enabled", 1, 0};
}

std::string describe(const Field& f, const std::string& value)
{
    return f.name + " = " + value;
}

// `record` once as it is and, for a field behind a switch, once with the switch on and once off.
void addWithSwitch(std::vector<LoadedFile>& out, pagerfile::Family family, const Field& f, std::string what,
                   std::vector<std::byte> record)
{
    const auto s = switchOf(family, f);
    if (!s) {
        out.push_back({std::move(what), std::move(record), f.name});
        return;
    }
    const std::size_t at = fieldNamed(family, s->field).offset;
    for (const bool on : {true, false}) {
        std::vector<std::byte> r = record;
        r[at] = std::byte{on ? s->on : s->off};
        out.push_back({what + (on ? ", " : ", not ") + s->field, std::move(r), f.name});
    }
}

std::string hexByte(std::uint8_t v)
{
    char s[8];
    std::snprintf(s, sizeof s, "0x%02X", v);
    return s;
}

void putBytes(std::vector<std::byte>& record, const Field& f, const std::string& bytes)
{
    for (std::size_t i = 0; i < f.size; ++i)
        record[f.offset + i] = std::byte(i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
}

void putInt(std::vector<std::byte>& record, const Field& f, std::int32_t v)
{
    std::memcpy(record.data() + f.offset, &v, sizeof v);
}

// Values at the edges of what the windows check, and texts that a pager keeps only in part.
void addKnownTroubles(std::vector<LoadedFile>& out, pagerfile::Family family, const std::vector<std::byte>& base)
{
    auto text = [&](const std::string& field, const std::string& bytes) {
        if (!std::any_of(fieldsOf(family).begin(), fieldsOf(family).end(), [&](const Field& f) { return f.name == field; }))
            return;
        const Field& f = fieldNamed(family, field);
        std::vector<std::byte> r = base;
        putBytes(r, f, bytes);
        std::string what = describe(f, showValue(f, r));
        addWithSwitch(out, family, f, std::move(what), std::move(r));
    };
    auto number = [&](const std::string& field, std::int32_t v) {
        const Field& f = fieldNamed(family, field);
        std::vector<std::byte> r = base;
        putInt(r, f, v);
        addWithSwitch(out, family, f, describe(f, std::to_string(v)), std::move(r));
    };

    const std::string valid = validFrequencies(family).front();
    std::string comma = valid;
    comma[3] = ',';
    std::string unfilled = valid;
    unfilled[6] = unfilled[7] = '_';
    std::string letter = valid;
    letter[1] = 'A';
    for (const std::string& f : {comma, unfilled, letter, std::string("999.9999"), std::string("        "),
                                 std::string("000.0000"), std::string("148.33:5"), std::string("425.0000")})
        text("frequency", f);
    for (const char* p : {"ABCD", "12a4", "abcd", "ab12", "1234", "12  ", ":;<=", "\xFF\xFF\xFF\xFF", "\x80\x80\x80\x80"})
        text("userPgmPassword", p);
    text("startupText", "Caf\xE9");
    text("serialNo", "A\x80\x8F" "Z");
    text("serialNo", "M\xFCller");
    text("canned[0]", "AB12");
    text("cannedTone[A]", "Call 911");
    for (const Field& f : fieldsOf(family)) {
        if (f.kind == Kind::Capcode) {
            for (const std::int32_t v : {3000000, 10000000, -1, 16777216, 0, 7, 8, 2097151, 2097152})
                number(f.name, v);
        }
    }
    if (family == pagerfile::Family::Q4) {
        for (const std::int32_t v : {65535, -1, 4095, 999999, 1000, 999, 0})
            number("pagerNumber", v);
    }
    // A band code of another band than the frequency's.
    if (family == pagerfile::Family::Q3) {
        const Field& band = fieldNamed(family, "band");
        std::vector<std::byte> r = base;
        putBytes(r, fieldNamed(family, "frequency"), "148.3375");
        r[band.offset] = std::byte{12};
        out.push_back({"band = 12, frequency = \"148.3375\"", std::move(r), band.name});
    }
}

// The byte positions of a field tried alone: every one of a short field, the ends of a long text.
std::vector<std::size_t> positionsOf(const Field& f)
{
    if (f.size == 1)
        return {};
    if (f.size <= 8) {
        std::vector<std::size_t> all(f.size);
        std::iota(all.begin(), all.end(), std::size_t{0});
        return all;
    }
    return {0, f.size - 1};
}

// The files of every field, or only of those for which `tried` holds.
std::vector<LoadedFile> fieldFiles(pagerfile::Family family, const std::function<bool(const Field&)>& tried = {})
{
    const std::vector<std::byte> base = defaultRecord(family);
    std::vector<LoadedFile> out;
    for (const Field& f : fieldsOf(family)) {
        if (tried && !tried(f))
            continue;
        for (const std::uint8_t v : byteValues) {
            std::vector<std::byte> whole = base;
            std::fill_n(whole.begin() + static_cast<std::ptrdiff_t>(f.offset), f.size, std::byte{v});
            addWithSwitch(out, family, f, f.name + (f.size > 1 ? " all " : " ") + hexByte(v), std::move(whole));
            for (const std::size_t at : positionsOf(f)) {
                std::vector<std::byte> one = base;
                one[f.offset + at] = std::byte{v};
                addWithSwitch(out, family, f, f.name + " byte " + std::to_string(at) + " " + hexByte(v), std::move(one));
            }
        }
    }
    addKnownTroubles(out, family, base);
    if (tried)
        std::erase_if(out, [&](const LoadedFile& file) { return !tried(fieldNamed(family, file.field)); });
    return out;
}

// The fields that a full view shown after the Load stores otherwise than the record holds them
// whatever its boxes show, and the band that it derives from the frequency.
bool storedByTheSwitchedView(const Field& f)
{
    return f.kind == Kind::Band || f.store == Store::Always || f.store == Store::FirstAfterSwitch ||
           f.store == Store::ReducedVariant;
}

// ---- What may differ --------------------------------------------------------------------------

// A report line that a Part prints for a code which fits the field's bits but which no list of
// the window shows: the list shows another entry, whose code the window writes, and the report
// after the Read prints that entry.
struct ReportLineAllowed {
    pagerfile::Family family;
    // Whether the loaded record holds such a code; `code` gives a field's byte by its name.
    bool (*loaded)(const std::function<std::uint8_t(const char* field)>& code);
    const char* label;
    int occurrence; // of the label on the report
    const char* why;
};

const std::vector<ReportLineAllowed>& reportLinesAllowed()
{
    using F = pagerfile::Family;
    using Code = const std::function<std::uint8_t(const char*)>&;
    static const std::vector<ReportLineAllowed> lines = [] {
        std::vector<ReportLineAllowed> l = {
            {F::Q3, [](Code c) { return c("duplicateCheckDetectTime") == 0; }, "Detect time", 0,
             "code 0 prints as the number 0; the list shows 1 minute and the window writes 1"},
        };
        for (const F f : {F::Q6, F::Q7}) {
            l.push_back({f, [](Code c) { return c("baud") == 0; }, "Baud Rate", 0,
                         "code 0 prints 2400bps; the list shows 512bps and the window writes 2"});
            l.push_back({f, [](Code c) { return c("lcdContrast") < 20; }, "LCD Contrast level", 0,
                         "codes below 20 print as code - 19; the list shows level 1 and the window writes 20"});
            l.push_back({f, [](Code c) { return c("maxStoredMessages") == 1 || c("maxStoredMessages") == 3; },
                         "Maximum Number of stored messages", 0,
                         "codes 1 and 3 print as numbers; the list shows 10 and the window writes 2"});
            l.push_back({f, [](Code c) { return c("userSelectTone") == 3; }, "Allow user to select tone", 0,
                         "code 3 prints nothing; the list shows Full System Select and the window writes 2"});
            l.push_back({f, [](Code c) { return c("vibrateAlertPattern") == 3; }, "Vibrate alert pattern", 0,
                         "code 3 prints the line before's value; the list shows Pulsate and the window writes 1"});
            l.push_back({f, [](Code c) { return c("visibleAlertMode") > 8; }, "Visible alert modes", 0,
                         "codes 9 to 15 print the line before's value; the list shows T+V and the window writes 8"});
            l.push_back({f, [](Code c) { return c("visibleAlertMode") > 8 && c("backlightControl") > 2; }, "Alert length", 0,
                         "backlight option 3 has no alert lengths: the line prints the visible alert modes' value"});
        }
        return l;
    }();
    return lines;
}

// The report lines (label, occurrence) that may differ for this loaded record.
std::set<std::pair<QString, int>> allowedLines(pagerfile::Family family, std::span<const std::byte> loaded)
{
    const auto code = [&](const char* field) {
        return static_cast<std::uint8_t>(loaded[fieldNamed(family, field).offset]);
    };
    std::set<std::pair<QString, int>> out;
    for (const ReportLineAllowed& a : reportLinesAllowed()) {
        if (a.family == family && a.loaded(code))
            out.insert({QString::fromLatin1(a.label), a.occurrence});
    }
    return out;
}

std::vector<std::string> reportDifferences(const QStringList& loaded, const QStringList& after,
                                           const std::set<std::pair<QString, int>>& allowed)
{
    std::vector<std::string> out;
    if (loaded.size() != after.size()) {
        out.push_back("the report has " + std::to_string(after.size()) + " lines instead of " +
                      std::to_string(loaded.size()));
        return out;
    }
    for (qsizetype i = 0; i < loaded.size(); ++i) {
        if (loaded[i] == after[i])
            continue;
        const bool named = std::any_of(allowed.begin(), allowed.end(), [&](const auto& line) {
            const QByteArray label = line.first.toLatin1();
            const auto isLabel = [&](const QString& l) { return reportValue({l}, label.constData()).has_value(); };
            return isLabel(loaded[i]) && std::count_if(loaded.begin(), loaded.begin() + i, isLabel) == line.second;
        });
        if (!named)
            out.push_back("\"" + loaded[i].toStdString() + "\" -> \"" + after[i].toStdString() + "\"");
    }
    return out;
}

// The messages with which the views refuse a value before Write and Save.
const QString q3CapcodeRefused = QStringLiteral("CapCode value MUST lie within the range 8 through 2097151");
const QString capcodeRefused = QStringLiteral("CapCode value must be between 8 and 2097151");
const QString frequencyRefused = QStringLiteral("Frequency is Invalid, please try again");
const QString passwordRefused = QStringLiteral("Password MUST be 4 digits");
const QString pagerNumberRefused = frametext::settingNotTaken(QStringLiteral("Pager Number (LCD)"));

// The message with which a view refuses the field; none for a field that no view checks.
std::optional<QString> refusalOf(pagerfile::Family family, const Field& f)
{
    switch (f.kind) {
    case Kind::Capcode:
        return family == pagerfile::Family::Q3 ? q3CapcodeRefused : capcodeRefused;
    case Kind::Frequency:
        return frequencyRefused;
    case Kind::Password:
        return passwordRefused;
    default:
        break;
    }
    if (f.name == "pagerNumber")
        return pagerNumberRefused;
    return std::nullopt;
}

bool isRefusal(const QString& prompt)
{
    return QStringList{q3CapcodeRefused, capcodeRefused, frequencyRefused, passwordRefused, pagerNumberRefused}
        .contains(prompt);
}

// ---- The groups ---------------------------------------------------------------------------------

// The table is split into parts that run side by side.
constexpr int parts = 4;

// Where the file is loaded: in the full view, in the simple view, or in the simple view of a
// window of its own that then switches to the full view.
enum class View { Full, Simple, SwitchedAfterLoad };

struct Group {
    Editor editor;
    View view;
    int part;

    // The view in which the report, the boxes and Write and Save are tried.
    bool fullView() const { return view != View::Simple; }
};

const char* viewName(View v)
{
    switch (v) {
    case View::Full:
        return "FullView";
    case View::Simple:
        return "SimpleView";
    case View::SwitchedAfterLoad:
        return "SwitchedAfterLoad";
    }
    return "?";
}

void PrintTo(const Group& g, std::ostream* out)
{
    *out << editorName(g.editor) << ", " << viewName(g.view) << ", part " << g.part + 1;
}

std::vector<Group> groups()
{
    std::vector<Group> out;
    for (const Editor e : allEditors) {
        for (int p = 0; p < parts; ++p)
            out.push_back({e, View::Full, p});
    }
    // The Q3R window's simple view is the same with and without the switch "hidden".
    for (const Editor e : {Editor::Q3, Editor::Q3R, Editor::Q6, Editor::Q7}) {
        for (int p = 0; p < parts; ++p)
            out.push_back({e, View::Simple, p});
    }
    for (const Editor e : editorsWithSimpleView) {
        for (int p = 0; p < parts; ++p)
            out.push_back({e, View::SwitchedAfterLoad, p});
    }
    return out;
}

std::string groupName(const ::testing::TestParamInfo<Group>& info)
{
    return std::string(editorName(info.param.editor)) + "_" + viewName(info.param.view) + "_" +
           std::to_string(info.param.part + 1) + "of" + std::to_string(parts);
}

// The box in which the view shows the field, as its control is named; none where it does not.
QString boxOf(Editor editor, bool fullView, const Field& f)
{
    if (editor == Editor::Q4) {
        static const std::map<std::string, const char*> q4 = {
            {"individualCapcode", "txtIndividualCapcode"}, {"groupCapcode", "txtGroupCapcode"},
            {"antiTheftCapcode", "txtAntiTheftCapcode"},   {"locateCapcode", "txtLocateCapcode"},
            {"frequency", "txtFrequency"},                 {"pagerNumber", "txtPagerNo"}};
        const auto it = q4.find(f.name);
        return it == q4.end() ? QString() : QString::fromLatin1(it->second);
    }
    switch (f.kind) {
    case Kind::Capcode: // the row's box, in the capcode control or on the General tab
        return QStringLiteral("txtCapcode(%1)").arg(f.name[f.name.find_first_of("0123456789")]);
    case Kind::Frequency:
        if (!fullView)
            return {};
        return familyOf(editor) == pagerfile::Family::Q3 ? QStringLiteral("txtFrequencyMaskEdit")
                                                         : QStringLiteral("txtFrequency");
    case Kind::Password:
        // The reduced Q3R window hides the Hand Program tab without the switch "hidden".
        return fullView && editor != Editor::Q3R ? QStringLiteral("txtUserPgmPassword") : QString();
    default:
        return {};
    }
}

class LoadedFieldTable : public RoundTripTestWith<Group> {
protected:
    void SetUp() override
    {
        RoundTripTestWith<Group>::SetUp();
        group_ = GetParam();
        pager_.emplace(group_.editor);
        ASSERT_TRUE(pager_->ready());
        pager_->setMemory(encodeRecord(family(), defaultRecord(family())));
        ASSERT_NO_FATAL_FAILURE(openWindow());
    }

    // A window in the group's view; a window switched after the Load is in its simple view.
    void openWindow()
    {
        window_.reset();
        controls_.clear();
        window_.emplace(group_.editor);
        if (group_.view == View::Full)
            window_->switchToFullView();
        ASSERT_TRUE(tk::testing::showAndActivate(window_->frame()));
        ASSERT_TRUE(tickUntil(frame(), [&] { return frame().btnWrite.enabled(); }));
    }
    void TearDown() override
    {
        fullWindow_.reset();
        window_.reset();
        pager_.reset();
        RoundTripTestWith<Group>::TearDown();
    }

    pagerfile::Family family() const { return familyOf(group_.editor); }
    EditorFrame& frame() { return window_->frame(); }

    // Whether a window of the same kind in its full view refuses to save the file.
    bool refusedByTheFullView(const LoadedFile& file)
    {
        if (!fullWindow_) {
            fullWindow_.emplace(group_.editor);
            fullWindow_->switchToFullView();
        }
        const QString in = this->file("full.dat");
        const QString out = this->file("full-out.dat");
        writeFile(in, fileOf(family(), file.record));
        QFile::remove(out);
        tk::testing::FileDialogs dialogs;
        dialogs.choose(in);
        fullWindow_->frame().btnLoad_Click();
        dialogs.choose(out);
        fullWindow_->frame().btnSave_Click();
        boxes.clear();
        return !QFile::exists(out);
    }

    // Loads the file and holds the window to the rule; through the simulated programmer or
    // through the library's record functions alone.
    void check(const LoadedFile& file, bool throughProgrammer)
    {
        SCOPED_TRACE(file.what);
        // The switch happens once per window.
        if (group_.view == View::SwitchedAfterLoad) {
            ASSERT_NO_FATAL_FAILURE(openWindow());
        }
        // A simple view checks what it keeps from the record as its full view checks it.
        std::optional<bool> fullViewRefuses;
        if (!group_.fullView() && !file.field.empty()) {
            const Kind kind = fieldNamed(family(), file.field).kind;
            if (kind == Kind::Capcode || kind == Kind::Frequency || kind == Kind::Password)
                fullViewRefuses = refusedByTheFullView(file);
        }
        const QString in = this->file("in.dat");
        const QString out = this->file("out.dat");
        writeFile(in, fileOf(family(), file.record));
        QFile::remove(out);
        const Image pagerBefore = pager_->memory();

        tk::testing::FileDialogs dialogs;
        dialogs.choose(in);
        frame().btnLoad_Click();
        if (group_.view == View::SwitchedAfterLoad) {
            window_->switchToFullView();
            ASSERT_TRUE(window_->fullView());
        }
        const std::vector<std::byte> loadedRecord(window_->record().begin(), window_->record().end());
        // What the full view stores whatever the record holds is in the record the report prints.
        if (group_.fullView()) {
            for (const Field& f : fieldsOf(family())) {
                if (f.store == Store::Always) {
                    EXPECT_EQ(static_cast<int>(loadedRecord[f.offset]), f.value)
                        << f.name << ": the view stores " << f.value << " (" << f.why << ")";
                }
            }
        }
        const QStringList loaded = printedReport(frame());
        // Printing creates the pages a tabbed window's simple view has not made yet.
        if (controls_.empty())
            controls_ = shownControls(frame());
        const auto shown = snapshot(controls_);
        boxes.clear();

        dialogs.choose(out);
        frame().btnSave_Click();
        const QStringList saveMessages = boxes.prompts();
        boxes.clear();
        if (fullViewRefuses) {
            EXPECT_EQ(!QFile::exists(out), *fullViewRefuses)
                << "the full view refuses otherwise; the simple view said: " << saveMessages.join('|').toStdString();
        }
        if (!QFile::exists(out)) {
            checkRefused(file, saveMessages, pagerBefore);
            return;
        }
        for (const QString& m : saveMessages)
            EXPECT_TRUE(isExpectedMessage(m)) << "Save said " << m.toStdString();
        const std::vector<std::byte> saved =
            pagerfile::decode(family(), readFile(out), window_->record()).record;

        if (throughProgrammer) {
            std::string why;
            ASSERT_TRUE(writePager(frame(), boxes, why)) << why;
            EXPECT_EQ(hex(pager_->memory()), hex(encodeRecord(family(), saved))) << "Write sent what Save did not store";
            ASSERT_TRUE(readPager(frame()));
        } else {
            encodeRecord(family(), saved);
            const EditorFamily lib = editorFamilyOf(family());
            ASSERT_NE(lib.getContents(window_->record().data(), lib.length()), 0);
            window_->showRecord();
        }
        EXPECT_TRUE(unexpectedMessages(boxes).empty()) << "Write and Read:" << join(unexpectedMessages(boxes));
        // The Q2/Q3 and Q4 pagers hold the band of their frequency, which the band label shows.
        for (const Field& f : fieldsOf(family())) {
            if (f.kind == Kind::Band) {
                EXPECT_EQ(static_cast<int>(window_->record()[f.offset]), frequencyBand(family(), window_->record()))
                    << "the pager's band is not its frequency's";
            }
        }

        const auto report = reportDifferences(loaded, printedReport(frame()), allowedLines(family(), loadedRecord));
        EXPECT_TRUE(report.empty()) << "report after the Load -> after Write and a Read back:" << join(report);
        // The Q2/Q3 IF multiplier label shows the record's value; the encoder writes the
        // frequency's multiplier whatever it holds.
        const QStringList encoderValues =
            family() == pagerfile::Family::Q3 ? QStringList{QStringLiteral("lblIFMulti")} : QStringList{};
        const auto screen = snapshotDifferences(shown, snapshot(controls_), encoderValues);
        EXPECT_TRUE(screen.empty()) << "shown after the Load -> shown after Write and a Read back:" << join(screen);
    }

    void checkRefused(const LoadedFile& file, const QStringList& saveMessages, const Image& pagerBefore)
    {
        ASSERT_EQ(saveMessages.size(), 1) << "Save wrote no file and said:" << saveMessages.join('|').toStdString();
        if (file.field.empty()) {
            EXPECT_TRUE(isRefusal(saveMessages.front())) << saveMessages.front().toStdString();
            return checkWriteRefused(saveMessages, pagerBefore);
        }
        const Field& field = fieldNamed(family(), file.field);
        EXPECT_EQ(saveMessages.front(), refusalOf(family(), field).value_or(QStringLiteral("(no refusal)")));
        const QString box = boxOf(group_.editor, group_.fullView(), field);
        if (!box.isEmpty()) {
            QWidget* focus = QApplication::focusWidget();
            tk::Control* focused = nullptr;
            for (QWidget* w = focus; w != nullptr && focused == nullptr; w = w->parentWidget())
                focused = tk::Control::of(w);
            EXPECT_TRUE(focused != nullptr && focused->name() == box)
                << "the focus is in " << (focused ? focused->name().toStdString() : std::string("nothing"))
                << " instead of " << box.toStdString();
        }
        checkWriteRefused(saveMessages, pagerBefore);
    }

    // Write says what Save said and sends nothing.
    void checkWriteRefused(const QStringList& saveMessages, const Image& pagerBefore)
    {
        frame().btnWrite_Click();
        EXPECT_EQ(boxes.prompts(), saveMessages) << "Write said otherwise than Save";
        boxes.clear();
        EXPECT_EQ(dllinclude::isWriteEEPROM(), 0);
        EXPECT_EQ(dllinclude::isReadEEPROM(), 0);
        EXPECT_EQ(hex(pager_->memory()), hex(pagerBefore)) << "the pager changed";
    }

    Group group_{};
    std::vector<tk::Control*> controls_;
    std::optional<SimPager> pager_;
    std::optional<EditorWindow> window_;
    std::optional<EditorWindow> fullWindow_;
};

}  // namespace

TEST_P(LoadedFieldTable, EveryFieldIsRefusedOrReachesThePagerAsShownAndPrinted)
{
    // A window switched after the Load tries the fields its full view stores on its own.
    const std::vector<LoadedFile> files = group_.view == View::SwitchedAfterLoad
                                              ? fieldFiles(family(), storedByTheSwitchedView)
                                              : fieldFiles(family());
    for (std::size_t i = static_cast<std::size_t>(group_.part); i < files.size(); i += parts)
        check(files[i], false);

    std::mt19937 rng(0x7AB1E000u + static_cast<unsigned>(group_.editor) * 16 + static_cast<unsigned>(group_.part));
    const std::vector<std::byte> defaults = defaultRecord(family());
    for (int k = 0; k < 8; ++k)
        check({"random file " + std::to_string(k), randomRecord(family(), defaults, rng), {}}, false);
    // Two random files of each view go the whole way through the programmer.
    if (group_.part == 0) {
        for (int k = 0; k < 2; ++k)
            check({"random file " + std::to_string(k) + " through the programmer", randomRecord(family(), defaults, rng), {}},
                  true);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEditorAndView, LoadedFieldTable, ::testing::ValuesIn(groups()), groupName);
