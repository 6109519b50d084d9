#include "platform/placement.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

constexpr QSize smallestWindow(320, 240);
/// So much of the title bar must lie on a screen for the user to take hold of it.
constexpr QSize smallestGrip(100, 16);
constexpr int farthestCoordinate = 1 << 20;

bool isWithinReach(QPoint position, QSize size)
{
    const auto isNear = [](int value) { return value > -farthestCoordinate && value < farthestCoordinate; };
    if (!isNear(position.x()) || !isNear(position.y())
        || size != size.boundedTo(QGuiApplication::primaryScreen()->virtualSize()))
        return false;

    const QRect titleBar(position, QSize(size.width(), 2 * smallestGrip.height()));
    return std::ranges::any_of(QGuiApplication::screens(), [&](const QScreen *screen) {
        const QSize grip = screen->availableGeometry().intersected(titleBar).size();
        return grip == grip.expandedTo(smallestGrip);
    });
}

QRect centred(QSize size)
{
    const QSize margin = (workArea().size() - size) / 2;
    return {workArea().topLeft() + QPoint(margin.width(), margin.height()), size};
}

bool isNormal(const QWidget &window)
{
    return !(window.windowState() & ~Qt::WindowActive);
}

QMargins frameOf(const QWidget &window)
{
    return window.isVisible() && window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

/// Waits until a window is first drawn in its normal state, and then makes room for its frame.
class FrameFitter : public QObject
{
    Q_OBJECT

public:
    FrameFitter(QWidget &window, const QRect &rectangle)
        : QObject(&window)
        , m_window(window)
        , m_rectangle(rectangle)
        , m_size(window.size())
    {
        window.installEventFilter(this);
        watchHandle();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_window) {
            if (event->type() == QEvent::Expose && m_window.windowHandle()->isExposed() && isNormal(m_window))
                fit();
        } else if (event->type() == QEvent::Show) {
            watchHandle();
        } else if (event->type() == QEvent::Resize && !event->spontaneous() && isNormal(m_window)
                   && m_window.size() != m_size.expandedTo(m_window.minimumSize())) {
            delete this; // The program has chosen another size since.
        }
        return false;
    }

private:
    void watchHandle()
    {
        m_startedNormal = m_startedNormal && isNormal(m_window);
        if (QWindow *handle = m_window.windowHandle())
            handle->installEventFilter(this);
    }

    void fit()
    {
        QWidget &window = m_window;
        const QRect inner = m_rectangle.marginsRemoved(frameOf(window));
        const bool mayMove = m_startedNormal; // Otherwise the user may be dragging it out of its maximum.
        delete this;
        if (mayMove)
            window.setGeometry(inner);
        else
            window.resize(inner.size());
    }

    QWidget &m_window;
    QRect m_rectangle;
    QSize m_size;
    bool m_startedNormal = true;
};

} // namespace

QRect workArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QRect usableRectangle(QPoint position, QSize size)
{
    const QRect area = workArea();
    // The whole work area is commonly given from the origin, wherever the task bar stands.
    if (size != size.expandedTo(smallestWindow) || (position.isNull() && size == area.size()))
        return area;
    if (isWithinReach(position, size))
        return {position, size};
    return centred(size.boundedTo(area.size()));
}

QRect rectangleBehindMaximised(const QRect &rectangle)
{
    return rectangle.width() == workArea().width() ? centred(workArea().size() * 4 / 5) : rectangle;
}

QRect outerRectangle(const QWidget &window)
{
    return window.geometry().marginsAdded(frameOf(window));
}

void setOuterRectangle(QWidget &window, const QRect &rectangle)
{
    delete window.findChild<FrameFitter *>({}, Qt::FindDirectChildrenOnly);
    const bool isFrameKnown = window.windowHandle() && window.windowHandle()->isExposed() && isNormal(window);
    window.setWindowState(window.windowState() & Qt::WindowActive);
    window.resize(rectangle.marginsRemoved(frameOf(window)).size());
    window.move(rectangle.topLeft());
    if (window.isWindow() && !isFrameKnown)
        new FrameFitter(window, rectangle);
}

#include "placement.moc"
