/*
 * Builds and runs the reminders tab of the tabbed editor for both the Q6 and the Q7 family. The
 * constructor creates the controls under each family's names and lays them out. Only on Q7 does it
 * add the interval label and list; those optionals stay empty on Q6, and every use of them checks
 * them or sits behind a compile-time test for the record's remindUserEvery field. load fills the
 * lists, update and save move the reminder fields between the record and the controls through
 * record_.visit, and dump prints them. update also enables or disables the lists to match the
 * reminder box.
 */
#include "clsRemindersPage.h"
#include "ControlValues.h"

#include "frmPagerTabbed.h"

#include "Language.h"
#include "ReportTexts.h"
#include "TextBytes.h"

#include <array>
#include <optional>
#include <utility>

namespace {

// Q6 is the only family treated differently here: it has no interval controls, gets its own beep
// caption and has its captions translated.
bool isQ6(const PageContext& context)
{
    return context.record.family() == TabbedFamily::Q6;
}

using pagehelp::ControlName;
using pagehelp::indexIn;
using pagehelp::nameIn;

// Q6 names its labels, Q7 keeps them in the array lblReminders.
constexpr ControlName unreadIndicationName{"lblRemindersUnreadIndication", "lblReminders", 2};
constexpr ControlName beepEvery15Name{"lblRemindersBeepEvery15", "lblReminders", 0};
constexpr ControlName numBeepsName{"lblRemindersNumBeeps", "lblReminders", 1};

// A control that only the Q7 window has.
template <class Control>
std::optional<Control> q7Only(const PageContext& context, tk::Parent parent, const char* name)
{
    // On Q6 no control is made, so the optional member stays empty and the layout skips that row.
    if (isQ6(context))
        return std::nullopt;
    // Built in place, because the control is constructed from its parent and its name.
    return std::optional<Control>(std::in_place, parent, QString::fromLatin1(name));
}

// The position in this list is the stored interval code, so code 2 means "5 minutes".
constexpr std::array<const char*, 5> remindIntervals{"1 minute", "2 minutes", "5 minutes", "10 minutes",
                                                     "15 minutes"};

}  // namespace

// Members are built in declaration order, so frameReminders exists before the controls that take
// it as parent, and the Q7-only members exist before the layout below tests them.
clsTabbedRemindersPage::clsTabbedRemindersPage(const PageContext& context)
    : frameReminders(context.tab, pagehelp::q67(context.record.family(), "frameReminders", "Frame8")),
      chkReminderUnread(frameReminders, QStringLiteral("chkReminderUnread")),
      lblRemindersUnreadIndication(frameReminders, nameIn(context.record.family(), unreadIndicationName),
                                   indexIn(context.record.family(), unreadIndicationName)),
      chkEnReminder(frameReminders, QStringLiteral("chkEnReminder")),
      lblRemindersBeepEvery15(frameReminders, nameIn(context.record.family(), beepEvery15Name),
                              indexIn(context.record.family(), beepEvery15Name)),
      lblRemindUserEvery(q7Only<tk::Label>(context, frameReminders, "lblRemindUserEvery")),
      cbRemindUserEvery(q7Only<tk::ComboBox>(context, frameReminders, "cbRemindUserEvery")),
      lblRemindersNumBeeps(frameReminders, nameIn(context.record.family(), numBeepsName),
                           indexIn(context.record.family(), numBeepsName)),
      cbReminderDetectTime(frameReminders, QStringLiteral("cbReminderDetectTime")),
      form_(&context.form),
      record_(context.record)
{
    frameReminders.setCaption(QStringLiteral("Unread Message Reminder "));
    frameReminders.setBounds(840, 1920, 7080, 3000);
    chkReminderUnread.setBounds(360, 420, 255, 255);
    lblRemindersUnreadIndication.setCaption(QStringLiteral("Unread message indication"));
    lblRemindersUnreadIndication.setBounds(720, 420, 6000, 255);
    chkEnReminder.setBounds(360, 900, 255, 255);
    lblRemindersBeepEvery15.setCaption(QString::fromLatin1(isQ6(context) ? "Reminder beep every 15 minutes"
                                                                          : "Unread message reminder alert"));
    lblRemindersBeepEvery15.setBounds(720, 900, 6000, 255);
    // Rows stack down from 1500, 600 apart. On Q7 the interval row takes 1500 and the beep-count
    // row moves to 2100; on Q6 the beep-count row sits at 1500.
    int top = 1500;
    if (cbRemindUserEvery) {
        lblRemindUserEvery->setCaption(QStringLiteral("Remind user every"));
        lblRemindUserEvery->setBounds(360, top, 2880, 255);
        // Each list starts 60 above the top of its label.
        cbRemindUserEvery->setBounds(3360, top - 60, 3360, 315);
        top += 600;
    }
    lblRemindersNumBeeps.setCaption(QStringLiteral("Number of reminder beeps"));
    lblRemindersNumBeeps.setBounds(360, top, 2880, 255);
    cbReminderDetectTime.setBounds(3360, top - 60, 3360, 315);
}

void clsTabbedRemindersPage::load(frmPagerTabbed& form)
{
    form_ = &form;
    // Index 0 is "Two reminders", which matches dump, since dump prints that text for a
    // reminderDetectTime of 0.
    pagehelp::addItems(cbReminderDetectTime, {"Two reminders", "Remind until messages have been read"});
    // Only Q7 has the interval list to fill.
    if (cbRemindUserEvery)
        pagehelp::addItems(*cbRemindUserEvery, remindIntervals);
}

void clsTabbedRemindersPage::enableReminder(bool enable)
{
    if (cbRemindUserEvery)
        cbRemindUserEvery->setEnabled(enable);
    // The detection-time list follows the reminder box on both families; the interval list exists
    // only on Q7.
    cbReminderDetectTime.setEnabled(enable);
}

void clsTabbedRemindersPage::setCaptions()
{
    // Texts 77 to 81 of the current language; update calls this only for Q6, so Q7 keeps the
    // captions from the constructor.
    form_->setTabCaption(PageId::Reminders, getLanguageText(77));
    frameReminders.setCaption(getLanguageText(78));
    lblRemindersBeepEvery15.setCaption(getLanguageText(79));
    lblRemindersNumBeeps.setCaption(getLanguageText(80));
    lblRemindersUnreadIndication.setCaption(getLanguageText(81));
}

void clsTabbedRemindersPage::update()
{
    if (record_.family() == TabbedFamily::Q6)
        tk::attempt([&] { setCaptions(); });
    record_.visit([&](auto& r) {
        // Inverted, and save uses Flag::inverted too, so a value comes back unchanged after update
        // and then save.
        tk::attempt([&] { showFlag(chkReminderUnread, r.reminderUnread, Flag::inverted); });
        tk::attempt([&] { showFlag(chkEnReminder, r.enReminder); });
        // Compiled only for record types that have remindUserEvery; the optional is dereferenced
        // without a check, relying on the Q7 record and the Q7 list going together.
        if constexpr (requires { r.remindUserEvery; })
            tk::attempt([&] { showListIndex(*cbRemindUserEvery, r.remindUserEvery); });
        tk::attempt([&] { showListIndex(cbReminderDetectTime, r.reminderDetectTime); });
    });
    // The box clicks only when its value changes, not on a first record that has it off.
    tk::attempt([&] { enableReminder(chkEnReminder.ticked()); });
}

// Writes the same fields that update reads, with the same inversion and the same compile-time test
// for the interval.
void clsTabbedRemindersPage::save(TabbedRecord into)
{
    into.visit([&](auto& r) {
        storeFlag(chkReminderUnread, r.reminderUnread, Flag::inverted);
        storeFlag(chkEnReminder, r.enReminder);
        if constexpr (requires { r.remindUserEvery; })
            storeListIndex(*cbRemindUserEvery, r.remindUserEvery);
        storeListIndex(cbReminderDetectTime, r.reminderDetectTime);
    });
}

void clsTabbedRemindersPage::dump()
{
    auto& printer = tk::printer();
    record_.visit([&](auto& r) {
        printer.print();
        // The reminder-enable field is printed under the 15-minute label for both families.
        printer.print("Unread reminder beep every 15 minutes", tk::zone, getYesNoText(r.enReminder));
        if constexpr (requires { r.remindUserEvery; }) {
            const std::size_t every = r.remindUserEvery;
            printer.print("Remind user every ", tk::zone, tk::zone,
                          every < remindIntervals.size() ? remindIntervals[every] : "");
        }
        // Any code other than 0 prints the second text.
        printer.print("Number of reminder beeps ", tk::zone, tk::zone,
                      r.reminderDetectTime == 0 ? "Two reminders" : "Remind until messages have been read");
        // Inverted, which matches the way the box shows this field.
        printer.print("Unread message indication", tk::zone, tk::zone, getInvertedYesNoText(r.reminderUnread));
    });
}
