#include "settings/clsfenster.h"

#include "platform/drawinglock.h"
#include "platform/placement.h"
#include "platform/xserver.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace {

constexpr int flashMs = 1000;

int styleMetric(QStyle::PixelMetric metric)
{
    return QApplication::style()->pixelMetric(metric);
}

} // namespace

clsFenster::clsFenster(QWidget *hwnd)
    : hwnd(hwnd)
{}

void clsFenster::FenSav()
{
    if (hwnd && hwnd->isMinimized()) {
        FeSta = Minimised;
    } else if (hwnd && hwnd->isMaximized()) {
        FeSta = Maximised;
    } else {
        FeSta = Normal;
        setRectangle(hwnd ? outerRectangle(*hwnd) : QRect());
    }
}

void clsFenster::FenMov() const
{
    if (!hwnd || FeSta < Normal || FeSta > Minimised)
        return;
    if (FeSta == Normal || !hwnd->isVisible()) {
        const QRect rectangle = usableRectangle({FeLin, FeObn}, {FeBre, FeHoh});
        setOuterRectangle(*hwnd, FeSta == Maximised ? rectangleBehindMaximised(rectangle) : rectangle);
    }
    if (FeSta == Maximised)
        hwnd->setWindowState(Qt::WindowMaximized);
    else if (FeSta == Minimised)
        hwnd->setWindowState(hwnd->windowState() | Qt::WindowMinimized);
}

void clsFenster::FenZus(int Flag) const
{
    if (!hwnd)
        return;
    switch (Flag) {
    case ShowMaximised:
        return hwnd->showMaximized();
    case ShowMinimised:
        return hwnd->showMinimized();
    case ShowNormal:
        return hwnd->showNormal();
    case FillWorkArea:
        setOuterRectangle(*hwnd, workArea());
        return hwnd->show();
    }
}

void clsFenster::FenCli()
{
    setRectangle(hwnd && hwnd->parentWidget() ? hwnd->parentWidget()->rect() : QRect());
}

int clsFenster::FenMet(int Flag)
{
    switch (Flag) {
    case ScreenWidth:
        return QGuiApplication::primaryScreen()->size().width();
    case ScreenHeight:
        return QGuiApplication::primaryScreen()->size().height();
    case WorkAreaWidth:
        return workArea().width();
    case FullScreenClientHeight:
        return workArea().height() - styleMetric(QStyle::PM_TitleBarHeight);
    case WorkAreaHeight:
        return workArea().height();
    case VerticalScrollBarWidth:
    case VerticalArrowHeight:
    case HorizontalArrowWidth:
    case HorizontalScrollBarHeight:
        return styleMetric(QStyle::PM_ScrollBarExtent);
    }
    return 0;
}

void clsFenster::FenSrc(bool Flag)
{
    XServer::setScreenSaverActive(Flag);
}

void clsFenster::FenDsk(int Flag) const
{
    if (Flag == LockAll)
        DrawingLock::lockAll(hwnd);
    else if (Flag == LockWindow && hwnd)
        DrawingLock::lockWindow(*hwnd);
    else if (Flag == Release)
        DrawingLock::release();
}

void clsFenster::FenSp1() const
{
    if (hwnd)
        hwnd->setUpdatesEnabled(false);
}

void clsFenster::FenSp2() const
{
    if (!hwnd)
        return;
    hwnd->setUpdatesEnabled(true);
    hwnd->repaint();
}

void clsFenster::FenTit(const QString &FeStr) const
{
    if (hwnd)
        hwnd->setWindowTitle(FeStr);
    XServer::catchUp();
}

void clsFenster::FenCap() const
{
    setFlag(Qt::FramelessWindowHint, true);
}

void clsFenster::FenBli() const
{
    if (hwnd)
        QApplication::alert(hwnd, flashMs);
    XServer::catchUp();
}

void clsFenster::FenTra() const
{
    if (hwnd)
        hwnd->setWindowOpacity(FeTra / 255.0);
    XServer::catchUp();
}

void clsFenster::FenVor() const
{
    setFlag(Qt::WindowStaysOnTopHint, true);
}

void clsFenster::FenZur() const
{
    setFlag(Qt::WindowStaysOnTopHint, false);
}

void clsFenster::FenInf(const QString &ApNam, const QString &FiNam, const QString &Versi) const
{
    QMessageBox box(QMessageBox::Information, "Info über " + ApNam, ApNam + "\n\n" + FiNam + '\n' + Versi,
                    QMessageBox::Ok, hwnd);
    box.setTextFormat(Qt::PlainText);
    if (const QIcon icon = box.windowIcon(); !icon.isNull())
        box.setIconPixmap(icon.pixmap(styleMetric(QStyle::PM_MessageBoxIconSize)));
    box.exec();
}

void clsFenster::FenFix() const
{
    if (hwnd)
        XServer::setCommands(*hwnd, XServer::commands(*hwnd) & ~XServer::Move);
}

void clsFenster::FenSys() const
{
    if (hwnd)
        XServer::setCommands(*hwnd, XServer::commands(*hwnd) & ~XServer::Close);
}

void clsFenster::setRectangle(const QRect &rectangle)
{
    rectangle.getRect(&FeLin, &FeObn, &FeBre, &FeHoh);
}

void clsFenster::setFlag(Qt::WindowType flag, bool on) const
{
    if (!hwnd)
        return;
    // QWidget::setWindowFlag() would hide the window.
    hwnd->overrideWindowFlags(hwnd->windowFlags().setFlag(flag, on));
    if (QWindow *handle = hwnd->windowHandle()) {
        const XServer::Commands commands = XServer::commands(*hwnd); // Qt is about to bring them all back.
        handle->setFlag(flag, on);
        XServer::setCommands(*hwnd, commands);
    }
}
