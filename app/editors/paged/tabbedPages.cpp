// The page classes of the tabbed windows, one line each. A tab without a line
// stays empty: the window drives only the pages listed here.
#include "tabbedPage.h"

#include "clsFoldersPage.h"
#include "clsGeneralPage.h"
#include "clsHandProgrammingPage.h"
#include "clsNamesPage.h"
#include "clsOverTheAirPage.h"

namespace {

const PageRegistration registry[] = {
    {PageId::General, &createPage<clsTabbedGeneralPage>},
    {PageId::HandProgramming, &createPage<clsTabbedHandProgrammingPage>},
    {PageId::OverTheAir, &createPage<clsTabbedOverTheAirPage>},
    {PageId::Folders, &createPage<clsTabbedFoldersPage>},
    {PageId::Names, &createPage<clsTabbedNamesPage>},
};

}  // namespace

std::span<const PageRegistration> tabbedPageRegistry()
{
    return registry;
}
