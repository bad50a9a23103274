// The controls: labels, frames, pictures, buttons, check boxes, text boxes, the masked edit
// box, combo and list boxes, the tab control and the status bar.
//
// Value rules every control keeps:
// - a click or change handler runs whenever the value changes, also when code sets it, and
//   never when it stays the same;
// - a value the control cannot take throws tk::Error (380) and the control keeps its value;
// - a handler that runs because code set a value runs before the setter returns, and its
//   errors reach that code.
#pragma once

#include "tk_base.h"
#include "tk_form.h"

#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tk {

namespace detail {
class LineEdit;
class TabWidget;
}  // namespace detail

enum class Alignment { Left, Right, Centre };

class Label : public Control {
public:
    Label(Parent parent, const QString& name, int index = -1);
    QString caption() const;
    void setCaption(const QString& text);
    void setAlignment(Alignment a);
    void setAutoSize(bool on);
    void setWordWrap(bool on);
    // The width, in twips, that the caption takes on one line.
    int textWidth() const;

private:
    QLabel* label() const;
};

// A frame with an optional caption; a container for other controls.
class Frame : public Control {
public:
    Frame(Parent parent, const QString& name, int index = -1);
    QString caption() const;
    void setCaption(const QString& text);
};

// A picture or image area; also a container. The picture is stretched over the area.
class Picture : public Control {
public:
    Picture(Parent parent, const QString& name, int index = -1);
    void setPicture(const QString& file);
};

// A command button. Before it acts (runs onClick) it validates the box that has the window's
// focus; a cancelled validation stops it.
class Button : public Control {
public:
    Button(Parent parent, const QString& name, int index = -1);
    QString caption() const;
    void setCaption(const QString& text);  // "&Read": the & marks the access key
    // Presses the button as the user does (validation first). Returns true when it acted.
    bool click();

    std::function<void()> onClick;

private:
    QPushButton* button() const;
};

// A check box: 0 unticked, 1 ticked, 2 greyed (partly ticked). It gives back the value it
// was given until the user clicks it; a click ticks an unticked or greyed box and unticks a
// ticked one.
class CheckBox : public Control {
public:
    CheckBox(Parent parent, const QString& name, int index = -1);
    QString caption() const;
    void setCaption(const QString& text);
    // Left (the default): the box, then its caption. Right: the caption at the left of the
    // control and the box at its right.
    void setAlignment(Alignment a);
    int value() const;  // 0, 1 or 2
    // Throws Error(380) for anything but 0, 1 and 2; runs onClick when the value changes.
    void setValue(int v);
    bool ticked() const { return value() != 0; }

    std::function<void()> onClick;

private:
    QCheckBox* box() const;
    void show(int v);
    void userClicked();
    int value_ = 0;
};

// A text box. MaxLength limits what goes in by every road (typing, with any modifier, paste,
// input method), not text set by code; text set by code is cut at its first NUL, while by
// any other road a NUL is a character the box does not take, and no key its filter sees. The
// key-press filter sees every character before it goes in, each character of a key that
// brings several, and characters that come by paste or from an input method; drops are
// refused. Whatever the filter passes, no road puts in a character the box does not draw
// (control and format characters, such as the soft hyphen). The editing keys (copy, cut,
// paste, undo, redo, select all) are commands, not key presses: they work whatever the filter
// takes, and a paste brings its characters through the filter.
class TextBox : public Control {
public:
    TextBox(Parent parent, const QString& name, int index = -1);
    QString text() const;
    void setText(const QString& text);  // runs onChange when the text changes
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n);  // 0: no limit
    // A digit box, for a number: it takes the digits "0" to "9" only, by every road, and a
    // paste character for character or not at all: a number thinned or cut to the room left
    // is another number. White space around a paste is dropped first. Its key-press handler
    // still sees each key first.
    void setDigitBox(bool on) { digitBox_ = on; }
    bool digitBox() const { return digitBox_; }
    void setPasswordChar(QChar c);
    void setLocked(bool on);   // read-only
    void setInputMethodEnabled(bool on);
    void setAlignment(Alignment a);
    int selStart() const;
    int selLength() const;
    void setSelStart(int pos);
    void setSelLength(int len);
    QString selText() const;

    std::function<void()> onChange;
    // Gets the character code (Backspace 8, Enter 13, Ctrl+B 2, a character its Unicode code,
    // so a single-byte character its Latin-1 code); setting it to 0 swallows the key, another
    // code types that character instead. Delete, the arrows, Home, End, Tab and the editing
    // keys are not key presses.
    std::function<void(int& keyAscii)> onKeyPress;

protected:
    TextBox(Parent parent, const QString& name, int index, bool masked);
    detail::LineEdit* edit() const;
    virtual void setTextNow(const QString& text);
    QString last_;  // the text the last change handler saw

private:
    friend class detail::LineEdit;
    void textEdited();
    void limitEdit(qsizetype textLength);
    int maxLength_ = 0;
    bool digitBox_ = false;
};

// The masked edit box: mask "###.####" with prompt "_". Its text holds the prompt
// characters in the places not yet filled, e.g. "12_.____". A '#' place takes the digits 0
// to 9 only. A paste that holds the mask's point (a mask with one literal) is a whole value:
// its digits before the point go right before the box's point, the others after it
// ("42.5125" gives "_42.5125"); a paste without the point goes in from the cursor as typed.
// Either way a paste that does not fit whole is refused whole.
class MaskedEdit : public TextBox {
public:
    MaskedEdit(Parent parent, const QString& name, int index = -1);
    QString mask() const { return mask_; }
    void setMask(const QString& mask);  // '#' a digit; other characters stand as they are
    QChar promptChar() const { return prompt_; }
    void setPromptChar(QChar c);
    // The text without the mask's literals, as the user fills it: "12_.____" gives "12_____".
    QString clipText() const;
    // Text set by code must fit the mask (digits, prompt characters or blanks in the '#'
    // places, the literals in theirs); anything else throws Error(380).

protected:
    void setTextNow(const QString& text) override;

private:
    void applyMask();
    QString mask_;
    QChar prompt_ = QLatin1Char('_');
};

// Shared behaviour of combo boxes and list boxes. Lists start with no selection (ListIndex
// -1); filling or emptying a list never selects an entry and never runs onClick.
class ListControl : public Control {
public:
    int listIndex() const { return listIndex_; }
    // -1 clears the selection; outside -1..ListCount-1 throws Error(380) and keeps the value.
    void setListIndex(int i);
    int listCount() const;
    QString list(int i) const;                 // item text; empty for an index out of range
    void setList(int i, const QString& text);  // replaces an item's text
    void addItem(const QString& text);
    void addItem(const QString& text, int index);  // inserts at index (0..ListCount)
    void removeItem(int i);
    void clear();
    int newIndex() const { return newIndex_; }  // index of the item added last, -1 after removal
    int itemData(int i) const;
    void setItemData(int i, int value);
    QString text() const;  // the selected item's text, empty without selection

    std::function<void()> onClick;

protected:
    ListControl(QWidget* w, const QString& name, int index);
    virtual int rawCount() const = 0;
    virtual QString rawText(int i) const = 0;
    virtual void rawSetText(int i, const QString& text) = 0;
    virtual void rawInsert(int i, const QString& text) = 0;
    virtual void rawRemove(int i) = 0;
    virtual void rawClear() = 0;
    virtual void rawSelect(int i) = 0;  // shows the selection without signals
    void userSelected(int i);           // the widget's selection changed by the user
    void checkIndex(int i) const;

private:
    int listIndex_ = -1;
    int newIndex_ = -1;
    std::vector<int> data_;
};

enum class ComboStyle {
    DropDownList,   // no typing
    DropDownCombo,  // with an editable text
};

// A drop-down list. As a drop-down combo it also has a text the user can type into; typed
// text is no choice: it selects no entry and runs no onClick, also when it matches one. Like
// a text box, that text refuses drops.
class ComboBox : public ListControl {
public:
    ComboBox(Parent parent, const QString& name, int index = -1);
    ComboStyle comboStyle() const;
    void setComboStyle(ComboStyle style);

protected:
    int rawCount() const override;
    QString rawText(int i) const override;
    void rawSetText(int i, const QString& text) override;
    void rawInsert(int i, const QString& text) override;
    void rawRemove(int i) override;
    void rawClear() override;
    void rawSelect(int i) override;

private:
    QComboBox* combo() const;
};

class ListBox : public ListControl {
public:
    ListBox(Parent parent, const QString& name, int index = -1);

protected:
    int rawCount() const override;
    QString rawText(int i) const override;
    void rawSetText(int i, const QString& text) override;
    void rawInsert(int i, const QString& text) override;
    void rawRemove(int i) override;
    void rawClear() override;
    void rawSelect(int i) override;

private:
    QListWidget* listWidget() const;
};

// The tab control: `tabs` pages, shown in rows of TabsPerRow tabs. Put controls on a tab
// with `page(i)` as their parent.
class TabControl : public Control {
public:
    TabControl(Parent parent, const QString& name, int tabs, int tabsPerRow);
    QWidget* page(int i) const;
    int tabs() const;
    int tab() const;      // the selected tab
    void setTab(int i);   // throws Error(380) outside 0..tabs-1
    bool tabVisible(int i) const;
    void setTabVisible(int i, bool on);
    QString tabCaption(int i) const;
    void setTabCaption(int i, const QString& text);
    int tabsPerRow() const;
    void setTabsPerRow(int n);
    void setTabHeight(int twips);  // height of one row of tabs

    std::function<void(int previousTab)> onClick;

    // Selects the tab of every tab control that holds `control` on one of its pages, outermost
    // first, so that the control can take the focus.
    static void showTabsOf(const Control& control);

private:
    detail::TabWidget* tabWidget() const;
};

// The status bar, aligned to the bottom of its window; panels are numbered from 1.
class StatusBar : public Control {
public:
    StatusBar(Parent parent, const QString& name, int panels = 3);
    int panelCount() const;
    QString panelText(int panel) const;  // throws Error(381) for a bad panel number
    void setPanelText(int panel, const QString& text);
    // The panels share the bar's whole width: each takes `share` parts of it, in proportion
    // to the other panels' shares (a designed width in twips serves as a share).
    void setPanelShare(int panel, int share);
};

}  // namespace tk
