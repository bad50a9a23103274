/*
 * Moves the Q4 record, held in Q4Globals::record, between the Q4 window's controls. load keeps the
 * window and fills its three lists. update checks the record once, then show writes each field to
 * its control, each inside its own tk::attempt so that one failing control does not stop the rest.
 * save first checks that all five number boxes read as 32-bit integers and returns the label of
 * the first one that does not, so nothing is written unless all of them are readable. load must
 * run before update, show or save, because all three reach the controls through form_.
 */
#include "clsQ4MainPage.h"

#include "ControlValues.h"
#include "EditorFrame.h"
#include "EditorRecords.h"
#include "ShellHelpers.h"
#include "ViewChecks.h"
#include "frmPagerQ4.h"

#include <cmath>

namespace {

// Every read of the Q4 record on this page goes through here, so show reads the same global record
// that update may reset to the defaults.
kestrix::Q4Record& record()
{
    return Q4Globals::record;
}

} // namespace

void clsQ4MainPage::txtFrequencyChange(const QString& frequency)
{
    // The band label follows the text as it is: getQ4FrequencyBand picks the band, and
    // getQ4FrequencyBandText gives the caption for it.
    form_->lblFreqBand.setCaption(getQ4FrequencyBandText(getQ4FrequencyBand(frequency)));
}

QString clsQ4MainPage::txtFrequencyLostFocus(const QString& freq, const QString& prompt)
{
    // The window puts the result back into the box when focus leaves it, so unfilled places of the
    // mask read as zeros.
    return replaceCharWithZero(freq, prompt);
}

void clsQ4MainPage::textFieldsLeadingZeros()
{
    // A loaded capcode of more than seven digits stays whole, for the range check to refuse.
    for (int row = 0; row < 4; ++row) {
        tk::TextBox& box = *form_->capcodeBox(row);
        // Pads on the left only: "123" becomes "0000123".
        box.setText(box.text().rightJustified(7, QLatin1Char('0')));
    }
    tk::Label* labels[] = {&form_->lblFrameIndividualCapCode, &form_->lblFrameGroupCapCode,
                           &form_->lblFrameAntiTheftCapCode, &form_->lblFrameLocateCapCode};
    for (int row = 0; row < 4; ++row)
        labels[row]->setCaption(QString::number(boxNumber(form_->capcodeBox(row)->text()) % 8));
}

void clsQ4MainPage::pocsagPolarityClick()
{
    form_->cbPOCSAGPolarity.setListIndex(0);
}

void clsQ4MainPage::load(frmPagerQ4& form)
{
    // Kept for update, show and save, which all reach the controls through form_; it is nullptr
    // until this runs.
    form_ = &form;
    for (const char* item : alertModeTexts)
        form.cbAlertMode.addItem(QString::fromLatin1(item));
    for (const char* item : baudTexts)
        form.cbBaud.addItem(QString::fromLatin1(item));
    for (const char* item : pocsagPolarityTexts)
        form.cbPOCSAGPolarity.addItem(QString::fromLatin1(item));
}

void clsQ4MainPage::update()
{
    // A pager of another type or a damaged record; checked once, the default
    // record never fails it.
    if (record().individualCapcode > highestCapcode) {
        tk::msgBox(QLatin1String(frametext::corruptMessage));
        // After the message, the record is overwritten in place with the defaults, and
        // getQ4RecordLength gives the size to fill; show then displays those defaults.
        dllinclude::getQ4Default(&record(), getQ4RecordLength());
    }
    show();
}

void clsQ4MainPage::show()
{
    frmPagerQ4& f = *form_;
    const kestrix::Q4Record& r = record();
    // A value a control cannot take leaves that control as it was.
    tk::attempt([&] { showFlag(f.chkDefaultLowBattery, r.defaultLowBattery); });
    tk::attempt([&] { showFlag(f.chkAntiTheftMode, r.antiTheftMode); });
    // Shown with Flag::inverted, and save stores it the same way, so the box and the stored flag
    // keep the same mapping in both directions.
    tk::attempt([&] { showFlag(f.chktimeBar, r.timeBar, Flag::inverted); });
    tk::attempt([&] { showListIndex(f.cbAlertMode, r.alertMode); });
    tk::attempt([&] { f.txtIndividualCapcode.setText(QString::number(r.individualCapcode)); });
    tk::attempt([&] { f.txtGroupCapcode.setText(QString::number(r.groupCapcode)); });
    tk::attempt([&] { f.txtAntiTheftCapcode.setText(QString::number(r.antiTheftCapcode)); });
    tk::attempt([&] { f.txtLocateCapcode.setText(QString::number(r.locateCapcode)); });
    tk::attempt([&] { f.txtPagerNo.setText(QString::number(r.pagerNumber)); });
    tk::attempt([&] { f.txtFrequency.setText(frequencyBoxText(r.frequency)); });
    // Refreshed straight after the frequency text is set, so the band label matches the loaded
    // frequency.
    tk::attempt([&] { txtFrequencyChange(f.txtFrequency.text()); });
    tk::attempt([&] { showListIndex(f.cbBaud, r.baud); });
    tk::attempt([&] { showListIndex(f.cbPOCSAGPolarity, r.pocsagPolarity); });
    // Padding comes last, after all four capcode boxes hold their numbers, and it also sets the
    // frame labels from those numbers.
    tk::attempt([&] { textFieldsLeadingZeros(); });
}

std::optional<QString> clsQ4MainPage::save(kestrix::Q4Record& into)
{
    frmPagerQ4& f = *form_;
    // Ties each number box to its record field and to the label that is reported when its text
    // cannot be read.
    struct Number {
        const tk::TextBox& box;
        int32_t& field;
        const char* setting;
    };
    const Number numbers[] = {
        {f.txtIndividualCapcode, into.individualCapcode, "Individual Capcode"},
        {f.txtGroupCapcode, into.groupCapcode, "Group Capcode"},
        {f.txtAntiTheftCapcode, into.antiTheftCapcode, "Out of Range Capcode"},
        {f.txtLocateCapcode, into.locateCapcode, "Locate Capcode"},
        {f.txtPagerNo, into.pagerNumber, "Pager Number (LCD)"},
    };
    // All five boxes are checked before any field is written, so a save that fails leaves into
    // untouched.
    for (const Number& n : numbers) {
        if (!textToInt32(n.box.text()))
            return QString::fromLatin1(n.setting);
    }

    storeFlag(f.chkDefaultLowBattery, into.defaultLowBattery);
    storeFlag(f.chkAntiTheftMode, into.antiTheftMode);
    storeFlag(f.chktimeBar, into.timeBar, Flag::inverted);
    storeListIndex(f.cbAlertMode, into.alertMode);
    // The check above ensures that textToInt32 has a value here.
    for (const Number& n : numbers)
        n.field = *textToInt32(n.box.text());
    // Unfilled places of the mask are stored as the zeros the validation read.
    const QString frequency = frequencyBoxValue(f.txtFrequency);
    storeFieldText(frequency, into.frequency);
    // The band comes from the same padded text that is stored, so the stored band and frequency
    // agree.
    into.band = getQ4FrequencyBand(frequency);
    storeListIndex(f.cbBaud, into.baud);
    storeListIndex(f.cbPOCSAGPolarity, into.pocsagPolarity);
    return std::nullopt;
}
