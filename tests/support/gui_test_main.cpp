// GoogleTest main for GUI tests: one QApplication (offscreen unless a platform is set) and
// guards that fail a test which shows a message box, a file dialog or a print job it did
// not expect, instead of blocking on a window nobody answers.
#include "toolkit.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

namespace {

class UnexpectedPrinter : public tk::PrinterBackend {
public:
    int printerCount() override { return 0; }
    QString defaultPrinterName() override { return {}; }
    bool showPrinterDialog(tk::PrinterDialogRequest&, QWidget*) override
    {
        ADD_FAILURE() << "unexpected printer dialog";
        return false;
    }
    void print(const tk::PrintDocument&) override { ADD_FAILURE() << "unexpected print job"; }
};

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmoran"));
    QApplication::setQuitOnLastWindowClosed(false);  // tests close windows all the time
    tk::applyDesignLook();  // the application's own font and style

    tk::setMessageBoxHandler([](const tk::MessageBoxRequest& r) {
        ADD_FAILURE() << "unexpected message box: " << r.prompt.toStdString();
        return r.buttons == tk::MsgButtons::YesNo ? tk::MsgResult::No : tk::MsgResult::Ok;
    });
    tk::setFileDialogHandler([](const tk::FileDialogRequest& r) -> std::optional<QString> {
        ADD_FAILURE() << "unexpected file dialog, file name " << r.fileName.toStdString();
        return std::nullopt;
    });
    UnexpectedPrinter printer;
    tk::setPrinterBackend(&printer);
    tk::setModalHook([](tk::Form& f) {
        ADD_FAILURE() << "unexpected modal window " << f.objectName().toStdString();
        f.unload();
    });

    const int result = RUN_ALL_TESTS();
    tk::setPrinterBackend(nullptr);
    return result;
}
