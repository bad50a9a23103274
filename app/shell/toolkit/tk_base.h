// The window toolkit layer: errors, the control base class and control arrays.
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tk {

class Form;

// Error numbers the application meets; callers compare Error::number() with them.
namespace err {
inline constexpr int invalidCall = 5;
inline constexpr int inputPastEnd = 62;
inline constexpr int fileNotFound = 53;
inline constexpr int fileAccess = 75;
inline constexpr int invalidPropertyValue = 380;
inline constexpr int invalidArrayIndex = 381;
inline constexpr int printerError = 482;
inline constexpr int cancel = 32755;
}  // namespace err

// A failing statement: an impossible property value, a cancelled dialog, a file error.
class Error : public std::runtime_error {
public:
    Error(int number, const QString& description);
    int number() const { return number_; }
    QString description() const { return description_; }

private:
    int number_;
    QString description_;
};

// A fault of the program itself, such as a control looked up by a name that no control
// has. Nothing skips it: attempt() passes it on, so the code (or test) that ran the
// statement sees it.
class ProgrammingError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Runs one statement; an error it raises is dropped and false returned. This is how
// record-to-controls procedures skip a failing statement and go on with the next. A
// ProgrammingError is not such an error and goes on to the caller.
template <class F>
bool attempt(F&& statement)
{
    try {
        std::forward<F>(statement)();
        return true;
    } catch (const ProgrammingError&) {
        throw;
    } catch (...) {
        return false;
    }
}

// Shows an error that escaped an event procedure (a message box with its description).
void reportError(const std::exception& e) noexcept;

// Where a control goes: a form, a frame, a picture, a user control or a tab page.
class Control;
class Parent {
public:
    Parent(QWidget* widget) : widget_(widget) {}  // NOLINT: implicit on purpose
    Parent(const Control& container);             // NOLINT
    QWidget* widget() const { return widget_; }

private:
    QWidget* widget_;
};

// Positions are in twips, as the window designs give them: 1/1440 inch, so 15 twips per
// pixel at the usual 96 logical dpi. The fonts are in points and grow with the screen's
// logical dpi; the positions grow with them, so texts keep their room.
inline constexpr int twipsPerInch = 1440;
int pixels(int twips);
int twips(int pixels);

// Base of every control. The control owns its Qt widget; the widget's object name is the
// control's name ("txtCapcode(3)" for element 3 of an array) so tests can find it.
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* widget() const { return widget_; }
    // The widget that children go into (a frame's inside, a tab page...).
    virtual QWidget* container() const { return widget_; }
    QString name() const;
    int index() const { return index_; }  // position in its control array, -1 when alone
    Form* form() const;                   // the window the control lies in, or nullptr

    bool enabled() const;
    void setEnabled(bool on);
    bool visible() const;  // the control's own setting, also while its window is hidden
    void setVisible(bool on);
    void setBounds(int left, int top, int width, int height);  // twips
    void move(int left, int top);                              // twips
    QString toolTip() const;
    void setToolTip(const QString& text);
    void setFont(const QString& family, double points, bool bold = false);
    void setForeColor(const QColor& color);
    void setBackColor(const QColor& color);
    void setFocus();
    bool hasFocus() const;
    // A control with CausesValidation off takes the focus without validating the box that had it.
    bool causesValidation() const { return causesValidation_; }
    void setCausesValidation(bool on) { causesValidation_ = on; }

    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    // Runs when the focus moves to another control of the window (one whose CausesValidation
    // is on) and before a button acts; cancel keeps the focus here and stops the button.
    std::function<void(bool& cancel)> onValidate;

    // The control whose widget is `w` or holds it; nullptr for other widgets.
    static Control* of(const QObject* w);

protected:
    Control(QWidget* widget, const QString& name, int index);
    // Runs an event procedure of this control as its window's event (one at a time with the
    // window's ticks). A handler run because code set a value propagates its errors to that code.
    void fire(const std::function<void()>& handler);
    // Same for events from the user (Qt signals): errors are reported, never thrown into Qt.
    void fireFromUser(const std::function<void()>& handler);

private:
    QPointer<QWidget> widget_;
    int index_;
    bool causesValidation_ = true;
};

// The control of type T named `name` (e.g. "btnRead", "txtCapcode(2)") below `root`, or nullptr.
template <class T>
T* find(const QWidget* root, const QString& name)
{
    if (root == nullptr)
        return nullptr;
    auto* w = root->findChild<QWidget*>(name);
    return w ? dynamic_cast<T*>(Control::of(w)) : nullptr;
}

// A control array: controls of one kind addressed by index; element i is named "name(i)".
template <class T>
class ControlArray {
public:
    ControlArray() = default;
    // Creates `count` controls with indexes 0..count-1 in the same container.
    template <class... Args>
    ControlArray(Parent parent, const QString& name, int count, Args&&... args)
    {
        for (int i = 0; i < count; ++i)
            items_.push_back(std::make_unique<T>(parent, name, i, args...));
    }
    // Adds the next element, e.g. when elements lie in different containers.
    template <class... Args>
    T& add(Parent parent, const QString& name, Args&&... args)
    {
        items_.push_back(std::make_unique<T>(parent, name, static_cast<int>(items_.size()),
                                             std::forward<Args>(args)...));
        return *items_.back();
    }
    T& operator[](int i) { return *items_.at(static_cast<std::size_t>(i)); }
    const T& operator[](int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    T& operator()(int i) { return (*this)[i]; }
    int count() const { return static_cast<int>(items_.size()); }

    // Calls f(element, index) for each element, e.g. to connect the handlers.
    template <class F>
    void forEach(F&& f)
    {
        for (std::size_t i = 0; i < items_.size(); ++i)
            f(*items_[i], static_cast<int>(i));
    }

private:
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace tk
