// The editor window of a tabbed family: the editor frame (buttons, status bar,
// poll, read/write/verify, files, print button) with the tabbed view as its
// adapter. frmPager5360 and frmPagerQ7 are this window for their record.
#pragma once

#include "EditorFrame.h"
#include "EditorRecords.h"
#include "frmPagerTabbed.h"

#include <QColor>

#include <optional>

// The window is also its own RecordAdapter for Record. EditorFrame receives *this as the adapter,
// and the private overrides below forward each call to view_.
template <class Record>
class TabbedEditorWindow : public EditorFrame, private RecordAdapter<Record> {
public:
    frmPagerTabbed& view() { return view_; }

protected:
    // view_ gets a TabbedRecord that points at `record`, so what the view stores lands in the
    // caller's record, the same object that record_ refers to.
    TabbedEditorWindow(TabbedFamily family, Record& record, pagerfile::Family fileFamily, QWidget* parent,
                       std::span<const PageRegistration> registry)
        : EditorFrame(QString::fromLatin1(tabbedFamilyTraits(family).formName), fileFamily, *this,
                      QStringLiteral("CmdPrint"), parent),
          record_(record),
          view_(*this, TabbedRecord(record), registry)
    {
        const TabbedFamilyTraits& traits = view_.traits();
        setClientSize(9180, 9030);
        centreOnScreen();
        tk::Form::setBackColor(QColor(190, 211, 228));
        // Five frame buttons in one row at top 7980, each 1510 by 615, in the family's button font
        // size (9.75 for Q6, 12 for Q7).
        struct {
            tk::Button& button;
            int left;
        } const row[] = {{btnPrint, 241}, {btnSave, 1993}, {btnLoad, 3734}, {btnWrite, 5520}, {btnRead, 7320}};
        for (const auto& b : row) {
            b.button.setBounds(b.left, 7980, 1510, 615);
            b.button.setFont(QStringLiteral("MS Sans Serif"), traits.buttonFontPoints, true);
        }
        // After the switch to the full view, the frame takes the record that view then shows.
        view_.onFullViewShown = [this] { takeShownRecord(); };
    }

private:
    // EditorAdapter
    void loadView() override { view_.loadCapcodeControl(); }
    bool keepSerialChecked() const override { return view_.keepSerialChecked(); }
    void showSerialNumber() override { view_.serialBox().setText(serialNumberText(record_.serialNo)); }
    void recordToView() override { view_.showRecord(); }
    // The view fills `into` through a TabbedRecord that points at it, and no error text is ever
    // returned.
    std::optional<QString> collect(Record& into) override
    {
        view_.collectRecord(TabbedRecord(into));
        return std::nullopt;
    }
    bool validateView() override { return view_.validateView(); }
    void printReport(tk::Printer& printer) override { view_.printPagerDetails(printer); }
    void afterVerifiedWrite() override { view_.incrementAfterWrite(); }

    // Declared before view_, which matches the order of the initializer list, so record_ is bound
    // before the view is built.
    Record& record_;
    frmPagerTabbed view_;
};
