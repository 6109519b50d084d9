#pragma once

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

/// A text that a widget drew, in its font and colour.
struct DrawnText
{
    QString text;
    QFont font;
    QColor color;
};

/// A surface that keeps the texts painted on it, and nothing else.
class TextCatcher : public QPaintDevice
{
public:
    explicit TextCatcher(QSize size)
        : m_format(size, QImage::Format_ARGB32)
    {}

    QList<DrawnText> texts;

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_format.width();
        case PdmHeight:
            return m_format.height();
        case PdmWidthMM:
            return m_format.widthMM();
        case PdmHeightMM:
            return m_format.heightMM();
        case PdmNumColors:
            return m_format.colorCount();
        case PdmDepth:
            return m_format.depth();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_format.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_format.logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(QList<DrawnText> &texts)
            : QPaintEngine(AllFeatures)
            , m_texts(texts)
        {}

        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & DirtyPen)
                m_color = state.pen().color();
        }
        // Shapes and pictures, to which Qt reduces all else, are let go.
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override
        {
            m_texts.append({item.text(), item.font(), m_color});
        }

    private:
        QList<DrawnText> &m_texts;
        QColor m_color;
    };

    const QImage m_format; ///< Only lends its measures.
    mutable Engine m_engine{texts};
};

/// The texts that \a widget and its children draw when they paint once, in their order.
inline QList<DrawnText> drawnTexts(QWidget &widget)
{
    TextCatcher catcher(widget.size());
    QPainter painter(&catcher);
    widget.render(&painter);
    painter.end();
    return catcher.texts;
}
