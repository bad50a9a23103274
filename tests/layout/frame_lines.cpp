#include "frame_lines.h"

#include "text_room.h"
#include "toolkit.h"

#include <QGroupBox>
#include <QImage>
#include <QRect>

#include <cstdlib>

namespace layouttest {

namespace {

QString frameName(const QGroupBox* g)
{
    const tk::Control* c = tk::Control::of(g);
    return c != nullptr ? c->name() : g->objectName();
}

bool differs(QRgb a, QRgb b)
{
    constexpr int threshold = 24;
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) +
               std::abs(qAlpha(a) - qAlpha(b)) >
           threshold;
}

// The lines the frame draws, in the window's coordinates, found in a picture of the frame
// alone: the rows and columns its ink runs along for most of the frame's width or height.
// The caption's place (window coordinates) is left out, so that its letters never read as a line.
std::vector<QRect> borderLines(QGroupBox* g, const QRect& captionPlace)
{
    QImage image(g->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    g->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());

    const QPoint origin = g->mapTo(g->window(), QPoint(0, 0));
    const QRect caption = captionPlace.isNull() ? QRect() : captionPlace.translated(-origin).adjusted(-2, -2, 2, 2);
    const QRgb inside = image.pixel(image.width() / 2, image.height() / 2);
    const auto ink = [&](int x, int y) { return !caption.contains(x, y) && differs(image.pixel(x, y), inside); };

    // Rows (across) or columns (down) that the ink fills for at least three fifths.
    std::vector<QRect> lines;
    const auto scan = [&](bool across) {
        const int count = across ? image.height() : image.width();
        const int length = across ? image.width() : image.height();
        for (int i = 0; i < count; ++i) {
            int first = -1;
            int last = -1;
            int inked = 0;
            for (int j = 0; j < length; ++j)
                if (across ? ink(j, i) : ink(i, j)) {
                    first = first < 0 ? j : first;
                    last = j;
                    ++inked;
                }
            if (inked * 5 < length * 3)
                continue;
            lines.push_back(across ? QRect(origin + QPoint(first, i), QSize(last - first + 1, 1))
                                   : QRect(origin + QPoint(i, first), QSize(1, last - first + 1)));
        }
    };
    scan(true);
    scan(false);
    return lines;
}

}  // namespace

std::vector<TextOnFrameLine> textsOnFrameLines(QWidget& window)
{
    const std::vector<ShownText> texts = shownTexts(window);
    std::vector<TextOnFrameLine> crossings;
    for (QGroupBox* g : window.findChildren<QGroupBox*>()) {
        if (!g->isVisible() || g->window() != &window)
            continue;
        QRect caption;
        for (const ShownText& t : texts)
            if (t.widget == g)
                caption = t.rect;
        const std::vector<QRect> lines = borderLines(g, caption);
        for (const ShownText& t : texts) {
            if (t.widget == g)
                continue;  // the caption's place is the style's
            for (const QRect& line : lines)
                if (t.rect.intersects(line)) {
                    crossings.push_back({t.control, t.text, frameName(g)});
                    break;
                }
        }
    }
    return crossings;
}

QString describe(const TextOnFrameLine& crossing)
{
    return QStringLiteral("%1: \"%2\" crosses the border of %3").arg(crossing.control, crossing.text, crossing.frame);
}

}  // namespace layouttest
