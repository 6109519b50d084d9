#include "tools/strippainter/gridfit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

/// Edges that are closer than this many pixels count as one.
constexpr qreal sameEdge = 0.3;
/// Shorter straight pieces are no edges.
constexpr qreal shortestEdge = 0.9;
/// Up to this width, the distance between two edges matters more than where they lie.
constexpr qreal widestStroke = 4;

/// A coordinate along one axis, and the pixel boundary that it moves to.
struct Edge
{
    qreal from;
    qreal to = 0;
};

using Axis = qreal QPainterPath::Element::*;

/// Where the outline runs straight across the axis \a along, and where it ends; in ascending order.
std::vector<qreal> findEdges(const QPainterPath &outline, Axis along, Axis across, qreal first, qreal last)
{
    std::vector<qreal> edges{first, last};
    for (int i = 1; i < outline.elementCount(); ++i) {
        const QPainterPath::Element start = outline.elementAt(i - 1);
        const QPainterPath::Element end = outline.elementAt(i);
        if (end.isLineTo() && std::abs(end.*along - start.*along) < 0.05
            && std::abs(end.*across - start.*across) >= shortestEdge)
            edges.push_back(end.*along);
    }
    std::ranges::sort(edges);
    const auto repeats = std::ranges::unique(edges, [](qreal a, qreal b) { return b - a < sameEdge; });
    edges.erase(repeats.begin(), repeats.end());
    return edges;
}

/// How bad it is to move the neighbours \a a and \a b as they say.
qreal distortion(const Edge &a, const Edge &b)
{
    const qreal before = b.from - a.from;
    const qreal after = b.to - a.to;
    if (after < 0)
        return 1e6;
    if (before > widestStroke)
        return 0.3 * std::pow(after - before, 2);
    return 4 * std::pow(after - std::round(before), 2) + std::pow(after - before, 2);
}

/// Moves each of the \a positions to a pixel boundary near it, with the least distortion of the whole.
std::vector<Edge> snap(const std::vector<qreal> &positions)
{
    struct Choice
    {
        std::vector<Edge> edges;
        qreal cost = 0;
    };

    std::vector<Choice> choices(1);
    for (const qreal position : positions) {
        std::vector<Choice> extended;
        for (const qreal boundary : {std::floor(position), std::floor(position) + 1}) {
            const Edge edge{position, boundary};
            const auto costWith = [&](const Choice &choice) {
                return choice.cost + std::pow(boundary - position, 2)
                       + (choice.edges.empty() ? 0 : distortion(choice.edges.back(), edge));
            };
            Choice best = std::ranges::min(choices, {}, costWith);
            best.cost = costWith(best);
            best.edges.push_back(edge);
            extended.push_back(best);
        }
        choices = extended;
    }
    return std::ranges::min(choices, {}, &Choice::cost).edges;
}

/// Where \a position goes: with an edge if it is on one, else in proportion between its two edges.
qreal moved(qreal position, const std::vector<Edge> &edges)
{
    const auto next =
        std::ranges::find_if(edges, [&](const Edge &e) { return position < e.from + sameEdge; });
    if (next == edges.end())
        return position + edges.back().to - edges.back().from;
    if (next == edges.begin() || position >= next->from)
        return std::min(next->to, position + next->to - next->from);
    const Edge &previous = *std::prev(next);
    return std::lerp(previous.to, next->to, (position - previous.from) / (next->from - previous.from));
}

} // namespace

QPainterPath fittedToGrid(const QPainterPath &outline)
{
    constexpr Axis x = &QPainterPath::Element::x;
    constexpr Axis y = &QPainterPath::Element::y;
    const QRectF bounds = outline.boundingRect();
    const std::vector<Edge> columns = snap(findEdges(outline, x, y, bounds.left(), bounds.right()));
    const std::vector<Edge> rows = snap(findEdges(outline, y, x, bounds.top(), bounds.bottom()));

    QPainterPath fitted = outline;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element point = outline.elementAt(i);
        fitted.setElementPositionAt(i, moved(point.x, columns), moved(point.y, rows));
    }
    return fitted;
}
