/*
 * Measures where each visible widget of a window draws its text and compares that with the room
 * the style gives it, collecting every text that does not fit, is cut off by a container, or
 * overlaps another control or text. walk makes one Walker pass over the window's widgets: widget()
 * records each control's box into controls and hands the widget to a measurer for its kind, which
 * calls check() to record the text's place into texts and any shortfall into clips. clippedTexts
 * then runs overlaps() over those two lists, while shownTexts and shownBoxes return the lists
 * without the overlap pass. Measuring a combo box opens and closes its popup.
 */
#include "text_room.h"

#include "toolkit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QToolButton>

#include <algorithm>

namespace layouttest {

QString controlName(const QWidget* w)
{
    // A widget of no tk control is named by its object name, or its class name when that is empty;
    // a control's own widget, or an unnamed inner one, takes the control's name, and a named inner
    // one is written control/inner, as in "SSTab1/tab9Caption".
    const tk::Control* c = tk::Control::of(w);
    if (c == nullptr)
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (c->widget() == w || w->objectName().isEmpty())
        return c->name();
    return c->name() + QLatin1Char('/') + w->objectName();
}

namespace {

// The part of `w` that its window shows (its rectangle cut by every container), in w's coordinates.
QRect shownPart(const QWidget* w)
{
    // Walks up to the window, adding each widget's position to the offset and cutting the
    // rectangle by its parent's rectangle moved into w's coordinates; a widget half scrolled out
    // of its frame keeps only the shown half, and one wholly outside gives an empty rectangle.
    QRect r = w->rect();
    QPoint offset(0, 0);
    for (const QWidget* c = w; !c->isWindow() && c->parentWidget() != nullptr; c = c->parentWidget()) {
        offset += c->pos();
        r = r.intersected(c->parentWidget()->rect().translated(-offset));
    }
    return r;
}

// What a widget draws, in window coordinates: its texts, or all of it.
struct Ink {
    const QWidget* widget;
    QRect rect;
    QString text;  // empty for a whole control
};

bool isAncestor(const QWidget* a, const QWidget* b)
{
    // The inequality makes this a strict test, false for a widget and itself.
    return a != b && a->isAncestorOf(b);
}

class Walker {
public:
    std::vector<ClippedText> clips;
    std::vector<Ink> texts;
    std::vector<Ink> controls;

    static QRect inWindow(const QWidget* w, const QRect& r)
    {
        // Mapped to the widget's own window, which for every walked widget is the window the walk
        // began from.
        return QRect(w->mapTo(w->window(), r.topLeft()), r.size());
    }

    // A text that another control covers, or that covers another control's text.
    void overlaps()
    {
        for (const Ink& t : texts) {
            // Texts keep a few pixels apart so that they do not read as one; a pixel of the line
            // spacing may touch another control.
            const auto clash = [&t](const Ink& other, int gap) {
                // No clash with itself, its own children or a container around it, except a group
                // box, so a text inside a frame is still checked against the frame's caption.
                if (other.widget == t.widget || isAncestor(t.widget, other.widget) ||
                    (isAncestor(other.widget, t.widget) && qobject_cast<const QGroupBox*>(other.widget) == nullptr))
                    return false;
                // Both rectangles lose a pixel at top and bottom so adjoining lines may touch. A
                // gap of -1 lets a text touch a box's side by a pixel; a gap of 5 needs five clear
                // pixels, so a text ending at x 100 clashes with one starting at 105 but not at
                // 106.
                return t.rect.adjusted(-gap, 1, gap, -1).intersects(other.rect.adjusted(0, 1, 0, -1));
            };
            for (const Ink& other : controls)
                if (clash(other, -1))
                    clips.push_back({controlName(t.widget) + QStringLiteral(" under ") + controlName(other.widget),
                                     t.text, t.rect.width(), 0});
            for (const Ink& other : texts)
                if (&other < &t && clash(other, 5))
                    clips.push_back({controlName(t.widget) + QStringLiteral(" over ") + controlName(other.widget),
                                     t.text, t.rect.width(), 0});
        }
    }

    // A one-line text of `size` drawn in `room` (w's coordinates) with `align`: it must fit the
    // room and lie inside the part of the control its window shows.
    void check(const QWidget* w, const QString& text, QSize size, const QRect& room, Qt::Alignment align,
               const QString& suffix = {})
    {
        // The text is placed by its alignment even when larger than the room, so it may fall
        // outside what is shown.
        const QRect textRect = QStyle::alignedRect(Qt::LeftToRight, align, size, room);
        const QRect shown = shownPart(w);
        const bool fits = size.width() <= room.width() && size.height() <= room.height();
        const bool visible = shown.contains(textRect);
        // The place is recorded whether or not the text fits, so overlaps() and shownTexts see
        // every text.
        texts.push_back({w, inWindow(w, textRect), text});
        if (fits && visible)
            return;
        // The room reported is the shown part of the room, no wider than the room and never
        // negative: a 120 px room of which 80 px is shown reports 80.
        const int roomWidth = std::min(room.width(), std::max(0, shown.intersected(room).width()));
        clips.push_back({controlName(w) + suffix, text, size.width(), roomWidth});
    }

    void label(const QLabel* l)
    {
        const QString text = l->text();
        // Rich text is skipped because plain font metrics would not measure its markup.
        if (text.isEmpty() || l->textFormat() != Qt::PlainText)
            return;
        const QFontMetrics fm(l->font());
        // The room is the contents rectangle less the margin on every side, then less the indent
        // on the aligned side.
        QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        int indent = l->indent();
        // A negative indent is taken as half the width of an 'x' for a framed label and none for
        // an unframed one.
        if (indent < 0)
            indent = l->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        const Qt::Alignment align = l->alignment();
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        else if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (l->wordWrap()) {
            // Each word must fit a line, and the lines the label's height.
            for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                // Each word is checked as a one-line text, so a single word wider than the room is
                // reported under the label's name.
                check(l, word, QSize(fm.horizontalAdvance(word), fm.height()), room, align);
                texts.pop_back();  // the words' places are the block's
            }
            // The wrapped block's height is compared with the room's; the " (lines)" clip gives
            // heights, not widths.
            const QRect needed = fm.boundingRect(room, static_cast<int>(align) | Qt::TextWordWrap, text);
            texts.push_back({l, inWindow(l, needed), text});
            if (needed.height() > room.height())
                clips.push_back({controlName(l) + QStringLiteral(" (lines)"), text, needed.height(), room.height()});
            return;
        }
        // With no flags the size covers every line, so a label with line breaks needs its widest
        // line and the height of all lines.
        const QSize size = fm.size(0, text);
        check(l, text, size, room, align);
    }

    // A check box or push button: its text in the style's contents rectangle.
    void button(const QAbstractButton* b, QStyle::SubElement contents, Qt::Alignment align)
    {
        if (b->text().isEmpty())
            return;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        // The default and auto-default features are set before the contents rectangle is asked
        // for, so the style sees the button as it paints it.
        if (const auto* push = qobject_cast<const QPushButton*>(b)) {
            if (push->autoDefault())
                opt.features |= QStyleOptionButton::AutoDefaultButton;
            if (push->isDefault())
                opt.features |= QStyleOptionButton::DefaultButton;
        }
        const QRect room = b->style()->subElementRect(contents, &opt, b);
        check(b, b->text(), QFontMetrics(b->font()).size(Qt::TextShowMnemonic, b->text()), room, align);
    }

    void groupBox(const QGroupBox* g)
    {
        if (g->title().isEmpty())
            return;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.textAlignment = g->alignment();
        // Both frame and label are requested so the style lays the label out against the frame.
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        const QRect frame = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, g);
        // The caption keeps the same distance from the frame's right edge as from its left one.
        const int inset = std::max(0, label.left() - frame.left());
        // With the frame at x 0 and 200 px wide and the label at x 8, the room starts at 8 and is
        // 184 px wide.
        const QRect room(frame.left() + inset, label.top(), frame.width() - 2 * inset, label.height());
        check(g, g->title(), QFontMetrics(g->font()).size(Qt::TextShowMnemonic, g->title()), room,
              Qt::AlignLeft | Qt::AlignVCenter);
    }

    // Entries of a list as its open list or list box shows them.
    void listEntries(const QWidget* owner, const QAbstractItemView* view, const QStringList& entries,
                     const QString& suffix)
    {
        // Entries are measured against the viewport less the style's focus-frame margin plus one
        // pixel on each side; only widths are checked, one clip for each entry too wide.
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QRect room = QRect(QPoint(0, 0), view->viewport()->size()).adjusted(margin, 0, -margin, 0);
        const QFontMetrics fm(view->font());
        for (const QString& text : entries) {
            const int needed = fm.horizontalAdvance(text);
            if (needed > room.width())
                clips.push_back({controlName(owner) + suffix, text, needed, room.width()});
        }
    }

    void comboBox(QComboBox* c)
    {
        QStringList entries;
        for (int i = 0; i < c->count(); ++i)
            entries << c->itemText(i);
        if (entries.isEmpty())
            return;
        // Any entry may be the one the closed list shows; every entry must fit the open list too.
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        opt.frame = c->hasFrame();
        QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        if (const QLineEdit* e = c->lineEdit())
            room = e->geometry().adjusted(2, 0, -2, 0);  // the line edit's own text margin
        else
            room.adjust(1, 0, -1, 0);  // where the style draws the shown entry
        const QFontMetrics fm(c->font());
        // Every entry is checked against the closed field, not only the current one.
        for (const QString& text : entries)
            check(c, text, QSize(fm.horizontalAdvance(text), fm.height()), room, Qt::AlignLeft | Qt::AlignVCenter);
        // The popup is opened so its view has the size it shows at, and closed once its entries
        // are measured.
        c->showPopup();
        listEntries(c, c->view(), entries, QStringLiteral(" open list"));
        c->hidePopup();
    }

    void listWidget(const QListWidget* l)
    {
        QStringList entries;
        for (int i = 0; i < l->count(); ++i)
            entries << l->item(i)->text();
        listEntries(l, l, entries, {});
    }

    void widget(QWidget* w)
    {
        // Boxes other texts must not cover: buttons, combo and list boxes, and line edits except
        // one inside a combo box, which the combo box stands for; labels and group boxes are not
        // boxes.
        const bool whole = qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w) ||
                           qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w) ||
                           (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()) == nullptr);
        if (whole)
            controls.push_back({w, inWindow(w, w->rect()), {}});
        // A check box counts as a box only by its indicator square, so other texts are checked
        // against the square, not the whole widget.
        if (auto* box = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(box);
            controls.push_back({w, inWindow(w, box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box)), {}});
        }
        // Check boxes are tested before push buttons, both being QAbstractButtons; radio and tool
        // buttons get no text check here.
        if (auto* l = qobject_cast<QLabel*>(w))
            label(l);
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            button(c, QStyle::SE_CheckBoxContents, Qt::AlignLeft | Qt::AlignVCenter);
        else if (auto* p = qobject_cast<QPushButton*>(w))
            button(p, QStyle::SE_PushButtonContents, Qt::AlignCenter);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            groupBox(g);
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            comboBox(cb);
        else if (auto* lw = qobject_cast<QListWidget*>(w))
            listWidget(lw);
    }
};

}  // namespace

namespace {

Walker walk(QWidget& window)
{
    Walker walker;
    // findChildren lists every descendant; hidden ones and those in another window, such as a
    // dialog, are skipped.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isVisible() && w->window() == &window)
            walker.widget(w);
    }
    return walker;
}

}  // namespace

std::vector<ClippedText> clippedTexts(QWidget& window)
{
    Walker walker = walk(window);
    // The overlap pass needs every text and box of the window, so it follows the whole walk.
    walker.overlaps();
    return walker.clips;
}

std::vector<ShownText> shownTexts(QWidget& window)
{
    std::vector<ShownText> shown;
    // Each call walks the window again, opening and closing every combo box's list.
    for (const Ink& t : walk(window).texts)
        shown.push_back({t.widget, controlName(t.widget), t.text, t.rect});
    return shown;
}

std::vector<ShownText> shownBoxes(QWidget& window)
{
    std::vector<ShownText> shown;
    for (const Ink& c : walk(window).controls)
        shown.push_back({c.widget, controlName(c.widget), {}, c.rect});
    return shown;
}

QString describe(const ClippedText& clip)
{
    // Needs and has are pixels; an overlap reports has 0.
    return QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(clip.control, clip.text).arg(clip.needed).arg(clip.room);
}

}  // namespace layouttest
