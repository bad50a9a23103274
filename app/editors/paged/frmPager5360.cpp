/*
 * Sets up the Q6 editor window over Q6Globals::record. The base class builds the pages from the
 * registry, the buttons get captions in the current language, load runs, and the window takes its
 * design caption.
 */
#include "frmPager5360.h"

#include "Language.h"

frmPager5360::frmPager5360(QWidget* parent, std::span<const PageRegistration> registry)
    : TabbedEditorWindow(TabbedFamily::Q6, Q6Globals::record, pagerfile::Family::Q6, parent, registry)
{
    btnPrint.setCaption(getLanguageText(131));
    btnSave.setCaption(getLanguageText(132));
    btnLoad.setCaption(getLanguageText(133));
    btnWrite.setCaption(getLanguageText(134));
    btnRead.setCaption(getLanguageText(135));
    load();
    // The start-up window replaces it with the model name.
    setCaption(QString::fromLatin1(view().traits().designCaption));
}
