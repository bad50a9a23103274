// Record bytes in the editors' check boxes and lists. By default a byte that the control
// cannot show leaves it without a value (a greyed box, a list without a selection), and
// storing such a control keeps the record's byte, so that no earlier record's choice and
// no default takes its place. Two-state flags are the exception: every byte shows as
// ticked or unticked and is stored as the state shown.
#pragma once

#include "toolkit.h"

#include <cstdint>

// How a check box shows its flag byte.
enum class Flag {
    plain,    // the box's value is the byte
    inverted  // the box's value is the byte exclusive-or 1 (ticked when the byte is 0)
};

// Shows the byte as 0, 1 or 2 (greyed); any other value leaves the box without a value.
void showFlag(tk::CheckBox& box, std::uint8_t byte, Flag flag = Flag::plain);
// Stores the box's value; a box without a value keeps the byte.
void storeFlag(const tk::CheckBox& box, std::uint8_t& byte, Flag flag = Flag::plain);

// Two-state flags, for windows whose boxes are only ever ticked or unticked: the box is
// ticked when the byte is on (plain: not 0; inverted: 0), and stores 1 or 0 for on and off
// (inverted: 0 or 1), so that box, record and pager never disagree about an odd byte.
void showTwoStateFlag(tk::CheckBox& box, std::uint8_t byte, Flag flag = Flag::plain);
void storeTwoStateFlag(const tk::CheckBox& box, std::uint8_t& byte, Flag flag = Flag::plain);

// Selects `index`, or leaves the list without a selection when it has no such entry.
void showListIndex(tk::ListControl& list, int index);
// Stores the selected position as the record's code, through `toCode` where positions and
// codes differ; a list without a selection keeps the byte.
template <class ToCode>
void storeListIndex(const tk::ListControl& list, std::uint8_t& byte, ToCode toCode)
{
    if (const int position = list.listIndex(); position >= 0)
        byte = static_cast<std::uint8_t>(toCode(position));
}
inline void storeListIndex(const tk::ListControl& list, std::uint8_t& byte)
{
    storeListIndex(list, byte, [](int position) { return position; });
}
