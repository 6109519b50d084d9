#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

/// Captures and restores the placement of one window, changes its style, and reports screen metrics.
/// Without a window the members that need one do nothing.
class clsFenster
{
public:
    /// The values of FeSta, which the settings file stores.
    enum WindowState { Normal = 0, Maximised = 1, Minimised = 2 };
    /// The flags of FenDsk().
    enum Lock { LockAll = 1, LockWindow, Release };
    /// The flags of FenZus().
    enum Showing { ShowMaximised = 1, ShowMinimised, ShowNormal, FillWorkArea };
    /// The flags of FenMet().
    enum Metric {
        ScreenWidth = 1,
        ScreenHeight,
        WorkAreaWidth,
        FullScreenClientHeight,
        WorkAreaHeight,
        VerticalScrollBarWidth,
        VerticalArrowHeight,
        HorizontalArrowWidth,
        HorizontalScrollBarHeight,
    };

    explicit clsFenster(QWidget *hwnd = nullptr);

    QPointer<QWidget> hwnd; ///< The window.
    int FeLin = 0;          ///< The left edge of its frame.
    int FeObn = 0;          ///< The top edge of its frame.
    int FeBre = 0;          ///< Its width with the frame.
    int FeHoh = 0;          ///< Its height with the frame.
    int FeSta = Normal;     ///< Its WindowState.
    quint8 FeTra = 0;       ///< Its opacity, from 0 for invisible to 255.

    /// Captures FeSta and, in the normal state, the rectangle.
    void FenSav();
    /// Restores FeSta and the rectangle, or a usable one in its place. A hidden window stays hidden; if it
    /// is to appear maximised or minimised, the rectangle is the one that it later returns to.
    void FenMov() const;
    /// Shows the window as a Showing flag says.
    void FenZus(int Flag) const;
    /// Takes the rectangle from the inside of the window's parent.
    void FenCli();

    /// A Metric of the primary screen; 0 for any other flag.
    static int FenMet(int Flag);
    /// Allows or forbids the screen saver.
    static void FenSrc(bool Flag);

    /// Takes or releases the drawing lock, as a Lock flag says. The lock outlives this object.
    void FenDsk(int Flag) const;
    /// Switches the window's redrawing off.
    void FenSp1() const;
    /// Switches its redrawing on, and repaints it at once.
    void FenSp2() const;

    /// Sets the title.
    void FenTit(const QString &FeStr) const;
    /// Removes the title bar.
    void FenCap() const;
    /// Asks for the user's attention once.
    void FenBli() const;
    /// Applies FeTra.
    void FenTra() const;
    /// Keeps the window above all others.
    void FenVor() const;
    /// Ends that.
    void FenZur() const;
    /// Shows an About box with the window's icon, the application's name, a further text and the version.
    void FenInf(const QString &ApNam, const QString &FiNam, const QString &Versi) const;
    /// Takes "Move" out of the window's system menu, which is the window manager's here.
    void FenFix() const;
    /// Takes "Close" out of it.
    void FenSys() const;

private:
    void setRectangle(const QRect &rectangle);
    void setFlag(Qt::WindowType flag, bool on) const;
};
