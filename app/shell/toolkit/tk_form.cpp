/*
 * Runs the windows' life cycle (Form_Load once, closing through QueryUnload then Unload, a modal
 * show with its own event loop), follows the focus to run the controls' Validate, LostFocus and
 * GotFocus, and drives the window timers. One application-wide FocusTracker, set up by the first
 * Form made, passes each focus change to the Form that holds the new focus widget. Every event
 * procedure goes through runEvent, which raises busyDepth_, and Timer::fire skips a tick while
 * that count is above zero. Each Timer is listed both in its form's timers_ and in one global
 * list, so loading, unloading, destruction and a back-end switch can start or stop it.
 */
#include "tk_form.h"

#include "tk_controls.h"
#include "tk_look.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace tk {

namespace {

// Raises the counter while it lives and lowers it on leaving, also when the procedure throws, so
// busy() turns false again after an exception.
struct DepthGuard {
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth;
};

ModalHook& modalHook()
{
    static ModalHook hook;
    return hook;
}

// Null when the widget is null or its top-level window is not a Form.
Form* formOf(QWidget* w)
{
    return w ? dynamic_cast<Form*>(w->window()) : nullptr;
}

}  // namespace

// Follows the application's focus so that each window knows its active control, runs
// Validate, LostFocus and GotFocus, and refuses the mouse press that a cancelled validation
// kept from taking the focus.
class FocusTracker : public QObject {
public:
    // Made once and parented to the application; while no QApplication exists it does nothing, so
    // a later Form tries again.
    static void ensure()
    {
        static FocusTracker* tracker = nullptr;
        if (tracker == nullptr && qApp != nullptr) {
            tracker = new FocusTracker(qApp);
            QObject::connect(qApp, &QApplication::focusChanged, tracker,
                             [](QWidget*, QWidget* now) {
                                 if (Form* f = formOf(now))
                                     f->focusMoved(now);
                             });
            qApp->installEventFilter(tracker);
        }
    }

protected:
    // Swallows a press or double click on the rejected widget or any widget inside it, once, then
    // clears the mark; all other events pass on.
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
            obj->isWidgetType()) {
            auto* w = static_cast<QWidget*>(obj);
            Form* f = formOf(w);
            if (f != nullptr && f->rejectedTarget_ &&
                (w == f->rejectedTarget_ || f->rejectedTarget_->isAncestorOf(w))) {
                f->rejectedTarget_ = nullptr;
                return true;
            }
        }
        return QObject::eventFilter(obj, e);
    }

private:
    using QObject::QObject;
};

Form::Form(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(name);
    FocusTracker::ensure();
}

Form::~Form()
{
    // Set before the updates so that running() is false and every timer stops before the window
    // goes.
    unloaded_ = true;
    for (Timer* t : timers_)
        t->update();
}

void Form::load()
{
    // loading_ keeps a use of the window from inside Form_Load, such as setCaption, from running
    // Form_Load again.
    if (loaded_ || loading_)
        return;
    loading_ = true;
    struct Done {
        Form& f;
        // Runs on leaving, also when Form_Load throws, so the window counts as loaded either way
        // and its timers start.
        ~Done()
        {
            f.loading_ = false;
            f.loaded_ = true;
            for (Timer* t : f.timers_)
                t->update();
        }
    } done{*this};
    runEvent([this] { Form_Load(); });
}

QString Form::caption() const
{
    return windowTitle();
}

void Form::setCaption(const QString& text)
{
    load();
    setWindowTitle(text);
}

void Form::setClientSize(int width, int height)
{
    setFixedSize(pixels(width), pixels(height));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

void Form::centreOnScreen()
{
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void Form::setBackColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setReadableDisabledTexts(p);
    setPalette(p);
    setAutoFillBackground(true);
}

void Form::show()
{
    load();
    if (!unloaded_)
        QWidget::show();
}

void Form::showModal()
{
    load();
    if (unloaded_)
        return;
    QEventLoop loop;
    // The loop is captured by reference; closed_ is cleared before the loop goes out of scope.
    closed_ = [&loop] { loop.quit(); };
    setWindowModality(Qt::ApplicationModal);
    QWidget::show();
    if (ModalHook hook = modalHook()) {
        QPointer<Form> self(this);
        // The zero-delay shot fires inside loop.exec(), so the hook sees the window shown; the
        // QPointer skips it if the window was deleted meanwhile.
        QTimer::singleShot(0, &loop, [self, hook] {
            if (self)
                hook(*self);
        });
    }
    loop.exec();
    closed_ = nullptr;
}

void Form::setVisible(bool visible)
{
    if (visible) {
        load();
        if (unloaded_)
            return;
    }
    QWidget::setVisible(visible);
}

bool Form::unload()
{
    // A window never loaded, or already unloaded, counts as closed.
    if (!loaded_ || unloaded_)
        return true;
    return tryClose(UnloadMode::Code);
}

bool Form::tryClose(UnloadMode mode)
{
    if (unloaded_)
        return true;
    if (closing_)
        return false;
    // A close asked for while QueryUnload or Unload runs returns false; Reset clears the flag on
    // every way out, exceptions included.
    closing_ = true;
    struct Reset {
        bool& b;
        ~Reset() { b = false; }
    } reset{closing_};
    bool cancel = false;
    runEvent([&] { Form_QueryUnload(cancel, mode); });
    // A cancel from QueryUnload or Unload leaves the window loaded, shown and with its timers
    // running.
    if (cancel)
        return false;
    runEvent([&] { Form_Unload(cancel); });
    if (cancel)
        return false;
    unloaded_ = true;
    for (Timer* t : timers_)
        t->update();
    // Closing (not just hiding) lets the application end with its last window.
    if (mode == UnloadMode::Code && isVisible())
        QWidget::close();
    else
        QWidget::hide();
    // Ends the modal loop of showModal, if one is running.
    if (closed_)
        closed_();
    return true;
}

void Form::closeEvent(QCloseEvent* e)
{
    // QWidget::close from tryClose comes back here with unloaded_ already true, so it is accepted
    // without running QueryUnload again.
    bool closed = unloaded_;
    if (!closed) {
        try {
            // An exception from QueryUnload or Unload is reported and the close is refused.
            closed = tryClose(UnloadMode::ControlMenu);
        } catch (const std::exception& ex) {
            reportError(ex);
        }
    }
    if (closed)
        e->accept();
    else
        e->ignore();
}

void Form::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    Button* b = enter ? defaultButton_ : (e->key() == Qt::Key_Escape ? cancelButton_ : nullptr);
    if (b != nullptr && b->enabled() && b->visible()) {
        e->accept();
        b->click();
        return;
    }
    // Ignored keys go on to the parent widget.
    e->ignore();
}

void Form::runEvent(const std::function<void()>& procedure)
{
    DepthGuard guard(busyDepth_);
    procedure();
}

void Form::focusMoved(QWidget* now)
{
    // validating_ stops re-entry when Validate or the cancelled focus return moves the focus
    // again.
    if (validating_ || unloaded_)
        return;
    Control* target = Control::of(now);
    if (target == nullptr || target == active_)
        return;
    Control* prev = active_;
    if (prev != nullptr && prev->onValidate && target->causesValidation()) {
        bool cancel = false;
        validating_ = true;
        try {
            runEvent([&] { prev->onValidate(cancel); });
        } catch (const std::exception& ex) {
            reportError(ex);
        }
        if (cancel && prev->widget() != nullptr) {
            // The press that moved the focus must not act either.
            rejectedTarget_ = now;
            prev->widget()->setFocus(Qt::OtherFocusReason);
            validating_ = false;
            // The mark is cleared after this turn of the event loop, so it cannot swallow a later
            // press when the focus moved without one.
            QTimer::singleShot(0, this, [this] { rejectedTarget_ = nullptr; });
            return;
        }
        validating_ = false;
    }
    active_ = target;
    try {
        if (prev != nullptr && prev->onLostFocus)
            runEvent(prev->onLostFocus);
        // A LostFocus handler that moved the focus elsewhere has changed active_, so GotFocus is
        // skipped for this target.
        if (target->onGotFocus && active_ == target)
            runEvent(target->onGotFocus);
    } catch (const std::exception& ex) {
        reportError(ex);
    }
}

bool Form::validateActiveControl(Control* actor)
{
    Control* prev = active_;
    // Nothing to validate: already validating, no active control, the actor is itself active, no
    // Validate handler, or an actor that does not cause validation.
    if (validating_ || prev == nullptr || prev == actor || !prev->onValidate ||
        (actor != nullptr && !actor->causesValidation()))
        return true;
    bool cancel = false;
    validating_ = true;
    struct Reset {
        bool& b;
        ~Reset() { b = false; }
    } reset{validating_};
    // Unlike focusMoved, an exception from Validate is not caught: it reaches the caller, and
    // Reset still clears validating_.
    runEvent([&] { prev->onValidate(cancel); });
    if (cancel) {
        if (prev->widget() != nullptr)
            prev->widget()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (actor != nullptr && actor->widget() != nullptr &&
        (actor->widget()->focusPolicy() & Qt::TabFocus) != 0) {
        // The acting button takes the focus, as a click does.
        active_ = actor;
        actor->widget()->setFocus(Qt::OtherFocusReason);
        if (prev->onLostFocus)
            runEvent(prev->onLostFocus);
        if (actor->onGotFocus && active_ == actor)
            runEvent(actor->onGotFocus);
    }
    return true;
}

ModalHook setModalHook(ModalHook hook)
{
    return std::exchange(modalHook(), std::move(hook));
}

UserControl::UserControl(Parent parent, const QString& name, int index)
    : Control(new QWidget(parent.widget()), name, index)
{
}

// ---- Timers -----------------------------------------------------------------------------

// Each timer gets a QTimer child of its window. Stopping only stops it: a tick may stop its
// own timer, and the QTimer must outlive the signal it is emitting.
class QtTimerBackend : public TimerBackend {
public:
    // The QTimer is made on first start as a child of the form, so it goes with the form; start()
    // restarts a running countdown.
    void start(Timer& t) override
    {
        if (!t.qtTimer_) {
            auto* q = new QTimer(&t.form());
            q->setObjectName(t.name());
            QObject::connect(q, &QTimer::timeout, q, [&t] { t.fire(); });
            t.qtTimer_ = q;
        }
        static_cast<QTimer*>(t.qtTimer_.data())->start(t.interval());
    }
    void stop(Timer& t) override
    {
        if (t.qtTimer_)
            static_cast<QTimer*>(t.qtTimer_.data())->stop();
    }
};

namespace {

QtTimerBackend& qtBackend()
{
    static QtTimerBackend b;
    return b;
}

TimerBackend*& currentBackend()
{
    static TimerBackend* b = nullptr;
    return b;
}

TimerBackend& backend()
{
    TimerBackend* b = currentBackend();
    return b ? *b : qtBackend();
}

std::vector<Timer*>& allTimers()
{
    static std::vector<Timer*> v;
    return v;
}

}  // namespace

TimerBackend* setTimerBackend(TimerBackend* b)
{
    TimerBackend* old = currentBackend();
    // Every timer is stopped on the old back-end, then those whose running() is true start on the
    // new one; a disabled or unloaded timer stays stopped.
    for (Timer* t : allTimers())
        backend().stop(*t);
    currentBackend() = b;
    for (Timer* t : allTimers())
        if (t->running())
            backend().start(*t);
    return old;
}

Timer::Timer(Form& form, const QString& name, int intervalMs, bool enabled)
    : form_(form), name_(name), interval_(intervalMs), enabled_(enabled)
{
    form_.timers_.push_back(this);
    allTimers().push_back(this);
    update();
}

Timer::~Timer()
{
    // Disconnecting keeps a timeout already queued from calling fire() on a destroyed Timer.
    backend().stop(*this);
    if (qtTimer_) {
        qtTimer_->disconnect();
        static_cast<QTimer*>(qtTimer_.data())->stop();
    }
    auto& v = form_.timers_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    auto& a = allTimers();
    a.erase(std::remove(a.begin(), a.end(), this), a.end());
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    update();
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    update();
}

bool Timer::running() const
{
    // An interval of 0 or less stops the timer, like disabling it, not loading its window or
    // unloading it.
    return enabled_ && interval_ > 0 && form_.loaded() && !form_.unloaded();
}

void Timer::update()
{
    if (running())
        backend().start(*this);
    else
        backend().stop(*this);
}

bool Timer::fire()
{
    // Returns true when onTimer ran, also when it threw; the error is reported, not passed on.
    if (!running() || form_.busy() || !onTimer)
        return false;
    try {
        form_.runEvent(onTimer);
    } catch (const std::exception& e) {
        reportError(e);
    }
    return true;
}

}  // namespace tk
