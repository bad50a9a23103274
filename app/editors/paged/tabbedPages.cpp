// The page classes of the tabbed windows, one line each. A tab without a line
// stays empty: the window drives only the pages listed here.
#include "tabbedPage.h"

#include "clsAlertingPage.h"
#include "clsDisplayPage.h"
#include "clsDuplicatesPage.h"
#include "clsFoldersPage.h"
#include "clsGeneralPage.h"
#include "clsHandProgrammingPage.h"
#include "clsHiddenPage.h"
#include "clsMiscPage.h"
#include "clsNamesPage.h"
#include "clsOutOfRangePage.h"
#include "clsOverTheAirPage.h"
#include "clsRemindersPage.h"
#include "clsTonesPage.h"

namespace {

const PageRegistration registry[] = {
    {PageId::General, &createPage<clsTabbedGeneralPage>},
    {PageId::Display, &createPage<clsTabbedDisplayPage>},
    {PageId::Alerting, &createPage<clsTabbedAlertingPage>},
    {PageId::Misc, &createPage<clsTabbedMiscPage>},
    {PageId::OutOfRange, &createPage<clsTabbedOutOfRangePage>},
    {PageId::Duplicates, &createPage<clsTabbedDuplicatesPage>},
    {PageId::Reminders, &createPage<clsTabbedRemindersPage>},
    {PageId::HandProgramming, &createPage<clsTabbedHandProgrammingPage>},
    {PageId::OverTheAir, &createPage<clsTabbedOverTheAirPage>},
    {PageId::Folders, &createPage<clsTabbedFoldersPage>},
    {PageId::Tones, &createPage<clsTabbedTonesPage>},
    {PageId::Names, &createPage<clsTabbedNamesPage>},
    {PageId::Hidden, &createPage<clsTabbedHiddenPage>},
};

}  // namespace

std::span<const PageRegistration> tabbedPageRegistry()
{
    return registry;
}
