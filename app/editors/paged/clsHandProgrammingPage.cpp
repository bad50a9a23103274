/*
 * Builds the hand-programming tab's frame and six controls, then moves three record fields between
 * a TabbedRecord and those controls. The constructor places everything at its design position;
 * load only stores the window; update fills the boxes from record_ and then enables the
 * require-password box and the password box from the ticks it has just shown; save writes the
 * boxes back into whichever record it is handed. Each step of update sits in its own tk::attempt
 * call. dump prints three report lines followed by a blank one.
 */
#include "clsHandProgrammingPage.h"
#include "ControlValues.h"

#include "frmPagerTabbed.h"

#include "Language.h"
#include "ReportTexts.h"
#include "TextBytes.h"

namespace {

using pagehelp::q67;

}  // namespace

// Each control whose name goes through q67 takes its Q6 name or its Q7 name by the record's
// family. For example, the frame is "frameHandProgram" in the Q6 window and "Frame6" in the Q7
// window.
clsTabbedHandProgrammingPage::clsTabbedHandProgrammingPage(const PageContext& context)
    : frameHandProgram(context.tab, q67(context.record.family(), "frameHandProgram", "Frame6")),
      chkEnableHandProgramming(frameHandProgram, QStringLiteral("chkEnableHandProgramming")),
      lblHandProgramEnable(frameHandProgram, q67(context.record.family(), "lblHandProgramEnable", "lblEnable")),
      chkEnUserPgm(frameHandProgram, QStringLiteral("chkEnUserPgm")),
      lblHandProgramRequirePassword(frameHandProgram,
                                    q67(context.record.family(), "lblHandProgramRequirePassword", "lblRequirePassword")),
      txtUserPgmPassword(frameHandProgram, QStringLiteral("txtUserPgmPassword")),
      lblHandProgramPassword(frameHandProgram, q67(context.record.family(), "lblHandProgramPassword", "Label43")),
      form_(&context.form),
      record_(context.record)
{
    // The design: a small frame below the tab rows, one option per line, the label
    // to the right of its control.
    frameHandProgram.setCaption(QStringLiteral("Hand programming "));
    frameHandProgram.setBounds(2280, 2280, 4200, 1980);
    chkEnableHandProgramming.setBounds(360, 420, 255, 315);
    lblHandProgramEnable.setCaption(QStringLiteral("Enable"));
    lblHandProgramEnable.setBounds(1560, 450, 2400, 255);
    chkEnUserPgm.setBounds(360, 900, 255, 315);
    lblHandProgramRequirePassword.setCaption(QStringLiteral("Require password"));
    lblHandProgramRequirePassword.setBounds(1560, 930, 2400, 255);
    // The password holds at most four characters. "XXXX" is only the design text; update replaces
    // it with the record's field.
    txtUserPgmPassword.setMaxLength(4);
    txtUserPgmPassword.setDigitBox(true);
    txtUserPgmPassword.setText(QStringLiteral("XXXX"));
    txtUserPgmPassword.setBounds(360, 1380, 900, 315);
    lblHandProgramPassword.setCaption(QStringLiteral("Password"));
    lblHandProgramPassword.setBounds(1560, 1410, 2400, 255);
}

// Only the require-password box is switched here. Its tick stays as it is, so save still stores it
// while the box is disabled.
void clsTabbedHandProgrammingPage::enableHandProgramming(bool enable)
{
    chkEnUserPgm.setEnabled(enable);
}

void clsTabbedHandProgrammingPage::enableUserProgramPassword(bool enable)
{
    txtUserPgmPassword.setEnabled(enable);
}

void clsTabbedHandProgrammingPage::load(frmPagerTabbed& form)
{
    form_ = &form;
}

// Called only for the Q6 family, from update. It uses the current language's texts 111 to 115, and
// form_ must already point at the window.
void clsTabbedHandProgrammingPage::setCaptions()
{
    form_->setTabCaption(PageId::HandProgramming, getLanguageText(111));
    frameHandProgram.setCaption(getLanguageText(112));
    lblHandProgramEnable.setCaption(getLanguageText(113));
    lblHandProgramRequirePassword.setCaption(getLanguageText(114));
    lblHandProgramPassword.setCaption(getLanguageText(115));
}

void clsTabbedHandProgrammingPage::update()
{
    if (record_.family() == TabbedFamily::Q6)
        tk::attempt([&] { setCaptions(); });
    record_.visit([&](auto& r) {
        // The record keeps "disabled"; the box shows "enabled".
        tk::attempt([&] { showFlag(chkEnableHandProgramming, r.handProgrammingDisabled, Flag::inverted); });
        tk::attempt([&] { showFlag(chkEnUserPgm, r.enUserPgm); });
        // Both enable calls read ticked() on boxes that showFlag set a line earlier, so they must
        // stay after those showFlag calls.
        tk::attempt([&] { enableHandProgramming(chkEnableHandProgramming.ticked()); });
        tk::attempt([&] { txtUserPgmPassword.setText(fieldText(r.userPgmPassword)); });
        tk::attempt([&] { enableUserProgramPassword(chkEnUserPgm.ticked()); });
    });
}

// Writes into the record passed in, not into record_. The disabled flag is stored inverted,
// matching how update showed it.
void clsTabbedHandProgrammingPage::save(TabbedRecord into)
{
    into.visit([&](auto& r) {
        storeFlag(chkEnableHandProgramming, r.handProgrammingDisabled, Flag::inverted);
        storeFlag(chkEnUserPgm, r.enUserPgm);
        storeFieldText(txtUserPgmPassword.text(), r.userPgmPassword);
    });
}

void clsTabbedHandProgrammingPage::dump()
{
    auto& printer = tk::printer();
    record_.visit([&](auto& r) {
        // The report inverts the disabled flag the same way the box does, so a clear flag prints
        // as yes to enabling.
        printer.print("Enable hand programming", tk::zone, tk::zone, getInvertedYesNoText(r.handProgrammingDisabled));
        printer.print("Require password", tk::zone, tk::zone, getYesNoText(r.enUserPgm));
        printer.print("Password", tk::zone, tk::zone, tk::zone, reportFieldText(r.userPgmPassword));
        printer.print();
    });
}
