// Record bytes in the editors' check boxes and lists. A check box is ticked or unticked and
// stores the state it shows as 0 or 1, so that box, record and pager never disagree (a loaded
// record holds only what a pager can, so its flags are 0 or 1 already). A list code that the
// list has no entry for leaves it without a selection, and storing such a list keeps the
// record's byte, so that no earlier record's choice and no default takes its place.
#pragma once

#include "toolkit.h"

#include <cstdint>

// How a check box shows its flag byte.
enum class Flag {
    plain,    // ticked for a byte that is not 0; stored as 1 ticked, 0 unticked
    inverted  // ticked for 0; stored as 0 ticked, 1 unticked
};

void showFlag(tk::CheckBox& box, std::uint8_t byte, Flag flag = Flag::plain);
void storeFlag(const tk::CheckBox& box, std::uint8_t& byte, Flag flag = Flag::plain);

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
