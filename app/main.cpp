// The application starts in the start-up window and ends when it closes.
#include "clsArgv.h"
#include "editorWindows.h"
#include "frmPager5360.h"
#include "frmPagerQ3.h"
#include "frmPagerQ7.h"
#include "frmPagerQ4.h"
#include "frmSelectUSB.h"
#include "toolkit.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Before QApplication: it removes its own options from argv.
    clsArgv::captureCommandLine(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmoran"));
    QApplication::setQuitOnLastWindowClosed(true);
    tk::setAppTitle(QStringLiteral("Velmoran"));
    tk::applyDesignLook();

    // The editor windows, one line each.
    registerEditorWindow(EditorWindowKind::frmPagerQ4, [](QWidget* p) { return std::make_unique<frmPagerQ4>(p); });
    registerEditorWindow(EditorWindowKind::frmPager5360, [](QWidget* p) { return std::make_unique<frmPager5360>(p); });
    registerEditorWindow(EditorWindowKind::frmPagerQ7, [](QWidget* p) { return std::make_unique<frmPagerQ7>(p); });
    registerEditorWindow(EditorWindowKind::frmPagerQ3, [](QWidget* p) { return std::make_unique<frmPagerQ3>(p); });
    registerEditorWindow(EditorWindowKind::frmQ3R, [](QWidget* p) { return std::make_unique<frmQ3R>(p); });

    frmSelectUSB window;
    window.show();
    return QApplication::exec();
}
