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

// Whether the key types its text: a character key, alone or with Shift, Alt or Ctrl+Alt (how
// AltGr reaches some keyboards), but not with Ctrl alone, which makes it a shortcut.
bool typesText(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers m = e.modifiers();
    if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier))
        return false;
    const QString text = e.text();
    return !text.isEmpty() && text.front().unicode() >= 32 && text.front().unicode() != 127;
}

// Calls `f` with the code of each character of the whole `text`, a NUL as 0 (a pasted text
// goes on after it, and a digit box refuses it whole), a surrogate pair as one code (beyond
// 0xFFFF, which no box takes), so that half of one never goes in alone.
template <class F>
void forEachCharacter(const QString& text, F f)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            f(static_cast<int>(QChar::surrogateToUcs4(text[i], text[i + 1])));
            ++i;
        } else {
            f(static_cast<int>(text[i].unicode()));
        }
    }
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

bool LineEdit::keyPress(int& code)
{
    // A NUL is no key: 0 is how a handler swallows one, so it never reaches the handler.
    if (code == 0)
        return false;
    if (owner_.onKeyPress) {
        try {
            owner_.fire([&] { owner_.onKeyPress(code); });
        } catch (const std::exception& e) {
            reportError(e);
            code = 0;
        }
    }
    return code != 0;
}

QString LineEdit::filtered(const QString& text, bool* asIs)
{
    QString out;
    bool same = true;
    forEachCharacter(text, [&](const int typed) {
        // Line breaks and other control characters do not go into a box, nor into a mask what
        // its places do not take.
        int code = typed;
        if (keyPress(code) && code >= 32 && code <= 0xFFFF && takes(QChar(static_cast<char16_t>(code)))) {
            out += QChar(static_cast<char16_t>(code));
            same = same && code == typed;
        } else {
            same = false;
        }
    });
    if (asIs != nullptr)
        *asIs = same;
    return out;
}

bool LineEdit::takes(QChar c) const
{
    // A box never takes a character it does not draw (a control or format character such as
    // the soft hyphen): its field would hold more than the box shows.
    if (!c.isPrint())
        return false;
    if (owner_.digitBox())
        return isDigit(c);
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
    // White space around a pasted number (a copied cell's line break) is no part of it.
    const QString pasted = owner_.digitBox() ? text.trimmed() : text;
    bool asIs = true;
    const QString f = filtered(pasted, &asIs);
    const QString t = limited(f);
    // A digit box takes a paste character for character or not at all.
    if (owner_.digitBox() && (!asIs || t.size() < f.size()))
        return;
    if (!t.isEmpty())
        insert(t);
}

void LineEdit::enterKey(int code)
{
    if (isReadOnly())
        return;
    if (code == 8) {
        backspace();
        return;
    }
    if (code < 32 || code > 0xFFFF || !takes(QChar(static_cast<char16_t>(code))))
        return;
    const QString t = limited(QString(QChar(static_cast<char16_t>(code))));
    if (!t.isEmpty())
        insert(t);
}

void LineEdit::typeKeys(const QString& text)
{
    forEachCharacter(text, [this](int code) {
        if (keyPress(code))
            enterKey(code);
    });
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
    // Each character a key types is a key press of its own, through the filter and the length,
    // whatever the modifiers and however many characters the key brings.
    if (typesText(*e)) {
        typeKeys(e->text());
        e->accept();
        return;
    }
    // Backspace, Enter, Escape and Ctrl+letter are key presses too, though they type nothing.
    const int typed = keyAsciiOf(e->key(), e->modifiers(), e->text());
    if (typed > 0 && typed < 32) {
        int code = typed;
        if (!keyPress(code) || code != typed) {
            enterKey(code);
            e->accept();
            return;
        }
    }
    // The line edit gets the key without its text, so that it moves, deletes or runs a command
    // but never types.
    QKeyEvent bare(e->type(), e->key(), e->modifiers(), e->nativeScanCode(), e->nativeVirtualKey(),
                   e->nativeModifiers(), QString(), e->isAutoRepeat(), static_cast<quint16>(e->count()),
                   e->device());
    QLineEdit::keyPressEvent(&bare);
    e->setAccepted(bare.isAccepted());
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
