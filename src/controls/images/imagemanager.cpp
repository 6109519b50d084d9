#include "controls/images/imagemanager.h"

#include "controls/images/imagestrip.h"
#include "platform/paths.h"

#include <QIconEngine>
#include <QPainter>

#include <algorithm>

namespace {

/// Shows one image of a strip as an icon.
class StripIconEngine : public QIconEngine
{
public:
    StripIconEngine(std::shared_ptr<ImageStrip> strip, int index)
        : m_strip(std::move(strip))
        , m_index(index)
    {}

    QIconEngine *clone() const override { return new StripIconEngine(m_strip, m_index); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(m_strip->side(), m_strip->side())};
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return size.boundedTo(size.transposed());
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        return m_strip->pixmap(m_index, std::min(size.width(), size.height()), mode != QIcon::Disabled);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device()->devicePixelRatio();
        QPixmap picture = pixmap(rect.size() * scale, mode, state);
        picture.setDevicePixelRatio(scale);
        const QSize margin = (rect.size() - actualSize(rect.size(), mode, state)) / 2;
        painter->drawPixmap(rect.x() + margin.width(), rect.y() + margin.height(), picture);
    }

private:
    std::shared_ptr<ImageStrip> m_strip;
    int m_index;
};

} // namespace

void ImageManager::loadStrip(const QString &path, std::span<const int> ids)
{
    for (const int id : ids)
        m_places.remove(id);

    const auto strip = std::make_shared<ImageStrip>(hostPath(path));
    const int count = std::min(strip->count(), int(ids.size()));
    for (int index = 0; index < count; ++index)
        m_places.insert(ids[index], {strip, index});
}

QIcon ImageManager::icon(int id) const
{
    const auto place = m_places.constFind(id);
    return place == m_places.cend() ? QIcon() : QIcon(new StripIconEngine(place->strip, place->index));
}
