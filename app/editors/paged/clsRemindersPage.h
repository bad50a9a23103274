// Tab 4 "Reminders" of the Q6 and Q7 windows: the pager's reminders of unread
// messages. One class serves both families; only Q7 has the reminder interval,
// and the Q6 page puts its captions into the current language.
#pragma once

#include "tabbedPage.h"

#include "toolkit.h"

#include <optional>

class clsTabbedRemindersPage : public clsTabbedPage {
public:
    explicit clsTabbedRemindersPage(const PageContext& context);

    void load(frmPagerTabbed& form) override;
    void update() override;
    void save(TabbedRecord into) override;
    void dump() override;

    // Enables or disables the lists that follow the reminder box.
    void enableReminder(bool enable);

    tk::Frame frameReminders;  // Frame8 in Q7
    tk::CheckBox chkReminderUnread;
    tk::Label lblRemindersUnreadIndication;  // lblReminders(2) in Q7
    tk::CheckBox chkEnReminder;
    tk::Label lblRemindersBeepEvery15;  // lblReminders(0) in Q7
    // Q7 only.
    std::optional<tk::Label> lblRemindUserEvery;
    std::optional<tk::ComboBox> cbRemindUserEvery;
    tk::Label lblRemindersNumBeeps;  // lblReminders(1) in Q7
    tk::ComboBox cbReminderDetectTime;

private:
    void setCaptions();

    frmPagerTabbed* form_;
    TabbedRecord record_;
};

using clsQ6RemindersPage = clsTabbedRemindersPage;
using clsQ7RemindersPage = clsTabbedRemindersPage;
