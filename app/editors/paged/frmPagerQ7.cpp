#include "frmPagerQ7.h"

frmPagerQ7::frmPagerQ7(QWidget* parent, std::span<const PageRegistration> registry)
    : TabbedEditorWindow(TabbedFamily::Q7, Q7Globals::record, pagerfile::Family::Q7, parent, registry)
{
    load();
    // The start-up window replaces it with the model name.
    setCaption(QString::fromLatin1(view().traits().designCaption));
}
