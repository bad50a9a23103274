// The controls that follow an enable box in the Q2/Q3 and Q3R windows, from the first
// record shown on, and the window's lookups by name, which fail loudly for a name the
// window does not have.
#include "single_test_support.h"

#include "q3Lists.h"

#include <functional>
#include <string>
#include <vector>

using namespace singletest;
using kestrix::Q3Record;

namespace {

// A window as the start-up window opens it: the Q2/Q3 window, the Q3R window from another
// list position, the Q3R window in its reduced form (position 4).
struct Opened {
    const char* name;
    Q3Variant variant;
    int16_t typeIndex;
};

constexpr Opened openings[] = {{"Q3", Q3Variant::Q3, 1}, {"Q3R", Q3Variant::Q3R, 0}, {"Q3R reduced", Q3Variant::Q3R, 4}};

struct Feature {
    const char* name;
    // Puts the record's bytes for the box ticked or unticked.
    std::function<void(Q3Record&, bool ticked)> set;
    std::function<std::vector<tk::Control*>(frmQ3Editor&)> dependants;
    // Whether the dependants are enabled with the box ticked / unticked.
    bool enabledWhenTicked;
    bool enabledWhenUnticked;
};

// Flags hold 0 for on.
std::uint8_t flag(bool on)
{
    return on ? 0 : 1;
}

std::vector<Feature> features(Q3Variant variant)
{
    auto lists = [](std::initializer_list<const char*> names) {
        return [names = std::vector<const char*>(names)](frmQ3Editor& w) {
            std::vector<tk::Control*> out;
            for (const char* n : names)
                out.push_back(&w.list(QString::fromLatin1(n)));
            return out;
        };
    };
    return {
        {"urgent call", [](Q3Record& r, bool on) { r.urgentCall = flag(on); }, lists({"cbUrgentAddr", "cbUrgentFunc"}),
         true, false},
        {"capcode row 3", [](Q3Record& r, bool on) { kestrix::q3CapcodeDisabled(r, 2) = flag(on); },
         [](frmQ3Editor& w) {
             return std::vector<tk::Control*>{&w.txtCapcode[2], &w.lblFrame[2], &w.chkAlertReset[2], &w.ccInc[2]};
         },
         true, false},
        {"startup message", [](Q3Record& r, bool on) { r.startupMessage = flag(on); },
         [](frmQ3Editor& w) { return std::vector<tk::Control*>{&w.txtStartup}; }, true, false},
        {"user tone select", [](Q3Record& r, bool on) { r.userSelectTone = flag(on); }, lists({"cbToneType"}), true,
         false},
        {"reminders", [](Q3Record& r, bool on) { r.enReminder = flag(on); }, lists({"cbReminderDetectTime"}), true,
         false},
        {"duplicate checking", [](Q3Record& r, bool on) { r.enDuplicateCheck = flag(on); },
         lists({"cbDuplicateCheckDetectTime"}), true, false},
        {"out of range", [](Q3Record& r, bool on) { r.enOutOfRange = flag(on); },
         [](frmQ3Editor& w) {
             return std::vector<tk::Control*>{&w.chkWarnOutOfRange, &w.list(QStringLiteral("cbShowOutOfRange")),
                                              &w.list(QStringLiteral("cbOutOfRangeDetectTime"))};
         },
         true, false},
        // The Q3R window has no handler for its password box: it stays enabled.
        {"password", [](Q3Record& r, bool on) { r.enUserPgm = flag(on); },
         [](frmQ3Editor& w) { return std::vector<tk::Control*>{&w.txtUserPgmPassword}; }, true,
         variant == Q3Variant::Q3R},
        {"canned messages", [](Q3Record& r, bool on) {
             r.enCanned = flag(on);
             r.cannedStyle = 1;
         },
         [](frmQ3Editor& w) { return std::vector<tk::Control*>{&w.txtCanned(0), &w.txtCanned(19)}; }, true, false},
        // A style code the list cannot show leaves it without a selection: no click there.
        {"canned messages of an unknown style", [](Q3Record& r, bool on) {
             r.enCanned = flag(on);
             r.cannedStyle = 7;
         },
         [](frmQ3Editor& w) { return std::vector<tk::Control*>{&w.txtCanned(0), &w.txtCanned(19)}; }, true, false},
        {"tone-only canned messages", [](Q3Record& r, bool on) {
             r.enCanned = flag(on);
             r.cannedStyle = 0;
         },
         [](frmQ3Editor& w) { return std::vector<tk::Control*>{&w.txtCannedTone(0), &w.txtCannedTone(3)}; }, true,
         false},
        // Ticked removes the time: its dependants are disabled then.
        {"remove all time", [](Q3Record& r, bool on) { r.allTime = on ? 1 : 0; },
         [](frmQ3Editor& w) {
             return std::vector<tk::Control*>{&w.chkTimeStamp, &w.list(QStringLiteral("cbDateFormat")),
                                              &w.chkSleepTimer, &w.chkDailyAlarm};
         },
         false, true},
    };
}

class EnableStates : public SingleTest {};

TEST_F(EnableStates, DependantsFollowTheirBoxFromTheFirstRecordShown)
{
    for (const Opened& o : openings) {
        for (const Feature& f : features(o.variant)) {
            for (bool ticked : {false, true}) {
                SCOPED_TRACE(std::string(o.name) + ", " + f.name + (ticked ? ", ticked first" : ", unticked first"));
                selectedPagerTypeIndex = o.typeIndex;
                auto w = open(o.variant, false);
                f.set(Q3Globals::record, ticked);
                w->showRecord();  // the simple view: the capcode control takes the rows' enables
                enterAdvancedPassword(*w);
                ASSERT_EQ(w->reducedVariant(), o.typeIndex == 4);
                for (tk::Control* d : f.dependants(*w))
                    EXPECT_EQ(d->enabled(), ticked ? f.enabledWhenTicked : f.enabledWhenUnticked)
                        << d->name().toStdString();

                // A later record with the other setting.
                f.set(Q3Globals::record, !ticked);
                w->showRecord();
                for (tk::Control* d : f.dependants(*w))
                    EXPECT_EQ(d->enabled(), !ticked ? f.enabledWhenTicked : f.enabledWhenUnticked)
                        << d->name().toStdString();
            }
        }
    }
}

// A name the window does not have is a programming error that no procedure skips; every
// name the window's own code and its list table use resolves.
TEST_F(EnableStates, AnUnresolvedNameFailsLoudly)
{
    for (const Opened& o : openings) {
        SCOPED_TRACE(o.name);
        selectedPagerTypeIndex = o.typeIndex;
        auto w = open(o.variant);
        const std::function<void()> lookups[] = {
            [&] { (void)w->list(QStringLiteral("cbNoSuchList")); },
            [&] { (void)w->labelNamed(QStringLiteral("cbNoSuchList")); },
            [&] { (void)q3List(QStringLiteral("cbNoSuchList")); },
            // Not even a record-to-controls statement, which skips failing statements.
            [&] { tk::attempt([&] { (void)w->list(QStringLiteral("cbNoSuchList")); }); },
        };
        for (const auto& lookup : lookups) {
            try {
                lookup();
                ADD_FAILURE() << "no error";
            } catch (const tk::ProgrammingError& e) {
                EXPECT_NE(std::string(e.what()).find("cbNoSuchList"), std::string::npos) << e.what();
            }
        }
        for (const Q3ListInfo& listInfo : q3Lists())
            EXPECT_NO_THROW((void)w->list(QString::fromLatin1(listInfo.name))) << listInfo.name;
    }
}

} // namespace
