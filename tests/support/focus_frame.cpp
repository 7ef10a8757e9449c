/*
 * Compares two pictures of a control pixel by pixel and decides whether their differences outline
 * a rectangle. DrawsAFocusFrame builds a Changes from the two, asks it for the rectangles where a
 * frame may lie, and measures how much of each side changed. The first candidate with four good
 * sides ends the search; otherwise the shortfalls go into the failure's text.
 */
#include "support/focus_frame.h"

#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace corvane {

namespace {

/// Which pixels differ, row by row.
class Changes {
public:
    // Both pictures must have the same size, since the bounds come from `with` and serve for
    // reading `without` too; DrawsAFocusFrame checks that first. A pixel counts as changed however
    // faint the difference is.
    Changes(const QImage& without, const QImage& with) : width_(with.width()), height_(with.height())
    {
        const QImage one = without.convertToFormat(QImage::Format_ARGB32);
        const QImage other = with.convertToFormat(QImage::Format_ARGB32);
        changed_.resize(static_cast<std::size_t>(width_) * height_);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x)
                changed_[index(x, y)] = one.pixel(x, y) != other.pixel(x, y);
        }
    }

    // Outside the picture nothing has changed, so the fill, coverage(), reach() and the runs in
    // uprights() may step over its border without checks of their own.
    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && changed_[index(x, y)];
    }

    /// Where a frame may be: around each set of changed pixels that touch, around them all, and between
    /// two uprights.
    std::vector<QRect> candidates() const
    {
        std::vector<QRect> found;
        QRect all;
        std::vector<bool> seen(changed_.size());
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (!at(x, y) || seen[index(x, y)])
                    continue;
                QRect bounds(x, y, 1, 1);
                // A fill with its own stack gathers one set of touching pixels. Diagonal
                // neighbours belong to it, so a thin rounded corner does not break a frame apart.
                // Pixels are marked as seen when they are pushed, so none gets onto the stack
                // twice.
                std::vector<QPoint> open{{x, y}};
                seen[index(x, y)] = true;
                while (!open.empty()) {
                    const QPoint point = open.back();
                    open.pop_back();
                    bounds |= QRect(point, QSize(1, 1));
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = point.x() + dx, ny = point.y() + dy;
                            if (at(nx, ny) && !seen[index(nx, ny)]) {
                                seen[index(nx, ny)] = true;
                                open.push_back({nx, ny});
                            }
                        }
                    }
                }
                found.push_back(bounds);
                all |= bounds;
            }
        }
        // The union finds a dotted or broken frame, whose pieces do not touch. With a single set
        // it would only repeat that set's bounds.
        if (found.size() > 1)
            found.push_back(all);
        // A frame that touches something else that changes, as a slider's knob touches its groove, is found
        // by its sides: two upright lines that start and end alike.
        const std::vector<QRect> posts = uprights();
        for (const QRect& left : posts) {
            for (const QRect& right : posts) {
                // The width test also drops an upright paired with itself and a pair in the wrong
                // order, because the right column must lie at least 7 beyond the left one.
                if (right.x() - left.x() + 1 < FocusFrame::kSmallestSide ||
                    std::abs(right.top() - left.top()) > FocusFrame::kBand ||
                    std::abs(right.bottom() - left.bottom()) > FocusFrame::kBand)
                    continue;
                const int top = std::min(left.top(), right.top()),
                          bottom = std::max(left.bottom(), right.bottom());
                found.push_back(QRect(QPoint(left.x(), reach(left.x(), right.x(), top, -1)),
                                      QPoint(right.x(), reach(left.x(), right.x(), bottom, 1))));
            }
        }
        return found;
    }

    /// The part of the side's length along which something changed within the band inside it.
    double coverage(const QRect& box, bool horizontal, bool far) const
    {
        // The length is the divisor below, so the box must not be empty; DrawsAFocusFrame turns
        // small boxes away before it asks. If 7 of 10 columns along the top show a change, the
        // result is 0.7.
        const int length = horizontal ? box.width() : box.height();
        int covered = 0;
        for (int along = 0; along < length; ++along) {
            for (int depth = 0; depth < FocusFrame::kBand; ++depth) {
                const int across = far ? -depth : depth;
                // QRect's right() and bottom() are the last column and row inside the box, so
                // depth 0 is its own edge on the far sides too, and greater depths go inwards.
                const bool hit = horizontal
                                     ? at(box.left() + along, (far ? box.bottom() : box.top()) + across)
                                     : at((far ? box.right() : box.left()) + across, box.top() + along);
                // One hit settles a position, so a thick line covers no more than a thin one.
                if (hit) {
                    ++covered;
                    break;
                }
            }
        }
        return static_cast<double>(covered) / length;
    }

private:
    /// The columns' runs of changed pixels that are long enough to be the side of a frame, whose corners may
    /// be rounded.
    std::vector<QRect> uprights() const
    {
        std::vector<QRect> found;
        for (int x = 0; x < width_; ++x) {
            for (int y = 0; y < height_;) {
                int end = y;
                while (at(x, end))
                    ++end;
                // Half the smallest side is 4 pixels: an upright of a frame 8 pixels high still
                // counts when its corners take the other 4.
                if (end - y >= FocusFrame::kSmallestSide / 2)
                    found.push_back(QRect(x, y, 1, end - y));
                // On an unchanged pixel `end` is still `y`, and without the step to the next row
                // the loop would never move on.
                y = std::max(end, y + 1);
            }
        }
        return found;
    }

    /// The last row from `row` in the direction, within the band, in which something changed between the two
    /// columns: where a rounded corner leaves the side for the top or bottom.
    int reach(int left, int right, int row, int direction) const
    {
        // With uprights that start at row 5, this looks at rows 4 and 3. An empty row does not end
        // the search: if only row 3 shows a change, row 3 is the result, and if neither does, it
        // stays 5.
        int last = row;
        for (int step = 1; step < FocusFrame::kBand; ++step) {
            for (int x = left; x <= right; ++x) {
                if (at(x, row + direction * step)) {
                    last = row + direction * step;
                    break;
                }
            }
        }
        return last;
    }

    // Widened before the multiplication, so that the product is not computed as an int. Bounds are
    // not checked here; callers ask at() first or loop within the picture.
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<bool> changed_;
};

QString Describe(const QRect& box)
{
    return QString("%1×%2 at %3,%4").arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y());
}

} // namespace

testing::AssertionResult DrawsAFocusFrame(const QImage& without, const QImage& with)
{
    if (without.size() != with.size())
        return testing::AssertionFailure() << "the pictures differ in size";
    const Changes changes(without, with);
    const std::vector<QRect> candidates = changes.candidates();
    if (candidates.empty())
        return testing::AssertionFailure() << "nothing changes with the focus";
    QStringList seen;
    for (const QRect& box : candidates) {
        if (box.width() < FocusFrame::kSmallestSide || box.height() < FocusFrame::kSmallestSide) {
            seen += Describe(box) + " is too small for a frame";
            continue;
        }
        const double sides[] = {changes.coverage(box, true, false), changes.coverage(box, true, true),
                                changes.coverage(box, false, false), changes.coverage(box, false, true)};
        if (std::ranges::all_of(sides, [](double side) { return side >= FocusFrame::kMostOfASide; }))
            return testing::AssertionSuccess();
        seen += Describe(box) + QString(" changes along %1, %2, %3 and %4 of its top, bottom, left and right")
                                    .arg(sides[0], 0, 'f', 2)
                                    .arg(sides[1], 0, 'f', 2)
                                    .arg(sides[2], 0, 'f', 2)
                                    .arg(sides[3], 0, 'f', 2);
    }
    constexpr int kToldAtMost = 4;
    // Of 10 entries the message keeps four and adds "6 more". The count is taken before the
    // shortened list replaces the full one.
    if (seen.size() > kToldAtMost)
        seen = seen.mid(0, kToldAtMost) << QString("%1 more").arg(seen.size() - kToldAtMost);
    return testing::AssertionFailure() << "no frame: " << seen.join("; ").toStdString();
}

} // namespace corvane
