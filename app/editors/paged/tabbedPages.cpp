// The page classes of the tabbed windows, one line each. A tab without a line
// stays empty: the window drives only the pages listed here.
#include "tabbedPage.h"

#include "clsGeneralPage.h"

namespace {

const PageRegistration registry[] = {
    {PageId::General, &createPage<clsTabbedGeneralPage>},
};

}  // namespace

std::span<const PageRegistration> tabbedPageRegistry()
{
    return registry;
}
