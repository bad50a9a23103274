// Inner widgets of the toolkit controls (not for use by windows).
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <vector>

class QFrame;
class QLabel;
class QToolButton;

namespace tk {
class TextBox;
class TabControl;

namespace detail {

// The character code a key press gives a key-press handler, or -1 when the key is not a
// key press there (Delete, arrows, Home, End, Tab, function keys, modifiers alone).
int keyAsciiOf(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// A line edit whose every insertion passes its box's key filter and length limit.
class LineEdit : public QLineEdit {
public:
    LineEdit(QWidget* parent, TextBox& owner);
    // Inserts `text` as a paste does: each character through the filter, then the length
    // limit (or, without the white space around it, refused whole in a digit box); into a
    // mask as the masked edit box says.
    void insertFiltered(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool keyPress(int& code);  // the box's key-press handler; false when it swallowed the key
    // Runs the key filter over each character; `asIs`: every character went through unchanged.
    QString filtered(const QString& text, bool* asIs = nullptr);
    QString limited(const QString& text) const;
    // The box's own rule: only characters it draws; a digit box digits only, a mask digits and
    // its literals.
    bool takes(QChar c) const;
    void enterKey(int code);  // a key the filter passed: Backspace, or a character if it fits
    void typeKeys(const QString& text);  // each character a key press of its own
    void pasteFrom(QClipboard::Mode mode);
    void pasteIntoMask(const QString& text);
    TextBox& owner_;
};

// Places where `word` may break at a syllable, ascending: before a consonant that a vowel
// follows, with a consonant before l or r kept beside it, and with at least five letters
// left for the next line ("Hand|pro|gram|mierung").
std::vector<int> syllableBreaks(const QString& word);

// The tab control: rows of tab buttons over stacked pages that cover the whole area. A
// caption wraps onto more lines at its blanks; a word wider than its tab breaks at a syllable
// with a hyphen, and only what still does not fit gets a smaller font.
class TabWidget : public QWidget {
public:
    TabWidget(QWidget* parent, TabControl& owner, int tabs, int tabsPerRow);
    int count() const { return static_cast<int>(pages_.size()); }
    QWidget* page(int i) const { return pages_.at(static_cast<std::size_t>(i)); }
    int current() const { return current_; }
    void setCurrent(int i, bool fromUser);
    bool tabVisible(int i) const { return visible_.at(static_cast<std::size_t>(i)); }
    void setTabVisible(int i, bool on);
    QString caption(int i) const;
    void setCaption(int i, const QString& text);
    int tabsPerRow() const { return perRow_; }
    void setTabsPerRow(int n);
    void setRowHeight(int px);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void relayout();
    void fitCaption(int i);
    TabControl& owner_;
    QFrame* body_;
    std::vector<QWidget*> pages_;
    std::vector<QToolButton*> buttons_;
    std::vector<QLabel*> captions_;
    std::vector<QString> texts_;  // the captions as set; the labels show them broken to fit
    std::vector<bool> visible_;
    int current_ = 0;
    int perRow_;
    int rowHeight_ = 20;
};

}  // namespace detail
}  // namespace tk
