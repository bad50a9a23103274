/*
 * Runs the tabbed editor window: a tab control whose pages are built on first use from a registry
 * of page factories, and a simple capcode control that sits in the same place and is what the
 * window shows first. Which of the two is visible decides the view, and every step that moves data
 * (show, collect, validate, auto-increment) branches on it. In the full view, data goes from the
 * shared record into the pages through load and update, and comes back through each page's save.
 * In the simple view, only the capcode rows and the startup text go through the simple control.
 * Control events are relayed to the page that owns them, and cross-page handlers keep dependent
 * controls on other tabs in step.
 */
#include "frmPagerTabbed.h"

#include "clsAlertingPage.h"
#include "clsDisplayPage.h"
#include "clsDuplicatesPage.h"
#include "clsFoldersPage.h"
#include "clsGeneralPage.h"
#include "clsHandProgrammingPage.h"
#include "clsHiddenPage.h"
#include "clsMiscPage.h"
#include "clsNamesPage.h"
#include "clsOutOfRangePage.h"
#include "clsOverTheAirPage.h"
#include "clsRemindersPage.h"
#include "CapcodeIncrement.h"

#include "CapcodeRange.h"
#include "KeyFilters.h"
#include "Language.h"
#include "NumberText.h"
#include "TextBytes.h"
#include "ViewChecks.h"
#include "clsArgv.h"

#include <algorithm>
#include <iterator>

namespace {

// Row count taken from the general page class, so every capcode loop here matches that page's
// control arrays.
constexpr int capcodeRows = clsTabbedGeneralPage::capcodeRows;

// A page id's enum value is its index into pages_, so each id owns exactly one slot.
int pageSlot(PageId id)
{
    return static_cast<int>(id);
}

}  // namespace

// Builds the tab control with one tab per page and the simple capcode control on top of it.
frmPagerTabbed::frmPagerTabbed(tk::Form& form, TabbedRecord record, std::span<const PageRegistration> registry)
    : SSTab1(&form, QStringLiteral("SSTab1"), tabbedPageCount, 7),
      simpleCapcodeControl1(&form, QStringLiteral("simpleCapcodeControl1")),
      form_(form),
      record_(record),
      traits_(tabbedFamilyTraits(record.family())),
      registry_(registry)
{
    SSTab1.setBounds(240, 1680, 8775, 6075);
    SSTab1.setTabHeight(794);
    for (int tab = 0; tab < tabbedPageCount; ++tab)
        SSTab1.setTabCaption(tab, designTabCaption(pageAtTab(tab)));
    // fullView() reads this visibility, so the window starts in the simple view.
    SSTab1.setVisible(false);
    simpleCapcodeControl1.setBounds(240, 1680, 8775, 6135);
    simpleCapcodeControl1.onAdvancedOK = [this] { simpleCapcodeControl1_AdvancedOK(); };
    // std::size gives the element count of the record's startupText array, which becomes the
    // length limit of the simple control's startup field; visit reaches whichever record type the
    // family holds.
    const auto startupLength = record_.visit([](auto& r) { return std::size(r.startupText); });
    simpleCapcodeControl1.setStartupTextField(static_cast<int>(startupLength), isTextKeyAllowed);
}

frmPagerTabbed::~frmPagerTabbed() = default;

// ---- Pages --------------------------------------------------------------------------------

QWidget* frmPagerTabbed::tabPage(PageId id) const
{
    // The tab's widget becomes the parent passed to a page when it is created.
    return SSTab1.page(tabIndexOf(id));
}

void frmPagerTabbed::setTabCaption(PageId id, const QString& caption)
{
    SSTab1.setTabCaption(tabIndexOf(id), caption);
}

clsTabbedPage* frmPagerTabbed::existingPage(PageId id) const
{
    // Returns the cached page without creating it, so the result is null until page() has built
    // it.
    return pages_[static_cast<std::size_t>(pageSlot(id))].get();
}

// Creates a page on first request and caches it. An id with no registry entry, or with a null
// factory, yields nullptr, and the lookup is repeated on every later call. Wiring happens only at
// creation, so each control's handlers are attached once.
clsTabbedPage* frmPagerTabbed::page(PageId id)
{
    auto& slot = pages_[static_cast<std::size_t>(pageSlot(id))];
    if (slot)
        return slot.get();
    const auto entry = std::find_if(registry_.begin(), registry_.end(),
                                    [id](const PageRegistration& r) { return r.page == id; });
    if (entry == registry_.end() || entry->create == nullptr)
        return nullptr;
    // The factory gets the window, the shared record and the tab widget it should fill.
    slot = entry->create(PageContext{*this, record_, tabPage(id)});
    wirePage(*slot);
    return slot.get();
}

clsTabbedGeneralPage& frmPagerTabbed::generalPage()
{
    return requiredPage<clsTabbedGeneralPage>(PageId::General);
}

// Each call to page() may create the page, so this is also what builds every registered page in
// the full view.
void frmPagerTabbed::pagesLoad()
{
    for (PageId id : pageOrder) {
        if (clsTabbedPage* p = page(id))
            p->load(*this);
    }
}

void frmPagerTabbed::pagesUpdate()
{
    for (PageId id : pageOrder) {
        if (clsTabbedPage* p = page(id))
            p->update();
    }
    // Run after all pages are updated, because the alert time list and the tone enables depend on
    // values held on other pages.
    syncDependentControls();
}

void frmPagerTabbed::pagesSave(TabbedRecord into)
{
    for (PageId id : pageOrder) {
        if (clsTabbedPage* p = page(id))
            p->save(into);
    }
}

void frmPagerTabbed::syncDependentControls()
{
    if (auto* alerting = pageAs<AlertingPageOperations>(PageId::Alerting)) {
        // The alert time list is rebuilt first and the page is updated again, so its stored value
        // is selected in the rebuilt list.
        alerting->loadAlertTimeControl();
        page(PageId::Alerting)->update();
    }
    if (auto* tones = pageAs<TonesPageOperations>(PageId::Tones)) {
        auto& general = generalPage();
        // Each tone row is enabled to match whether the general page's capcode row is ticked.
        for (int16_t i = 0; i < capcodeRows; ++i)
            tones->tonesUpdateEnable(i, general.chkEnCapcode[i].ticked());
    }
}

// ---- Views --------------------------------------------------------------------------------

bool frmPagerTabbed::fullView() const
{
    return SSTab1.visible();
}

void frmPagerTabbed::showRecord()
{
    // Each view refreshes only its own controls; the hidden view is left as it was.
    if (fullView())
        pagesUpdate();
    else
        loadCapcodeControl();
}

// Collects into a copy and assigns it back only after collection returns, so a throw during
// collection leaves record_ unchanged.
void frmPagerTabbed::collectRecord()
{
    record_.visit([this](auto& r) {
        auto copy = r;
        collectRecord(TabbedRecord(copy));
        r = copy;
    });
}

void frmPagerTabbed::collectRecord(TabbedRecord into)
{
    if (fullView())
        pagesSave(into);
    else
        readCapcodeControl(into);
}

void frmPagerTabbed::loadCapcodeControl()
{
    for (int i = 0; i < capcodeRows; ++i) {
        const kestrix::CapcodeEntry& entry = record_.capcode(i);
        // The control's row flag is -1 or 0: an enabled byte of 1 becomes -1, and any other byte,
        // 0 or 2 for example, becomes 0.
        capcodeEnables[static_cast<std::size_t>(i)] = entry.enabled == 1 ? -1 : 0;
        capcodeValues[static_cast<std::size_t>(i)] = entry.capcode;
    }
    simpleCapcodeControl1.setVisible(true);
    const QString startup = record_.visit([](auto& r) { return fieldText(r.startupText); });
    simpleCapcodeControl1.setup(capcodeRows, capcodeEnables, capcodeValues, startup, capcodeIncrementModes);
}

void frmPagerTabbed::readCapcodeControl(TabbedRecord into)
{
    QString text;
    // done() fills the enable, capcode and increment arrays and the startup text from the control.
    simpleCapcodeControl1.done(capcodeEnables, capcodeValues, text, capcodeIncrementModes);
    into.visit([&](auto& r) { storeFieldText(text, r.startupText); });
    for (int i = 0; i < capcodeRows; ++i) {
        kestrix::CapcodeEntry& entry = into.capcode(i);
        // Stored as the row shows: a byte such as 2, shown disabled, becomes 0.
        entry.enabled = capcodeEnables[static_cast<std::size_t>(i)] != 0 ? 1 : 0;
        entry.capcode = capcodeValues[static_cast<std::size_t>(i)];
    }
}

void frmPagerTabbed::simpleCapcodeControl1_AdvancedOK()
{
    // Reads the simple control into record_ first, so the pages loaded next start from what was
    // edited in the simple view.
    readCapcodeControl(record_);
    simpleCapcodeControl1.setVisible(false);
    if (traits_.tabsShownBeforePages)
        SSTab1.setVisible(true);
    showAllPages();
    SSTab1.setVisible(true);
    if (onFullViewShown)
        onFullViewShown();
}

void frmPagerTabbed::showAllPages()
{
    const clsArgv argv;
    // Without the "hidden" switch the Hidden tab is removed and the remaining tabs are laid out
    // six per row.
    if (!argv.SwitchUsed("hidden")) {
        SSTab1.setTabVisible(tabIndexOf(PageId::Hidden), false);
        SSTab1.setTabsPerRow(6);
    }
    SSTab1.setTab(tabIndexOf(PageId::General));
    pagesLoad();
    pagesUpdate();
    // These states are set after pagesUpdate, so they are what the full view starts with. The
    // duplicate controls stay disabled until the duplicate check box is clicked.
    if (auto* hidden = existingPageAs<clsTabbedHiddenPage>(PageId::Hidden))
        hidden->lblBSSetting.setCaption(QStringLiteral("15"));
    if (auto* duplicates = existingPageAs<clsTabbedDuplicatesPage>(PageId::Duplicates)) {
        duplicates->chkDuplicateMessageDisplayIcon.setEnabled(false);
        duplicates->cbDuplicateCheckDetectTime.setEnabled(false);
    }
}

tk::TextBox& frmPagerTabbed::serialBox()
{
    // Creates the general page if it does not exist yet.
    return generalPage().txtSerialNo;
}

bool frmPagerTabbed::keepSerialChecked() const
{
    // The simple view has no keep box, so the serial number is never kept there.
    if (!fullView())
        return false;
    // existingPageAs avoids creating the page just to read a check box; a value of 1 means ticked.
    const auto* general = existingPageAs<clsTabbedGeneralPage>(PageId::General);
    return general != nullptr && general->SerNumKeep.value() == 1;
}

// ---- Increments -----------------------------------------------------------------------------

void frmPagerTabbed::ccinc_Click(int16_t index)
{
    incrementListClick(generalPage().ccinc[index], index);
}

void frmPagerTabbed::StepCmd_Click()
{
    // Marks an increment as pending (-1), then runs the general page's capcode change handler for
    // row 0.
    incrementPending = -1;
    int16_t row = 0;
    generalPage().txtCapcodeChange(row);
}

void frmPagerTabbed::incrementAfterWrite()
{
    // After a write, the full view steps through the Step button path, and the simple view leaves
    // the step to its own control.
    if (fullView())
        StepCmd_Click();
    else
        simpleCapcodeControl1.triggerAutoIncrementUpdate();
}

// ---- Relays ---------------------------------------------------------------------------------

void frmPagerTabbed::txtCapcode_Change(int16_t index)
{
    generalPage().txtCapcodeChange(index);
}

void frmPagerTabbed::txtCapcode_Validate(int16_t index, bool& cancel)
{
    generalPage().txtCapcodeValidate(index, cancel);
}

void frmPagerTabbed::frequencyChange()
{
    auto& general = generalPage();
    general.txtFrequencyChange(general.txtFrequency.text());
}

void frmPagerTabbed::frequencyKeyPress(int& keyAscii)
{
    generalPage().txtFrequencyKeyPress(keyAscii);
}

void frmPagerTabbed::frequencyLostFocus()
{
    auto& general = generalPage();
    auto& box = general.txtFrequency;
    // The box text is replaced by what the page returns for the current text and the box's prompt
    // character.
    box.setText(general.txtFrequencyLostFocus(box.text(), QString(box.promptChar())));
}

void frmPagerTabbed::frequencyValidate(bool& cancel)
{
    checkFrequency(frequencyBoxValue(generalPage().txtFrequency), cancel);
}

// ---- Dependencies ---------------------------------------------------------------------------
// A handler runs on the click of a control of its own page, which therefore exists. The
// controls it steers on other tabs are there when their pages are (a window built with
// fewer pages, as tests do, leaves them out).

void frmPagerTabbed::cbBaud_Click()
{
    // The charge cycle lives on the Hidden page; without that page a baud change does nothing
    // else.
    auto* hidden = existingPageAs<clsTabbedHiddenPage>(PageId::Hidden);
    if (hidden == nullptr)
        return;
    // Baud index 0 sets charge cycle index 2, indexes 1 and 2 set index 3, and any other index
    // leaves it unchanged.
    switch (generalPage().cbBaud.listIndex()) {
    case 0: hidden->cbChargeCycle.setListIndex(2); break;
    case 1:
    case 2: hidden->cbChargeCycle.setListIndex(3); break;
    default: break;
    }
}

void frmPagerTabbed::cbSelectLanguage_Click()
{
    auto& misc = requiredPage<clsTabbedMiscPage>(PageId::Misc);
    const int i = misc.cbSelectLanguage.listIndex();
    // Language 0 selects date format 1 and languages 1 to 7 select format 0; any other language
    // keeps the current format.
    if (i == 0)
        misc.cbDateFormat.setListIndex(1);
    else if (i >= 1 && i <= 7)
        misc.cbDateFormat.setListIndex(0);
}

void frmPagerTabbed::cbVisibleAlertMode_Click()
{
    auto& alerting = requiredPage<clsTabbedAlertingPage>(PageId::Alerting);
    const int i = alerting.cbVisibleAlertMode.listIndex();
    // The vibrate pattern is disabled only for visible alert modes 4 and 6.
    alerting.cbVibrateAlertPattern.setEnabled(!(i == 4 || i == 6));
}

void frmPagerTabbed::chkAllTime_Click()
{
    auto& display = requiredPage<clsTabbedDisplayPage>(PageId::Display);
    auto* misc = existingPageAs<clsTabbedMiscPage>(PageId::Misc);
    // Ticking clears and disables the time stamp and daily alarm, and disables the date format.
    // Unticking re-enables them but does not restore their values.
    if (display.chkAllTime.ticked()) {
        display.chkTimeStamp.setEnabled(false);
        display.chkTimeStamp.setValue(0);
        if (misc != nullptr) {
            misc->cbDateFormat.setEnabled(false);
            misc->chkDailyAlarm.setEnabled(false);
            misc->chkDailyAlarm.setValue(0);
        }
    } else {
        display.chkTimeStamp.setEnabled(true);
        if (misc != nullptr) {
            misc->chkDailyAlarm.setEnabled(true);
            misc->cbDateFormat.setEnabled(true);
        }
    }
}

void frmPagerTabbed::chkEnDuplicateCheck_Click()
{
    auto& duplicates = requiredPage<clsTabbedDuplicatesPage>(PageId::Duplicates);
    const bool on = duplicates.chkEnDuplicateCheck.ticked();
    duplicates.chkDuplicateMessageDisplayIcon.setEnabled(on);
    // Turning duplicate checking off also clears the icon box, so no hidden setting is saved as
    // ticked.
    if (!on)
        duplicates.chkDuplicateMessageDisplayIcon.setValue(0);
    duplicates.cbDuplicateCheckDetectTime.setEnabled(on);
}

void frmPagerTabbed::chkEnOutOfRange_Click()
{
    auto& outOfRange = requiredPage<clsTabbedOutOfRangePage>(PageId::OutOfRange);
    const bool on = outOfRange.chkEnOutOfRange.ticked();
    outOfRange.enableOutOfRange(on);
    // Switching out-of-range off clears both warning boxes as well as disabling them.
    if (!on) {
        outOfRange.chkWarnOutOfRange.setValue(0);
        outOfRange.chkOutOfRangeVibrate.setValue(0);
    }
}

void frmPagerTabbed::chkEnReminder_Click()
{
    auto& reminders = requiredPage<clsTabbedRemindersPage>(PageId::Reminders);
    reminders.enableReminder(reminders.chkEnReminder.ticked());
}

void frmPagerTabbed::chkLowBatteryAlarmEnable_Click()
{
    auto& display = requiredPage<clsTabbedDisplayPage>(PageId::Display);
    display.enableLowBatteryAlarm(display.chkLowBatteryAlarmEnable.ticked());
}

void frmPagerTabbed::chkEnableHandProgramming_Click()
{
    auto& hand = requiredPage<clsTabbedHandProgrammingPage>(PageId::HandProgramming);
    const bool on = hand.chkEnableHandProgramming.ticked();
    hand.enableHandProgramming(on);
    // The user password box follows the same state as the rest of hand programming.
    hand.txtUserPgmPassword.setEnabled(on);
}

void frmPagerTabbed::chkEnUserPgm_Click()
{
    auto& hand = requiredPage<clsTabbedHandProgrammingPage>(PageId::HandProgramming);
    hand.enableUserProgramPassword(hand.chkEnUserPgm.ticked());
}

void frmPagerTabbed::ckToneOnlyTextReplacement_Click()
{
    auto& alerting = requiredPage<clsTabbedAlertingPage>(PageId::Alerting);
    alerting.alertingPageToneOnlyTextReplacement(alerting.ckToneOnlyTextReplacement.ticked());
}

void frmPagerTabbed::chkOTAFlexibleOperation_Click()
{
    auto& ota = requiredPage<clsTabbedOverTheAirPage>(PageId::OverTheAir);
    ota.enableFlexibleOperation(ota.chkOTAFlexibleOperation.ticked());
}

void frmPagerTabbed::chkEnableTextDisplay_Click()
{
    auto& names = requiredPage<clsTabbedNamesPage>(PageId::Names);
    names.enableText(names.chkNamesEnableTextDisplay.ticked());
}

void frmPagerTabbed::cbBacklightControl_Click()
{
    auto& misc = requiredPage<clsTabbedMiscPage>(PageId::Misc);
    auto* alerting = existingPageAs<clsTabbedAlertingPage>(PageId::Alerting);
    if (alerting == nullptr)
        return;
    // The alert time list is rebuilt from the backlight option value, and the previous index is
    // reselected afterwards. For example, index 3 stays index 3 even though the entries behind it
    // may change.
    const int k = alerting->cbAlertTime.listIndex();
    alerting->updateAlertTimeControl(misc.getBacklightOptionValue(static_cast<int16_t>(misc.cbBacklightControl.listIndex())));
    alerting->cbAlertTime.setListIndex(k);
}

void frmPagerTabbed::chkCapcodeIsPrivate_Click(int16_t index)
{
    // The pager keeps rows 1 to 3 private whatever the record says.
    if (index >= 0 && index <= 2)
        generalPage().chkCapcodeIsPrivate[index].setValue(1);
}

void frmPagerTabbed::chkEnCapcode_Click(int16_t index)
{
    auto& general = generalPage();
    const bool e = general.chkEnCapcode[index].ticked();
    // The general page, the tone rows and the increment list all follow the row's enable state.
    general.chkEnCapcodeClick(index, e);
    if (auto* tones = pageAs<TonesPageOperations>(PageId::Tones))
        tones->tonesUpdateEnable(index, e);
    general.ccinc[index].setEnabled(e);
}

// ---- Wiring ---------------------------------------------------------------------------------

void frmPagerTabbed::wireGeneralPage(clsTabbedGeneralPage& general)
{
    for (int16_t i = 0; i < capcodeRows; ++i) {
        // Each lambda captures i by value, so each control reports its own row.
        general.txtCapcode[i].onChange = [this, i] { txtCapcode_Change(i); };
        general.txtCapcode[i].onValidate = [this, i](bool& cancel) { txtCapcode_Validate(i, cancel); };
        general.chkEnCapcode[i].onClick = [this, i] { chkEnCapcode_Click(i); };
        general.chkCapcodeIsPrivate[i].onClick = [this, i] { chkCapcodeIsPrivate_Click(i); };
        general.ccinc[i].onClick = [this, i] { ccinc_Click(i); };
    }
    general.txtFrequency.onChange = [this] { frequencyChange(); };
    general.txtFrequency.onKeyPress = [this](int& key) { frequencyKeyPress(key); };
    general.txtFrequency.onLostFocus = [this] { frequencyLostFocus(); };
    general.txtFrequency.onValidate = [this](bool& cancel) { frequencyValidate(cancel); };
    // The serial box takes only keys that isPrintableKeyAllowed lets through.
    general.txtSerialNo.onKeyPress = keyPressFilter(isPrintableKeyAllowed);
    general.cbBaud.onClick = [this] { cbBaud_Click(); };
    general.StepCmd.onClick = [this] { StepCmd_Click(); };
}

void frmPagerTabbed::wirePage(clsTabbedPage& page)
{
    // Turns a member function pointer into a no-argument callback bound to this window.
    const auto handler = [this](void (frmPagerTabbed::*procedure)()) {
        return [this, procedure] { (this->*procedure)(); };
    };
    // The pager keeps the texts byte for byte: a box takes every single-byte character it can show.
    const auto textKeys = keyPressFilter(isTextKeyAllowed);
    // The type tests are independent, so each page type gets exactly its own wiring, whichever
    // page is passed in.
    if (auto* general = dynamic_cast<clsTabbedGeneralPage*>(&page))
        wireGeneralPage(*general);
    if (auto* display = dynamic_cast<clsTabbedDisplayPage*>(&page)) {
        display->chkAllTime.onClick = handler(&frmPagerTabbed::chkAllTime_Click);
        display->chkLowBatteryAlarmEnable.onClick = handler(&frmPagerTabbed::chkLowBatteryAlarmEnable_Click);
        display->txtStartup.onKeyPress = textKeys;
    }
    if (auto* alerting = dynamic_cast<clsTabbedAlertingPage*>(&page)) {
        alerting->cbVisibleAlertMode.onClick = handler(&frmPagerTabbed::cbVisibleAlertMode_Click);
        alerting->ckToneOnlyTextReplacement.onClick = handler(&frmPagerTabbed::ckToneOnlyTextReplacement_Click);
        for (tk::TextBox* box : alerting->cannedToneBoxes())
            box->onKeyPress = textKeys;
    }
    if (auto* misc = dynamic_cast<clsTabbedMiscPage*>(&page)) {
        misc->cbSelectLanguage.onClick = handler(&frmPagerTabbed::cbSelectLanguage_Click);
        misc->cbBacklightControl.onClick = handler(&frmPagerTabbed::cbBacklightControl_Click);
    }
    if (auto* outOfRange = dynamic_cast<clsTabbedOutOfRangePage*>(&page))
        outOfRange->chkEnOutOfRange.onClick = handler(&frmPagerTabbed::chkEnOutOfRange_Click);
    if (auto* duplicates = dynamic_cast<clsTabbedDuplicatesPage*>(&page))
        duplicates->chkEnDuplicateCheck.onClick = handler(&frmPagerTabbed::chkEnDuplicateCheck_Click);
    if (auto* reminders = dynamic_cast<clsTabbedRemindersPage*>(&page))
        reminders->chkEnReminder.onClick = handler(&frmPagerTabbed::chkEnReminder_Click);
    if (auto* hand = dynamic_cast<clsTabbedHandProgrammingPage*>(&page)) {
        hand->chkEnableHandProgramming.onClick = handler(&frmPagerTabbed::chkEnableHandProgramming_Click);
        hand->chkEnUserPgm.onClick = handler(&frmPagerTabbed::chkEnUserPgm_Click);
    }
    if (auto* ota = dynamic_cast<clsTabbedOverTheAirPage*>(&page)) {
        ota->chkOTAFlexibleOperation.onClick = handler(&frmPagerTabbed::chkOTAFlexibleOperation_Click);
        ota->txtOTAPagerOffCommand.onKeyPress = textKeys;
        ota->txtOTADeleteAllCommand.onKeyPress = textKeys;
    }
    if (auto* folders = dynamic_cast<clsTabbedFoldersPage*>(&page)) {
        // Loops run over each array's own count, so pages with fewer boxes are still fully wired.
        for (int i = 0; i < folders->cbFolderNameText.count(); ++i)
            folders->cbFolderNameText[i].onKeyPress = textKeys;
    }
    if (auto* names = dynamic_cast<clsTabbedNamesPage*>(&page)) {
        names->chkNamesEnableTextDisplay.onClick = handler(&frmPagerTabbed::chkEnableTextDisplay_Click);
        for (int i = 0; i < names->txtCapCodeName.count(); ++i)
            names->txtCapCodeName[i].onKeyPress = textKeys;
        for (int i = 0; i < names->txtBeepCodeName.count(); ++i)
            names->txtBeepCodeName[i].onKeyPress = textKeys;
    }
}

// ---- Printing -------------------------------------------------------------------------------

void frmPagerTabbed::printPagerDetails(tk::Printer& printer)
{
    // The frame has shown the printer dialog and ends the document.
    tk::attempt([&] {
        // Header line: the family's language text, " Pager Details, Printed " and the current date
        // and time.
        printer.print(getLanguageText(traits_.reportHeaderRow) + QStringLiteral(" Pager Details, Printed ") +
                      tk::generalDateText(tk::now()));
    });
    tk::attempt([&] { printer.print(); });
    // page() creates any page not built yet, so printing from the simple view also builds the
    // pages before dumping them.
    for (PageId id : pageOrder) {
        // An error inside a page's dump ends that page's lines only.
        tk::attempt([&] {
            if (clsTabbedPage* p = page(id))
                p->dump();
        });
    }
    tk::attempt([&] { printer.print(); });
}

namespace {

// An enabled capcode's box before Write and Save, in either view.
void checkEnabledCapcodeBox(const tk::TextBox& box, bool& cancel)
{
    // Cancels whenever the text fails checkCapcodeRange.
    cancel = !checkCapcodeRange(box.text());
}

} // namespace

pagerfile::Family frmPagerTabbed::fileFamily() const
{
    // Family Q6 maps to the Q6 file family; every other tabbed family is written as Q7.
    return record_.family() == TabbedFamily::Q6 ? pagerfile::Family::Q6 : pagerfile::Family::Q7;
}

bool frmPagerTabbed::validateView()
{
    // In the order the pages come, wherever the focus is.
    if (!fullView()) {
        // The simple-view checks read the record as raw bytes, the whole object taken as
        // one-element span.
        const auto record = record_.visit([](auto& r) -> std::span<const std::byte> { return std::as_bytes(std::span(&r, 1)); });
        return runViewChecks(simpleViewChecks(fileFamily(), record, simpleCapcodeControl1, checkEnabledCapcodeBox,
                                              [](const QString& frequency, bool& cancel) { checkFrequency(frequency, cancel); }),
                             nullptr);
    }
    auto& general = generalPage();
    std::vector<ViewCheck> checks;
    // Only ticked rows are checked, so a disabled row may hold any text.
    for (int i = 0; i < capcodeRows; ++i) {
        if (general.chkEnCapcode[i].ticked())
            checks.push_back({&general.txtCapcode[i], [&general, i](bool& cancel) {
                                  checkEnabledCapcodeBox(general.txtCapcode[i], cancel);
                              }});
    }
    checks.push_back({&general.txtFrequency, [this](bool& cancel) { frequencyValidate(cancel); }});
    // The password is checked only when the hand programming page has been created.
    if (auto* hand = existingPageAs<clsTabbedHandProgrammingPage>(PageId::HandProgramming))
        checks.push_back({&hand->txtUserPgmPassword, [this, hand](bool& cancel) {
                              checkPassword(fileFamily(), hand->txtUserPgmPassword, cancel);
                          }});
    return runViewChecks(std::move(checks), nullptr);
}

