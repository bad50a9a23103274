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

namespace tk::detail {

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
    return c.unicode() <= 255 ? c.unicode() : '?';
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
        int code = c.unicode() <= 255 ? c.unicode() : '?';
        if (owner_.onKeyPress) {
            try {
                owner_.fire([&] { owner_.onKeyPress(code); });
            } catch (const std::exception& e) {
                reportError(e);
                code = 0;
            }
            if (code == 0)
                continue;
            if (code != (c.unicode() <= 255 ? c.unicode() : '?'))
                c = QChar(code);
        }
        if (c.unicode() < 32)
            continue;  // line breaks and other control characters do not go into a box
        out += c;
    }
    return out;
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
    const QString t = limited(filtered(text));
    if (!t.isEmpty())
        insert(t);
}

void LineEdit::pasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    insertFiltered(QGuiApplication::clipboard()->text(mode));
}

void LineEdit::keyPressEvent(QKeyEvent* e)
{
    const bool paste = e->matches(QKeySequence::Paste);
    int code = keyAsciiOf(e->key(), e->modifiers(), e->text());
    if (code < 0) {
        if (paste) {  // Shift+Insert: no key press, but the text still passes the filter
            pasteFrom(QClipboard::Clipboard);
            e->accept();
            return;
        }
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
    if (code == 0) {
        e->accept();
        return;
    }
    if (paste) {
        pasteFrom(QClipboard::Clipboard);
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
    for (QAction* a : menu->actions()) {
        if (a->objectName() == QLatin1String("edit-paste")) {
            disconnect(a, &QAction::triggered, this, nullptr);
            connect(a, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
        }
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
