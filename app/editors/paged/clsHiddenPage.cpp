/*
 * Lays out the hidden tab's three frames and moves four record bytes between a TabbedRecord and
 * the controls. load fills the three lists, and the order of their entries is the list index.
 * update shows the LCD phase through convertLcdPhase, the BS setting as a number in a label, and
 * the charge cycle clamped to rows 0 to 3. save stores the same four fields back. dump prints
 * nothing.
 */
#include "clsHiddenPage.h"
#include "ControlValues.h"

#include "NumberText.h"

#include <algorithm>
#include <cstdint>

namespace {

using pagehelp::addItems;

}  // namespace

clsTabbedHiddenPage::clsTabbedHiddenPage(const PageContext& context)
    : Frame20(context.tab, QStringLiteral("Frame20")),
      Label95(Frame20, QStringLiteral("Label95")),
      cbLCDPhase(Frame20, QStringLiteral("cbLCDPhase")),
      Frame19(context.tab, QStringLiteral("Frame19")),
      Label93(Frame19, QStringLiteral("Label93")),
      cbBSLevel(Frame19, QStringLiteral("cbBSLevel")),
      Label94(Frame19, QStringLiteral("Label94")),
      lblBSSetting(Frame19, QStringLiteral("lblBSSetting")),
      Frame18(context.tab, QStringLiteral("Frame18")),
      Label92(Frame18, QStringLiteral("Label92")),
      cbChargeCycle(Frame18, QStringLiteral("cbChargeCycle")),
      form_(&context.form),
      record_(context.record)
{
    // The design: three frames without captions, one above the other, below the tab rows.
    Frame20.setBounds(1800, 1800, 5160, 780);
    Label95.setCaption(QStringLiteral("LCD Phase"));
    Label95.setBounds(240, 300, 1800, 255);
    cbLCDPhase.setBounds(2280, 240, 2520, 315);

    Frame19.setBounds(1800, 2760, 5160, 1200);
    Label93.setCaption(QStringLiteral("BS Level"));
    Label93.setBounds(240, 300, 1800, 255);
    cbBSLevel.setBounds(2280, 240, 2520, 315);
    Label94.setCaption(QStringLiteral("BS Setting"));
    Label94.setBounds(240, 780, 1800, 255);
    lblBSSetting.setCaption(QStringLiteral("X"));
    lblBSSetting.setBounds(2280, 780, 1200, 255);

    Frame18.setBounds(1800, 4140, 5160, 780);
    Label92.setCaption(QStringLiteral("Charge Cycle"));
    Label92.setBounds(240, 300, 1800, 255);
    cbChargeCycle.setBounds(2280, 240, 2520, 315);
}

// Worked example: a record value of 0 shows list row 3 ("Option 3"), and saving row 3 gives 0
// again. Because the mapping is its own inverse, update and save share it. Out-of-range codes show
// the "Normal" row.
int clsTabbedHiddenPage::convertLcdPhase(int value)
{
    switch (value) {
    case 0: return 3;
    case 1: return 1;
    case 2: return 2;
    case 3: return 0;
    default: return 0;
    }
}

void clsTabbedHiddenPage::load(frmPagerTabbed& form)
{
    form_ = &form;
    // Each list's entry order is the index that showListIndex and storeListIndex exchange with the
    // record.
    addItems(cbLCDPhase, {"Normal", "Option 1", "Option 2", "Option 3"});
    addItems(cbChargeCycle, {"1", "4", "16", "32"});
    addItems(cbBSLevel, {"Standard", "Inverted"});
}

void clsTabbedHiddenPage::update()
{
    record_.visit([&](auto& r) {
        tk::attempt([&] { showListIndex(cbLCDPhase, convertLcdPhase(r.lcdPhase)); });
        tk::attempt([&] { lblBSSetting.setCaption(QString::number(r.bsSetting)); });
        tk::attempt([&] { showListIndex(cbBSLevel, r.bsLevel); });
        // A record value above 3 shows the last row ("32") and one below 0 shows the first, so the
        // list never gets an index it lacks.
        tk::attempt([&] { showListIndex(cbChargeCycle, pagehelp::clamp(r.chargeCycle, 0, 3)); });
    });
}

void clsTabbedHiddenPage::save(TabbedRecord into)
{
    into.visit([&](auto& r) {
        // The chosen row goes through convertLcdPhase again to become the record code. For
        // example, row 0 ("Normal") stores 3.
        storeListIndex(cbLCDPhase, r.lcdPhase, convertLcdPhase);
        // The label only ever holds a byte or the window's "15".
        r.bsSetting = static_cast<uint8_t>(std::clamp(roundHalfEven(valText(lblBSSetting.caption())), 0.0, 255.0));
        storeListIndex(cbBSLevel, r.bsLevel);
        // The saved charge-cycle index is clamped to 0 to 3, the same range update uses.
        storeListIndex(cbChargeCycle, r.chargeCycle, [](int i) { return pagehelp::clamp(i, 0, 3); });
    });
}

void clsTabbedHiddenPage::dump()
{
    // This tab has no lines in the report.
}
