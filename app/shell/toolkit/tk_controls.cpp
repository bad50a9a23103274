/*
 * Implements the toolkit's concrete controls on top of Qt widgets: captions and pictures, push
 * buttons, check boxes, plain and masked text boxes, combo and list boxes, a tab control drawn by
 * its own tab widget, and a status bar. Each control creates its Qt widget under the parent's
 * widget, hands it to Control, and casts widget() back to that Qt type whenever it needs it.
 * Changes made by code update the widget while its signals are blocked and then fire the event
 * themselves. Changes made by the user reach handlers that compare against a cached value (value_,
 * last_, listIndex_) and call fireFromUser, so each change raises one event. Lists keep listIndex_
 * and per-item data_ in step with the widget through raw* operations that each list class
 * implements, and bad values or indices throw Error.
 */
#include "tk_controls.h"

#include "tk_detail.h"
#include "tk_look.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalBlocker>
#include <QFontMetrics>
#include <QFrame>
#include <QToolButton>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <utility>
#include <vector>

namespace tk {

namespace {

// Every result is vertically centred; Left, and any value the switch does not list, falls through
// to left alignment.
Qt::Alignment qtAlignment(Alignment a)
{
    switch (a) {
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// The look of a check box whose box stands at its right: the caption begins at the left of
// the control and ends the style's spacing before the box.
class BoxOnTheRight : public QProxyStyle {
public:
    // The proxy wraps a fresh instance of the named base style, so everything not overridden below
    // looks like that style.
    explicit BoxOnTheRight(const QString& baseStyle) : QProxyStyle(baseStyle) {}

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (element) {
        case SE_CheckBoxIndicator: {
            const QRect box = QProxyStyle::subElementRect(element, option, widget);
            // The box keeps its original gap from the left edge, now measured from the right edge.
            // Example: option rect 0..99 and base box 2..14 shift by 99 - 14 - 2 = 83, giving
            // 85..97, which leaves a 2-pixel gap on the right.
            return box.translated(option->rect.right() - box.right() - (box.left() - option->rect.left()), 0);
        }
        case SE_CheckBoxContents: {
            // The style's spacing between box and caption, kept on the other side of the box.
            const QRect leftBox = QProxyStyle::subElementRect(SE_CheckBoxIndicator, option, widget);
            const QRect contents = QProxyStyle::subElementRect(element, option, widget);
            // Example: base box ending at 14 and base contents starting at 20 give a spacing of 6.
            const int spacing = contents.left() - leftBox.right();
            // This calls the override, so box is the box already moved to the right.
            const QRect box = subElementRect(SE_CheckBoxIndicator, option, widget);
            return QRect(QPoint(option->rect.left(), contents.top()), QPoint(box.left() - spacing, contents.bottom()));
        }
        case SE_CheckBoxFocusRect: {
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            // Without text there is no caption to frame, so the base style's focus rectangle is
            // used.
            if (button == nullptr || button->text.isEmpty())
                break;
            const QRect text = itemTextRect(option->fontMetrics, subElementRect(SE_CheckBoxContents, option, widget),
                                            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                            (option->state & State_Enabled) != 0, button->text);
            // The frame gets one pixel of margin around the text and is clipped to the control's
            // rectangle.
            return text.adjusted(-1, -1, 1, 1).intersected(option->rect);
        }
        // Using the union of caption and box means a click on either one toggles the check box.
        case SE_CheckBoxClickRect:
            return subElementRect(SE_CheckBoxContents, option, widget)
                .united(subElementRect(SE_CheckBoxIndicator, option, widget));
        default:
            break;
        }
        return QProxyStyle::subElementRect(element, option, widget);
    }

    // Draws the check box itself in three parts, box, label and focus frame, each at the rectangle
    // from subElementRect above, so that the mirrored layout is what actually appears.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_CheckBox || button == nullptr) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionButton part = *button;
        part.rect = subElementRect(SE_CheckBoxIndicator, button, widget);
        drawPrimitive(PE_IndicatorCheckBox, &part, painter, widget);
        part.rect = subElementRect(SE_CheckBoxContents, button, widget);
        drawControl(CE_CheckBoxLabel, &part, painter, widget);
        if ((button->state & State_HasFocus) != 0) {
            QStyleOptionFocusRect focus;
            // Only the QStyleOption base part is copied (state, palette, font, direction), because
            // the focus option is a different type from the button option.
            focus.QStyleOption::operator=(*button);
            focus.rect = subElementRect(SE_CheckBoxFocusRect, button, widget);
            drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }
};

// Marked noreturn so that callers can use it as the end of a branch, as in setValue's range check.
[[noreturn]] void invalidValue()
{
    throw Error(err::invalidPropertyValue, QStringLiteral("Invalid property value"));
}

[[noreturn]] void invalidIndex()
{
    throw Error(err::invalidArrayIndex, QStringLiteral("Invalid property array index"));
}

}  // namespace

// ---- Label, Frame, Picture --------------------------------------------------------------

Label::Label(Parent parent, const QString& name, int index)
    : Control(new QLabel(parent.widget()), name, index)
{
    // Plain text means a caption that looks like markup is shown exactly as written.
    label()->setTextFormat(Qt::PlainText);
}

QLabel* Label::label() const
{
    return static_cast<QLabel*>(widget());
}

QString Label::caption() const
{
    return label()->text();
}

void Label::setCaption(const QString& text)
{
    label()->setText(text);
    // tkAutoSize is a dynamic property stored by setAutoSize; while it is on, each new caption
    // resizes the label to fit.
    if (label()->property("tkAutoSize").toBool())
        label()->adjustSize();
}

void Label::setAlignment(Alignment a)
{
    label()->setAlignment(qtAlignment(a));
}

void Label::setAutoSize(bool on)
{
    label()->setProperty("tkAutoSize", on);
    if (on)
        label()->adjustSize();
}

void Label::setWordWrap(bool on)
{
    label()->setWordWrap(on);
}

int Label::textWidth() const
{
    // Measures the text as a single line in the label's own font, regardless of word wrap, and
    // converts the pixel width with twips().
    return twips(QFontMetrics(label()->font()).size(Qt::TextSingleLine, label()->text()).width());
}

Frame::Frame(Parent parent, const QString& name, int index)
    : Control(new QGroupBox(parent.widget()), name, index)
{
}

QString Frame::caption() const
{
    return static_cast<QGroupBox*>(widget())->title();
}

void Frame::setCaption(const QString& text)
{
    static_cast<QGroupBox*>(widget())->setTitle(text);
}

Picture::Picture(Parent parent, const QString& name, int index)
    : Control(new QLabel(parent.widget()), name, index)
{
    // The pixmap is stretched to fill the label's whole area rather than shown at its own size.
    static_cast<QLabel*>(widget())->setScaledContents(true);
}

void Picture::setPicture(const QString& file)
{
    // A file that cannot be loaded gives a null pixmap, which clears the picture.
    static_cast<QLabel*>(widget())->setPixmap(QPixmap(file));
}

// ---- Button -----------------------------------------------------------------------------

Button::Button(Parent parent, const QString& name, int index)
    : Control(new QPushButton(parent.widget()), name, index)
{
    // Enter presses the focused button only; the window has no default button unless set.
    button()->setAutoDefault(true);
    // Handler exceptions are caught here and passed to reportError, so they do not travel back
    // into Qt's signal dispatch.
    QObject::connect(button(), &QPushButton::clicked, button(), [this] {
        try {
            click();
        } catch (const std::exception& e) {
            reportError(e);
        }
    });
}

QPushButton* Button::button() const
{
    return static_cast<QPushButton*>(widget());
}

QString Button::caption() const
{
    return button()->text();
}

void Button::setCaption(const QString& text)
{
    button()->setText(text);
}

// Returns whether onClick actually ran: a disabled button, or a form whose validateActiveControl
// rejects this button, drops the click.
bool Button::click()
{
    if (!enabled())
        return false;
    if (Form* f = form(); f != nullptr && !f->validateActiveControl(this))
        return false;
    fire(onClick);
    return true;
}

// ---- CheckBox ---------------------------------------------------------------------------

CheckBox::CheckBox(Parent parent, const QString& name, int index)
    : Control(new QCheckBox(parent.widget()), name, index)
{
    // QCheckBox::clicked comes only from activation, not from setChecked, so changes made by code
    // never reach userClicked.
    QObject::connect(box(), &QCheckBox::clicked, box(), [this] { userClicked(); });
}

QCheckBox* CheckBox::box() const
{
    return static_cast<QCheckBox*>(widget());
}

QString CheckBox::caption() const
{
    return box()->text();
}

void CheckBox::setCaption(const QString& text)
{
    box()->setText(text);
}

void CheckBox::setAlignment(Alignment a)
{
    // Whether the box currently sits on the right is known only from the type of style installed
    // on the box.
    auto* onTheRight = dynamic_cast<BoxOnTheRight*>(box()->style());
    // Nothing happens when the wanted side matches the current one, so repeated calls create no
    // extra styles.
    if ((a == Alignment::Right) == (onTheRight != nullptr))
        return;
    if (onTheRight != nullptr) {
        // The widget is returned to the application style before the proxy is deleted, so it never
        // points at a freed style.
        box()->setStyle(nullptr);
        delete onTheRight;
        return;
    }
    // The proxy is built on the application style in use at this moment.
    auto* style = new BoxOnTheRight(QApplication::style()->name());
    // Parenting the proxy to the box means it is destroyed along with the box.
    style->setParent(box());
    box()->setStyle(style);
}

int CheckBox::value() const
{
    return value_;
}

void CheckBox::show(int v)
{
    // Signals are blocked so that a state set by code is not mistaken for a user click.
    const QSignalBlocker block(box());
    if (v == 2) {
        box()->setCheckState(Qt::PartiallyChecked);
    } else {
        // Out of the greyed state a click only toggles between ticked and unticked.
        box()->setTristate(false);
        box()->setChecked(v == 1);
    }
}

// Values are 0 for unticked, 1 for ticked and 2 for greyed; anything else throws. A real change
// fires onClick even though code made it.
void CheckBox::setValue(int v)
{
    if (v < 0 || v > 2)
        invalidValue();
    if (v == value_)
        return;
    value_ = v;
    show(v);
    fire(onClick);
}

// The state is read after Qt has applied the click. Example: value_ 2 (greyed) is clicked, Qt
// gives Checked, so v is 1, show(1) turns tristate off so greyed cannot come back, and onClick
// fires.
void CheckBox::userClicked()
{
    // Qt has already moved the box on: greyed and unticked boxes become ticked.
    const int v = box()->checkState() == Qt::Checked ? 1 : 0;
    show(v);
    if (v == value_)
        return;
    value_ = v;
    fireFromUser(onClick);
}

// ---- TextBox and MaskedEdit -------------------------------------------------------------

TextBox::TextBox(Parent parent, const QString& name, int index) : TextBox(parent, name, index, false) {}

// The control's widget is a plain container whose layout holds only the line edit, so the edit
// fills the control's area.
TextBox::TextBox(Parent parent, const QString& name, int index, bool masked)
    : Control(new QWidget(parent.widget()), name, index)
{
    // The line edit is the control's whole area.
    auto* e = new detail::LineEdit(widget(), *this);
    auto* layout = new QHBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(e);
    // A box added to a window already on screen has its area shown already (Control), and a
    // child made after its parent was shown stays hidden unless it is shown itself.
    e->show();
    // Focus given to the container passes on to the line edit.
    widget()->setFocusProxy(e);
    // The stored flag decides which of the edit's texts text() reports.
    widget()->setProperty("tkMasked", masked);
    // textChanged fires for every change, but setTextNow and applyMask block the edit's signals,
    // so only user edits reach textEdited.
    QObject::connect(e, &QLineEdit::textChanged, e, [this] { textEdited(); });
}

detail::LineEdit* TextBox::edit() const
{
    // Depends on the line edit being the first and only item in the container's layout.
    return static_cast<detail::LineEdit*>(widget()->layout()->itemAt(0)->widget());
}

QString TextBox::text() const
{
    // A masked box reports the text as it is displayed; an unmasked one reports the edit's text.
    return widget()->property("tkMasked").toBool() ? edit()->displayText() : edit()->text();
}

void TextBox::setText(const QString& text)
{
    // The text is cut at its first NUL character. Example: "ab\0cd" is set as "ab".
    const qsizetype nul = text.indexOf(QChar(0));
    setTextNow(nul >= 0 ? text.left(nul) : text);
}

void TextBox::setTextNow(const QString& t)
{
    if (t == text())
        return;
    {
        const QSignalBlocker block(edit());
        // The limit is raised before setText, because QLineEdit cuts text that is longer than its
        // maxLength.
        limitEdit(t.size());
        edit()->setText(t);
    }
    // last_ is updated so that textEdited later sees no difference and does not report this change
    // as the user's.
    last_ = text();
    fire(onChange);
}

void TextBox::textEdited()
{
    const QString now = text();
    if (now == last_)
        return;
    last_ = now;
    fireFromUser(onChange);
}

void TextBox::setMaxLength(int n)
{
    // Negative values become 0, and 0 means no limit of the box's own.
    maxLength_ = n < 0 ? 0 : n;
    const QSignalBlocker block(edit());
    limitEdit(edit()->text().size());
}

void TextBox::limitEdit(qsizetype textLength)
{
    // The line edit keeps the limit too, so that no road in passes it; text set by code is not
    // cut, so there the limit is at least that text's length.
    const int limit = maxLength_ > 0 ? std::max(maxLength_, static_cast<int>(textLength)) : 32767;
    if (edit()->maxLength() != limit)
        edit()->setMaxLength(limit);
}

void TextBox::setPasswordChar(QChar c)
{
    // A null character turns masking off; any other character switches to password echo.
    edit()->setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password);
    // The box shows this character, not the style's own mask.
    edit()->setStyleSheet(c.isNull() ? QString()
                                     : QStringLiteral("QLineEdit { lineedit-password-character: %1 }").arg(c.unicode()));
}

void TextBox::setLocked(bool on)
{
    edit()->setReadOnly(on);
}

void TextBox::setInputMethodEnabled(bool on)
{
    // Controls whether the edit accepts text from an input method.
    edit()->setAttribute(Qt::WA_InputMethodEnabled, on);
}

void TextBox::setAlignment(Alignment a)
{
    edit()->setAlignment(qtAlignment(a));
}

int TextBox::selStart() const
{
    // Without a selection, selectionStart() is -1, so the cursor position serves as the start
    // instead.
    return edit()->hasSelectedText() ? edit()->selectionStart() : edit()->cursorPosition();
}

int TextBox::selLength() const
{
    return edit()->hasSelectedText() ? static_cast<int>(edit()->selectedText().size()) : 0;
}

void TextBox::setSelStart(int pos)
{
    // The position is clamped into 0..length, so an out-of-range value moves the cursor to an end
    // rather than failing.
    edit()->setCursorPosition(std::clamp(pos, 0, static_cast<int>(edit()->text().size())));
}

void TextBox::setSelLength(int len)
{
    const int start = selStart();
    // The selection starts at the current selStart and cannot run past the end. Example: in 10
    // characters from start 7, a length of 5 becomes 3.
    edit()->setSelection(start, std::clamp(len, 0, static_cast<int>(edit()->text().size()) - start));
}

QString TextBox::selText() const
{
    return edit()->selectedText();
}

MaskedEdit::MaskedEdit(Parent parent, const QString& name, int index) : TextBox(parent, name, index, true)
{
    // A fresh masked box begins with three digit places, a point and four digit places.
    setMask(QStringLiteral("###.####"));
}

void MaskedEdit::setMask(const QString& mask)
{
    mask_ = mask;
    applyMask();
}

void MaskedEdit::setPromptChar(QChar c)
{
    prompt_ = c;
    applyMask();
}

// Returns only the characters at '#' places, dropping literals and any characters beyond the mask.
// Example: mask "###.####" shown as "12_.5___" gives "12_5___".
QString MaskedEdit::clipText() const
{
    const QString shown = text();
    if (mask_.isEmpty())
        return shown;
    QString typed;
    for (qsizetype i = 0; i < shown.size() && i < mask_.size(); ++i) {
        if (mask_[i] == QLatin1Char('#'))
            typed += shown[i];
    }
    return typed;
}

// Translates the toolkit mask into a Qt input mask: '#' becomes Qt's optional-digit '0',
// characters that Qt reads as mask syntax are escaped so they stand as literals, and everything
// else passes through. Example: "###.####" becomes "000.0000".
void MaskedEdit::applyMask()
{
    static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};");
    QString qt;
    for (QChar c : mask_) {
        if (c == QLatin1Char('#'))
            qt += QLatin1Char('0');
        else if (special.contains(c))
            qt += QLatin1Char('\\') + c;
        else
            qt += c;
    }
    const QString before = text();
    {
        const QSignalBlocker block(edit());
        // The part after ';' sets the prompt character as Qt's blank; an empty mask removes the
        // input mask entirely.
        edit()->setInputMask(mask_.isEmpty() ? QString() : qt + QLatin1Char(';') + prompt_);
    }
    // Installing a mask can rewrite the text, so onChange fires once if it did, with last_ kept in
    // step.
    if (text() != before) {
        last_ = text();
        fire(onChange);
    }
}

// Throws on text longer than the mask or on any character that does not fit its place. Example
// with mask "##.#": "12" becomes "12. " because missing places take the prompt, "1a" throws at
// 'a', and "12,3" throws because ',' does not match '.'.
void MaskedEdit::setTextNow(const QString& t)
{
    if (mask_.isEmpty()) {
        TextBox::setTextNow(t);
        return;
    }
    if (t.size() > mask_.size())
        invalidValue();
    // Each '#' place takes a digit, the prompt character or a blank; literals stand.
    QString raw;
    for (qsizetype i = 0; i < mask_.size(); ++i) {
        const QChar m = mask_[i];
        const QChar c = i < t.size() ? t[i] : prompt_;
        if (m == QLatin1Char('#')) {
            // The check below 128 admits only ASCII digits, not the digits of other scripts that
            // isDigit also accepts.
            if (c.isDigit() && c.unicode() < 128)
                raw += c;
            else if (c == prompt_ || c == QLatin1Char(' '))
                raw += QLatin1Char(' ');
            else
                invalidValue();
        } else {
            // Only literals actually present in t are checked; literals past the end of t are
            // filled in from the mask.
            if (i < t.size() && c != m)
                invalidValue();
            raw += m;
        }
    }
    const QString before = text();
    {
        const QSignalBlocker block(edit());
        edit()->setText(raw);
    }
    last_ = text();
    // onChange fires only when the displayed text actually changed.
    if (last_ != before)
        fire(onChange);
}

// ---- Lists ------------------------------------------------------------------------------

ListControl::ListControl(QWidget* w, const QString& name, int index) : Control(w, name, index) {}

// Throws invalidIndex for any index outside 0..count-1.
void ListControl::checkIndex(int i) const
{
    if (i < 0 || i >= listCount())
        invalidIndex();
}

int ListControl::listCount() const
{
    return rawCount();
}

// -1 is accepted and means no item is selected. A real change selects the item in the widget and
// fires onClick, even when code made the change.
void ListControl::setListIndex(int i)
{
    if (i < -1 || i >= listCount())
        invalidValue();
    if (i == listIndex_)
        return;
    listIndex_ = i;
    rawSelect(i);
    fire(onClick);
}

QString ListControl::list(int i) const
{
    // Out-of-range indices, including -1, give an empty string instead of throwing.
    return i >= 0 && i < listCount() ? rawText(i) : QString();
}

void ListControl::setList(int i, const QString& text)
{
    checkIndex(i);
    rawSetText(i, text);
}

void ListControl::addItem(const QString& text)
{
    addItem(text, listCount());
}

void ListControl::addItem(const QString& text, int index)
{
    // index may equal the count, which appends the item.
    if (index < 0 || index > listCount())
        throw Error(err::invalidCall, QStringLiteral("Invalid procedure call or argument"));
    rawInsert(index, text);
    // data_ gets a 0 at the same position, so item data stays paired with its item.
    data_.insert(data_.begin() + index, 0);
    newIndex_ = index;
    // The same item stays selected after an insert. Example: with item 2 selected, inserting at 1
    // moves the selection to 3.
    if (listIndex_ >= index)
        ++listIndex_;
    // The selection is reapplied because the widget's own current index may have moved during the
    // blocked insert.
    rawSelect(listIndex_);
}

void ListControl::removeItem(int i)
{
    if (i < 0 || i >= listCount())
        throw Error(err::invalidCall, QStringLiteral("Invalid procedure call or argument"));
    rawRemove(i);
    data_.erase(data_.begin() + i);
    // Removing the selected item leaves nothing selected; removing an earlier item shifts the
    // selection down by one.
    if (listIndex_ == i)
        listIndex_ = -1;
    else if (listIndex_ > i)
        --listIndex_;
    newIndex_ = -1;
    rawSelect(listIndex_);
}

void ListControl::clear()
{
    rawClear();
    data_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    rawSelect(-1);
}

int ListControl::itemData(int i) const
{
    checkIndex(i);
    return data_[static_cast<std::size_t>(i)];
}

void ListControl::setItemData(int i, int value)
{
    checkIndex(i);
    data_[static_cast<std::size_t>(i)] = value;
}

QString ListControl::text() const
{
    return list(listIndex_);
}

// Ignores unchanged and out-of-range indices; any other index becomes the selection and fires
// onClick as a user event.
void ListControl::userSelected(int i)
{
    if (i == listIndex_ || i < -1 || i >= listCount())
        return;
    listIndex_ = i;
    fireFromUser(onClick);
}

ComboBox::ComboBox(Parent parent, const QString& name, int index)
    : ListControl(new QComboBox(parent.widget()), name, index)
{
    // Starts as a drop-down list with no typing.
    combo()->setEditable(false);
    // Every raw* change blocks the combo's signals, so only the user's choices reach userSelected.
    QObject::connect(combo(), &QComboBox::currentIndexChanged, combo(), [this](int i) { userSelected(i); });
}

QComboBox* ComboBox::combo() const
{
    return static_cast<QComboBox*>(widget());
}

ComboStyle ComboBox::comboStyle() const
{
    return combo()->isEditable() ? ComboStyle::DropDownCombo : ComboStyle::DropDownList;
}

void ComboBox::setComboStyle(ComboStyle style)
{
    const bool editable = style == ComboStyle::DropDownCombo;
    if (combo()->isEditable() == editable)
        return;
    {
        const QSignalBlocker block(combo());
        // Switching editability while signals are blocked means no selection change reaches
        // userSelected.
        combo()->setEditable(editable);
    }
    if (QLineEdit* e = combo()->lineEdit()) {
        // Qt selects the entry that typed text matches on Enter, on leaving the box and by
        // completion; none of that may choose an entry here.
        combo()->setInsertPolicy(QComboBox::NoInsert);
        combo()->setCompleter(nullptr);
        // Removes every connection from the line edit to the combo, so typed text cannot reach the
        // combo through them.
        QObject::disconnect(e, nullptr, combo(), nullptr);
        // A drop taken would tell its source the text went in, whatever went in.
        e->setAcceptDrops(false);
    }
    // Reapplies the toolkit's selection after the switch, so the box shows listIndex again.
    rawSelect(listIndex());
}

int ComboBox::rawCount() const
{
    return combo()->count();
}

QString ComboBox::rawText(int i) const
{
    return combo()->itemText(i);
}

void ComboBox::rawSetText(int i, const QString& text)
{
    const QSignalBlocker block(combo());
    combo()->setItemText(i, text);
}

void ComboBox::rawInsert(int i, const QString& text)
{
    const QSignalBlocker block(combo());
    combo()->insertItem(i, text);
}

void ComboBox::rawRemove(int i)
{
    const QSignalBlocker block(combo());
    combo()->removeItem(i);
}

void ComboBox::rawClear()
{
    const QSignalBlocker block(combo());
    combo()->clear();
}

void ComboBox::rawSelect(int i)
{
    const QSignalBlocker block(combo());
    combo()->setCurrentIndex(i);
}

ListBox::ListBox(Parent parent, const QString& name, int index)
    : ListControl(new QListWidget(parent.widget()), name, index)
{
    // Allows one selected row at most, matching the single listIndex kept by ListControl.
    listWidget()->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(listWidget(), &QListWidget::currentRowChanged, listWidget(),
                     [this](int i) { userSelected(i); });
}

QListWidget* ListBox::listWidget() const
{
    return static_cast<QListWidget*>(widget());
}

int ListBox::rawCount() const
{
    return listWidget()->count();
}

QString ListBox::rawText(int i) const
{
    return listWidget()->item(i)->text();
}

void ListBox::rawSetText(int i, const QString& text)
{
    listWidget()->item(i)->setText(text);
}

void ListBox::rawInsert(int i, const QString& text)
{
    const QSignalBlocker block(listWidget());
    listWidget()->insertItem(i, text);
}

void ListBox::rawRemove(int i)
{
    const QSignalBlocker block(listWidget());
    // takeItem hands the item back to the caller, so it is deleted here.
    delete listWidget()->takeItem(i);
}

void ListBox::rawClear()
{
    const QSignalBlocker block(listWidget());
    listWidget()->clear();
}

void ListBox::rawSelect(int i)
{
    const QSignalBlocker block(listWidget());
    listWidget()->setCurrentRow(i);
    // setCurrentRow(-1) alone may leave a row highlighted, so the selection is also cleared.
    if (i < 0)
        listWidget()->clearSelection();
}

// ---- TabControl -------------------------------------------------------------------------

TabControl::TabControl(Parent parent, const QString& name, int tabs, int tabsPerRow)
    : Control(new detail::TabWidget(parent.widget(), *this, tabs, tabsPerRow), name, -1)
{
}

detail::TabWidget* TabControl::tabWidget() const
{
    return static_cast<detail::TabWidget*>(widget());
}

QWidget* TabControl::page(int i) const
{
    if (i < 0 || i >= tabs())
        invalidIndex();
    return tabWidget()->page(i);
}

int TabControl::tabs() const
{
    return tabWidget()->count();
}

int TabControl::tab() const
{
    return tabWidget()->current();
}

void TabControl::setTab(int i)
{
    if (i < 0 || i >= tabs())
        invalidValue();
    const int prev = tab();
    if (prev == i)
        return;
    // false keeps the tab widget from firing on its own; onClick is fired here instead, with the
    // previous tab.
    tabWidget()->setCurrent(i, false);
    if (onClick)
        fire([this, prev] { onClick(prev); });
}

// Walks up from the control's widget to its window. At each tab control whose own widget is on
// that path, it records the page that holds the control, then selects those pages outermost first,
// so every tab that holds the control is shown.
void TabControl::showTabsOf(const Control& control)
{
    std::vector<std::pair<TabControl*, int>> holders;
    QWidget* inner = control.widget();
    for (QWidget* w = inner ? inner->parentWidget() : nullptr; w != nullptr && !w->isWindow();
         w = w->parentWidget()) {
        auto* tabs = dynamic_cast<TabControl*>(Control::of(w));
        // Skips widgets that are not a tab control's own widget, such as pages and inner parts.
        if (tabs == nullptr || tabs->widget() != w)
            continue;
        for (int i = 0; i < tabs->tabs(); ++i) {
            if (tabs->page(i)->isAncestorOf(inner)) {
                holders.emplace_back(tabs, i);
                break;
            }
        }
    }
    // The list was gathered innermost first, so it is walked in reverse.
    for (auto it = holders.rbegin(); it != holders.rend(); ++it)
        it->first->setTab(it->second);
}

bool TabControl::tabVisible(int i) const
{
    if (i < 0 || i >= tabs())
        invalidIndex();
    return tabWidget()->tabVisible(i);
}

void TabControl::setTabVisible(int i, bool on)
{
    if (i < 0 || i >= tabs())
        invalidIndex();
    tabWidget()->setTabVisible(i, on);
}

QString TabControl::tabCaption(int i) const
{
    if (i < 0 || i >= tabs())
        invalidIndex();
    return tabWidget()->caption(i);
}

void TabControl::setTabCaption(int i, const QString& text)
{
    if (i < 0 || i >= tabs())
        invalidIndex();
    tabWidget()->setCaption(i, text);
}

int TabControl::tabsPerRow() const
{
    return tabWidget()->tabsPerRow();
}

void TabControl::setTabsPerRow(int n)
{
    // At least one tab per row is required; 0 or negative values throw.
    if (n < 1)
        invalidValue();
    tabWidget()->setTabsPerRow(n);
}

void TabControl::setTabHeight(int twips)
{
    tabWidget()->setRowHeight(pixels(twips));
}

namespace detail {

namespace {

bool isVowel(QChar c)
{
    static const QString vowels = QStringLiteral("aeiouyäöüáéíóú");
    return vowels.contains(c.toLower());
}

bool isConsonant(QChar c)
{
    // Anything that is not a letter, such as a digit or a hyphen, is neither a vowel nor a
    // consonant.
    return c.isLetter() && !isVowel(c);
}

}  // namespace

// Returns the positions at which a word may be hyphenated, in strictly increasing order. A break
// comes before a consonant that is followed by a vowel, moves back one place for onsets such as
// "pr" or "ch" and two places for "sch", and is kept only if a vowel comes before it and at least
// shortestRest letters remain. Example: "Tabelle" gives {2}, "Ta-" then "belle"; the break before
// the last "le" leaves only 2 letters.
std::vector<int> syllableBreaks(const QString& word)
{
    // A stub of a few letters alone on the next line reads badly ("Handprogrammie-" / "rung").
    constexpr int shortestRest = 5;
    std::vector<int> breaks;
    for (int k = 1; k + 1 < word.size(); ++k) {
        if (!isConsonant(word[k]) || !isVowel(word[k + 1]))
            continue;
        int at = k;
        // Onsets such as "pr", "bl" and "ch" start a syllable together.
        const QChar first = word[k - 1].toLower();
        const QChar second = word[k].toLower();
        // A doubled letter such as "ll" is not treated as an onset, so the break falls between the
        // two letters.
        const bool liquid = (second == QLatin1Char('l') || second == QLatin1Char('r')) && isConsonant(first) &&
                            first != second;
        const bool digraph = second == QLatin1Char('h') &&
                             (first == QLatin1Char('c') || first == QLatin1Char('p') || first == QLatin1Char('t'));
        if (liquid || digraph)
            at = k - 1;
        if (digraph && at >= 2 && first == QLatin1Char('c') && word[at - 1].toLower() == QLatin1Char('s'))
            at -= 1;  // "sch"
        bool vowelAhead = false;
        for (int j = 0; j < at; ++j)
            vowelAhead = vowelAhead || isVowel(word[j]);
        // Requiring each break to come after the last one drops repeats and backward moves caused
        // by onset shifts.
        if (vowelAhead && word.size() - at >= shortestRest && (breaks.empty() || breaks.back() < at))
            breaks.push_back(at);
    }
    return breaks;
}

// Each tab gets a hidden page (only the first is shown), a checkable tool button, and a
// word-wrapped label inside the button. The label ignores the mouse, so clicks reach the button.
// texts_ holds each caption as set, while the label shows its hyphenated form.
TabWidget::TabWidget(QWidget* parent, TabControl& owner, int tabs, int tabsPerRow)
    : QWidget(parent), owner_(owner), body_(new QFrame(this)), perRow_(std::max(1, tabsPerRow))
{
    body_->setFrameShape(QFrame::StyledPanel);
    for (int i = 0; i < tabs; ++i) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("page%1").arg(i));
        page->setVisible(i == 0);
        pages_.push_back(page);
        auto* b = new QToolButton(this);
        b->setCheckable(true);
        b->setChecked(i == 0);
        b->setFocusPolicy(Qt::NoFocus);
        b->setObjectName(QStringLiteral("tab%1").arg(i));
        auto* caption = new QLabel(QStringLiteral("Tab %1").arg(i), b);
        caption->setObjectName(QStringLiteral("tab%1Caption").arg(i));
        caption->setTextFormat(Qt::PlainText);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignCenter);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(b, &QToolButton::clicked, this, [this, i] { setCurrent(i, true); });
        buttons_.push_back(b);
        captions_.push_back(caption);
        texts_.push_back(caption->text());
        visible_.push_back(true);
    }
    relayout();
}

void TabWidget::setCurrent(int i, bool fromUser)
{
    const int prev = current_;
    // A click on the tab already current unchecks its checkable button, so the check is put back
    // and nothing else happens.
    if (i == prev) {
        buttons_[static_cast<std::size_t>(i)]->setChecked(true);
        return;
    }
    current_ = i;
    for (int k = 0; k < count(); ++k) {
        buttons_[static_cast<std::size_t>(k)]->setChecked(k == i);
        pages_[static_cast<std::size_t>(k)]->setVisible(k == i);
    }
    relayout();
    // A user's change runs onClick with the previous tab through the form's runEvent when the tab
    // control is on a form; exceptions go to reportError.
    if (fromUser && owner_.onClick) {
        try {
            if (Form* f = owner_.form())
                f->runEvent([this, prev] { owner_.onClick(prev); });
            else
                owner_.onClick(prev);
        } catch (const std::exception& e) {
            reportError(e);
        }
    }
}

// There is no range check here; TabControl checks the index before calling.
void TabWidget::setTabVisible(int i, bool on)
{
    visible_[static_cast<std::size_t>(i)] = on;
    if (!on && i == current_) {
        // The selection moves on to the next tab that is still shown.
        for (int step = 1; step < count(); ++step) {
            const int k = (i + step) % count();
            if (visible_[static_cast<std::size_t>(k)]) {
                setCurrent(k, false);
                break;
            }
        }
    }
    relayout();
}

QString TabWidget::caption(int i) const
{
    return texts_.at(static_cast<std::size_t>(i));
}

void TabWidget::setCaption(int i, const QString& text)
{
    texts_.at(static_cast<std::size_t>(i)) = text;
    fitCaption(i);
}

// Fits a caption into its button: a word wider than the room is broken at syllable breaks, taking
// the last break whose piece plus hyphen fits, or else the first. The font then shrinks in
// 0.25-point steps until the widest piece fits or the next step would fall below
// smallestTextPoints. A word with no breaks is left whole and depends on the shrinking alone.
void TabWidget::fitCaption(int i)
{
    QToolButton* b = buttons_[static_cast<std::size_t>(i)];
    QLabel* caption = captions_[static_cast<std::size_t>(i)];
    const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    // The label fills the button inside its frame width, and that inner width is the room a
    // caption must fit in.
    caption->setGeometry(b->rect().adjusted(frame, frame, -frame, -frame));
    const int room = caption->width();
    QFont font = b->font();
    // Words are broken at the application's size, so that a caption shrinks only when even
    // a syllable is too wide for its tab.
    const QFontMetrics fm(font);
    QStringList pieces;
    QString shown;
    // A broken word goes on with its next piece on a new line; whole words wrap at blanks.
    const auto add = [&pieces, &shown](const QString& piece) {
        // A blank separates pieces, except right after a line break that follows a hyphenated
        // piece.
        if (!shown.isEmpty() && !shown.endsWith(QLatin1Char('\n')))
            shown += QLatin1Char(' ');
        shown += piece;
        pieces << piece;
    };
    for (const QString& word : texts_[static_cast<std::size_t>(i)].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString rest = word;
        while (fm.horizontalAdvance(rest) > room) {
            const std::vector<int> breaks = syllableBreaks(rest);
            if (breaks.empty())
                break;
            int at = breaks.front();  // the shortest piece, should none fit
            for (int k : breaks)
                if (fm.horizontalAdvance(rest.left(k) + QLatin1Char('-')) <= room)
                    at = k;
            add(rest.left(at) + QLatin1Char('-'));
            shown += QLatin1Char('\n');
            rest = rest.mid(at);
        }
        add(rest);
    }
    const auto widestPiece = [&pieces](const QFont& f) {
        const QFontMetrics m(f);
        int widest = 0;
        for (const QString& piece : pieces)
            widest = std::max(widest, m.horizontalAdvance(piece));
        return widest;
    };
    while (widestPiece(font) > room && font.pointSizeF() - 0.25 >= smallestTextPoints)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    caption->setFont(font);
    caption->setText(shown);
}

void TabWidget::setTabsPerRow(int n)
{
    perRow_ = std::max(1, n);
    relayout();
}

void TabWidget::setRowHeight(int px)
{
    rowHeight_ = std::max(1, px);
    relayout();
}

// Button positions and caption fitting depend on the widget's width, so every resize lays the tabs
// out again.
void TabWidget::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    relayout();
}

void TabWidget::relayout()
{
    // Pages cover the whole area (designs place controls below the tab rows); the tab
    // buttons lie on top in rows of perRow_.
    for (QWidget* p : pages_)
        p->setGeometry(0, 0, width(), height());
    // Each tab gets an equal share of the width. Example: 300 pixels with 3 per row gives 100
    // each.
    const int w = perRow_ > 0 ? width() / perRow_ : width();
    int slot = 0;
    for (int k = 0; k < count(); ++k) {
        QToolButton* b = buttons_[static_cast<std::size_t>(k)];
        if (!visible_[static_cast<std::size_t>(k)]) {
            b->hide();
            continue;
        }
        // slot counts only visible tabs, so hidden tabs leave no gap. Example: with 3 per row,
        // slot 4 goes to column 1 of row 1.
        b->setGeometry((slot % perRow_) * w, (slot / perRow_) * rowHeight_, w, rowHeight_);
        fitCaption(k);
        b->show();
        // Buttons are raised above the pages, which cover the whole area.
        b->raise();
        ++slot;
    }
    // Rows are rounded up. Example: 4 visible tabs at 3 per row take 2 rows, and the body frame
    // starts below them.
    const int rows = (slot + perRow_ - 1) / perRow_;
    body_->setGeometry(0, rows * rowHeight_, width(), std::max(0, height() - rows * rowHeight_));
    // The body frame is lowered so that the pages and buttons are drawn over it.
    body_->lower();
}

}  // namespace detail

// ---- StatusBar --------------------------------------------------------------------------

namespace {

// Keeps the status bar along the bottom edge of its window.
class BottomDock : public QObject {
public:
    // Parented to the bar, so the dock is destroyed with it. It watches the bar's parent so that
    // the bar follows every resize of that parent.
    BottomDock(QWidget* bar) : QObject(bar), bar_(bar)
    {
        if (bar->parentWidget())
            bar->parentWidget()->installEventFilter(this);
        place();
    }
    void place()
    {
        QWidget* p = bar_->parentWidget();
        if (p == nullptr)
            return;
        const int h = bar_->sizeHint().height();
        // Full parent width at the bar's preferred height, with the bar's bottom on the parent's
        // bottom edge.
        bar_->setGeometry(0, p->height() - h, p->width(), h);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            place();
        // The event is never consumed; the parent still handles its resize as usual.
        return QObject::eventFilter(o, e);
    }

private:
    QWidget* bar_;
};

}  // namespace

StatusBar::StatusBar(Parent parent, const QString& name, int panels)
    : Control(new QWidget(parent.widget()), name, -1)
{
    auto* layout = new QHBoxLayout(widget());
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    for (int i = 0; i < panels; ++i) {
        auto* l = new QLabel(widget());
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        // A panel's width follows its share of the bar, never the text it holds.
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Every panel starts with a stretch of 1, so the panels share the bar equally.
        layout->addWidget(l, 1);
    }
    // Not leaked: the dock is parented to the bar widget and keeps it in place from then on.
    new BottomDock(widget());
}

int StatusBar::panelCount() const
{
    // The layout holds only the panels, so its item count is the number of panels.
    return widget()->layout()->count();
}

QString StatusBar::panelText(int panel) const
{
    // Panels are numbered from 1, so panel n is layout item n - 1.
    if (panel < 1 || panel > panelCount())
        invalidIndex();
    return static_cast<QLabel*>(widget()->layout()->itemAt(panel - 1)->widget())->text();
}

void StatusBar::setPanelText(int panel, const QString& text)
{
    if (panel < 1 || panel > panelCount())
        invalidIndex();
    static_cast<QLabel*>(widget()->layout()->itemAt(panel - 1)->widget())->setText(text);
}

void StatusBar::setPanelShare(int panel, int share)
{
    if (panel < 1 || panel > panelCount())
        invalidIndex();
    // Shares below 1 become 1. Because panels ignore their own text width, space follows the
    // shares; for example, shares 1 and 3 give the second panel about three quarters of the bar.
    static_cast<QHBoxLayout*>(widget()->layout())->setStretch(panel - 1, std::max(1, share));
}

}  // namespace tk
