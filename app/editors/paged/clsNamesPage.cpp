/*
 * Builds the Names tab and moves its values between a pager record and the controls. The
 * constructor lays out a frame with the text-display box and two frames, each holding four heads
 * and four name boxes; load only replaces the form that the constructor kept. update copies the
 * record given at construction into the controls, putting the captions into the current language
 * first on Q6. save copies the controls into the record it is handed, and dump prints the
 * construction record. Each of these reaches the fields through visit with a generic lambda, so
 * one body serves every record type.
 */
#include "clsNamesPage.h"
#include "ControlValues.h"

#include "frmPagerTabbed.h"

#include "Language.h"
#include "ReportTexts.h"
#include "TextBytes.h"

namespace {

using pagehelp::q67;

// The head of each name box: lblNamesCapcode1 ... in the Q6 window, numbered labels in the Q7 one.
QString headName(TabbedFamily family, const char* q6Prefix, int q7First, int i)
{
    // Q6 heads count from 1 after the prefix, Q7 heads from q7First: i = 2 gives lblNamesCapcode3,
    // or Label122 with q7First 120; the beep heads start at 124, so they run Label124 to Label127.
    return family == TabbedFamily::Q6 ? QString::fromLatin1(q6Prefix) + QString::number(i + 1)
                                      : QStringLiteral("Label%1").arg(q7First + i);
}

}  // namespace

clsTabbedNamesPage::clsTabbedNamesPage(const PageContext& context)
    : Frame23(context.tab, QStringLiteral("Frame23")),
      chkNamesEnableTextDisplay(Frame23, QString::fromLatin1(tabbedFamilyTraits(context.record.family()).textDisplayName)),
      frameNamesCapcode(Frame23, q67(context.record.family(), "frameNamesCapcode", "Frame21")),
      frameNamesBeepcode(Frame23, q67(context.record.family(), "frameNamesBeepcode", "Frame22")),
      form_(&context.form),
      record_(context.record)
{
    const TabbedFamily family = context.record.family();
    // The design: below the tab rows the text-display box, then the capcode names on
    // the left and the beep-code names on the right, each box under its head.
    Frame23.setBounds(120, 1800, 8520, 4080);
    chkNamesEnableTextDisplay.setCaption(QStringLiteral("Display Text for Cap Codes and Beep Codes"));
    chkNamesEnableTextDisplay.setBounds(240, 240, 6000, 315);
    frameNamesCapcode.setCaption(QStringLiteral(" Cap Code Names "));
    frameNamesCapcode.setBounds(240, 720, 3900, 3180);
    frameNamesBeepcode.setCaption(QStringLiteral(" Beep Code Names "));
    frameNamesBeepcode.setBounds(4380, 720, 3900, 3180);
    for (int i = 0; i < nameCount; ++i) {
        // Each row is 720 high: for i = 3 the head sits at 2460 and its box at 2730, ending at
        // 3045, inside the 3180-high frames.
        const int top = 300 + 720 * i;
        auto& capHead = *(lblNamesCapcode[i] = std::make_unique<tk::Label>(
                              frameNamesCapcode, headName(family, "lblNamesCapcode", 120, i)));
        capHead.setCaption(QStringLiteral("Cap Code %1 Description").arg(i + 1));
        capHead.setBounds(240, top, 3400, 255);
        // One box is added per pass, so the box at index i of each array belongs to head i;
        // enableText, update and save all rely on that index.
        auto& capName = txtCapCodeName.add(frameNamesCapcode, QStringLiteral("txtCapCodeName"));
        capName.setMaxLength(6);
        capName.setText(QStringLiteral("XXXXXX"));
        capName.setBounds(240, top + 270, 1200, 315);

        auto& beepHead = *(lblNamesBeepcode[i] = std::make_unique<tk::Label>(
                               frameNamesBeepcode, headName(family, "lblNamesBeepcode", 124, i)));
        // 'A' + i labels the beep heads A to D, while the capcode heads run 1 to 4.
        beepHead.setCaption(QStringLiteral("Beep Code %1 Description").arg(QChar(char16_t(u'A' + i))));
        beepHead.setBounds(240, top, 3400, 255);
        auto& beepName = txtBeepCodeName.add(frameNamesBeepcode, QStringLiteral("txtBeepCodeName"));
        beepName.setMaxLength(6);
        beepName.setText(QStringLiteral("XXXXXX"));
        beepName.setBounds(240, top + 270, 1200, 315);
    }
}

void clsTabbedNamesPage::enableText(bool enable)
{
    for (int i = 0; i < nameCount; ++i) {
        txtCapCodeName[i].setEnabled(enable);
        txtBeepCodeName[i].setEnabled(enable);
    }
}

void clsTabbedNamesPage::load(frmPagerTabbed& form)
{
    form_ = &form;
}

void clsTabbedNamesPage::setCaptions()
{
    form_->setTabCaption(PageId::Names, getLanguageText(119));
    chkNamesEnableTextDisplay.setCaption(getLanguageText(120));
    frameNamesCapcode.setCaption(getLanguageText(121));
    for (int i = 0; i < nameCount; ++i)
        lblNamesCapcode[i]->setCaption(getLanguageText(122 + i));
    frameNamesBeepcode.setCaption(getLanguageText(126));
    for (int i = 0; i < nameCount; ++i)
        lblNamesBeepcode[i]->setCaption(getLanguageText(127 + i));
}

void clsTabbedNamesPage::update()
{
    if (record_.family() == TabbedFamily::Q6)
        tk::attempt([&] { setCaptions(); });
    record_.visit([&](auto& r) {
        tk::attempt([&] { showFlag(chkNamesEnableTextDisplay, r.enableTextDisplay); });
        // The boxes are enabled from the record's flag, not from the check box just set.
        tk::attempt([&] { enableText(r.enableTextDisplay != 0); });
        for (int i = 0; i < nameCount; ++i)
            tk::attempt([&] { txtCapCodeName[i].setText(fieldText(r.capcodes[i].name)); });
        for (int i = 0; i < nameCount; ++i)
            tk::attempt([&] { txtBeepCodeName[i].setText(fieldText(r.beepCodeEntries[i].name)); });
    });
}

void clsTabbedNamesPage::save(TabbedRecord into)
{
    // Capcodes 5 and 6 have no box: their names pass through.
    into.visit([&](auto& r) {
        storeFlag(chkNamesEnableTextDisplay, r.enableTextDisplay);
        for (int i = 0; i < nameCount; ++i)
            storeFieldText(txtCapCodeName[i].text(), r.capcodes[i].name);
        for (int i = 0; i < nameCount; ++i)
            storeFieldText(txtBeepCodeName[i].text(), r.beepCodeEntries[i].name);
    });
}

void clsTabbedNamesPage::dump()
{
    auto& printer = tk::printer();
    record_.visit([&](auto& r) {
        // A blank line opens the section, then each index prints capcode i+1's name followed by
        // the beep-code name at the same index, so the two lists come out interleaved.
        printer.print();
        printer.print("Display text for Capcodes and beep codes", tk::zone, getYesNoText(r.enableTextDisplay));
        for (int i = 0; i < nameCount; ++i) {
            printer.print("Capcode ", i + 1);
            printer.print("Name", tk::zone, tk::zone, tk::zone, reportFieldText(r.capcodes[i].name));
            printer.print("Beep code name", tk::zone, tk::zone, reportFieldText(r.beepCodeEntries[i].name));
        }
    });
}
