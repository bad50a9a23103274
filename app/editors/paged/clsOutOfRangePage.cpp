/*
 * Builds the Out Of Range tab and moves its five values between a pager record and the controls.
 * Three check boxes with separate labels and two lists sit in one frame; load fills the lists, and
 * update, save and dump read the record through visit with a generic lambda. Two values are stored
 * in a different form from what the lists show, so update and save pass them through matching
 * conversions: the show-icon code is flipped and the detect time is shifted by one. update also
 * enables the controls under the Enable box to match that box.
 */
#include "clsOutOfRangePage.h"
#include "ControlValues.h"

#include "frmPagerTabbed.h"

#include "Language.h"
#include "ReportTexts.h"

#include <array>

namespace {

using pagehelp::q67;

// Position k holds k + 1 minutes; the same table fills the detect-time list and names the time in
// the report, so its order must match listIndexToDetectTime.
constexpr std::array<const char*, 6> detectTimes{"1 minute",  "2 minutes", "3 minutes",
                                                  "4 minutes", "5 minutes", "6 minutes"};

}  // namespace

clsTabbedOutOfRangePage::clsTabbedOutOfRangePage(const PageContext& context)
    : frameOutOfRange(context.tab, q67(context.record.family(), "frameOutOfRange", "Frame9")),
      chkEnOutOfRange(frameOutOfRange, QStringLiteral("chkEnOutOfRange")),
      lblOutOfRangeEnable(frameOutOfRange, QStringLiteral("lblOutOfRangeEnable")),
      chkWarnOutOfRange(frameOutOfRange, QStringLiteral("chkWarnOutOfRange")),
      lblOutOfRangeWarning(frameOutOfRange, QStringLiteral("lblOutOfRangeWarning")),
      chkOutOfRangeVibrate(frameOutOfRange, QStringLiteral("chkOutOfRangeVibrate")),
      lblOutOfRangeVibrate(frameOutOfRange, QStringLiteral("lblOutOfRangeVibrate")),
      lblOutOfRangeShowIcon(frameOutOfRange, q67(context.record.family(), "lblOutOfRangeShowIcon", "Label51")),
      cbShowOutOfRange(frameOutOfRange, QStringLiteral("cbShowOutOfRange")),
      lblOutOfRangeDetectTime(frameOutOfRange, q67(context.record.family(), "lblOutOfRangeDetectTime", "Label52")),
      cbOutOfRangeDetectTime(frameOutOfRange, QStringLiteral("cbOutOfRangeDetectTime")),
      form_(&context.form),
      record_(context.record)
{
    // Below the two rows of tabs: three boxes with their labels, then the two lists.
    frameOutOfRange.setCaption(QStringLiteral("Out of range "));
    frameOutOfRange.setBounds(840, 1920, 7080, 3360);
    // Each row pairs a box with its label at the same top; rows step by 480, from 420 to 1380.
    const struct {
        tk::CheckBox& box;
        tk::Label& label;
        const char* caption;
        int top;
    } boxes[] = {{chkEnOutOfRange, lblOutOfRangeEnable, "Enable", 420},
                 {chkWarnOutOfRange, lblOutOfRangeWarning, "Enable warning message when out of range", 900},
                 {chkOutOfRangeVibrate, lblOutOfRangeVibrate, "Enable vibrate when out of range", 1380}};
    for (const auto& b : boxes) {
        b.box.setBounds(360, b.top, 255, 255);
        b.label.setCaption(QString::fromLatin1(b.caption));
        b.label.setBounds(720, b.top, 6000, 255);
    }
    lblOutOfRangeShowIcon.setCaption(QStringLiteral("Show icon when"));
    lblOutOfRangeShowIcon.setBounds(360, 1980, 2400, 255);
    cbShowOutOfRange.setBounds(2880, 1920, 2160, 315);
    lblOutOfRangeDetectTime.setCaption(QStringLiteral("Detect time"));
    lblOutOfRangeDetectTime.setBounds(360, 2580, 2400, 255);
    cbOutOfRangeDetectTime.setBounds(2880, 2520, 2160, 315);
}

int clsTabbedOutOfRangePage::negateFlag(int value)
{
    // The function is its own inverse, so update and save share it: code 1 shows as index 0, "in
    // range", and index 1 stores code 0.
    return value == 0 ? 1 : 0;
}

int clsTabbedOutOfRangePage::detectTimeToListIndex(int value)
{
    // For example, 3 minutes shows at index 2.
    return value - 1;
}

int clsTabbedOutOfRangePage::listIndexToDetectTime(int index)
{
    return index + 1;
}

void clsTabbedOutOfRangePage::enableOutOfRange(bool enable)
{
    // chkEnOutOfRange itself stays enabled, so the feature can be switched back on.
    chkWarnOutOfRange.setEnabled(enable);
    cbShowOutOfRange.setEnabled(enable);
    cbOutOfRangeDetectTime.setEnabled(enable);
    chkOutOfRangeVibrate.setEnabled(enable);
}

void clsTabbedOutOfRangePage::load(frmPagerTabbed& form)
{
    form_ = &form;
    // negateFlag maps onto the order of these two items: index 0 is code 1, which dump also prints
    // as In.
    pagehelp::addItems(cbShowOutOfRange, {"in range", "out of range"});
    pagehelp::addItems(cbOutOfRangeDetectTime, detectTimes);
}

void clsTabbedOutOfRangePage::setCaptions()
{
    form_->setTabCaption(PageId::OutOfRange, getLanguageText(93));
    frameOutOfRange.setCaption(getLanguageText(94));
    lblOutOfRangeEnable.setCaption(getLanguageText(95));
    lblOutOfRangeWarning.setCaption(getLanguageText(96));
    lblOutOfRangeVibrate.setCaption(getLanguageText(97));
    lblOutOfRangeShowIcon.setCaption(getLanguageText(98));
    lblOutOfRangeDetectTime.setCaption(getLanguageText(99));
}

void clsTabbedOutOfRangePage::update()
{
    if (record_.family() == TabbedFamily::Q6)
        tk::attempt([&] { setCaptions(); });
    // The enable box goes first: its click clears the boxes that the record then sets.
    record_.visit([&](auto& r) {
        tk::attempt([&] { showFlag(chkEnOutOfRange, r.enOutOfRange); });
        tk::attempt([&] { showFlag(chkWarnOutOfRange, r.warnOutOfRange); });
        tk::attempt([&] { showFlag(chkOutOfRangeVibrate, r.outOfRangeVibrate); });
        tk::attempt([&] { showListIndex(cbShowOutOfRange, negateFlag(r.showOutOfRange)); });
        tk::attempt([&] {
            showListIndex(cbOutOfRangeDetectTime, detectTimeToListIndex(r.outOfRangeDetectTime));
        });
    });
    // The Enable box clicks only when its value changes, not on a first record that has it off.
    tk::attempt([&] { enableOutOfRange(chkEnOutOfRange.ticked()); });
}

void clsTabbedOutOfRangePage::save(TabbedRecord into)
{
    into.visit([&](auto& r) {
        storeFlag(chkEnOutOfRange, r.enOutOfRange);
        storeFlag(chkWarnOutOfRange, r.warnOutOfRange);
        storeFlag(chkOutOfRangeVibrate, r.outOfRangeVibrate);
        // Index 0 stores code 1 and index 1 code 0; in the next list, index 4 stores 5 minutes.
        storeListIndex(cbShowOutOfRange, r.showOutOfRange, negateFlag);
        storeListIndex(cbOutOfRangeDetectTime, r.outOfRangeDetectTime, listIndexToDetectTime);
    });
}

void clsTabbedOutOfRangePage::dump()
{
    auto& printer = tk::printer();
    record_.visit([&](auto& r) {
        printer.print("Out of range function enabled", tk::zone, getYesNoText(r.enOutOfRange));
        printer.print("Enable warning message when out of range", tk::zone, getYesNoText(r.warnOutOfRange));
        printer.print("Enable vibrate when out of range", tk::zone, getYesNoText(r.outOfRangeVibrate));
        printer.print("Show icon when in or out of range?", tk::zone, r.showOutOfRange == 1 ? "In" : "Out");
        const int minutes = r.outOfRangeDetectTime;
        // Times outside 1 to 6 would index past detectTimes, so they print as an empty text: 4
        // prints "4 minutes", 0 prints nothing.
        const char* detect = minutes >= 1 && minutes <= 6 ? detectTimes[static_cast<std::size_t>(minutes - 1)] : "";
        printer.print("Detect Time ", tk::zone, tk::zone, tk::zone, detect);
        printer.print();
    });
}
