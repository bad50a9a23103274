/*
 * Builds the tones tab of the Q6 and Q7 editor: two frames, priority and decoding, each holding a
 * grid of four tone rows (A to D) by six capcode columns of lists. priorityList and decodingList
 * map a row and a column to one list, and the other methods loop through them. Priority lists show
 * and store codes unchanged. Decoding lists go through messageTypeToListIndex and
 * listIndexToMessageType, because the list puts Disable last while the stored code 0 means
 * Disable. load fills all 48 lists, update and save move each capcode's codes between record_ and
 * the lists, and dump prints them.
 */
#include "clsTonesPage.h"
#include "ControlValues.h"

#include "frmPagerTabbed.h"

#include "Language.h"
#include "ReportTexts.h"

#include <array>

namespace {

using pagehelp::q67;

// Row captions for both grids and for the report, in function order A to D.
constexpr std::array<const char*, 4> toneLabels{"Tone A", "Tone B", "Tone C", "Tone D"};

// One frame's grid: the row labels of functions A to D, the column heads and the lists. The
// heads stand inside the frame, clear of the line under its caption.
void layOutGrid(tk::Frame& frame, int top, const std::array<tk::Label*, 4>& rowLabels, tk::ControlArray<tk::Label>& heads,
                const std::array<tk::ControlArray<tk::ComboBox>*, 4>& rows)
{
    // Column i starts at 960 + 1250·i, so column 6 (i = 5) starts at 7210 and ends at 8400 with
    // its width of 1190, inside the 8520-wide frame.
    constexpr int firstLeft = 960;
    constexpr int columnWidth = 1250;
    for (int i = 0; i < clsTabbedTonesPage::capcodeColumns; ++i) {
        // The heads read [1] to [6], one for each capcode column.
        heads[i].setCaption(QStringLiteral("[%1]").arg(i + 1));
        heads[i].setAlignment(tk::Alignment::Centre);
        heads[i].setBounds(firstLeft + columnWidth * i, 285, columnWidth - 60, 255);
    }
    for (int f = 0; f < clsTabbedTonesPage::toneFunctions; ++f) {
        // Rows are 390 apart, starting at 540: tone D (f = 3) sits at 1710, and its list ends at
        // 2025, inside the 2100-high frame.
        const int rowTop = 540 + 390 * f;
        rowLabels[static_cast<std::size_t>(f)]->setCaption(QString::fromLatin1(toneLabels[static_cast<std::size_t>(f)]));
        // Each label sits 60 below the top of its row's lists.
        rowLabels[static_cast<std::size_t>(f)]->setBounds(120, rowTop + 60, 800, 255);
        for (int i = 0; i < clsTabbedTonesPage::capcodeColumns; ++i)
            (*rows[static_cast<std::size_t>(f)])[i].setBounds(firstLeft + columnWidth * i, rowTop, columnWidth - 60, 315);
    }
    frame.setBounds(120, top, 8520, 2100);
}

}  // namespace

// Each ControlArray is created with capcodeColumns elements, which layOutGrid, priorityList and
// decodingList index from 0 to 5.
clsTabbedTonesPage::clsTabbedTonesPage(const PageContext& context)
    : frameTonesPriority(context.tab, q67(context.record.family(), "frameTonesPriority", "Frame15")),
      lblTonesPriorityA(frameTonesPriority, QStringLiteral("lblTonesPriorityA")),
      lblTonesPriorityB(frameTonesPriority, QStringLiteral("lblTonesPriorityB")),
      lblTonesPriorityC(frameTonesPriority, QStringLiteral("lblTonesPriorityC")),
      lblTonesPriorityD(frameTonesPriority, QStringLiteral("lblTonesPriorityD")),
      lblTonesPriorityCapcode(frameTonesPriority, QStringLiteral("lblTonesPriorityCapcode"), capcodeColumns),
      cbToneAPriority(frameTonesPriority, QStringLiteral("cbToneAPriority"), capcodeColumns),
      cbToneBPriority(frameTonesPriority, QStringLiteral("cbToneBPriority"), capcodeColumns),
      cbToneCPriority(frameTonesPriority, QStringLiteral("cbToneCPriority"), capcodeColumns),
      cbToneDPriority(frameTonesPriority, QStringLiteral("cbToneDPriority"), capcodeColumns),
      frameTonesDecoding(context.tab, q67(context.record.family(), "frameTonesDecoding", "frToneDecoding")),
      lblTonesDecodingA(frameTonesDecoding, QStringLiteral("lblTonesDecodingA")),
      lblTonesDecodingB(frameTonesDecoding, QStringLiteral("lblTonesDecodingB")),
      lblTonesDecodingC(frameTonesDecoding, QStringLiteral("lblTonesDecodingC")),
      lblTonesDecodingD(frameTonesDecoding, QStringLiteral("lblTonesDecodingD")),
      lblTonesDecodingCapcode(frameTonesDecoding, QStringLiteral("lblTonesDecodingCapcode"), capcodeColumns),
      cbToneADecoding(frameTonesDecoding, QStringLiteral("cbToneADecoding"), capcodeColumns),
      cbToneBDecoding(frameTonesDecoding, QStringLiteral("cbToneBDecoding"), capcodeColumns),
      cbToneCDecoding(frameTonesDecoding, QStringLiteral("cbToneCDecoding"), capcodeColumns),
      cbToneDDecoding(frameTonesDecoding, QStringLiteral("cbToneDDecoding"), capcodeColumns),
      form_(&context.form),
      record_(context.record)
{
    frameTonesPriority.setCaption(QStringLiteral("Priority "));
    layOutGrid(frameTonesPriority, 1680, {&lblTonesPriorityA, &lblTonesPriorityB, &lblTonesPriorityC, &lblTonesPriorityD},
               lblTonesPriorityCapcode, {&cbToneAPriority, &cbToneBPriority, &cbToneCPriority, &cbToneDPriority});
    frameTonesDecoding.setCaption(QStringLiteral(" Decoding "));
    // The decoding frame starts at 3840, which is 60 below the priority frame's bottom of 1680 +
    // 2100 = 3780.
    layOutGrid(frameTonesDecoding, 3840, {&lblTonesDecodingA, &lblTonesDecodingB, &lblTonesDecodingC, &lblTonesDecodingD},
               lblTonesDecodingCapcode, {&cbToneADecoding, &cbToneBDecoding, &cbToneCDecoding, &cbToneDDecoding});
}

tk::ComboBox& clsTabbedTonesPage::priorityList(int function, int column)
{
    // Built on each call. rows.at throws std::out_of_range for a function outside 0 to 3, while
    // the column index is passed straight to the ControlArray.
    std::array<tk::ControlArray<tk::ComboBox>*, toneFunctions> rows{&cbToneAPriority, &cbToneBPriority,
                                                                    &cbToneCPriority, &cbToneDPriority};
    return (*rows.at(static_cast<std::size_t>(function)))[column];
}

tk::ComboBox& clsTabbedTonesPage::decodingList(int function, int column)
{
    std::array<tk::ControlArray<tk::ComboBox>*, toneFunctions> rows{&cbToneADecoding, &cbToneBDecoding,
                                                                    &cbToneCDecoding, &cbToneDDecoding};
    return (*rows.at(static_cast<std::size_t>(function)))[column];
}

// Priority codes and list positions are the same numbers, so update and save both use this map.
int16_t clsTabbedTonesPage::identityMap(int16_t value)
{
    return value;
}

int16_t clsTabbedTonesPage::messageTypeToListIndex(int16_t code)
{
    // Code 0 (Disable) shows as index 3, and codes 1 to 3 move down by one, so code 2 shows as
    // index 1, "Numeric". Any other code shows as index 0, "Alpha".
    switch (code) {
    case 0: return 3;  // Disable is listed last
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    default: return 0;
    }
}

int16_t clsTabbedTonesPage::listIndexToMessageType(int16_t index)
{
    // The inverse of messageTypeToListIndex: index 1 stores 2, while index 3, or any index above
    // 2, stores 0.
    switch (index) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    default: return 0;
    }
}

void clsTabbedTonesPage::fillAlertTypeCombo(tk::ComboBox& list)
{
    // Positions 0 to 5 are the priority codes as stored, because identityMap leaves them
    // unchanged.
    pagehelp::addItems(list, {"Normal", "Urgent", "Priority", "Manual", "Manual+Priority", "Manual+Urgent"});
}

void clsTabbedTonesPage::fillMessageTypeCombo(tk::ComboBox& list)
{
    pagehelp::addItems(list, {"Alpha", "Numeric", "Tone Only", "Disable"});
}

// idx is a capcode column; the four priority lists and the four decoding lists in that column all
// follow enable.
void clsTabbedTonesPage::tonesUpdateEnable(int16_t idx, bool enable)
{
    for (int f = 0; f < toneFunctions; ++f)
        priorityList(f, idx).setEnabled(enable);
    for (int f = 0; f < toneFunctions; ++f)
        decodingList(f, idx).setEnabled(enable);
}

void clsTabbedTonesPage::load(frmPagerTabbed& form)
{
    form_ = &form;
    // Fills all 24 priority lists with the alert types and all 24 decoding lists with the message
    // types.
    for (int i = 0; i < capcodeColumns; ++i) {
        for (int f = 0; f < toneFunctions; ++f)
            fillAlertTypeCombo(priorityList(f, i));
        for (int f = 0; f < toneFunctions; ++f)
            fillMessageTypeCombo(decodingList(f, i));
    }
}

void clsTabbedTonesPage::setCaptions()
{
    // Q6 only; the tone labels in both frames reuse texts 60 to 63.
    form_->setTabCaption(PageId::Tones, getLanguageText(116));
    frameTonesPriority.setCaption(getLanguageText(117));
    lblTonesPriorityA.setCaption(getLanguageText(60));
    lblTonesPriorityB.setCaption(getLanguageText(61));
    lblTonesPriorityC.setCaption(getLanguageText(62));
    lblTonesPriorityD.setCaption(getLanguageText(63));
    frameTonesDecoding.setCaption(getLanguageText(118));
    lblTonesDecodingA.setCaption(getLanguageText(60));
    lblTonesDecodingB.setCaption(getLanguageText(61));
    lblTonesDecodingC.setCaption(getLanguageText(62));
    lblTonesDecodingD.setCaption(getLanguageText(63));
}

void clsTabbedTonesPage::update()
{
    if (record_.family() == TabbedFamily::Q6)
        tk::attempt([&] { setCaptions(); });
    for (int i = 0; i < capcodeColumns; ++i) {
        // The i-th capcode entry; its tonePriority and toneDecoding arrays are indexed by tone
        // function.
        const kestrix::CapcodeEntry& entry = record_.capcode(i);
        for (int f = 0; f < toneFunctions; ++f) {
            // Each list is tried on its own, so one bad code leaves only that list as it was.
            tk::attempt(
                [&] { showListIndex(priorityList(f, i), identityMap(entry.tonePriority[f])); });
        }
        for (int f = 0; f < toneFunctions; ++f) {
            tk::attempt(
                [&] { showListIndex(decodingList(f, i), messageTypeToListIndex(entry.toneDecoding[f])); });
        }
    }
}

void clsTabbedTonesPage::save(TabbedRecord into)
{
    for (int i = 0; i < capcodeColumns; ++i) {
        kestrix::CapcodeEntry& entry = into.capcode(i);
        for (int f = 0; f < toneFunctions; ++f)
            storeListIndex(priorityList(f, i), entry.tonePriority[f],
                           [](int index) { return identityMap(static_cast<int16_t>(index)); });
        for (int f = 0; f < toneFunctions; ++f)
            storeListIndex(decodingList(f, i), entry.toneDecoding[f],
                           [](int index) { return listIndexToMessageType(static_cast<int16_t>(index)); });
    }
}

void clsTabbedTonesPage::dump()
{
    auto& printer = tk::printer();
    for (int i = 0; i < capcodeColumns; ++i) {
        const kestrix::CapcodeEntry& entry = record_.capcode(i);
        // Capcodes are numbered from 1 in the report, so column 0 prints as Capcode followed by 1.
        printer.print(tk::PrintLine() << "Capcode" << i + 1);
        for (int f = 0; f < toneFunctions; ++f) {
            const char* label = toneLabels[static_cast<std::size_t>(f)];
            // The report names the codes through getAlertTypeText and getMessageTypeText, which
            // take the stored code, not the list index.
            printer.print(label, tk::zone, QStringLiteral("Priority ") + getAlertTypeText(entry.tonePriority[f]));
            printer.print(label, tk::zone, QStringLiteral("Decoding ") + getMessageTypeText(entry.toneDecoding[f]));
        }
    }
}
