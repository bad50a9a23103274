/*
 * Holds the toolkit's error reporting, twip-to-pixel conversion and the Control base class. Each
 * control stamps a pointer to itself on its widget as a dynamic property, so Control::of can walk
 * from any widget up to the control that owns it within one window. A control owns its widget and
 * deletes it on destruction, first clearing that property and the form's active pointer if it
 * points here. Event handlers go through fire, which runs them through the form's runEvent when
 * there is a form; fireFromUser runs the same path but reports errors instead of throwing them.
 */
#include "tk_base.h"

#include "tk_form.h"
#include "tk_look.h"
#include "tk_services.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QScreen>
#include <QVariant>

namespace tk {

namespace {
constexpr const char* controlProperty = "tkControl";
}

Error::Error(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description)
{
}

void reportError(const std::exception& e) noexcept
{
    try {
        // A toolkit Error shows its own description; any other exception shows what() decoded with
        // the local 8-bit codec.
        const auto* te = dynamic_cast<const Error*>(&e);
        msgBox(te ? te->description() : QString::fromLocal8Bit(e.what()), MsgButtons::Ok,
               MsgIcon::Critical);
    } catch (...) {
        // Nothing sensible is left to do when even the message fails.
    }
}

namespace {

double logicalDpi()
{
    const QScreen* screen = qGuiApp != nullptr ? QGuiApplication::primaryScreen() : nullptr;
    // Falls back to 96 dpi when there is no application or screen yet, so conversions work before
    // the GUI starts.
    return screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
}

}  // namespace

int pixels(int twips)
{
    // At 96 dpi, 300 twips is round(300 * 96 / 1440) = 20 pixels; twips() is the inverse, so 20
    // pixels gives back 300.
    return qRound(twips * logicalDpi() / twipsPerInch);
}

int twips(int pixels)
{
    return qRound(pixels * twipsPerInch / logicalDpi());
}

Parent::Parent(const Control& container) : widget_(container.container()) {}

Control::Control(QWidget* widget, const QString& name, int index) : widget_(widget), index_(index)
{
    // Element 3 of an array named "txtCapcode" gets the object name "txtCapcode(3)"; a lone
    // control (index -1) keeps the plain name.
    widget->setObjectName(index >= 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name);
    widget->setProperty(controlProperty, QVariant::fromValue(static_cast<void*>(this)));
    // A control added to a window that is already on screen shows at once, as designed ones do.
    if (widget->parentWidget() != nullptr && widget->parentWidget()->isVisible())
        widget->show();
}

Control::~Control()
{
    // The QPointer is null if Qt already deleted the widget with its parent, which avoids a second
    // delete.
    if (widget_) {
        if (Form* f = form(); f != nullptr && f->active_ == this)
            f->active_ = nullptr;
        // The property is cleared before the delete, so Control::of, if reached while the widget
        // is being torn down, no longer returns this control.
        widget_->setProperty(controlProperty, QVariant());
        delete widget_.data();
    }
}

QString Control::name() const
{
    return widget_ ? widget_->objectName() : QString();
}

Form* Control::form() const
{
    return widget_ ? dynamic_cast<Form*>(widget_->window()) : nullptr;
}

bool Control::enabled() const
{
    // WA_ForceDisabled is set only by disabling this widget itself, so a control inside a disabled
    // frame still reports its own setting as enabled.
    return widget_ && !widget_->testAttribute(Qt::WA_ForceDisabled);
}

void Control::setEnabled(bool on)
{
    widget_->setEnabled(on);
}

bool Control::visible() const
{
    // A widget counts as hidden only when it was explicitly hidden, so a control in a window that
    // was never shown still reads as visible.
    return widget_ && !(widget_->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
                        widget_->testAttribute(Qt::WA_WState_Hidden));
}

void Control::setVisible(bool on)
{
    widget_->setVisible(on);
}

void Control::setBounds(int left, int top, int width, int height)
{
    widget_->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
}

void Control::move(int left, int top)
{
    widget_->move(pixels(left), pixels(top));
}

QString Control::toolTip() const
{
    return widget_->toolTip();
}

void Control::setToolTip(const QString& text)
{
    widget_->setToolTip(text);
}

void Control::setFont(const QString& family, double points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    widget_->setFont(f);
}

void Control::setForeColor(const QColor& color)
{
    QPalette p = widget_->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::ButtonText, color);
    setReadableDisabledTexts(p);
    widget_->setPalette(p);
}

void Control::setBackColor(const QColor& color)
{
    QPalette p = widget_->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Button, color);
    setReadableDisabledTexts(p);
    widget_->setPalette(p);
    // Without auto-fill, a child widget does not paint the Window colour behind itself.
    widget_->setAutoFillBackground(true);
}

void Control::setFocus()
{
    widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const
{
    QWidget* f = QApplication::focusWidget();
    // Also true when the focus is on a child widget of this control.
    return widget_ && f != nullptr && (f == widget_ || widget_->isAncestorOf(f));
}

Control* Control::of(const QObject* w)
{
    for (const QObject* o = w; o != nullptr; o = o->parent()) {
        const QVariant v = o->property(controlProperty);
        if (v.isValid())
            return static_cast<Control*>(v.value<void*>());
        // The walk stops at a window boundary, so a widget in a separate window never maps to a
        // control of its parent window.
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow())
            break;
    }
    return nullptr;
}

void Control::fire(const std::function<void()>& handler)
{
    if (!handler)
        return;
    if (Form* f = form())
        f->runEvent(handler);
    else
        handler();
}

void Control::fireFromUser(const std::function<void()>& handler)
{
    try {
        fire(handler);
    } catch (const std::exception& e) {
        // Errors never propagate back into Qt's signal dispatch; exceptions not derived from
        // std::exception are dropped silently.
        reportError(e);
    } catch (...) {
    }
}

}  // namespace tk
