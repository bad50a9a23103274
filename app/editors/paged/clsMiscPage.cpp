/*
 * Builds the miscellaneous tab: two lists and five boxes in a left column, three lists in a right
 * column, plus a Pocsag error reduction label and box that exist only for Q7. placeControls sets
 * every position from the captions' measured widths, so it runs after the constructor sets the
 * captions and again after setCaptions translates them for Q6. update and save move ten record
 * fields between the record and the controls, with three flags shown inverted. dump prints one
 * report line per field.
 */
#include "clsMiscPage.h"
#include "ControlValues.h"

#include "frmPagerTabbed.h"

#include "Language.h"
#include "ReportTexts.h"
#include "TextBytes.h"

#include <algorithm>
#include <initializer_list>

namespace {

using pagehelp::ControlName;
using pagehelp::indexIn;
using pagehelp::nameIn;

// The labels' names: most Q7 ones are elements of the array lblMisc.
constexpr ControlName msgSlotOrderName{"lblMiscMsgSlotOrder", "lblMisc", 0};
// Each ControlName gives the Q6 name, the Q7 name and, where one is given, the element index
// within the Q7 array. nameIn and indexIn pick the pair by family.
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

// Forwards the record's family so the member initializers and the Q7 branch all read one value.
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
    frameMiscMiscellaneous.setCaption(QStringLiteral("Miscellaneous "));
    frameMiscMiscellaneous.setBounds(120, 1680, 8550, 3120);
    lblMiscMsgSlotOrder.setCaption(QStringLiteral("Message slot number order"));
    lblMiscDateFormat.setCaption(QStringLiteral("Date format"));
    lblMiscDeleteProtection.setCaption(QStringLiteral("Ability to protect messages from deletion"));
    lblMiscShowDailyAlarm.setCaption(QStringLiteral("Show daily alarm in menu"));
    lblMiscDisableOff.setCaption(QStringLiteral("Disable ability to turn pager off"));
    lblMiscDeleteAllow.setCaption(QStringLiteral("Ability to delete messages"));
    lblMiscAccessDirectory.setCaption(QStringLiteral("Ability to access the telephone directory"));
    lblMiscSelectLanguage.setCaption(QStringLiteral("Select Language"));
    lblMiscNumKeys.setCaption(QStringLiteral("Number of Keys"));
    lblMiscBacklightControl.setCaption(QStringLiteral("Backlight Control"));
    // For Q6 both unique_ptrs stay null. placeControls skips a right-column entry whose label is
    // null, so the missing controls are never placed.
    if (family == TabbedFamily::Q7) {
        lblPocsagErrorReduction =
            std::make_unique<tk::Label>(frameMiscMiscellaneous, QStringLiteral("lblPocsagErrorReduction"));
        lblPocsagErrorReduction->setCaption(QStringLiteral("Pocsag Error Reduction"));
        // Its design caption "Check1" never shows: the box is too narrow for it.
        chkPocsagErrorReduction =
            std::make_unique<tk::CheckBox>(frameMiscMiscellaneous, QStringLiteral("chkPocsagErrorReduction"));
    }
    // Placement has to follow the captions, because column positions come from each label's
    // textWidth.
    placeControls();
}

void clsTabbedMiscPage::placeControls()
{
    // The design: labels on the left with the two lists and the five boxes beside them; the
    // language, keys and backlight lists on the right, level with the last three boxes. A
    // column moves on from where the design puts it only as far as a longer caption before it
    // needs, so that every caption keeps its clearance from the box it names.
    constexpr int firstRow = 360;
    constexpr int rowStep = 370;
    constexpr int captionLeft = 120;
    constexpr int clearance = 150;  // 10 pixels
    constexpr int boxToRightCaptions = 360;
    // Left-column rows are listed top to bottom, and each sits one rowStep below the last. The
    // width is the control's own width.
    const struct {
        tk::Label& label;
        tk::Control& control;
        int width;
    } rows[] = {{lblMiscMsgSlotOrder, cbMessageOrder, 3360},
                {lblMiscDateFormat, cbDateFormat, 1500},
                {lblMiscDeleteProtection, chkProtectMessages, 255},
                {lblMiscShowDailyAlarm, chkDailyAlarm, 255},
                {lblMiscDisableOff, chkUserTurnPagerOff, 255},
                {lblMiscDeleteAllow, chkDeleteMessages, 255},
                {lblMiscAccessDirectory, chkAccessTelephoneDirectory, 255}};
    // Each entry's row is the left-column row it lines up with (0 being the message order row).
    // Language, keys and backlight sit at rows 4 to 6, and the Pocsag box sits at row 3, level
    // with the daily alarm box.
    const struct {
        tk::Label* label;
        tk::Control* control;
        int width;
        int row;
    } rightColumn[] = {{&lblMiscSelectLanguage, &cbSelectLanguage, 2280, 4},
                       {&lblMiscNumKeys, &cbNumberOfKeys, 2280, 5},
                       {&lblMiscBacklightControl, &cbBacklightControl, 2280, 6},
                       {lblPocsagErrorReduction.get(), chkPocsagErrorReduction.get(), 255, 3}};

    // Worked example: a left caption 3600 wide needs 120 + 3600 + 150 = 3870, which exceeds 3660,
    // so every left box moves to 3870. The right captions then start at max(4020, 3870 + 360) =
    // 4230.
    int boxes = 3660;
    for (const auto& row : rows)
        boxes = std::max(boxes, captionLeft + row.label.textWidth() + clearance);
    const int rightCaptions = std::max(4020, boxes + boxToRightCaptions);
    // The right boxes start at 6180 or further right, pushed by the widest right caption that
    // exists. A null Pocsag label adds nothing.
    int rightBoxes = 6180;
    for (const auto& r : rightColumn)
        if (r.label != nullptr)
            rightBoxes = std::max(rightBoxes, rightCaptions + r.label->textWidth() + clearance);

    int top = firstRow;
    for (const auto& row : rows) {
        // Each label stretches from its left edge up to the box column and sits 30 below its row,
        // so the 255-high caption lines up within the 315-high control.
        row.label.setBounds(captionLeft, top + 30, boxes - captionLeft, 255);
        row.control.setBounds(boxes, top, row.width, 315);
        top += rowStep;
    }
    for (const auto& r : rightColumn) {
        if (r.label == nullptr)
            continue;
        // Right captions stop 60 short of their boxes. Worked example: row 4 puts the language
        // list at y = 360 + 370 × 4 = 1840.
        r.label->setBounds(rightCaptions, firstRow + rowStep * r.row + 30, rightBoxes - rightCaptions - 60, 255);
        r.control->setBounds(rightBoxes, firstRow + rowStep * r.row, r.width, 315);
    }
}

// The list index is returned unchanged as the option value.
int16_t clsTabbedMiscPage::getBacklightOptionValue(int16_t idx)
{
    return idx;
}

// Each list's entry order is the code stored in the record. For example, date format index 2 is
// "YY/MM/DD".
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

// Q6 only, using the current language's texts 65 to 76. It calls placeControls again because
// translated captions change the widths the columns depend on.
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
    placeControls();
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
        // The access directory, daily alarm and turn-off flags are shown inverted. save and dump
        // invert the same three flags, so all three agree.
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
        // Writes into the record passed in, not into record_.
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
        // With no earlier line to carry over, a message order other than 0 or 1 prints an empty
        // value.
        default: value.clear(); break;
        }
        printer.print("Message slot number order", tk::zone, tk::zone, value);
        switch (r.dateFormat) {
        case 1: value = QStringLiteral("MM/DD/YY"); break;
        case 2: value = QStringLiteral("YY/MM/DD"); break;
        // Every date format code other than 1 or 2 prints "DD/MM/YY".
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
        // A language code of 8 or more keeps the previous line's Yes/No text.
        if (r.selectLanguage < std::size(reportLanguages))
            value = QString::fromLatin1(reportLanguages[r.selectLanguage]);
        printer.print("Selected Language", tk::zone, tk::zone, value);
        // Any key count other than 0 prints "4 Keys".
        value = r.numberOfKeys == 0 ? QStringLiteral("3 Keys") : QStringLiteral("4 Keys");
        printer.print("Number of keys", tk::zone, tk::zone, value);
        switch (r.backlightControl) {
        case 0: value = QStringLiteral("Press ENT key for 2 Seconds"); break;
        case 1: value = QStringLiteral("Press ANY Key"); break;
        case 2: value = QStringLiteral("Press ANY key and RX"); break;
        // A backlight code above 2 keeps the number-of-keys text from the previous line.
        default: break;
        }
        printer.print("Backlight Control", tk::zone, tk::zone, value);
    });
}
