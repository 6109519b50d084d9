#include "controls/bars/caption.h"

#include <QFontMetrics>

#include <algorithm>
#include <limits>

QString Caption::plain(QString caption)
{
    return caption.remove(u'&');
}

QString Caption::marked(const QString &caption)
{
    const qsizetype mark = caption.lastIndexOf(u'&');
    return mark < 0 ? caption : plain(caption.first(mark)) + caption.sliced(mark);
}

QChar Caption::accessKey(const QString &caption)
{
    const qsizetype key = caption.lastIndexOf(u'&') + 1;
    return key > 0 && key < caption.size() ? caption[key].toUpper() : QChar();
}

int Caption::width(const QString &caption, const QFontMetrics &metrics)
{
    const QString text = plain(caption);
    const int whole = metrics.horizontalAdvance(text);
    const qsizetype key = marked(caption).lastIndexOf(u'&');
    if (key < 0 || key >= text.size())
        return whole;
    // An underlined access key is set apart from its neighbours, and so loses their kerning.
    const int apart = metrics.horizontalAdvance(text.first(key)) + metrics.horizontalAdvance(text[key])
                      + metrics.horizontalAdvance(text.sliced(key + 1));
    return std::max(whole, apart);
}

std::pair<QString, QString> Caption::twoLines(const QString &caption, const QFontMetrics &metrics,
                                              int trailer)
{
    std::pair<QString, QString> best{caption, {}};
    int bestWidth = std::numeric_limits<int>::max();
    for (qsizetype blank = caption.indexOf(u' '); blank >= 0; blank = caption.indexOf(u' ', blank + 1)) {
        const std::pair lines{caption.first(blank), caption.sliced(blank + 1)};
        const int needed = std::max(width(lines.first, metrics), width(lines.second, metrics) + trailer);
        if (needed < bestWidth) {
            best = lines;
            bestWidth = needed;
        }
    }
    return best;
}
