// Every road by which a record enters an editor window: a data file's Load, a pager's Read, and
// the switch from the simple view to the full view after either, in every family and view.
// A data file tries every field whole and each of its bytes alone at 0, 1, 2, 127, 128, 254
// and 255 (the rest of the record the family's default), values the windows are known to
// mishandle, and random whole files; a pager tries each code, flag and number its image can
// hold, texts with characters a window may not keep, digit places beyond 9, capcodes at the
// edges, images of one byte and random images. After the entry, either Write and Save are both
// refused with the view's message, the pager and the file as they were, or the record already
// holds what Save stores, the report is the report after Write and a Read back, and every box,
// list and label shows what it shows then.
//
// Save and Write take the view into the record the same way; most entries go from what Save
// stored through the library's record functions and back into the window as a finished read
// does, and a few random ones go the whole way through the simulated programmer.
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
// Zero, a small code, every low bit, the high bit alone.
constexpr std::uint8_t fewerByteValues[] = {0, 2, 127, 128};

// What enters the window: a data file's record (Load) or a pager's memory (Read).
struct Entry {
    std::string what;
    std::vector<std::byte> record; // Load
    Image image{};                 // Read
    std::string field;             // the field the entry tries; empty for a whole damaged one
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
void addWithSwitch(std::vector<Entry>& out, pagerfile::Family family, const Field& f, std::string what,
                   std::vector<std::byte> record)
{
    const auto s = switchOf(family, f);
    if (!s) {
        out.push_back({std::move(what), std::move(record), {}, f.name});
        return;
    }
    const std::size_t at = fieldNamed(family, s->field).offset;
    for (const bool on : {true, false}) {
        std::vector<std::byte> r = record;
        r[at] = std::byte{on ? s->on : s->off};
        out.push_back({what + (on ? ", " : ", not ") + s->field, std::move(r), {}, f.name});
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
void addKnownTroubles(std::vector<Entry>& out, pagerfile::Family family, const std::vector<std::byte>& base)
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
        out.push_back({"band = 12, frequency = \"148.3375\"", std::move(r), {}, band.name});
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

// The files of every field: each field whole and, `thorough`, each of its bytes alone, at every
// value of byteValues or, not `thorough`, of fewerByteValues.
std::vector<Entry> fieldFiles(pagerfile::Family family, bool thorough)
{
    const std::vector<std::byte> base = defaultRecord(family);
    const std::span<const std::uint8_t> values = thorough ? std::span<const std::uint8_t>(byteValues) : fewerByteValues;
    std::vector<Entry> out;
    for (const Field& f : fieldsOf(family)) {
        for (const std::uint8_t v : values) {
            std::vector<std::byte> whole = base;
            std::fill_n(whole.begin() + static_cast<std::ptrdiff_t>(f.offset), f.size, std::byte{v});
            addWithSwitch(out, family, f, f.name + (f.size > 1 ? " all " : " ") + hexByte(v), std::move(whole));
            for (const std::size_t at : thorough ? positionsOf(f) : std::vector<std::size_t>{}) {
                std::vector<std::byte> one = base;
                one[f.offset + at] = std::byte{v};
                addWithSwitch(out, family, f, f.name + " byte " + std::to_string(at) + " " + hexByte(v), std::move(one));
            }
        }
    }
    addKnownTroubles(out, family, base);
    return out;
}

// ---- What may differ --------------------------------------------------------------------------

std::vector<std::string> reportDifferences(const QStringList& entered, const QStringList& after)
{
    std::vector<std::string> out;
    if (entered.size() != after.size()) {
        out.push_back("the report has " + std::to_string(after.size()) + " lines instead of " +
                      std::to_string(entered.size()));
        return out;
    }
    for (qsizetype i = 0; i < entered.size(); ++i) {
        if (entered[i] != after[i])
            out.push_back("\"" + entered[i].toStdString() + "\" -> \"" + after[i].toStdString() + "\"");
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

// ---- The pager images --------------------------------------------------------------------------

// The image byte, or the half of it (a digit), that holds one place of a field, found by
// encoding the default record with two values there that differ only in that place.
struct ImagePlace {
    std::size_t byte;
    std::uint8_t mask;
};

enum class PlaceWidth { Byte, Digit };

std::optional<ImagePlace> imagePlace(pagerfile::Family family, const std::vector<std::byte>& a,
                                     const std::vector<std::byte>& b, PlaceWidth width)
{
    const Image x = encodeRecord(family, a);
    const Image y = encodeRecord(family, b);
    std::optional<ImagePlace> place;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // A check byte follows whatever changed in its block.
        const bool checkByte = family != pagerfile::Family::Q4 && i < 64 && i % 16 == 15;
        if (x[i] == y[i] || checkByte)
            continue;
        if (place)
            return std::nullopt;
        const auto changed = static_cast<std::uint8_t>(x[i] ^ y[i]);
        const std::uint8_t digit = (changed & 0xF0) != 0 ? 0xF0 : 0x0F;
        if (width == PlaceWidth::Digit && (changed & ~digit) != 0)
            return std::nullopt;
        place = ImagePlace{i, width == PlaceWidth::Byte ? std::uint8_t{0xFF} : digit};
    }
    return place;
}

Image withPlace(pagerfile::Family family, Image image, const ImagePlace& place, std::uint8_t value)
{
    int shift = 0;
    while (((place.mask >> shift) & 1) == 0)
        ++shift;
    image[place.byte] = static_cast<std::uint8_t>((image[place.byte] & ~place.mask) | ((value << shift) & place.mask));
    writeCheckBytes(family, image);
    return image;
}

// Characters that a pager may hold in a text, though a window may not keep them; the first
// three when the table is not `thorough`.
constexpr std::uint8_t imageCharacters[] = {'=', 0x80, 0xAD, '5', '~', 0x00, 0x1F, 0x7F, 0xFF};

// The pager images of the Read road: each code, flag and number the image can hold in its bits;
// each text's first and last place holding characters a window may not keep; the frequency's and
// the Q4 pager number's digit places holding 10 to 15; capcodes at the edges; whole images of
// one byte and random images. Not `thorough`: a text's first place and three characters, and
// digit places holding 15.
std::vector<Entry> readImages(pagerfile::Family family, bool thorough)
{
    const std::span<const std::uint8_t> characters = std::span(imageCharacters).first(thorough ? std::size(imageCharacters) : 3);
    const std::vector<std::byte> base = defaultRecord(family);
    const Image baseImage = encodeRecord(family, base);
    std::vector<Entry> out;
    // An image the field's value did not reach (a byte the encoder computes) tries nothing.
    const auto add = [&](const Field& f, std::string what, const Image& image) {
        if (image != baseImage)
            out.push_back({std::move(what), {}, image, f.name});
    };
    for (const Field& f : fieldsOf(family)) {
        if (f.size == 1 && f.bits >= 1 && f.bits < 8) {
            for (int v = 0; v < (1 << f.bits); ++v) {
                std::vector<std::byte> r = base;
                r[f.offset] = std::byte(static_cast<std::uint8_t>(v));
                if (r == base)
                    continue;
                add(f, f.name + " " + std::to_string(v), encodeRecord(family, r));
            }
        } else if (f.kind == Kind::Capcode) {
            for (const std::int32_t v : {0, 7, 8, 2097151}) {
                std::vector<std::byte> r = base;
                std::memcpy(r.data() + f.offset, &v, sizeof v);
                // A Q2/Q3 or Q6/Q7 row off and on.
                add(f, f.name + " " + std::to_string(v), encodeRecord(family, r));
                if (const auto sw = switchOf(family, f)) {
                    r[fieldNamed(family, sw->field).offset] =
                        std::byte{r[fieldNamed(family, sw->field).offset] == std::byte{sw->on} ? sw->off : sw->on};
                    add(f, f.name + " " + std::to_string(v) + ", " + sw->field + " switched", encodeRecord(family, r));
                }
            }
        } else if (f.kind == Kind::Text) {
            for (const std::size_t at : thorough ? std::vector<std::size_t>{0, f.size - 1} : std::vector<std::size_t>{0}) {
                std::vector<std::byte> a = base, b = base;
                a[f.offset + at] = std::byte{'A'};
                b[f.offset + at] = std::byte{'B'};
                const auto place = imagePlace(family, a, b, PlaceWidth::Byte);
                if (!place)
                    continue;  // a place the image does not carry
                for (const std::uint8_t c : characters)
                    add(f, f.name + " place " + std::to_string(at) + " " + hexByte(c),
                        withPlace(family, encodeRecord(family, a), *place, c));
            }
        } else if (f.kind == Kind::Frequency || f.name == "pagerNumber") {
            // Each digit place, found with 1 and 8 there.
            const std::string valid = validFrequencies(family).front();
            for (std::size_t digit = 0; digit < (f.kind == Kind::Frequency ? f.size : 4); ++digit) {
                std::vector<std::byte> a = base, b = base;
                if (f.kind == Kind::Frequency) {
                    if (digit == 3)
                        continue;
                    putBytes(a, f, valid);
                    putBytes(b, f, valid);
                    a[f.offset + digit] = std::byte{'1'};
                    b[f.offset + digit] = std::byte{'8'};
                } else {
                    std::int32_t weight = 1;
                    for (std::size_t k = 0; k < digit; ++k)
                        weight *= 10;
                    putInt(a, f, weight);
                    putInt(b, f, 8 * weight);
                }
                const auto place = imagePlace(family, a, b, PlaceWidth::Digit);
                if (!place)
                    continue;
                for (const std::uint8_t v : thorough ? std::vector<std::uint8_t>{10, 15} : std::vector<std::uint8_t>{15})
                    add(f, f.name + " digit " + std::to_string(digit) + " " + std::to_string(v),
                        withPlace(family, encodeRecord(family, a), *place, v));
            }
        }
    }
    const std::uint8_t fills[] = {0x00, 0xFF, 0x55, 0xAA, 0x7F, 0x80};
    for (std::size_t k = 0; k < std::size(fills); ++k)
        out.push_back({"every byte " + hexByte(fills[k]), {}, filledImage(family, fills[k], 0x0F111000u + k), {}});
    return out;
}

// ---- The groups ---------------------------------------------------------------------------------

// The table is split into parts that run side by side.
constexpr int parts = 4;

// How the record enters the window: Load of a data file or Read of a pager.
enum class Road { Load, Read };

// Where it enters: in the full view, in the simple view, or in the simple view of a window that
// then switches to the full view.
enum class View { Full, Simple, SwitchedAfterEntry };

struct Group {
    Editor editor;
    Road road;
    View view;
    int part;

    // The view in which the report, the boxes and Write and Save are tried.
    bool fullView() const { return view != View::Simple; }
};

const char* roadName(Road r)
{
    return r == Road::Load ? "Load" : "Read";
}

const char* viewName(View v)
{
    switch (v) {
    case View::Full:
        return "FullView";
    case View::Simple:
        return "SimpleView";
    case View::SwitchedAfterEntry:
        return "Switched";
    }
    return "?";
}

void PrintTo(const Group& g, std::ostream* out)
{
    *out << editorName(g.editor) << ", " << roadName(g.road) << ", " << viewName(g.view) << ", part " << g.part + 1;
}

std::vector<Group> groups()
{
    std::vector<Group> out;
    for (const Road road : {Road::Load, Road::Read}) {
        for (const Editor e : allEditors) {
            for (int p = 0; p < parts; ++p)
                out.push_back({e, road, View::Full, p});
        }
        // The Q3R window's simple view is the same with and without the switch "hidden".
        for (const Editor e : {Editor::Q3, Editor::Q3R, Editor::Q6, Editor::Q7}) {
            for (int p = 0; p < parts; ++p)
                out.push_back({e, road, View::Simple, p});
        }
        for (const Editor e : editorsWithSimpleView) {
            for (int p = 0; p < parts; ++p)
                out.push_back({e, road, View::SwitchedAfterEntry, p});
        }
    }
    return out;
}

std::string groupName(const ::testing::TestParamInfo<Group>& info)
{
    return std::string(editorName(info.param.editor)) + "_" + roadName(info.param.road) + "_" +
           viewName(info.param.view) + "_" + std::to_string(info.param.part + 1) + "of" + std::to_string(parts);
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

class EnteredRecordTable : public RoundTripTestWith<Group> {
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

    // A window in the group's view; a window switched after the entry is in its simple view.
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

    // The entry's record into the window: from a data file through Load, or from the pager's
    // memory as a finished Read takes it (through the programmer, or the library's image alone).
    void enter(EditorWindow& w, const Entry& entry, bool throughProgrammer)
    {
        if (group_.road == Road::Load) {
            const QString in = this->file("in.dat");
            writeFile(in, fileOf(family(), entry.record));
            tk::testing::FileDialogs dialogs;
            dialogs.choose(in);
            w.frame().btnLoad_Click();
        } else if (throughProgrammer) {
            pager_->setMemory(entry.image);
            ASSERT_TRUE(readPager(w.frame()));
        } else {
            readIntoWindow(w, entry.image);
        }
    }

    // Whether a window of the same kind in its full view refuses to save the entry.
    bool refusedByTheFullView(const Entry& entry)
    {
        if (!fullWindow_) {
            fullWindow_.emplace(group_.editor);
            fullWindow_->switchToFullView();
        }
        const QString out = this->file("full-out.dat");
        QFile::remove(out);
        enter(*fullWindow_, entry, false);
        tk::testing::FileDialogs dialogs;
        dialogs.choose(out);
        fullWindow_->frame().btnSave_Click();
        boxes.clear();
        return !QFile::exists(out);
    }

    // Enters the record and holds the window to the rule; Write and the Read back through the
    // simulated programmer or through the library's record functions alone.
    void check(const Entry& entry, bool throughProgrammer)
    {
        SCOPED_TRACE(std::string(roadName(group_.road)) + ": " + entry.what);
        // The switch happens once per window.
        if (group_.view == View::SwitchedAfterEntry) {
            ASSERT_NO_FATAL_FAILURE(openWindow());
        }
        // A simple view checks what it keeps from the record as its full view checks it.
        std::optional<bool> fullViewRefuses;
        if (!group_.fullView() && !entry.field.empty()) {
            const Kind kind = fieldNamed(family(), entry.field).kind;
            if (kind == Kind::Capcode || kind == Kind::Frequency || kind == Kind::Password)
                fullViewRefuses = refusedByTheFullView(entry);
        }
        const QString out = this->file("out.dat");
        QFile::remove(out);
        boxes.clear();
        ASSERT_NO_FATAL_FAILURE(enter(*window_, entry, throughProgrammer));
        for (const QString& m : boxes.prompts()) {
            // The Q4 window takes an individual capcode beyond 21 bits for another pager type
            // and shows the defaults.
            const bool q4Defaults = family() == pagerfile::Family::Q4 && m == QLatin1String(frametext::corruptMessage);
            EXPECT_TRUE(isExpectedMessage(m) || q4Defaults) << "the entry said " << m.toStdString();
        }
        if (group_.view == View::SwitchedAfterEntry) {
            window_->switchToFullView();
            ASSERT_TRUE(window_->fullView());
        }
        const Image pagerBefore = pager_->memory();
        const std::vector<std::byte> enteredRecord(window_->record().begin(), window_->record().end());
        // What the full view stores whatever the record holds is in the record the report prints.
        if (group_.fullView()) {
            for (const Field& f : fieldsOf(family())) {
                if (f.store == Store::Always) {
                    EXPECT_EQ(static_cast<int>(enteredRecord[f.offset]), f.value)
                        << f.name << ": the view stores " << f.value << " (" << f.why << ")";
                }
            }
        }
        const QStringList entered = printedReport(frame());
        // Printing creates the pages a tabbed window's simple view has not made yet.
        if (controls_.empty())
            controls_ = shownControls(frame());
        const auto shown = snapshot(controls_);
        boxes.clear();

        tk::testing::FileDialogs dialogs;
        dialogs.choose(out);
        frame().btnSave_Click();
        const QStringList saveMessages = boxes.prompts();
        boxes.clear();
        if (fullViewRefuses) {
            EXPECT_EQ(!QFile::exists(out), *fullViewRefuses)
                << "the full view refuses otherwise; the simple view said: " << saveMessages.join('|').toStdString();
        }
        if (!QFile::exists(out)) {
            checkRefused(entry, saveMessages, pagerBefore);
            return;
        }
        for (const QString& m : saveMessages)
            EXPECT_TRUE(isExpectedMessage(m)) << "Save said " << m.toStdString();
        const std::vector<std::byte> saved = pagerfile::decode(family(), readFile(out), window_->record()).record;
        EXPECT_TRUE(saved == enteredRecord) << "the record after the entry is not what Write stores:"
                                            << join(fieldDifferences(family(), enteredRecord, saved));

        if (throughProgrammer) {
            std::string why;
            ASSERT_TRUE(writePager(frame(), boxes, why)) << why;
            EXPECT_EQ(hex(pager_->memory()), hex(encodeRecord(family(), saved))) << "Write sent what Save did not store";
            ASSERT_TRUE(readPager(frame()));
        } else {
            readIntoWindow(*window_, encodeRecord(family(), saved));
        }
        EXPECT_TRUE(unexpectedMessages(boxes).empty()) << "Write and Read:" << join(unexpectedMessages(boxes));
        // The Q2/Q3 and Q4 pagers hold the band of their frequency, which the band label shows.
        for (const Field& f : fieldsOf(family())) {
            if (f.kind == Kind::Band) {
                EXPECT_EQ(static_cast<int>(window_->record()[f.offset]), frequencyBand(family(), window_->record()))
                    << "the pager's band is not its frequency's";
            }
        }
        const auto report = reportDifferences(entered, printedReport(frame()));
        EXPECT_TRUE(report.empty()) << "report after the entry -> after Write and a Read back:" << join(report);
        const auto screen = snapshotDifferences(shown, snapshot(controls_));
        EXPECT_TRUE(screen.empty()) << "shown after the entry -> shown after Write and a Read back:" << join(screen);
    }

    void checkRefused(const Entry& entry, const QStringList& saveMessages, const Image& pagerBefore)
    {
        ASSERT_EQ(saveMessages.size(), 1) << "Save wrote no file and said:" << saveMessages.join('|').toStdString();
        if (entry.field.empty()) {
            EXPECT_TRUE(isRefusal(saveMessages.front())) << saveMessages.front().toStdString();
            return checkWriteRefused(saveMessages, pagerBefore);
        }
        const Field& field = fieldNamed(family(), entry.field);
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

TEST_P(EnteredRecordTable, EveryFieldIsRefusedOrReachesThePagerAsShownAndPrinted)
{
    // A window switched after the entry is opened anew for each: it tries fewer values.
    const bool thorough = group_.view != View::SwitchedAfterEntry;
    const std::vector<Entry> entries =
        group_.road == Road::Load ? fieldFiles(family(), thorough) : readImages(family(), thorough);
    for (std::size_t i = static_cast<std::size_t>(group_.part); i < entries.size(); i += parts)
        check(entries[i], false);

    std::mt19937 rng(0x7AB1E000u + static_cast<unsigned>(group_.editor) * 16 + static_cast<unsigned>(group_.part) +
                     (group_.road == Road::Read ? 0x100u : 0u));
    const std::vector<std::byte> defaults = defaultRecord(family());
    const auto randomEntry = [&](const std::string& what) {
        if (group_.road == Road::Load)
            return Entry{what, randomRecord(family(), defaults, rng), {}, {}};
        return Entry{what, {}, randomImage(family(), rng), {}};
    };
    for (int k = 0; k < 8; ++k)
        check(randomEntry("random " + std::to_string(k)), false);
    // Two random entries of each view go the whole way through the programmer.
    if (group_.part == 0) {
        for (int k = 0; k < 2; ++k)
            check(randomEntry("random " + std::to_string(k) + " through the programmer"), true);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEditorRoadAndView, EnteredRecordTable, ::testing::ValuesIn(groups()), groupName);
