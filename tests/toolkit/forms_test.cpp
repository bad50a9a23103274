// Windows: loading, modal show, unload events, message box titles, version, command line.
#include "gui_test.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// Logs the form's load, query-unload (with its mode as a number) and unload events. refuseClose
// becomes the query's cancel answer.
class EventWindow : public tk::Form {
public:
    EventWindow() : tk::Form(QStringLiteral("frmEvents")) {}
    QStringList events;
    bool refuseClose = false;

protected:
    void Form_Load() override { events << QStringLiteral("load"); }
    void Form_QueryUnload(bool& cancel, tk::UnloadMode mode) override
    {
        // The tests see mode 1 when the modal test double ends the modal show, and mode 0 when
        // close() is called from code.
        events << QStringLiteral("query %1").arg(static_cast<int>(mode));
        cancel = refuseClose;
    }
    void Form_Unload(bool&) override { events << QStringLiteral("unload"); }
};

// The ModalWindows double records each modal show's caption and ends the show, which runs the
// query and unload events.
TEST(Forms, LoadOnFirstUseThenModalUntilClosed)
{
    tk::testing::ModalWindows modals;
    EventWindow w;
    EXPECT_FALSE(w.loaded());
    w.setCaption(QStringLiteral("Dravimo Programmer"));  // first use loads the window
    EXPECT_EQ(w.events, QStringList({"load"}));
    modals.onShown = [](tk::Form& f) { EXPECT_TRUE(f.isVisible()); };
    w.showModal();
    EXPECT_EQ(modals.captions(), QStringList({"Dravimo Programmer"}));
    EXPECT_EQ(w.events, QStringList({"load", "query 1", "unload"}));
    EXPECT_TRUE(w.unloaded());
    EXPECT_FALSE(w.isVisible());
}

// show() loads the form. A refused close returns false and leaves the form shown, and each attempt
// runs the query again, hence two "query 0" before the one unload.
TEST(Forms, QueryUnloadCanRefuseAndCloseButtonRunsTheEvents)
{
    EventWindow w;
    w.show();
    w.refuseClose = true;
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    w.refuseClose = false;
    EXPECT_TRUE(w.close());
    EXPECT_EQ(w.events, QStringList({"load", "query 0", "query 0", "unload"}));
}

// Without a default button, Return and Escape click nothing and the form stays open. After
// setDefaultButton, Return clicks btnOK.
TEST(Forms, EnterAndEscapePressNoButtonUnlessSet)
{
    EventWindow w;
    tk::Button btnOK(&w, QStringLiteral("btnOK"));
    int pressed = 0;
    btnOK.onClick = [&] { ++pressed; };
    ASSERT_TRUE(tk::testing::showAndActivate(w));
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(w.isVisible());
    w.setDefaultButton(&btnOK);
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
}

// No title given: the box takes the application title. A given title ("Load") replaces it. r is
// the Yes/No box's result, the No handed to the double.
TEST(MessageBoxes, DefaultTitleIsTheApplicationTitle)
{
    tk::testing::MessageBoxes boxes;
    boxes.answer(tk::MsgResult::No);
    tk::setAppTitle(QStringLiteral("Velmoran"));
    tk::msgBox(QStringLiteral("Pager write failed"), tk::MsgButtons::Ok, tk::MsgIcon::Information);
    const auto r = tk::msgBox(QStringLiteral("File was created with an older version, continue loading?"),
                              tk::MsgButtons::YesNo, tk::MsgIcon::Question, QStringLiteral("Load"));
    // Clears the application title again, so it does not carry into later tests.
    tk::setAppTitle(QString());
    EXPECT_EQ(r, tk::MsgResult::No);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Velmoran"));
    EXPECT_EQ(boxes.shown()[0].icon, tk::MsgIcon::Information);
    EXPECT_EQ(boxes.shown()[1].title, QStringLiteral("Load"));
    EXPECT_EQ(boxes.shown()[1].buttons, tk::MsgButtons::YesNo);
}

// The real box, answered from the keyboard or the mouse: Enter presses the default button,
// Escape and closing the box answer No, a button's letter or a click answer that button.
TEST(MessageBoxes, EnterPressesTheDefaultButtonOfTheRealBox)
{
    using tk::testing::RealMessageBoxes;
    using Answer = std::function<void(QMessageBox&)>;
    // Each answer acts on the real box once it shows: a key press, closing the box, or a click on
    // one of its buttons.
    const Answer enter = [](QMessageBox& b) { RealMessageBoxes::pressKey(b, Qt::Key_Return); };
    const Answer keypadEnter = [](QMessageBox& b) { RealMessageBoxes::pressKey(b, Qt::Key_Enter, Qt::KeypadModifier); };
    const Answer escape = [](QMessageBox& b) { RealMessageBoxes::pressKey(b, Qt::Key_Escape); };
    const Answer close = [](QMessageBox& b) { b.close(); };
    const Answer letterY = [](QMessageBox& b) { RealMessageBoxes::pressKey(b, Qt::Key_Y); };
    const Answer altN = [](QMessageBox& b) { RealMessageBoxes::pressKey(b, Qt::Key_N, Qt::AltModifier); };
    const Answer clickYes = [](QMessageBox& b) { RealMessageBoxes::clickButton(b, QMessageBox::Yes); };
    const Answer clickNo = [](QMessageBox& b) { RealMessageBoxes::clickButton(b, QMessageBox::No); };
    const Answer clickOk = [](QMessageBox& b) { RealMessageBoxes::clickButton(b, QMessageBox::Ok); };
    constexpr auto first = tk::MsgDefault::First;
    constexpr auto second = tk::MsgDefault::Second;
    constexpr auto yes = tk::MsgResult::Yes;
    constexpr auto no = tk::MsgResult::No;
    const struct {
        const char* name;
        tk::MsgButtons buttons;
        tk::MsgDefault defaultButton;
        Answer answer;
        tk::MsgResult expected;
    } rows[] = {
        {"Yes/No, Enter", tk::MsgButtons::YesNo, first, enter, yes},
        {"Yes/No, keypad Enter", tk::MsgButtons::YesNo, first, keypadEnter, yes},
        {"Yes/No, Escape", tk::MsgButtons::YesNo, first, escape, no},
        {"Yes/No, closed", tk::MsgButtons::YesNo, first, close, no},
        {"Yes/No, click No", tk::MsgButtons::YesNo, first, clickNo, no},
        {"Yes/No default No, Enter", tk::MsgButtons::YesNo, second, enter, no},
        {"Yes/No default No, keypad Enter", tk::MsgButtons::YesNo, second, keypadEnter, no},
        {"Yes/No default No, Escape", tk::MsgButtons::YesNo, second, escape, no},
        {"Yes/No default No, closed", tk::MsgButtons::YesNo, second, close, no},
        {"Yes/No default No, Y", tk::MsgButtons::YesNo, second, letterY, yes},
        {"Yes/No default No, Alt+N", tk::MsgButtons::YesNo, second, altN, no},
        {"Yes/No default No, click Yes", tk::MsgButtons::YesNo, second, clickYes, yes},
        {"OK, Enter", tk::MsgButtons::Ok, first, enter, tk::MsgResult::Ok},
        {"OK, click", tk::MsgButtons::Ok, first, clickOk, tk::MsgResult::Ok},
    };
    // Each row gets a fresh RealMessageBoxes answering with its own action. The first row traces
    // as: default First, Enter presses Yes.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RealMessageBoxes user(row.answer);
        const tk::MsgResult r = tk::msgBox(QStringLiteral("Replace it?"), row.buttons, tk::MsgIcon::Question,
                                           QStringLiteral("Save"), row.defaultButton);
        EXPECT_EQ(user.texts(), QStringList{"Replace it?"});
        EXPECT_EQ(r, row.expected);
    }
    // The test double answers an unanswered box as Enter does in the real one.
    tk::testing::MessageBoxes boxes;
    EXPECT_EQ(tk::msgBox(QStringLiteral("?"), tk::MsgButtons::YesNo, tk::MsgIcon::Question, {}, first), yes);
    EXPECT_EQ(tk::msgBox(QStringLiteral("?"), tk::MsgButtons::YesNo, tk::MsgIcon::Question, {}, second), no);
}

TEST(Services, Version)
{
    const tk::Version v = tk::appVersion();
    EXPECT_EQ(v.major, 1);
    EXPECT_EQ(v.minor, 5);
    EXPECT_EQ(v.revision, 0);
}

// The double plays its queued outcomes in order: the chosen path accepts the save, and the two
// cancels answer the two opens.
TEST(Services, FileDialogOutcomes)
{
    tk::testing::FileDialogs files;
    tk::CommonDialog dlg;
    dlg.setFilter(QStringLiteral("Pager Data Files(*.dat)|*.dat|All Files (*.*)|*.*"));
    dlg.setFilterIndex(1);
    dlg.setFileName(QStringLiteral("last.dat"));
    files.choose(QStringLiteral("/tmp/q4.dat"));
    files.cancel();
    files.cancel();
    EXPECT_EQ(dlg.showSave(), tk::DialogResult::Accepted);
    EXPECT_EQ(dlg.fileName(), QStringLiteral("/tmp/q4.dat"));
    // A cancelled dialog leaves the last accepted name in place.
    EXPECT_EQ(dlg.showOpen(), tk::DialogResult::Cancelled);
    EXPECT_EQ(dlg.fileName(), QStringLiteral("/tmp/q4.dat"));
    // With cancel errors on, a cancel throws tk::Error numbered err::cancel instead of returning
    // Cancelled.
    dlg.setCancelError(true);
    try {
        (void)dlg.showOpen();
        ADD_FAILURE() << "cancel raised no error";
    } catch (const tk::Error& e) {
        EXPECT_EQ(e.number(), tk::err::cancel);
    }
    // Each show records a request with the file name the dialog opened on. The second shows the
    // name the first one chose.
    ASSERT_EQ(files.requests().size(), 3u);
    EXPECT_EQ(files.requests()[0].kind, tk::FileDialogRequest::Kind::Save);
    EXPECT_EQ(files.requests()[0].fileName, QStringLiteral("last.dat"));
    EXPECT_EQ(files.requests()[1].fileName, QStringLiteral("/tmp/q4.dat"));
}

// Each "description|patterns" pair becomes one Qt filter. Semicolons become spaces and "*.*" folds
// into "*", once. A description already showing the same patterns is kept as it is; otherwise the
// patterns are added in brackets. Example: "Pictures|*.png;*.bmp" gives "Pictures (*.png *.bmp)".
// An empty filter gives no entries.
TEST(Services, FileDialogFiltersShowEachPatternOnce)
{
    const struct {
        const char* filter;
        QStringList expected;
    } cases[] = {
        // "*.*" matches every name where filter texts come from; here that is "*".
        {"Pager Data Files(*.dat)|*.dat|All Files (*.*)|*.*", {"Pager Data Files(*.dat)", "All Files (*)"}},
        {"All|*.*", {"All (*)"}},
        {"Everything (*.*;*)|*.*;*", {"Everything (*)"}},
        {"Data and more (*.dat *.*)|*.dat;*.*", {"Data and more (*.dat *)"}},
        {"Text|*.txt", {"Text (*.txt)"}},
        {"Pictures|*.png;*.bmp", {"Pictures (*.png *.bmp)"}},
        {"Pictures (*.png;*.bmp)|*.png;*.bmp", {"Pictures (*.png;*.bmp)"}},
        {"Pictures (*.png *.bmp)|*.png;*.bmp", {"Pictures (*.png *.bmp)"}},
        // A description that shows other patterns than it filters by keeps them apart.
        {"Text (*.txt)|*.txt;*.log", {"Text (*.txt) (*.txt *.log)"}},
        {"Data (*.dat) files|*.dat", {"Data (*.dat) files (*.dat)"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tk::fileDialogFilters(QString::fromLatin1(c.filter)), c.expected) << c.filter;
}

// Without a test handler the toolkit's own dialog opens; it lists the filters and starts on
// the one asked for.
TEST(Services, RealFileDialogListsTheFilters)
{
    // RealFileDialogs lets the real QFileDialog show. The handler only reads its filters, and the
    // show's result is Cancelled.
    tk::testing::RealFileDialogs real;
    QStringList filters;
    QString selected;
    tk::testing::InNextDialog user([](QWidget& w) { return qobject_cast<QFileDialog*>(&w) != nullptr; },
                                   [&](QDialog& d) {
                                       auto& files = static_cast<QFileDialog&>(d);
                                       filters = files.nameFilters();
                                       selected = files.selectedNameFilter();
                                   });
    tk::CommonDialog dlg;
    dlg.setFilter(QStringLiteral("Pager Data Files(*.dat)|*.dat|All Files (*.*)|*.*"));
    // The index counts from 1, so 2 selects the second entry, "All Files (*)".
    dlg.setFilterIndex(2);
    EXPECT_EQ(dlg.showOpen(), tk::DialogResult::Cancelled);
    EXPECT_TRUE(user.shown);
    EXPECT_EQ(filters, QStringList({"Pager Data Files(*.dat)", "All Files (*)"}));
    EXPECT_EQ(selected, QStringLiteral("All Files (*)"));
}

}  // namespace
