// The settings page of the Q4 window: fills its lists and moves the Q4
// record's fields to the window's controls and back.
#pragma once

#include <kestrix/records.h>

#include <QString>

#include <array>
#include <optional>

class frmPagerQ4;

class clsQ4MainPage {
public:
    // The entries of the window's three lists, position = record code; the report prints
    // the same texts.
    static constexpr std::array<const char*, 5> alertModeTexts{
        "Vibrate", "Flashing & Audible", "Flashing & Vibrate", "Flashing", "Flashing, Vibrate & Audible"};
    static constexpr std::array<const char*, 2> baudTexts{"512bps", "1200bps"};
    static constexpr std::array<const char*, 2> pocsagPolarityTexts{"Standard", "Inverted"};

    // The band label for a frequency text.
    void txtFrequencyChange(const QString& frequency);
    // The text with every prompt character replaced by "0".
    QString txtFrequencyLostFocus(const QString& freq, const QString& prompt);
    // Pads the four capcode boxes to seven digits and refreshes their frame labels.
    void textFieldsLeadingZeros();
    // Selects "Standard"; the window does not call it.
    void pocsagPolarityClick();

    // Keeps the window and fills its three lists.
    void load(frmPagerQ4& form);
    // Record to controls; a record with an impossible individual capcode is
    // first replaced by the default record.
    void update();
    // Controls to `into`; the label of a setting whose value cannot be taken.
    std::optional<QString> save(kestrix::Q4Record& into);

private:
    void show();
    frmPagerQ4* form_ = nullptr;
};
