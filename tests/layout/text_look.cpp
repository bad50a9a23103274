/*
 * Measures each visible text a window draws for its own widgets, reporting texts in too small a
 * font and, for disabled widgets, texts whose glyphs stand out too little from what is behind
 * them. drawnText turns a label, button, group box, combo box, line edit or list widget into the
 * text it shows and the style's rectangle holding it, and forEachShownText feeds each such text to
 * a check. faintTexts grabs the window once as an image, moves each text's room into window
 * coordinates, takes the most frequent colour there as the ground and compares the strongest pixel
 * of the glyph rectangle with it.
 */
#include "text_look.h"

#include "text_room.h"

#include "drawn_contrast.h"

#include "toolkit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>

#include <map>
#include <optional>

namespace layouttest {

namespace {

// The bounds the texts are held to, stated here rather than taken from the toolkit, which
// must meet them.
constexpr double smallestPoints = 7.5;
// Compared directly with the ratio strongestContrast returns, as in "at best 2.87 to 1".
constexpr double leastGreyedContrast = 3.0;

// A text a widget draws, the part of the widget it is drawn in and where in that part.
struct DrawnText {
    QString text;
    QRect room;  // widget coordinates
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wraps = false;

    // The text's own rectangle in widget coordinates.
    QRect place(const QFontMetrics& fm) const
    {
        // A wrapping text is placed as the font lays out its word-wrapped block, so a multi-line
        // label gives its whole block; cutting by the room keeps a block taller than the room
        // inside it.
        if (wraps)
            return fm.boundingRect(room, static_cast<int>(alignment) | Qt::TextWordWrap, text).intersected(room);
        // A one-line text is its size aligned in the room; TextShowMnemonic keeps a shortcut
        // ampersand from counting as a drawn character.
        return QStyle::alignedRect(Qt::LeftToRight, alignment, fm.size(Qt::TextShowMnemonic, text), room)
            .intersected(room);
    }
};

// Gives nothing for a widget of any other kind or with an empty text, so every check skips such
// widgets; check boxes and radio buttons reach the button branch because they are
// QAbstractButtons.
std::optional<DrawnText> drawnText(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty())
            return std::nullopt;
        return DrawnText{l->text(), l->contentsRect(), l->alignment(), l->wordWrap()};
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text().isEmpty())
            return std::nullopt;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        // Check boxes and radio buttons draw their text left-aligned beside the indicator; other
        // buttons centre it in the push-button contents rectangle.
        const bool check = qobject_cast<QCheckBox*>(b) != nullptr || qobject_cast<QRadioButton*>(b) != nullptr;
        const QRect room = b->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &opt, b);
        return DrawnText{b->text(), room, check ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter};
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty())
            return std::nullopt;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxLabel;
        return DrawnText{g->title(),
                         g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g)};
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable() || c->currentText().isEmpty())
            return std::nullopt;  // an editable list's text is its line edit's
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        return DrawnText{c->currentText(),
                         c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c)};
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->displayText().isEmpty())
            return std::nullopt;
        // The line edit's room is its rectangle less 2 px on each side rather than a rectangle
        // from the style.
        return DrawnText{e->displayText(), e->rect().adjusted(2, 2, -2, -2), e->alignment()};
    }
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        if (l->count() == 0)
            return std::nullopt;
        // Only the first entry is taken, placed at the top left of the viewport's geometry.
        return DrawnText{l->item(0)->text(), l->viewport()->geometry(), Qt::AlignLeft | Qt::AlignTop};
    }
    return std::nullopt;
}

double points(const QWidget* w)
{
    const QFont& f = w->font();
    // A font set in pixels has no point size (pointSizeF is -1), so pixels are converted with the
    // widget's logical vertical DPI: 10 px at 96 dpi gives 7.5 pt.
    return f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / w->logicalDpiY();
}

// The colour most pixels of `area` have: what the text there stands on.
QColor groundOf(const QImage& image, const QRect& area)
{
    // The map is walked in key order and only a strictly larger count replaces the best, so on a
    // tie the colour with the lowest RGB value wins.
    std::map<QRgb, int> counts;
    // Only pixels inside the image are counted; an area wholly outside it leaves the map empty and
    // the result the initial value of most.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int best = 0;
    for (const auto& [rgb, n] : counts)
        if (n > best) {
            most = rgb;
            best = n;
        }
    return QColor::fromRgb(most);
}

template <class Visit>
void forEachShownText(QWidget& window, Visit visit)
{
    // findChildren reaches every descendant; hidden ones and those in another window, such as an
    // open popup, are left out.
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->isVisible() && w->window() == &window)
            if (const std::optional<DrawnText> t = drawnText(w))
                visit(w, *t);
}

}  // namespace

std::vector<TextLook> smallTexts(QWidget& window)
{
    std::vector<TextLook> found;
    forEachShownText(window, [&found](QWidget* w, const DrawnText& t) {
        if (points(w) < smallestPoints)
            found.push_back({controlName(w), t.text, QStringLiteral("drawn at %1 pt").arg(points(w))});
    });
    return found;
}

std::vector<TextLook> faintTexts(QWidget& window)
{
    // The window is grabbed once before the walk, so every text is judged on the same picture in
    // window coordinates.
    const QImage image = window.grab().toImage();
    std::vector<TextLook> found;
    forEachShownText(window, [&](QWidget* w, const DrawnText& t) {
        // Only greyed texts are held to the contrast bound.
        if (w->isEnabled())
            return;
        // The room is moved from widget to window coordinates, and the glyph rectangle is shifted
        // by the same offset so both line up with the grabbed image.
        const QRect room(w->mapTo(&window, t.room.topLeft()), t.room.size());
        const QColor ground = groundOf(image, room);
        const QRect glyphs = t.place(QFontMetrics(w->font())).translated(room.topLeft() - t.room.topLeft());
        // A thin glyph never quite reaches the colour it is drawn with: what counts is the
        // strongest pixel the text shows.
        const double contrast = tk::testing::strongestContrast(image, glyphs, ground);
        if (contrast < leastGreyedContrast)
            found.push_back({controlName(w), t.text,
                             QStringLiteral("at best %1 to 1 on %2").arg(contrast, 0, 'f', 2).arg(ground.name())});
    });
    return found;
}

QString describe(const TextLook& look)
{
    return QStringLiteral("%1: \"%2\" %3").arg(look.control, look.text, look.problem);
}

}  // namespace layouttest
