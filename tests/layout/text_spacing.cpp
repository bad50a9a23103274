#include "text_spacing.h"

#include "text_room.h"

#include <QAbstractButton>
#include <QLabel>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace layouttest {

namespace {

// The clear space, in pixels, that keeps two heads from reading as one phrase and a caption
// from reading as part of the row beside it.
constexpr int leastClearSpace = 10;

// A label that names something: not a panel with a frame of its own (a status panel) and
// not the caption inside a button (a tab).
const QLabel* captionLabel(const ShownText& t)
{
    const auto* l = qobject_cast<const QLabel*>(t.widget);
    if (l == nullptr || l->frameShape() != QFrame::NoFrame)
        return nullptr;
    for (const QWidget* p = l->parentWidget(); p != nullptr; p = p->parentWidget())
        if (qobject_cast<const QAbstractButton*>(p) != nullptr)
            return nullptr;
    return l;
}

bool onOneLine(const QRect& a, const QRect& b)
{
    // Two lines of text may stand half a pixel off the centre of one.
    return std::abs(a.center().y() - b.center().y()) <= 1;
}

// The clear pixels between a text and something after it on its line.
int clearSpace(const QRect& before, const QRect& after)
{
    return after.left() - before.right() - 1;
}

QString alignmentName(Qt::Alignment a)
{
    const Qt::Alignment h = a & Qt::AlignHorizontal_Mask;
    if (h & Qt::AlignHCenter)
        return QStringLiteral("centred");
    if (h & Qt::AlignRight)
        return QStringLiteral("right-aligned");
    return QStringLiteral("left-aligned");
}

void checkHeads(const std::vector<ShownText>& texts, std::vector<TextLook>& found)
{
    std::vector<const ShownText*> labels;
    for (const ShownText& t : texts)
        if (captionLabel(t) != nullptr)
            labels.push_back(&t);
    std::set<const ShownText*> seen;
    for (const ShownText* first : labels) {
        if (seen.count(first) != 0)
            continue;
        std::vector<const ShownText*> row;
        for (const ShownText* t : labels)
            if (t->widget->parentWidget() == first->widget->parentWidget() && onOneLine(t->rect, first->rect)) {
                row.push_back(t);
                seen.insert(t);
            }
        if (row.size() < 3)
            continue;
        std::sort(row.begin(), row.end(),
                  [](const ShownText* a, const ShownText* b) { return a->rect.left() < b->rect.left(); });
        // The heads that differ from the most of the row are the ones out of line.
        std::map<QString, int> alignments;
        for (const ShownText* head : row)
            ++alignments[alignmentName(captionLabel(*head)->alignment())];
        const QString common =
            std::max_element(alignments.begin(), alignments.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; })
                ->first;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const ShownText& head = *row[i];
            const QString alignment = alignmentName(captionLabel(head)->alignment());
            if (alignment != common)
                found.push_back({head.control, head.text, QStringLiteral("%1 among %2 heads").arg(alignment, common)});
            if (i == 0)
                continue;
            const ShownText& before = *row[i - 1];
            const int space = clearSpace(before.rect, head.rect);
            if (space < leastClearSpace)
                found.push_back({head.control, head.text,
                                 QStringLiteral("%1 px from the head \"%2\" (%3)")
                                     .arg(space)
                                     .arg(before.text, before.control)});
        }
    }
}

void checkCaptions(const std::vector<ShownText>& texts, const std::vector<ShownText>& boxes,
                   std::vector<TextLook>& found)
{
    for (const ShownText& t : texts) {
        if (captionLabel(t) == nullptr)
            continue;
        const int line = t.rect.center().y();
        const ShownText* named = nullptr;
        for (const ShownText& b : boxes) {
            if (b.rect.top() > line || b.rect.bottom() < line || b.rect.left() <= t.rect.left() ||
                b.widget->isAncestorOf(t.widget))
                continue;
            if (named == nullptr || b.rect.left() < named->rect.left())
                named = &b;
        }
        if (named == nullptr)
            continue;
        const int space = clearSpace(t.rect, named->rect);
        if (space < leastClearSpace)
            found.push_back(
                {t.control, t.text, QStringLiteral("%1 px from the box %2").arg(space).arg(named->control)});
    }
}

}  // namespace

std::vector<TextLook> crowdedTexts(QWidget& window)
{
    const std::vector<ShownText> texts = shownTexts(window);
    std::vector<TextLook> found;
    checkHeads(texts, found);
    checkCaptions(texts, shownBoxes(window), found);
    return found;
}

}  // namespace layouttest
