/*
 * Builds the folders tab: two frames of six rows, each row with a number, an enable box, a
 * four-character name box and an alert list, plus translated column heads for Q6. Rows are created
 * in folder order into four control arrays, so index i in every array belongs to folder i of the
 * record. load fills the alert lists. update and save walk the record's folders with the same
 * index, and dump prints them with the alert names shared with the lists.
 */
#include "clsFoldersPage.h"
#include "ControlValues.h"

#include "frmPagerTabbed.h"

#include "Language.h"
#include "ReportTexts.h"
#include "TextBytes.h"

namespace {

using pagehelp::q67;

// One table serves both the lists and the report, so list position, stored code and report name
// always agree: 0 is "Mute", 1 is "Short" and 2 is "Normal".
constexpr const char* alertNames[] = {"Mute", "Short", "Normal"};
// Folders 0 to 5 go in Frame11 and folders 6 to 11 in Frame10.
constexpr int foldersPerFrame = 6;

}  // namespace

clsTabbedFoldersPage::clsTabbedFoldersPage(const PageContext& context)
    : Frame11(context.tab, QStringLiteral("Frame11"), 1),
      lblFoldersNumberA(Frame11, q67(context.record.family(), "lblFoldersNumberA", "Label112")),
      lblFoldersEnableA(Frame11, q67(context.record.family(), "lblFoldersEnableA", "Label113")),
      lblFoldersNameA(Frame11, q67(context.record.family(), "lblFoldersNameA", "Label114")),
      lblFoldersAlertA(Frame11, q67(context.record.family(), "lblFoldersAlertA", "Label115")),
      Frame10(context.tab, QStringLiteral("Frame10")),
      lblFoldersNumberB(Frame10, q67(context.record.family(), "lblFoldersNumberB", "Label116")),
      lblFoldersEnableB(Frame10, q67(context.record.family(), "lblFoldersEnableB", "Label117")),
      lblFoldersNameB(Frame10, q67(context.record.family(), "lblFoldersNameB", "Label118")),
      lblFoldersAlertB(Frame10, q67(context.record.family(), "lblFoldersAlertB", "Label119")),
      form_(&context.form),
      record_(context.record)
{
    // The design: two frames side by side below the tab rows, six folders each, with
    // the column heads above the rows.
    Frame11.setBounds(120, 1800, 4200, 4080);
    // Both frames are 4200 wide; the second starts at 4440, which leaves a 120 gap after the first
    // frame ends at 4320.
    Frame10.setBounds(4440, 1800, 4200, 4080);
    const struct {
        tk::Label& a;
        tk::Label& b;
        const char* caption;
        int left;
        int width;
    } heads[] = {{lblFoldersNumberA, lblFoldersNumberB, "Number", 60, 810},
                 {lblFoldersEnableA, lblFoldersEnableB, "Enable", 960, 960},
                 {lblFoldersNameA, lblFoldersNameB, "Name", 1920, 840},
                 {lblFoldersAlertA, lblFoldersAlertB, "Alert", 2940, 1140}};
    // Centred over their columns; the number column keeps the longest translation of its head
    // clear of the enable head's.
    for (const auto& head : heads) {
        // Each head's caption, font and column go to both frames alike, so the two halves look the
        // same.
        for (tk::Label* label : {&head.a, &head.b}) {
            label->setCaption(QString::fromLatin1(head.caption));
            label->setFont(QStringLiteral("MS Sans Serif"), 8.25, true);
            label->setAlignment(tk::Alignment::Centre);
            label->setBounds(head.left, 240, head.width, 255);
        }
    }
    // For folder index 7, the row goes in Frame10 at top 660 + 540 × 1 = 1200. The number label
    // sits 60 lower than the 315-high boxes so its text lines up with theirs.
    for (int i = 0; i < folderCount; ++i) {
        tk::Frame& frame = i < foldersPerFrame ? Frame11 : Frame10;
        const int top = 660 + 540 * (i % foldersPerFrame);
        // The add calls run once per folder in index order, which gives each array the same index
        // for the same folder.
        auto& number = lblFolderNum.add(frame, QStringLiteral("lblFolderNum"));
        number.setCaption(QString::number(i + 1));
        number.setAlignment(tk::Alignment::Centre);
        number.setBounds(60, top + 60, 810, 255);
        auto& enable = cbFolderStatusCheck.add(frame, QStringLiteral("cbFolderStatusCheck"));
        enable.setBounds(1320, top, 255, 315);
        auto& name = cbFolderNameText.add(frame, QStringLiteral("cbFolderNameText"));
        // The limit matches the four-character name field. "XXXX" only fills the box until update
        // puts in the record's name.
        name.setMaxLength(4);
        name.setText(QStringLiteral("XXXX"));
        name.setBounds(1800, top, 1080, 315);
        auto& alert = cbFolderAlertCombo.add(frame, QStringLiteral("cbFolderAlertCombo"));
        alert.setBounds(2940, top, 1140, 315);
    }
}

// Clamps before indexing the table, so codes above 2 read "Normal" and negative codes read "Mute",
// just as update shows them.
QString clsTabbedFoldersPage::folderAlertText(int code)
{
    return QString::fromLatin1(alertNames[pagehelp::clamp(code, 0, 2)]);
}

void clsTabbedFoldersPage::load(frmPagerTabbed& form)
{
    form_ = &form;
    // Every folder's list gets the same three items, in table order.
    for (int i = 0; i < folderCount; ++i)
        pagehelp::addItems(cbFolderAlertCombo[i], alertNames);
}

void clsTabbedFoldersPage::setCaptions()
{
    // Language texts 88 to 92 set the tab name and the four column heads; each head text goes to
    // both frames.
    form_->setTabCaption(PageId::Folders, getLanguageText(88));
    for (tk::Label* label : {&lblFoldersNumberA, &lblFoldersNumberB})
        label->setCaption(getLanguageText(89));
    for (tk::Label* label : {&lblFoldersEnableA, &lblFoldersEnableB})
        label->setCaption(getLanguageText(90));
    for (tk::Label* label : {&lblFoldersNameA, &lblFoldersNameB})
        label->setCaption(getLanguageText(91));
    for (tk::Label* label : {&lblFoldersAlertA, &lblFoldersAlertB})
        label->setCaption(getLanguageText(92));
}

void clsTabbedFoldersPage::update()
{
    if (record_.family() == TabbedFamily::Q6)
        tk::attempt([&] { setCaptions(); });
    record_.visit([&](auto& r) {
        for (int i = 0; i < folderCount; ++i) {
            const kestrix::FolderEntry& folder = r.folders[i];
            // The alert code is clamped to 0 to 2 so it always picks one of the three items.
            tk::attempt([&] { showListIndex(cbFolderAlertCombo[i], pagehelp::clamp(folder.alert, 0, 2)); });
            tk::attempt([&] { showFlag(cbFolderStatusCheck[i], folder.statusCheck); });
            // fieldText turns the stored name field into the text the box shows.
            tk::attempt([&] { cbFolderNameText[i].setText(fieldText(folder.name)); });
        }
    });
}

void clsTabbedFoldersPage::save(TabbedRecord into)
{
    into.visit([&](auto& r) {
        for (int i = 0; i < folderCount; ++i) {
            kestrix::FolderEntry& folder = r.folders[i];
            // The lambda maps the chosen list position back to an alert code in the same 0 to 2
            // range.
            storeListIndex(cbFolderAlertCombo[i], folder.alert, [](int alert) { return pagehelp::clamp(alert, 0, 2); });
            storeFlag(cbFolderStatusCheck[i], folder.statusCheck);
            // The box text goes back into the name field; the box's limit of four characters keeps
            // it to the field's width.
            storeFieldText(cbFolderNameText[i].text(), folder.name);
        }
    });
}

void clsTabbedFoldersPage::dump()
{
    auto& printer = tk::printer();
    record_.visit([&](auto& r) {
        for (int i = 0; i < folderCount; ++i) {
            const kestrix::FolderEntry& folder = r.folders[i];
            // Folders print numbered from 1, while the record's array is indexed from 0.
            printer.print("Folder", tk::zone, i + 1);
            printer.print("Enabled", tk::zone, getYesNoText(folder.statusCheck));
            printer.print("Folder Name", tk::zone, reportFieldText(folder.name));
            printer.print("Alert", tk::zone, folderAlertText(folder.alert));
            printer.print();
        }
    });
}
