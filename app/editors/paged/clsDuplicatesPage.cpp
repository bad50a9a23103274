/*
 * Builds the duplicate-message tab, fills its two lists, copies the record's four duplicate-check
 * settings into the controls and back, and prints them for the report. The constructor lays the
 * controls out in one frame. load then rebinds the page to the window and adds the list items,
 * whose positions are the stored codes, so it has to run before update selects them. update reads
 * record_, save writes into whatever record it is handed, and dump prints record_ directly. On the
 * Q6 family, update also swaps the captions for language texts each time it runs.
 */
#include "clsDuplicatesPage.h"
#include "ControlValues.h"

#include "frmPagerTabbed.h"

#include "Language.h"
#include "ReportTexts.h"

#include <array>

namespace {

using pagehelp::q67;

}  // namespace

// q67 picks one of the two names by the record's family; the header marks the second as the Q7
// name. The check boxes and lists keep one name in both families.
clsTabbedDuplicatesPage::clsTabbedDuplicatesPage(const PageContext& context)
    : frameDuplicates(context.tab, q67(context.record.family(), "frameDuplicates", "Frame7")),
      chkEnDuplicateCheck(frameDuplicates, QStringLiteral("chkEnDuplicateCheck")),
      lblDuplicatesEnable(frameDuplicates, q67(context.record.family(), "lblDuplicatesEnable", "Label26")),
      chkDuplicateMessageDisplayIcon(frameDuplicates, QStringLiteral("chkDuplicateMessageDisplayIcon")),
      lblDuplicatesDisplayIcon(frameDuplicates, q67(context.record.family(), "lblDuplicatesDisplayIcon", "Label25")),
      lblDuplicatesDetectTime(frameDuplicates, q67(context.record.family(), "lblDuplicatesDetectTime", "Label47")),
      cbDuplicateCheckDetectTime(frameDuplicates, QStringLiteral("cbDuplicateCheckDetectTime")),
      lblDuplicatesRepeatPattern(frameDuplicates,
                                 q67(context.record.family(), "lblDuplicatesRepeatPattern", "Label34")),
      cbDuplicateCheckTone(frameDuplicates, QStringLiteral("cbDuplicateCheckTone")),
      form_(&context.form),
      record_(context.record)
{
    frameDuplicates.setCaption(QStringLiteral("Duplicate message checking "));
    // Each label starts 360 to the right of its check box. The list labels sit 60 lower than their
    // 315-high lists, so the text lines up with the list's text.
    frameDuplicates.setBounds(840, 1920, 7080, 3000);
    chkEnDuplicateCheck.setBounds(360, 420, 255, 255);
    lblDuplicatesEnable.setCaption(QStringLiteral("Enable"));
    lblDuplicatesEnable.setBounds(720, 420, 6000, 255);
    chkDuplicateMessageDisplayIcon.setBounds(360, 900, 255, 255);
    lblDuplicatesDisplayIcon.setCaption(QStringLiteral("Display Duplicate Message Icon"));
    lblDuplicatesDisplayIcon.setBounds(720, 900, 6000, 255);
    lblDuplicatesDetectTime.setCaption(QStringLiteral("Detect time"));
    lblDuplicatesDetectTime.setBounds(360, 1500, 2880, 255);
    cbDuplicateCheckDetectTime.setBounds(3360, 1440, 2160, 315);
    lblDuplicatesRepeatPattern.setCaption(QStringLiteral("Repeat message tone pattern"));
    lblDuplicatesRepeatPattern.setBounds(360, 2100, 2880, 255);
    cbDuplicateCheckTone.setBounds(3360, 2040, 2160, 315);
}

// The detect-time list holds four items, so codes clamp to positions 0 to 3. A stored 7 shows as
// "4 minutes", and -1 shows as "1 minute".
int clsTabbedDuplicatesPage::clampZeroToThree(int value)
{
    return pagehelp::clamp(value, 0, 3);
}

// The tone list holds two items, so a code of 5 shows as "Short" and a negative one as "Normal".
int clsTabbedDuplicatesPage::clampZeroToOne(int value)
{
    return pagehelp::clamp(value, 0, 1);
}

void clsTabbedDuplicatesPage::load(frmPagerTabbed& form)
{
    form_ = &form;
    // The item order is the code order: position 0 is code 0, "1 minute", and position 3 is "4
    // minutes".
    pagehelp::addItems(cbDuplicateCheckDetectTime, {"1 minute", "2 minutes", "3 minutes", "4 minutes"});
    pagehelp::addItems(cbDuplicateCheckTone, {"Normal", "Short"});
}

void clsTabbedDuplicatesPage::setCaptions()
{
    // Language texts 82 to 87 replace the English captions set by the constructor, in the same
    // order as the controls.
    form_->setTabCaption(PageId::Duplicates, getLanguageText(82));
    frameDuplicates.setCaption(getLanguageText(83));
    lblDuplicatesEnable.setCaption(getLanguageText(84));
    lblDuplicatesDisplayIcon.setCaption(getLanguageText(85));
    lblDuplicatesDetectTime.setCaption(getLanguageText(86));
    lblDuplicatesRepeatPattern.setCaption(getLanguageText(87));
}

void clsTabbedDuplicatesPage::update()
{
    // Only the Q6 family translates its captions; the Q7 page keeps the English captions from the
    // constructor.
    if (record_.family() == TabbedFamily::Q6)
        tk::attempt([&] { setCaptions(); });
    // The enable box goes first: its click clears the icon box that the record then sets.
    record_.visit([&](auto& r) {
        tk::attempt([&] { showFlag(chkEnDuplicateCheck, r.enDuplicateCheck); });
        tk::attempt([&] { showFlag(chkDuplicateMessageDisplayIcon, r.duplicateMessageDisplayIcon); });
        // Codes outside a list's range are shown clamped rather than left unselected; nothing is
        // written back until save.
        tk::attempt([&] { showListIndex(cbDuplicateCheckTone, clampZeroToOne(r.duplicateCheckTone)); });
        tk::attempt([&] {
            showListIndex(cbDuplicateCheckDetectTime, clampZeroToThree(r.duplicateCheckDetectTime));
        });
    });
}

void clsTabbedDuplicatesPage::save(TabbedRecord into)
{
    into.visit([&](auto& r) {
        storeFlag(chkEnDuplicateCheck, r.enDuplicateCheck);
        storeFlag(chkDuplicateMessageDisplayIcon, r.duplicateMessageDisplayIcon);
        // The clamp function maps the chosen list position to the stored code, which keeps the
        // saved code inside the same 0 to 1 range that update shows.
        storeListIndex(cbDuplicateCheckTone, r.duplicateCheckTone, clampZeroToOne);
        storeListIndex(cbDuplicateCheckDetectTime, r.duplicateCheckDetectTime, clampZeroToThree);
    });
}

void clsTabbedDuplicatesPage::dump()
{
    // These report names are a separate table from load's list items. A code past the table's end
    // prints an empty field here rather than the clamped item the window shows.
    static constexpr std::array<const char*, 4> detectTimes{"1 Minute", "2 Minutes", "3 Minutes", "4 Minutes"};
    static constexpr std::array<const char*, 2> tones{"Normal", "Short"};
    auto& printer = tk::printer();
    record_.visit([&](auto& r) {
        printer.print();
        printer.print("Duplicate message checking enabled", tk::zone, getYesNoText(r.enDuplicateCheck));
        printer.print("Display duplicate message icon", tk::zone, getYesNoText(r.duplicateMessageDisplayIcon));
        const std::size_t detect = r.duplicateCheckDetectTime;
        // The extra zones push this value to the same column as the longer captions above it.
        printer.print("Detect Time", tk::zone, tk::zone, tk::zone, detect < detectTimes.size() ? detectTimes[detect] : "");
        const std::size_t tone = r.duplicateCheckTone;
        printer.print("Repeat message tone pattern ", tk::zone, tone < tones.size() ? tones[tone] : "");
    });
}
