#pragma once

#include <QFontMetrics>

#include <algorithm>

/// The sizes that the parts of the command bars must agree on.
namespace BarMetrics {

constexpr int smallIcon = 16;
constexpr int largeIcon = 32;
/// Between a control's edge and its content, and between a picture and its caption.
constexpr int padding = 4;
/// How many small controls stand beside a large one.
constexpr int rowsPerGroup = 3;

/// The height of a small control.
inline int rowHeight(const QFontMetrics &metrics)
{
    return std::max(metrics.height(), smallIcon) + 6;
}

/// The height of a large button: a column of small controls a pixel apart, or a picture and two lines.
inline int largeHeight(const QFontMetrics &metrics)
{
    return std::max(rowsPerGroup * (rowHeight(metrics) + 1) - 1,
                    largeIcon + 2 * (metrics.height() + padding));
}

/// The height of the strip that bears a group's caption.
inline int groupCaptionHeight(const QFontMetrics &metrics)
{
    return metrics.height() + padding;
}

inline int groupHeight(const QFontMetrics &metrics)
{
    return padding + largeHeight(metrics) + groupCaptionHeight(metrics);
}

} // namespace BarMetrics
