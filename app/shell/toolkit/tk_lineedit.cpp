#include "tk_controls.h"
#include "tk_detail.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

namespace tk::detail {

namespace {

// The box's mask, when it is a masked edit box with one.
const MaskedEdit* maskedBox(const TextBox& box)
{
    const auto* m = dynamic_cast<const MaskedEdit*>(&box);
    return m != nullptr && !m->mask().isEmpty() ? m : nullptr;
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isEditingCommand(const QKeyEvent& e)
{
    for (const auto key : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo,
                           QKeySequence::Redo, QKeySequence::SelectAll}) {
        if (e.matches(key))
            return true;
    }
    return false;
}

}  // namespace

int keyAsciiOf(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && key >= Qt::Key_A &&
        key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    if (text.isEmpty())
        return -1;
    const QChar c = text.front();
    if (c.unicode() < 32 || c.unicode() == 127)
        return -1;  // Delete, Tab and other control keys
    return c.unicode();
}

LineEdit::LineEdit(QWidget* parent, TextBox& owner) : QLineEdit(parent), owner_(owner)
{
    setAcceptDrops(false);
}

QString LineEdit::filtered(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c.isNull())
            break;  // text stops at a NUL
        if (owner_.onKeyPress) {
            int code = c.unicode();
            try {
                owner_.fire([&] { owner_.onKeyPress(code); });
            } catch (const std::exception& e) {
                reportError(e);
                code = 0;
            }
            if (code <= 0 || code > 0xFFFF)
                continue;
            c = QChar(static_cast<char16_t>(code));
        }
        // Line breaks and other control characters do not go into a box, nor into a mask what
        // its places do not take.
        if (c.unicode() < 32 || !takes(c))
            continue;
        out += c;
    }
    return out;
}

bool LineEdit::takes(QChar c) const
{
    const MaskedEdit* box = maskedBox(owner_);
    return box == nullptr || isDigit(c) || (c != QLatin1Char('#') && box->mask().contains(c));
}

QString LineEdit::limited(const QString& text) const
{
    const int max = owner_.maxLength();
    if (max <= 0 || !inputMask().isEmpty())
        return text;
    const auto room = std::max<qsizetype>(0, max - (this->text().size() - selectedText().size()));
    return text.left(room);
}

void LineEdit::insertFiltered(const QString& text)
{
    if (isReadOnly())
        return;
    if (maskedBox(owner_) != nullptr) {
        pasteIntoMask(text);
        return;
    }
    const QString f = filtered(text);
    const QString t = limited(f);
    if (t.size() < f.size() && owner_.pasteWhole())
        return;
    if (!t.isEmpty())
        insert(t);
}

void LineEdit::pasteIntoMask(const QString& text)
{
    const MaskedEdit& box = *maskedBox(owner_);
    const QString mask = box.mask();
    const QChar prompt = box.promptChar();
    const auto digitsOf = [this](const QString& part) {
        QString digits;
        for (QChar c : filtered(part)) {
            if (isDigit(c))
                digits += c;
        }
        return digits;
    };
    const auto places = [&mask](qsizetype from, qsizetype to) {
        return static_cast<qsizetype>(std::count(mask.begin() + from, mask.begin() + to, QLatin1Char('#')));
    };

    // With one literal the mask holds a number with a point; a paste that holds the point too
    // is a whole value, its digits placed on both sides of the box's point.
    const auto literal = std::find_if(mask.begin(), mask.end(), [](QChar c) { return c != QLatin1Char('#'); });
    const qsizetype point = places(0, mask.size()) == mask.size() - 1 ? literal - mask.begin() : -1;
    const qsizetype at = point >= 0 ? text.indexOf(mask[point]) : -1;
    if (at >= 0) {
        const QString whole = digitsOf(text.left(at));
        const QString rest = text.mid(at + 1);
        const QString fraction = digitsOf(rest);
        if (rest.contains(mask[point]) || whole.size() > point || fraction.size() > mask.size() - point - 1 ||
            (whole.isEmpty() && fraction.isEmpty()))
            return;
        selectAll();
        insert(QString(point - whole.size(), prompt) + whole + mask[point] + fraction +
               QString(mask.size() - point - 1 - fraction.size(), prompt));
        return;
    }
    const QString digits = digitsOf(text);
    const qsizetype from = hasSelectedText() ? selectionStart() : cursorPosition();
    if (!digits.isEmpty() && digits.size() <= places(std::min(from, mask.size()), mask.size()))
        insert(digits);
}

void LineEdit::pasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    insertFiltered(QGuiApplication::clipboard()->text(mode));
}

void LineEdit::keyPressEvent(QKeyEvent* e)
{
    // Editing keys are commands, not characters: no key press, and a paste's text passes the
    // filter character by character.
    if (e->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        e->accept();
        return;
    }
    if (isEditingCommand(*e)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    int code = keyAsciiOf(e->key(), e->modifiers(), e->text());
    if (code < 0) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const int typed = code;
    if (owner_.onKeyPress) {
        try {
            owner_.fire([&] { owner_.onKeyPress(code); });
        } catch (const std::exception& ex) {
            reportError(ex);
            code = 0;
        }
    }
    if (code == 0 || (code >= 32 && (code > 0xFFFF || !takes(QChar(static_cast<char16_t>(code)))))) {
        e->accept();
        return;
    }
    if (code != typed) {
        e->accept();
        if (code == 8)
            backspace();
        else if (code >= 32 && !isReadOnly()) {
            const QString t = limited(QString(QChar(code)));
            if (!t.isEmpty())
                insert(t);
        }
        return;
    }
    if (code >= 32 && !(e->modifiers() & Qt::ControlModifier)) {
        const QString t = limited(e->text());
        if (t.isEmpty()) {
            e->accept();  // the box is full
            return;
        }
        if (t != e->text()) {
            insert(t);
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void LineEdit::inputMethodEvent(QInputMethodEvent* e)
{
    if (e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    QInputMethodEvent copy(e->preeditString(), e->attributes());
    copy.setCommitString(limited(filtered(e->commitString())), e->replacementStart(),
                         e->replacementLength());
    QLineEdit::inputMethodEvent(&copy);
}

void LineEdit::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu();
    // The menu's paste action is the one wired to the line edit's own paste (by name or by
    // member, as Qt versions differ).
    for (QAction* a : menu->actions()) {
        if (disconnect(a, SIGNAL(triggered()), this, SLOT(paste())) ||
            disconnect(a, &QAction::triggered, this, &QLineEdit::paste))
            connect(a, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void LineEdit::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::MiddleButton) {
        if (QGuiApplication::clipboard()->supportsSelection())
            pasteFrom(QClipboard::Selection);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void LineEdit::dragEnterEvent(QDragEnterEvent* e)
{
    e->ignore();
}

void LineEdit::dropEvent(QDropEvent* e)
{
    e->ignore();
}

}  // namespace tk::detail
