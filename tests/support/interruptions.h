#pragma once

#include <QMenu>
#include <QTest>
#include <QWindow>

/// A way in which a drag in \a window can lose the mouse, whose left button is up afterwards.
struct Interruption
{
    const char *name;
    void (*happen)(QWidget &window);
};

inline void releaseOutside(QWidget &window)
{
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, window.rect().bottomRight());
}

inline const Interruption interruptions[] = {
    {"Escape",
     [](QWidget &window) {
         QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
         releaseOutside(window);
     }},
    {"a menu",
     [](QWidget &window) {
         QMenu menu;
         menu.addAction("Eintrag");
         menu.popup(window.pos());
         releaseOutside(window);
     }},
    {"hiding",
     [](QWidget &window) {
         window.hide();
         window.show();
         releaseOutside(window);
         window.activateWindow();
         QVERIFY(QTest::qWaitForWindowActive(&window));
     }},
};
