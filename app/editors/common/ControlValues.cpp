#include "ControlValues.h"

namespace {

// Ticked from the byte's truth, and the byte's truth from the tick: the same relation both ways.
bool flagState(bool state, Flag flag)
{
    return state != (flag == Flag::inverted);
}

}  // namespace

void showFlag(tk::CheckBox& box, std::uint8_t byte, Flag flag)
{
    box.setValue(flagState(byte != 0, flag) ? 1 : 0);
}

void storeFlag(const tk::CheckBox& box, std::uint8_t& byte, Flag flag)
{
    byte = flagState(box.ticked(), flag) ? 1 : 0;
}

void showListIndex(tk::ListControl& list, int index)
{
    list.setListIndex(index >= 0 && index < list.listCount() ? index : -1);
}
