// The worker's link in the product library. Kept apart from the link itself
// so that a test can lend the worker a link of its own.
#include "hidraw_link.h"

namespace kestrix {

std::unique_ptr<HidLink> makeHidLink()
{
    return std::make_unique<HidrawLink>();
}

}  // namespace kestrix
