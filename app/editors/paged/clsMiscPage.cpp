#include "clsMiscPage.h"
#include "ControlValues.h"

#include "frmPagerTabbed.h"

#include "Language.h"
#include "ReportTexts.h"
#include "TextBytes.h"

#include <initializer_list>

namespace {

using pagehelp::ControlName;
using pagehelp::indexIn;
using pagehelp::nameIn;

// The labels' names: most Q7 ones are elements of the array lblMisc.
constexpr ControlName msgSlotOrderName{"lblMiscMsgSlotOrder", "lblMisc", 0};
constexpr ControlName dateFormatName{"lblMiscDateFormat", "lblMisc", 1};
constexpr ControlName deleteProtectionName{"lblMiscDeleteProtection", "lblMisc", 2};
constexpr ControlName showDailyAlarmName{"lblMiscShowDailyAlarm", "lblMisc", 3};
constexpr ControlName disableOffName{"lblMiscDisableOff", "lblMisc", 4};
constexpr ControlName deleteAllowName{"lblMiscDeleteAllow", "Label35"};
constexpr ControlName accessDirectoryName{"lblMiscAccessDirectory", "lblMisc", 5};
constexpr ControlName selectLanguageName{"lblMiscSelectLanguage", "Label104"};
constexpr ControlName numKeysName{"lblMiscNumKeys", "Label38"};
constexpr ControlName backlightName{"lblMiscBacklightControl", "Label30"};

using pagehelp::addItems;

// The report's names of the menu languages.
const char* const reportLanguages[] = {"USA", "UK", "Russian", "Spanish", "French", "German", "Italian", "Thai"};

}  // namespace

clsTabbedMiscPage::clsTabbedMiscPage(const PageContext& context)
    : clsTabbedMiscPage(context, context.record.family())
{
}

clsTabbedMiscPage::clsTabbedMiscPage(const PageContext& context, TabbedFamily family)
    : frameMiscMiscellaneous(context.tab, pagehelp::q67(family, "frameMiscMiscellaneous", "Frame5")),
      lblMiscMsgSlotOrder(frameMiscMiscellaneous, nameIn(family, msgSlotOrderName), indexIn(family, msgSlotOrderName)),
      cbMessageOrder(frameMiscMiscellaneous, QStringLiteral("cbMessageOrder")),
      lblMiscDateFormat(frameMiscMiscellaneous, nameIn(family, dateFormatName), indexIn(family, dateFormatName)),
      cbDateFormat(frameMiscMiscellaneous, QStringLiteral("cbDateFormat")),
      lblMiscDeleteProtection(frameMiscMiscellaneous, nameIn(family, deleteProtectionName),
                              indexIn(family, deleteProtectionName)),
      chkProtectMessages(frameMiscMiscellaneous, QStringLiteral("chkProtectMessages")),
      lblMiscShowDailyAlarm(frameMiscMiscellaneous, nameIn(family, showDailyAlarmName),
                            indexIn(family, showDailyAlarmName)),
      chkDailyAlarm(frameMiscMiscellaneous, QStringLiteral("chkDailyAlarm")),
      lblMiscDisableOff(frameMiscMiscellaneous, nameIn(family, disableOffName), indexIn(family, disableOffName)),
      chkUserTurnPagerOff(frameMiscMiscellaneous, QStringLiteral("chkUserTurnPagerOff")),
      lblMiscDeleteAllow(frameMiscMiscellaneous, nameIn(family, deleteAllowName), indexIn(family, deleteAllowName)),
      chkDeleteMessages(frameMiscMiscellaneous, QStringLiteral("chkDeleteMessages")),
      lblMiscAccessDirectory(frameMiscMiscellaneous, nameIn(family, accessDirectoryName),
                             indexIn(family, accessDirectoryName)),
      chkAccessTelephoneDirectory(frameMiscMiscellaneous, QStringLiteral("chkAccessTelephoneDirectory")),
      lblMiscSelectLanguage(frameMiscMiscellaneous, nameIn(family, selectLanguageName),
                            indexIn(family, selectLanguageName)),
      cbSelectLanguage(frameMiscMiscellaneous, QStringLiteral("cbSelectLanguage")),
      lblMiscNumKeys(frameMiscMiscellaneous, nameIn(family, numKeysName), indexIn(family, numKeysName)),
      cbNumberOfKeys(frameMiscMiscellaneous, QStringLiteral("cbNumberOfKeys")),
      lblMiscBacklightControl(frameMiscMiscellaneous, nameIn(family, backlightName), indexIn(family, backlightName)),
      cbBacklightControl(frameMiscMiscellaneous, QStringLiteral("cbBacklightControl")),
      form_(&context.form),
      record_(context.record)
{
    // The design: labels on the left with the two lists and the five boxes beside them;
    // the language, keys and backlight lists on the right, level with the last three boxes.
    frameMiscMiscellaneous.setCaption(QStringLiteral("Miscellaneous "));
    frameMiscMiscellaneous.setBounds(120, 1680, 8520, 3120);
    constexpr int firstRow = 360;
    constexpr int rowStep = 370;
    const struct {
        tk::Label& label;
        const char* caption;
        tk::Control& control;
        int width;
    } rows[] = {
        {lblMiscMsgSlotOrder, "Message slot number order", cbMessageOrder, 3360},
        {lblMiscDateFormat, "Date format", cbDateFormat, 1500},
        {lblMiscDeleteProtection, "Ability to protect messages from deletion", chkProtectMessages, 255},
        {lblMiscShowDailyAlarm, "Show daily alarm in menu", chkDailyAlarm, 255},
        {lblMiscDisableOff, "Disable ability to turn pager off", chkUserTurnPagerOff, 255},
        {lblMiscDeleteAllow, "Ability to delete messages", chkDeleteMessages, 255},
        {lblMiscAccessDirectory, "Ability to access the telephone directory", chkAccessTelephoneDirectory, 255}};
    int top = firstRow;
    for (const auto& row : rows) {
        row.label.setCaption(QString::fromLatin1(row.caption));
        row.label.setBounds(120, top + 30, 3540, 255);
        row.control.setBounds(3660, top, row.width, 315);
        top += rowStep;
    }
    const struct {
        tk::Label& label;
        const char* caption;
        tk::ComboBox& list;
        int row;
    } rightColumn[] = {{lblMiscSelectLanguage, "Select Language", cbSelectLanguage, 4},
                       {lblMiscNumKeys, "Number of Keys", cbNumberOfKeys, 5},
                       {lblMiscBacklightControl, "Backlight Control", cbBacklightControl, 6}};
    for (const auto& r : rightColumn) {
        r.label.setCaption(QString::fromLatin1(r.caption));
        r.label.setBounds(4020, firstRow + rowStep * r.row + 30, 2100, 255);
        r.list.setBounds(6180, firstRow + rowStep * r.row, 2280, 315);
    }
    if (family == TabbedFamily::Q7) {
        lblPocsagErrorReduction =
            std::make_unique<tk::Label>(frameMiscMiscellaneous, QStringLiteral("lblPocsagErrorReduction"));
        lblPocsagErrorReduction->setCaption(QStringLiteral("Pocsag Error Reduction"));
        lblPocsagErrorReduction->setBounds(4020, firstRow + rowStep * 3 + 30, 2100, 255);
        chkPocsagErrorReduction =
            std::make_unique<tk::CheckBox>(frameMiscMiscellaneous, QStringLiteral("chkPocsagErrorReduction"));
        // Its design caption "Check1" never shows: the box is too narrow for it.
        chkPocsagErrorReduction->setBounds(6180, firstRow + rowStep * 3, 255, 315);
    }
}

int16_t clsTabbedMiscPage::getBacklightOptionValue(int16_t idx)
{
    return idx;
}

void clsTabbedMiscPage::load(frmPagerTabbed& form)
{
    form_ = &form;
    addItems(cbDateFormat, {"DD/MM/YY", "MM/DD/YY", "YY/MM/DD"});
    addItems(cbMessageOrder, {"Assign oldest message to slot 1", "Assign newest message to slot 1"});
    addItems(cbSelectLanguage,
             {"USA - Icon Menus", "UK - Text Menus", "Russian", "Spanish", "French", "German", "Italian", "Thai"});
    addItems(cbNumberOfKeys, {"3 Keys", "4 Keys"});
    addItems(cbBacklightControl, {"Press ENT key for 2 secs", "Press ANY key", "Press ANY key and RX"});
}

void clsTabbedMiscPage::setCaptions()
{
    form_->setTabCaption(PageId::Misc, getLanguageText(65));
    frameMiscMiscellaneous.setCaption(getLanguageText(66));
    lblMiscMsgSlotOrder.setCaption(getLanguageText(67));
    lblMiscDateFormat.setCaption(getLanguageText(68));
    lblMiscDeleteProtection.setCaption(getLanguageText(69));
    lblMiscShowDailyAlarm.setCaption(getLanguageText(70));
    lblMiscDisableOff.setCaption(getLanguageText(71));
    lblMiscDeleteAllow.setCaption(getLanguageText(72));
    lblMiscAccessDirectory.setCaption(getLanguageText(73));
    lblMiscSelectLanguage.setCaption(getLanguageText(74));
    lblMiscNumKeys.setCaption(getLanguageText(75));
    lblMiscBacklightControl.setCaption(getLanguageText(76));
}

void clsTabbedMiscPage::update()
{
    if (record_.family() == TabbedFamily::Q6)
        tk::attempt([&] { setCaptions(); });
    record_.visit([&](auto& r) {
        // The language goes first: its click sets the date format from the language, which
        // the record's own format then replaces.
        tk::attempt([&] { showListIndex(cbSelectLanguage, r.selectLanguage); });
        tk::attempt([&] { showListIndex(cbDateFormat, r.dateFormat); });
        tk::attempt([&] { showListIndex(cbMessageOrder, r.messageOrder); });
        tk::attempt([&] { showFlag(chkProtectMessages, r.protectMessages); });
        tk::attempt([&] { showFlag(chkDeleteMessages, r.deleteMessages); });
        tk::attempt([&] { showFlag(chkAccessTelephoneDirectory, r.accessTelephoneDirectory, Flag::inverted); });
        tk::attempt([&] { showListIndex(cbNumberOfKeys, r.numberOfKeys); });
        tk::attempt([&] { showListIndex(cbBacklightControl, r.backlightControl); });
        tk::attempt([&] { showFlag(chkDailyAlarm, r.dailyAlarm, Flag::inverted); });
        tk::attempt([&] { showFlag(chkUserTurnPagerOff, r.userTurnPagerOff, Flag::inverted); });
    });
}

void clsTabbedMiscPage::save(TabbedRecord into)
{
    into.visit([&](auto& r) {
        storeListIndex(cbDateFormat, r.dateFormat);
        storeListIndex(cbMessageOrder, r.messageOrder);
        storeFlag(chkProtectMessages, r.protectMessages);
        storeFlag(chkDeleteMessages, r.deleteMessages);
        storeFlag(chkDailyAlarm, r.dailyAlarm, Flag::inverted);
        storeFlag(chkAccessTelephoneDirectory, r.accessTelephoneDirectory, Flag::inverted);
        storeListIndex(cbNumberOfKeys, r.numberOfKeys);
        storeListIndex(cbSelectLanguage, r.selectLanguage);
        storeListIndex(cbBacklightControl, r.backlightControl);
        storeFlag(chkUserTurnPagerOff, r.userTurnPagerOff, Flag::inverted);
    });
}

void clsTabbedMiscPage::dump()
{
    auto& printer = tk::printer();
    record_.visit([&](auto& r) {
        printer.print();
        // A code without a text of its own prints the value of the line before it.
        QString value;
        switch (r.messageOrder) {
        case 0: value = QStringLiteral("Assign oldest message to slot 1"); break;
        case 1: value = QStringLiteral("Assign newest message to slot 1"); break;
        default: value.clear(); break;
        }
        printer.print("Message slot number order", tk::zone, tk::zone, value);
        switch (r.dateFormat) {
        case 1: value = QStringLiteral("MM/DD/YY"); break;
        case 2: value = QStringLiteral("YY/MM/DD"); break;
        default: value = QStringLiteral("DD/MM/YY"); break;
        }
        printer.print("Date Format", tk::zone, tk::zone, tk::zone, value);
        value = getYesNoText(r.protectMessages);
        printer.print("Ability to protect messages from deletion", tk::zone, value);
        value = getYesNoText(invertFlag(r.dailyAlarm));
        printer.print("Show daily alarm in menu", tk::zone, tk::zone, value);
        value = getYesNoText(invertFlag(r.userTurnPagerOff));
        printer.print("Disable ability to turn pager off", tk::zone, value);
        value = getYesNoText(r.deleteMessages);
        printer.print("Ability to delete messages", tk::zone, tk::zone, value);
        value = getYesNoText(invertFlag(r.accessTelephoneDirectory));
        printer.print("Ability to access the telephone directory", tk::zone, value);
        if (r.selectLanguage < std::size(reportLanguages))
            value = QString::fromLatin1(reportLanguages[r.selectLanguage]);
        printer.print("Selected Language", tk::zone, tk::zone, value);
        value = r.numberOfKeys == 0 ? QStringLiteral("3 Keys") : QStringLiteral("4 Keys");
        printer.print("Number of keys", tk::zone, tk::zone, value);
        switch (r.backlightControl) {
        case 0: value = QStringLiteral("Press ENT key for 2 Seconds"); break;
        case 1: value = QStringLiteral("Press ANY Key"); break;
        case 2: value = QStringLiteral("Press ANY key and RX"); break;
        default: break;
        }
        printer.print("Backlight Control", tk::zone, tk::zone, value);
    });
}
