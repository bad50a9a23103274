#include "ControlValues.h"

namespace {

int flagValue(int byte, Flag flag)
{
    return flag == Flag::inverted ? byte ^ 1 : byte;
}

}  // namespace

void showFlag(tk::CheckBox& box, std::uint8_t byte, Flag flag)
{
    const int v = flagValue(byte, flag);
    if (v >= 0 && v <= 2)
        box.setValue(v);
    else
        box.setNoValue();
}

void storeFlag(const tk::CheckBox& box, std::uint8_t& byte, Flag flag)
{
    if (box.hasValue())
        byte = static_cast<std::uint8_t>(flagValue(box.value(), flag));
}

void showTwoStateFlag(tk::CheckBox& box, std::uint8_t byte, Flag flag)
{
    const bool on = flag == Flag::inverted ? byte == 0 : byte != 0;
    box.setValue(on ? 1 : 0);
}

void storeTwoStateFlag(const tk::CheckBox& box, std::uint8_t& byte, Flag flag)
{
    byte = static_cast<std::uint8_t>(flagValue(box.ticked() ? 1 : 0, flag));
}

void showListIndex(tk::ListControl& list, int index)
{
    list.setListIndex(index >= 0 && index < list.listCount() ? index : -1);
}
