#include "frmPagerTabbed.h"

#include "clsGeneralPage.h"
#include "CapcodeIncrement.h"

#include "CapcodeRange.h"
#include "Language.h"
#include "NumberText.h"
#include "TextBytes.h"
#include "ViewChecks.h"
#include "clsArgv.h"

#include <algorithm>

namespace {

constexpr int capcodeRows = clsTabbedGeneralPage::capcodeRows;

int pageSlot(PageId id)
{
    return static_cast<int>(id);
}

}  // namespace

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
    SSTab1.setVisible(false);
    simpleCapcodeControl1.setBounds(240, 1680, 8775, 6135);
    simpleCapcodeControl1.onAdvancedOK = [this] { simpleCapcodeControl1_AdvancedOK(); };
}

frmPagerTabbed::~frmPagerTabbed() = default;

// ---- Pages --------------------------------------------------------------------------------

QWidget* frmPagerTabbed::tabPage(PageId id) const
{
    return SSTab1.page(tabIndexOf(id));
}

void frmPagerTabbed::setTabCaption(PageId id, const QString& caption)
{
    SSTab1.setTabCaption(tabIndexOf(id), caption);
}

clsTabbedPage* frmPagerTabbed::existingPage(PageId id) const
{
    return pages_[static_cast<std::size_t>(pageSlot(id))].get();
}

clsTabbedPage* frmPagerTabbed::page(PageId id)
{
    auto& slot = pages_[static_cast<std::size_t>(pageSlot(id))];
    if (slot)
        return slot.get();
    const auto entry = std::find_if(registry_.begin(), registry_.end(),
                                    [id](const PageRegistration& r) { return r.page == id; });
    if (entry == registry_.end() || entry->create == nullptr)
        return nullptr;
    slot = entry->create(PageContext{*this, record_, tabPage(id)});
    if (auto* general = dynamic_cast<clsTabbedGeneralPage*>(slot.get()))
        wireGeneralPage(*general);
    wireTriggers();
    return slot.get();
}

clsTabbedGeneralPage& frmPagerTabbed::generalPage()
{
    auto* general = dynamic_cast<clsTabbedGeneralPage*>(page(PageId::General));
    if (general == nullptr)
        throw tk::Error(tk::err::invalidArrayIndex, QStringLiteral("The General page is missing"));
    return *general;
}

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
        alerting->loadAlertTimeControl();
        page(PageId::Alerting)->update();
    }
    if (auto* tones = pageAs<TonesPageOperations>(PageId::Tones)) {
        auto& general = generalPage();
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
    if (fullView())
        pagesUpdate();
    else
        loadCapcodeControl();
}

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
    simpleCapcodeControl1.done(capcodeEnables, capcodeValues, text, capcodeIncrementModes);
    into.visit([&](auto& r) { storeFieldText(text, r.startupText); });
    for (int i = 0; i < capcodeRows; ++i) {
        kestrix::CapcodeEntry& entry = into.capcode(i);
        // A row left as it was shown keeps its byte, also one the box shows as disabled (2).
        const bool enabled = capcodeEnables[static_cast<std::size_t>(i)] != 0;
        if (enabled != (entry.enabled == 1))
            entry.enabled = enabled ? 1 : 0;
        entry.capcode = capcodeValues[static_cast<std::size_t>(i)];
    }
}

void frmPagerTabbed::simpleCapcodeControl1_AdvancedOK()
{
    readCapcodeControl(record_);
    simpleCapcodeControl1.setVisible(false);
    if (traits_.tabsShownBeforePages)
        SSTab1.setVisible(true);
    showAllPages();
    SSTab1.setVisible(true);
}

void frmPagerTabbed::showAllPages()
{
    const clsArgv argv;
    if (!argv.SwitchUsed("hidden")) {
        SSTab1.setTabVisible(tabIndexOf(PageId::Hidden), false);
        SSTab1.setTabsPerRow(6);
    }
    SSTab1.setTab(tabIndexOf(PageId::General));
    pagesLoad();
    pagesUpdate();
    if (auto* bs = control<tk::Label>(QStringLiteral("lblBSSetting")))
        bs->setCaption(QStringLiteral("15"));
    if (auto* icon = control<tk::CheckBox>(QStringLiteral("chkDuplicateMessageDisplayIcon")))
        icon->setEnabled(false);
    if (auto* detect = control<tk::ComboBox>(QStringLiteral("cbDuplicateCheckDetectTime")))
        detect->setEnabled(false);
}

tk::TextBox& frmPagerTabbed::serialBox()
{
    return generalPage().txtSerialNo;
}

tk::CheckBox& frmPagerTabbed::keepSerialBox()
{
    return generalPage().SerNumKeep;
}

// ---- Increments -----------------------------------------------------------------------------

void frmPagerTabbed::ccinc_Click(int16_t index)
{
    incrementListClick(generalPage().ccinc[index], index);
}

void frmPagerTabbed::StepCmd_Click()
{
    incrementPending = -1;
    int16_t row = 0;
    generalPage().txtCapcodeChange(row);
}

void frmPagerTabbed::incrementAfterWrite()
{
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

void frmPagerTabbed::txtCapcode_KeyPress(int16_t index, int& keyAscii)
{
    generalPage().txtCapcodeKeyPress(index, keyAscii);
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
    box.setText(general.txtFrequencyLostFocus(box.text(), QString(box.promptChar())));
}

void frmPagerTabbed::frequencyValidate(bool& cancel)
{
    checkFrequency(frequencyWithZeros(generalPage().txtFrequency), cancel);
}

void frmPagerTabbed::txtUserPgmPassword_KeyPress(int& keyAscii)
{
    if (auto* hand = pageAs<HandProgrammingPageOperations>(PageId::HandProgramming))
        hand->txtUserPgmPasswordKeyPress(keyAscii);
}

// ---- Dependencies ---------------------------------------------------------------------------

namespace {

void setEnabled(tk::Control* c, bool on)
{
    if (c != nullptr)
        c->setEnabled(on);
}

void clearBox(tk::CheckBox* box)
{
    if (box != nullptr)
        box->setValue(0);
}

}  // namespace

void frmPagerTabbed::cbBaud_Click()
{
    auto* chargeCycle = control<tk::ComboBox>(QStringLiteral("cbChargeCycle"));
    if (chargeCycle == nullptr)
        return;
    switch (generalPage().cbBaud.listIndex()) {
    case 0: chargeCycle->setListIndex(2); break;
    case 1:
    case 2: chargeCycle->setListIndex(3); break;
    default: break;
    }
}

void frmPagerTabbed::cbSelectLanguage_Click()
{
    auto* language = control<tk::ComboBox>(QStringLiteral("cbSelectLanguage"));
    auto* dateFormat = control<tk::ComboBox>(QStringLiteral("cbDateFormat"));
    if (language == nullptr || dateFormat == nullptr)
        return;
    const int i = language->listIndex();
    if (i == 0)
        dateFormat->setListIndex(1);
    else if (i >= 1 && i <= 7)
        dateFormat->setListIndex(0);
}

void frmPagerTabbed::cbVisibleAlertMode_Click()
{
    auto* mode = control<tk::ComboBox>(QStringLiteral("cbVisibleAlertMode"));
    if (mode == nullptr)
        return;
    const int i = mode->listIndex();
    setEnabled(control<tk::ComboBox>(QStringLiteral("cbVibrateAlertPattern")), !(i == 4 || i == 6));
}

void frmPagerTabbed::chkAllTime_Click()
{
    auto* allTime = control<tk::CheckBox>(QStringLiteral("chkAllTime"));
    if (allTime == nullptr)
        return;
    auto* timeStamp = control<tk::CheckBox>(QStringLiteral("chkTimeStamp"));
    auto* dateFormat = control<tk::ComboBox>(QStringLiteral("cbDateFormat"));
    auto* dailyAlarm = control<tk::CheckBox>(QStringLiteral("chkDailyAlarm"));
    if (allTime->ticked()) {
        setEnabled(timeStamp, false);
        clearBox(timeStamp);
        setEnabled(dateFormat, false);
        setEnabled(dailyAlarm, false);
        clearBox(dailyAlarm);
    } else {
        setEnabled(timeStamp, true);
        setEnabled(dailyAlarm, true);
        setEnabled(dateFormat, true);
    }
}

void frmPagerTabbed::chkEnDuplicateCheck_Click()
{
    auto* enable = control<tk::CheckBox>(QStringLiteral("chkEnDuplicateCheck"));
    if (enable == nullptr)
        return;
    auto* icon = control<tk::CheckBox>(QStringLiteral("chkDuplicateMessageDisplayIcon"));
    auto* detect = control<tk::ComboBox>(QStringLiteral("cbDuplicateCheckDetectTime"));
    const bool on = enable->ticked();
    setEnabled(icon, on);
    if (!on)
        clearBox(icon);
    setEnabled(detect, on);
}

void frmPagerTabbed::chkEnOutOfRange_Click()
{
    auto* enable = control<tk::CheckBox>(QStringLiteral("chkEnOutOfRange"));
    if (enable == nullptr)
        return;
    auto* warn = control<tk::CheckBox>(QStringLiteral("chkWarnOutOfRange"));
    auto* show = control<tk::ComboBox>(QStringLiteral("cbShowOutOfRange"));
    auto* detect = control<tk::ComboBox>(QStringLiteral("cbOutOfRangeDetectTime"));
    auto* vibrate = control<tk::CheckBox>(QStringLiteral("chkOutOfRangeVibrate"));
    const bool on = enable->ticked();
    setEnabled(warn, on);
    if (!on)
        clearBox(warn);
    setEnabled(show, on);
    setEnabled(detect, on);
    setEnabled(vibrate, on);
    if (!on)
        clearBox(vibrate);
}

void frmPagerTabbed::chkEnReminder_Click()
{
    auto* enable = control<tk::CheckBox>(QStringLiteral("chkEnReminder"));
    if (enable == nullptr)
        return;
    const bool on = enable->ticked();
    if (family() == TabbedFamily::Q7)
        setEnabled(control<tk::ComboBox>(QStringLiteral("cbRemindUserEvery")), on);
    setEnabled(control<tk::ComboBox>(QStringLiteral("cbReminderDetectTime")), on);
}

void frmPagerTabbed::chkLowBatteryAlarmEnable_Click()
{
    auto* enable = control<tk::CheckBox>(QStringLiteral("chkLowBatteryAlarmEnable"));
    if (enable != nullptr)
        setEnabled(control<tk::ComboBox>(QStringLiteral("cbLowBatteryAlarmTimeout")), enable->ticked());
}

void frmPagerTabbed::chkEnableHandProgramming_Click()
{
    auto* enable = control<tk::CheckBox>(QStringLiteral("chkEnableHandProgramming"));
    if (enable == nullptr)
        return;
    const bool on = enable->ticked();
    if (auto* hand = pageAs<HandProgrammingPageOperations>(PageId::HandProgramming))
        hand->enableHandProgramming(on);
    setEnabled(control<tk::TextBox>(QStringLiteral("txtUserPgmPassword")), on);
}

void frmPagerTabbed::chkEnUserPgm_Click()
{
    auto* box = control<tk::CheckBox>(QStringLiteral("chkEnUserPgm"));
    auto* hand = pageAs<HandProgrammingPageOperations>(PageId::HandProgramming);
    if (box != nullptr && hand != nullptr)
        hand->enableUserProgramPassword(box->ticked());
}

void frmPagerTabbed::ckToneOnlyTextReplacement_Click()
{
    auto* box = control<tk::CheckBox>(QStringLiteral("ckToneOnlyTextReplacement"));
    auto* alerting = pageAs<AlertingPageOperations>(PageId::Alerting);
    if (box != nullptr && alerting != nullptr)
        alerting->alertingPageToneOnlyTextReplacement(box->ticked());
}

void frmPagerTabbed::chkOTAFlexibleOperation_Click()
{
    auto* box = control<tk::CheckBox>(QStringLiteral("chkOTAFlexibleOperation"));
    auto* ota = pageAs<OverTheAirPageOperations>(PageId::OverTheAir);
    if (box != nullptr && ota != nullptr)
        ota->enableFlexibleOperation(box->ticked());
}

void frmPagerTabbed::chkEnableTextDisplay_Click()
{
    auto* box = control<tk::CheckBox>(QString::fromLatin1(traits_.textDisplayName));
    auto* names = pageAs<NamesPageOperations>(PageId::Names);
    if (box != nullptr && names != nullptr)
        names->enableText(box->ticked());
}

void frmPagerTabbed::cbBacklightControl_Click()
{
    auto* backlight = control<tk::ComboBox>(QStringLiteral("cbBacklightControl"));
    auto* alertTime = control<tk::ComboBox>(QStringLiteral("cbAlertTime"));
    auto* alerting = pageAs<AlertingPageOperations>(PageId::Alerting);
    auto* misc = pageAs<MiscPageOperations>(PageId::Misc);
    if (backlight == nullptr || alertTime == nullptr || alerting == nullptr || misc == nullptr)
        return;
    const int k = alertTime->listIndex();
    alerting->updateAlertTimeControl(misc->getBacklightOptionValue(static_cast<int16_t>(backlight->listIndex())));
    alertTime->setListIndex(k);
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
    general.chkEnCapcodeClick(index, e);
    if (auto* tones = pageAs<TonesPageOperations>(PageId::Tones))
        tones->tonesUpdateEnable(index, e);
    general.ccinc[index].setEnabled(e);
}

// ---- Wiring ---------------------------------------------------------------------------------

void frmPagerTabbed::wireGeneralPage(clsTabbedGeneralPage& general)
{
    for (int16_t i = 0; i < capcodeRows; ++i) {
        general.txtCapcode[i].onChange = [this, i] { txtCapcode_Change(i); };
        general.txtCapcode[i].onKeyPress = [this, i](int& key) { txtCapcode_KeyPress(i, key); };
        general.txtCapcode[i].onValidate = [this, i](bool& cancel) { txtCapcode_Validate(i, cancel); };
        general.chkEnCapcode[i].onClick = [this, i] { chkEnCapcode_Click(i); };
        general.chkCapcodeIsPrivate[i].onClick = [this, i] { chkCapcodeIsPrivate_Click(i); };
        general.ccinc[i].onClick = [this, i] { ccinc_Click(i); };
    }
    general.txtFrequency.onChange = [this] { frequencyChange(); };
    general.txtFrequency.onKeyPress = [this](int& key) { frequencyKeyPress(key); };
    general.txtFrequency.onLostFocus = [this] { frequencyLostFocus(); };
    general.txtFrequency.onValidate = [this](bool& cancel) { frequencyValidate(cancel); };
    general.cbBaud.onClick = [this] { cbBaud_Click(); };
    general.StepCmd.onClick = [this] { StepCmd_Click(); };
}

namespace {

// The controls of other tabs whose events the window handles: the trigger's name and the
// handler. A trigger is wired when the page that holds it comes into existence.
struct TriggerRow {
    const char* name;
    void (frmPagerTabbed::*click)();
};

constexpr TriggerRow clickTriggers[] = {
    {"cbSelectLanguage", &frmPagerTabbed::cbSelectLanguage_Click},
    {"cbVisibleAlertMode", &frmPagerTabbed::cbVisibleAlertMode_Click},
    {"chkAllTime", &frmPagerTabbed::chkAllTime_Click},
    {"chkEnDuplicateCheck", &frmPagerTabbed::chkEnDuplicateCheck_Click},
    {"chkEnOutOfRange", &frmPagerTabbed::chkEnOutOfRange_Click},
    {"chkEnReminder", &frmPagerTabbed::chkEnReminder_Click},
    {"chkLowBatteryAlarmEnable", &frmPagerTabbed::chkLowBatteryAlarmEnable_Click},
    {"chkEnableHandProgramming", &frmPagerTabbed::chkEnableHandProgramming_Click},
    {"chkEnUserPgm", &frmPagerTabbed::chkEnUserPgm_Click},
    {"ckToneOnlyTextReplacement", &frmPagerTabbed::ckToneOnlyTextReplacement_Click},
    {"chkOTAFlexibleOperation", &frmPagerTabbed::chkOTAFlexibleOperation_Click},
    {"chkEnableTextDisplay", &frmPagerTabbed::chkEnableTextDisplay_Click},
    {"chkNamesEnableTextDisplay", &frmPagerTabbed::chkEnableTextDisplay_Click},
    {"cbBacklightControl", &frmPagerTabbed::cbBacklightControl_Click},
};

}  // namespace

void frmPagerTabbed::wireTriggers()
{
    for (const TriggerRow& row : clickTriggers) {
        const QString name = QString::fromLatin1(row.name);
        if (std::find(wiredTriggers_.begin(), wiredTriggers_.end(), name) != wiredTriggers_.end())
            continue;
        auto* c = tk::find<tk::Control>(SSTab1.widget(), name);
        if (c == nullptr)
            continue;
        const auto click = row.click;
        if (auto* box = dynamic_cast<tk::CheckBox*>(c))
            box->onClick = [this, click] { (this->*click)(); };
        else if (auto* list = dynamic_cast<tk::ListControl*>(c))
            list->onClick = [this, click] { (this->*click)(); };
        else
            continue;
        wiredTriggers_.push_back(name);
    }
    const QString password = QStringLiteral("txtUserPgmPassword");
    if (std::find(wiredTriggers_.begin(), wiredTriggers_.end(), password) == wiredTriggers_.end()) {
        if (auto* box = control<tk::TextBox>(password)) {
            box->onKeyPress = [this](int& key) { txtUserPgmPassword_KeyPress(key); };
            wiredTriggers_.push_back(password);
        }
    }
}

// ---- Printing -------------------------------------------------------------------------------

void frmPagerTabbed::printPagerDetails(tk::Printer& printer)
{
    // The frame has shown the printer dialog and ends the document.
    tk::attempt([&] {
        printer.print(getLanguageText(traits_.reportHeaderRow) + QStringLiteral(" Pager Details, Printed ") +
                      tk::generalDateText(tk::now()));
    });
    tk::attempt([&] { printer.print(); });
    for (PageId id : pageOrder) {
        // An error inside a page's dump ends that page's lines only.
        tk::attempt([&] {
            if (clsTabbedPage* p = page(id))
                p->dump();
        });
    }
    tk::attempt([&] { printer.print(); });
}

bool frmPagerTabbed::validateView()
{
    if (!fullView())
        return true;
    auto& general = generalPage();
    for (int i = 0; i < capcodeRows; ++i) {
        if (general.chkEnCapcode[i].value() != 1)
            continue;
        if (!checkCapcodeRange(general.txtCapcode[i].text())) {
            general.txtCapcode[i].setFocus();
            return false;
        }
    }
    bool cancel = false;
    frequencyValidate(cancel);
    if (cancel) {
        general.txtFrequency.setFocus();
        return false;
    }
    if (auto* password = control<tk::TextBox>(QStringLiteral("txtUserPgmPassword"))) {
        checkPassword(*password, cancel);
        if (cancel) {
            SSTab1.setTab(tabIndexOf(PageId::HandProgramming));
            password->setFocus();
            return false;
        }
    }
    return true;
}
