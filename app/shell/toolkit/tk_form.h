// Windows, user controls and window timers.
#pragma once

#include "tk_base.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace tk {

class Button;
class Timer;

enum class UnloadMode { ControlMenu = 0, Code = 1, AppWindows = 2 };

// A window. Derive from it, declare the controls as members (constructed with `this` as
// parent) and override the event procedures you need. Every event procedure of the window
// and of its controls runs one at a time: a tick of the window's timers never runs while
// another of its procedures is running (also not while that procedure shows a message box
// or a modal window).
class Form : public QWidget {
public:
    explicit Form(const QString& name, QWidget* parent = nullptr);
    ~Form() override;

    // Loads the window on first use: runs Form_Load once and starts its timers.
    void load();
    bool loaded() const { return loaded_; }
    bool unloaded() const { return unloaded_; }

    QString caption() const;
    void setCaption(const QString& text);  // a use of the window: loads it first
    void setClientSize(int width, int height);  // twips; fixed single border, no min/max buttons
    void centreOnScreen();
    void setBackColor(const QColor& color);

    void setVisible(bool visible) override;  // showing, by any road, loads the window first
    void show();        // loads, then shows without blocking
    void showModal();   // loads, shows, and returns when the window has closed
    // Closes the window as code does: QueryUnload, then Unload (each may cancel). Returns
    // true when the window closed.
    bool unload();

    // The default button gets Enter and the cancel button gets Escape; with none set the keys
    // press nothing.
    void setDefaultButton(Button* b) { defaultButton_ = b; }
    void setCancelButton(Button* b) { cancelButton_ = b; }

    // Runs `procedure` as an event procedure of this window. Timers' ticks are skipped while
    // any procedure of the window runs.
    void runEvent(const std::function<void()>& procedure);
    bool busy() const { return busyDepth_ > 0; }

    // Validates the control that has the window's focus (its Validate event) before `actor`
    // acts; false when it cancelled (the focus then stays there). Buttons call it.
    bool validateActiveControl(Control* actor = nullptr);
    Control* activeControl() const { return active_; }

    const std::vector<Timer*>& timers() const { return timers_; }

protected:
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(bool& cancel, UnloadMode mode) { (void)cancel, (void)mode; }
    virtual void Form_Unload(bool& cancel) { (void)cancel; }

    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class Timer;
    friend class Control;
    friend class FocusTracker;
    bool tryClose(UnloadMode mode);
    void focusMoved(QWidget* now);

    bool loaded_ = false;
    bool loading_ = false;
    bool unloaded_ = false;
    bool closing_ = false;
    int busyDepth_ = 0;
    bool validating_ = false;
    Control* active_ = nullptr;
    QPointer<QWidget> rejectedTarget_;
    Button* defaultButton_ = nullptr;
    Button* cancelButton_ = nullptr;
    std::vector<Timer*> timers_;
    std::function<void()> closed_;
};

// A control made of other controls (the capcode control). Derive from it and declare the
// inner controls with `*this` as parent; its events run as events of the window it lies in.
class UserControl : public Control {
public:
    UserControl(Parent parent, const QString& name, int index = -1);
};

// A window timer. Ticks run on the window thread as events of its window, one at a time with
// the window's other procedures; a tick due while the window is busy is skipped. The timer
// runs while it is enabled, its interval is above 0, and its window is loaded.
class Timer {
public:
    Timer(Form& form, const QString& name, int intervalMs = 0, bool enabled = true);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int interval() const { return interval_; }
    void setInterval(int ms);  // restarts the countdown
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);  // enabling restarts the countdown
    bool running() const;
    QString name() const { return name_; }
    Form& form() const { return form_; }

    std::function<void()> onTimer;

    // Runs one tick now as the clock would: skipped (false) while the window is busy or the
    // timer is not running. Timer back-ends and tests call it.
    bool fire();

private:
    friend class Form;
    friend class QtTimerBackend;
    void update();

    Form& form_;
    QPointer<QObject> qtTimer_;  // the Qt timer while Qt's timers count time
    QString name_;
    int interval_;
    bool enabled_;
};

// Tests: called once a window shown with showModal() is on screen, from inside its modal
// loop; the hook may drive the window and should close it. Returns the previous hook.
using ModalHook = std::function<void(Form&)>;
ModalHook setModalHook(ModalHook hook);

// Who counts time for the timers: Qt's timers, or a test's manual clock.
class TimerBackend {
public:
    virtual ~TimerBackend() = default;
    // (Re)starts the countdown of `t` for t.interval() ms; it then calls t.fire() each period.
    virtual void start(Timer& t) = 0;
    virtual void stop(Timer& t) = 0;
};
// Installs a backend (nullptr: Qt's timers) and returns the previous one. Timers that run
// are moved over to the new backend.
TimerBackend* setTimerBackend(TimerBackend* backend);

}  // namespace tk
