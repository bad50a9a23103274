/*
 * Implements the test doubles. Every double here except InNextDialog installs its handler,
 * backend, clock or hook through the toolkit's setter and keeps the one it replaced. Its
 * destructor puts that one back, so scoped doubles nest, the inner one restoring the outer.
 * Recording doubles answer from queues the test fills beforehand and fall back to a fixed answer
 * when the queue is empty. The real-dialog doubles instead poll every 10 ms for the active modal
 * widget and act on it inside its modal loop. ManualTime replaces the clock and the timers with a
 * counter that only advance() moves.
 */
#include "gui_test.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

namespace tk::testing {

// ---- MessageBoxes -----------------------------------------------------------------------

MessageBoxes::MessageBoxes()
{
    // The request is recorded before whileShown runs, so the callback already finds it in shown().
    previous_ = setMessageBoxHandler([this](const MessageBoxRequest& r) {
        shown_.push_back(r);
        if (whileShown)
            whileShown(r);
        // An OK-only box has a single possible answer, so it takes nothing from the queue; queued
        // answers are kept for boxes with a choice.
        if (r.buttons == MsgButtons::Ok)
            return MsgResult::Ok;
        if (!answers_.empty()) {
            const MsgResult a = answers_.front();
            answers_.pop_front();
            return a;
        }
        // With the queue empty, the request's own default answer is used.
        return r.defaultAnswer();
    });
}

MessageBoxes::~MessageBoxes()
{
    // Restores whatever was active at construction: the guard from main() or an outer double.
    setMessageBoxHandler(std::move(previous_));
}

// ---- RealMessageBoxes -------------------------------------------------------------------

RealMessageBoxes::RealMessageBoxes(std::function<void(QMessageBox&)> answer)
    : answer_(std::move(answer)), previous_(setMessageBoxHandler({}))
{
    // The empty handler set in the initializer lets the toolkit show its real boxes. This 10 ms
    // poll then finds each one as the active modal widget.
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        // Only a QMessageBox is answered; a poll with no modal widget, or with another kind, does
        // nothing.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        // A box answered but not yet closed (an animated click) is not answered again; one
        // that the answer left open fails the test instead of blocking it.
        if (box == answered_) {
            // After 300 polls of 10 ms, a box still open about 3 s after its answer is rejected,
            // so its modal loop ends.
            if (++pollsSinceAnswer_ > 300) {
                ADD_FAILURE() << "the answer left the box open: " << box->text().toStdString();
                box->reject();
            }
            return;
        }
        // The box is marked before waiting for activation, because that wait spins the event loop
        // and this timer can fire again inside it; the mark makes the nested poll return early.
        answered_ = box;
        pollsSinceAnswer_ = 0;
        texts_ << box->text();
        // The user answers a box that has come to the front: a button's Alt key works only
        // in the active window, which an X server makes active some time after it shows.
        if (!box->isActiveWindow()) {
            box->activateWindow();
            if (!QTest::qWaitForWindowActive(box, 5000))
                ADD_FAILURE() << "the box did not come to the front";
        }
        // answered_ is a QPointer: it turns null if the box was destroyed during the wait, and
        // then answer_ is not called.
        if (answered_ == box)
            answer_(*box);
    });
    poll_.start();
}

RealMessageBoxes::~RealMessageBoxes()
{
    setMessageBoxHandler(std::move(previous_));
}

// ---- InNextDialog -----------------------------------------------------------------------

InNextDialog::InNextDialog(std::function<bool(QWidget&)> isIt, std::function<void(QDialog&)> user)
{
    // Polls the active modal widget every 10 ms. After 500 polls (about 5 s) without a matching
    // dialog, the test fails and polling stops.
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this, isIt = std::move(isIt), user = std::move(user)] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d == nullptr || !isIt(*d)) {
            if (++polls_ > 500) {
                ADD_FAILURE() << "the dialog did not show";
                poll_.stop();
            }
            return;
        }
        // Stopped before user runs, so the dialog is handled once even if user spins the event
        // loop.
        poll_.stop();
        shown = true;
        // The QPointer tells whether user deleted the dialog; only a dialog still alive and
        // visible is rejected, to end its modal loop.
        const QPointer<QDialog> open(d);
        user(*d);
        if (open && open->isVisible())
            open->reject();
    });
    poll_.start();
}

void RealMessageBoxes::pressKey(QMessageBox& box, int key, Qt::KeyboardModifiers modifiers)
{
    // The key goes to the focused child, such as the default button, or to the box itself when
    // nothing in it has focus.
    QWidget* target = box.focusWidget() != nullptr ? box.focusWidget() : &box;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

void RealMessageBoxes::clickButton(QMessageBox& box, QMessageBox::StandardButton which)
{
    // button() yields null for a standard button the box lacks; that case fails the test and sends
    // no click.
    if (QAbstractButton* b = box.button(which))
        QTest::mouseClick(b, Qt::LeftButton);
    else
        ADD_FAILURE() << "the box has no such button";
}

QStringList MessageBoxes::prompts() const
{
    QStringList out;
    for (const auto& r : shown_)
        out << r.prompt;
    return out;
}

// ---- FileDialogs ------------------------------------------------------------------------

FileDialogs::FileDialogs()
{
    // Every request is recorded, cancelled or not, so requests() counts each dialog.
    previous_ = setFileDialogHandler([this](const FileDialogRequest& r) -> std::optional<QString> {
        requests_.push_back(r);
        if (answers_.empty())
            return std::nullopt;
        const Answer a = answers_.front();
        answers_.pop_front();
        if (a.cancel)
            return std::nullopt;
        return a.path;
    });
}

FileDialogs::~FileDialogs()
{
    setFileDialogHandler(std::move(previous_));
}

// ---- CapturedPrinter --------------------------------------------------------------------

CapturedPrinter::CapturedPrinter(int installedPrinters)
    : installed_(installedPrinters), previous_(setPrinterBackend(this))
{
}

CapturedPrinter::~CapturedPrinter()
{
    setPrinterBackend(previous_);
}

QStringList CapturedPrinter::lastLines() const
{
    return documents_.empty() ? QStringList() : documents_.back().lines;
}

bool CapturedPrinter::showPrinterDialog(PrinterDialogRequest&, QWidget*)
{
    // Each call counts as shown. A queued true cancels that dialog by returning false; with the
    // queue empty the dialog is accepted.
    ++dialogs_;
    if (cancelDialogs_.empty())
        return true;
    const bool cancel = cancelDialogs_.front();
    cancelDialogs_.pop_front();
    return !cancel;
}

void CapturedPrinter::print(const PrintDocument& document)
{
    // std::exchange clears the flag as it reads it, so failNextPrint() fails exactly one print,
    // and that print records no document.
    if (std::exchange(failPrints_, false))
        throw Error(err::printerError, QStringLiteral("Printer error"));
    documents_.push_back(document);
}

// ---- ManualTime -------------------------------------------------------------------------

ManualTime::ManualTime(const QDateTime& start) : start_(start)
{
    // The clock reads the manual time, and timer start and stop calls are routed here.
    previousClock_ = setClock([this] { return now(); });
    previousBackend_ = setTimerBackend(this);
}

ManualTime::~ManualTime()
{
    // Restored in the reverse order of installing.
    setTimerBackend(previousBackend_);
    setClock(std::move(previousClock_));
}

QDateTime ManualTime::now() const
{
    // now() is the start plus the elapsed milliseconds. setNow() can therefore move start_ while
    // the due times, kept in elapsed ms, stay put.
    return start_.addMSecs(elapsed_);
}

void ManualTime::setNow(const QDateTime& t)
{
    // Jumps the clock only; running countdowns go on as they were.
    start_ = t.addMSecs(-elapsed_);
}

bool ManualTime::isRunning(const Timer& t) const
{
    // const_cast only matches the map's key type for the lookup; nothing is modified.
    return due_.count(const_cast<Timer*>(&t)) != 0;
}

void ManualTime::start(Timer& t)
{
    // Restarting a running timer replaces its due time. An interval below 1 counts as 1 ms, so a
    // zero interval cannot fire forever at one instant. For example, elapsed 500 with interval 250
    // is due at 750.
    due_[&t] = Due{elapsed_ + std::max(1, t.interval()), order_++};
}

void ManualTime::stop(Timer& t)
{
    due_.erase(&t);
}

void ManualTime::advance(std::int64_t ms)
{
    const std::int64_t target = elapsed_ + ms;
    for (;;) {
        // Linear search for the earliest due time, ties broken by start order; the map is keyed by
        // pointer, so its own order is not time order.
        auto next = std::min_element(due_.begin(), due_.end(), [](const auto& a, const auto& b) {
            return a.second.at != b.second.at ? a.second.at < b.second.at : a.second.order < b.second.order;
        });
        // A due time equal to the target still fires; only later ones wait.
        if (next == due_.end() || next->second.at > target)
            break;
        Timer* t = next->first;
        // The time jumps to the tick's moment so now() inside the tick reads it. For example,
        // advance(1000) from 0 with a 300 ms timer fires at 300, 600 and 900 and ends at 1000.
        elapsed_ = next->second.at;
        // The next period is counted before the tick, which may stop or restart the timer.
        next->second = Due{elapsed_ + std::max(1, t->interval()), order_++};
        // fire() may erase or re-add entries of due_, so `next` is not used after it; the loop
        // searches again.
        t->fire();
    }
    // A tick may have advanced the time itself (a test's nested advance); never go back.
    elapsed_ = std::max(elapsed_, target);
}

// ---- ModalWindows -----------------------------------------------------------------------

ModalWindows::ModalWindows()
{
    // The window is recorded before onShown, so the callback sees it already counted.
    previous_ = setModalHook([this](Form& f) {
        captions_ << f.caption();
        names_ << f.objectName();
        // The callback may delete the form; the guard keeps the later calls off a destroyed one.
        QPointer<Form> guard(&f);
        if (onShown)
            onShown(f);
        // unload() comes first, and close() only if the form is still not unloaded, so the modal
        // call can return.
        if (guard && !guard->unloaded())
            guard->unload();
        if (guard && !guard->unloaded())
            guard->close();
    });
}

ModalWindows::~ModalWindows()
{
    setModalHook(std::move(previous_));
}

// ---- helpers ----------------------------------------------------------------------------

bool showAndActivate(QWidget& window)
{
    // dynamic_cast picks Form::show() for a toolkit window, and QWidget::show() for any other
    // widget.
    if (auto* f = dynamic_cast<Form*>(&window))
        f->show();
    else
        window.show();
    window.activateWindow();
    // Bounded to 5 s; false lets the caller assert instead of hanging.
    return QTest::qWaitForWindowActive(&window, 5000);
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        // The condition is checked once more after the timeout, so a state reached during the last
        // wait still counts.
        if (clock.elapsed() > timeout.count())
            return condition();
        // Pending events run for up to 20 ms, then qWait(5) pauses while still processing events,
        // so timers and posted events get through between checks.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

void typeInto(Control& control, const QString& text)
{
    QWidget* w = control.widget();
    // Keys go to the focus proxy when the control has one, the inner widget that takes the input.
    if (QWidget* proxy = w->focusProxy())
        w = proxy;
    for (const QChar c : text) {
        // An ASCII character is sent with its own key code through keyClick(char).
        if (c.unicode() < 128) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            // A key of a keyboard layout that has the character: no key code of its own.
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

void clickOn(Control& control)
{
    QWidget* w = control.widget();
    if (QWidget* proxy = w->focusProxy())
        w = proxy;
    // QTest clicks at the widget's centre when no position is given.
    QTest::mouseClick(w, Qt::LeftButton);
}

}  // namespace tk::testing
