#include "controls/docking/dockingmanager.h"
#include "controls/docking/docksplitter.h"
#include "controls/docking/docktab.h"
#include "controls/docking/docktabstrip.h"
#include "controls/docking/panecaption.h"
#include "controls/images/imagemanager.h"
#include "controls/theme/theme.h"
#include "platform/errortrap.h"
#include "support/interruptions.h"
#include "support/testing.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <map>

namespace {

using Action = DockingManager::Action;
using Actions = QList<std::pair<Action, int>>;

enum Id { Navigation = 1, Notes, List, First, Second, Third, Fourth, Fifth };

constexpr int splitter = 6;
/// Longer than a pane takes to react to the pointer; only for showing that it doesn't.
constexpr int patience = 600;

/// Something to host that takes the focus and counts what happens to it.
class Probe : public QLineEdit
{
public:
    int shows = 0;
    int resizes = 0;
    QSize paintedSize;

protected:
    bool event(QEvent *event) override
    {
        shows += event->type() == QEvent::Show;
        resizes += event->type() == QEvent::Resize;
        if (event->type() == QEvent::Paint)
            paintedSize = size();
        return QLineEdit::event(event);
    }
};

/// A window with a pane at the left, top and bottom, and a group of five at the right.
class Desk : public DockingManager
{
public:
    Desk()
    {
        QTemporaryFile strip;
        QImage picture(24, 24, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        if (strip.open() && picture.save(&strip, "PNG") && strip.flush())
            m_pictures.loadStrip(strip.fileName(), std::array{700});
        setImageManager(&m_pictures);

        setCentralWidget(central);
        add(List, DockSide::Bottom, 140, {10, 400}, DockPane::NoCaption | DockPane::NoPin);
        add(Notes, DockSide::Top, 90, {70, 400}, DockPane::NoPin).setTitle("Notizen");
        add(Navigation, DockSide::Left, 290, {100, 600}, DockPane::NoCaption | DockPane::NoPin)
            .setFallbackName("Navigation");
        for (int id = First; id <= Fifth; ++id) {
            DockPane &added = add(id, DockSide::Right, 380, {220, 500}, 0);
            added.setTitle(QString("Katalog Nr. %1").arg(id));
            added.setIconId(700);
            added.attachTo(pane(First));
        }
        connect(this, &DockingManager::paneAction, [this](Action action, int id) {
            actions.append({action, id});
        });
        resize(1400, 800);
    }

    [[nodiscard]] bool open()
    {
        show();
        activateWindow();
        central->setFocus();
        const bool active = QTest::qWaitForWindowActive(this);
        moveTo(place(central).center());
        return active;
    }

    QRect place(const QWidget *widget) const { return {widget->mapTo(this, QPoint()), widget->size()}; }
    /// The pane with its caption, its tabs and its splitter.
    QRect frame(int id) const { return place(forms.at(id)->parentWidget()); }
    bool shows(int id) const { return forms.at(id)->isVisible(); }

    template<typename Part>
    Part *part(int id, const QString &name = {}) const
    {
        return forms.at(id)->parentWidget()->findChild<Part *>(name);
    }

    QList<DockTab *> tabs() const
    {
        QList<DockTab *> all = findChildren<DockTab *>();
        all.removeIf([](const DockTab *tab) { return !tab->isVisible(); });
        return all;
    }
    DockTab *tab(int id) const { return tabs().at(id - First); }

    // Input goes through the window, so that it only reaches what a user could hit.
    void moveTo(QPoint position) { QTest::mouseMove(windowHandle(), position); }
    void click(QPoint position) { QTest::mouseClick(windowHandle(), Qt::LeftButton, {}, position); }
    void click(const QWidget *widget) { click(place(widget).center()); }
    void key(Qt::Key key) { QTest::keyClick(windowHandle(), key); }
    void pull(const QWidget *handle, QPoint position)
    {
        QTest::mousePress(windowHandle(), Qt::LeftButton, {}, place(handle).center());
        moveTo(position);
        QCoreApplication::processEvents();
    }
    void letGo(QPoint position)
    {
        QTest::mouseRelease(windowHandle(), Qt::LeftButton, {}, position);
        QCoreApplication::processEvents();
    }
    void drag(const QWidget *handle, QPoint offset)
    {
        const QPoint position = place(handle).center() + offset;
        pull(handle, position);
        letGo(position);
    }
    /// Whether the group at the right has slid out all the way and shows the pane \a id.
    bool isOut(int id) const { return shows(id) && frame(id).right() < place(tab(id)).left(); }

    Probe *const central = new Probe;
    std::map<int, Probe *> forms;
    Actions actions;
    /// The keys that no part of the window has used.
    QList<int> passedOn;

protected:
    void keyPressEvent(QKeyEvent *event) override { passedOn.append(event->key()); }

private:
    DockPane &add(int id, DockSide side, int extent, DockPane::TrackLimits limits, int options)
    {
        DockPane &added = createPane(id, side, extent, forms[id] = new Probe);
        added.setTrackLimits(axisOf(side), limits);
        added.setOptions(options);
        return added;
    }

    ImageManager m_pictures;
};

} // namespace

class TestDocking : public QObject
{
    Q_OBJECT

private slots:
    void sidePanesSpanTheHeight()
    {
        Desk desk;
        QVERIFY(desk.open());
        QCOMPARE(desk.place(desk.forms[Navigation]), QRect(0, 0, 290, 800));
        QCOMPARE(desk.frame(First), QRect(1014, 0, 386, 800));
        QCOMPARE(desk.frame(Notes), QRect(296, 0, 718, 96));
        QCOMPARE(desk.place(desk.forms[List]), QRect(296, 660, 718, 140));
        QCOMPARE(desk.place(desk.central), QRect(296, 96, 718, 558));
        QVERIFY(!desk.part<QWidget>(Notes, "pin")->isVisible());
        QVERIFY_THROWS_EXCEPTION(Error, desk.pane(99));
        QVERIFY_THROWS_EXCEPTION(Error, desk.createPane(Notes, DockSide::Left, 50, new QWidget(&desk)));
        QCOMPARE(desk.pane(Notes).widget(), desk.forms[Notes]);
    }

    void aPaneTakenFromItsGroupLeavesAnotherShowing()
    {
        Desk desk;
        desk.pane(Fourth).select();
        desk.pane(Fourth).attachTo(desk.pane(Notes));
        QVERIFY(desk.open());
        QVERIFY(desk.shows(First) && !desk.shows(Fourth) && desk.shows(Notes));
    }

    void changesAreArrangedOnceBeforeThePaint()
    {
        Desk desk;
        desk.pane(Notes).setClosed(true);
        desk.pane(First).setAutoHidden(true);
        QVERIFY(desk.open());
        QCOMPARE(desk.forms[Notes]->shows + desk.forms[First]->shows, 0);

        desk.central->resizes = 0;
        desk.pane(Notes).setClosed(false);
        desk.pane(List).setClosed(true);
        desk.pane(Second).setAutoHidden(false);
        desk.pane(Third).select();
        desk.update();
        QCoreApplication::processEvents();
        QCOMPARE(desk.central->resizes, 1);
        QCOMPARE(desk.central->paintedSize, QSize(718, 704));
        for (int id = First; id <= Fifth; ++id)
            QCOMPARE(desk.forms[id]->shows, id == Third ? 1 : 0);
        QVERIFY(desk.actions.isEmpty());
    }

    void aSmallWindowSqueezesPanesWithoutForgetting()
    {
        Desk desk;
        QVERIFY(desk.open());
        const QString layout = desk.layoutText();
        desk.resize(1024, 360);
        QTRY_COMPARE(desk.central->size(), QSize(342, 180));
        QCOMPARE(desk.forms[First]->width(), 380);
        desk.resize(900, 360);
        QTRY_COMPARE(desk.central->width(), 330);
        desk.resize(600, 200);
        QTRY_COMPARE(desk.forms[Navigation]->width(), 100);
        QCOMPARE(desk.forms[First]->width(), 220);
        desk.resize(120, 40);
        QTRY_VERIFY(desk.rect().contains(desk.frame(First)));
        QCOMPARE(desk.layoutText(), layout);
        desk.resize(1400, 800);
        QTRY_COMPARE(desk.central->size(), QSize(718, 558));
    }

    void everyTabStaysInReach_data()
    {
        QTest::addColumn<bool>("autoHidden");
        QTest::addColumn<QSize>("size");
        QTest::newRow("edge tabs") << true << QSize(1024, 500);
        QTest::newRow("edge tabs, low window") << true << QSize(1024, 150);
        QTest::newRow("group tabs") << false << QSize(560, 500);
    }

    void everyTabStaysInReach()
    {
        QFETCH(bool, autoHidden);
        QFETCH(QSize, size);
        Desk desk;
        desk.pane(First).setAutoHidden(autoHidden);
        desk.resize(size);
        QVERIFY(desk.open());
        for (int id = Fifth; id >= First; --id) {
            const DockTab *tab = desk.tab(id);
            QCOMPARE(tab->visibleRegion().boundingRect(), tab->rect());
            QVERIFY(std::min(tab->width(), tab->height()) >= 24);
            desk.click(tab);
            QVERIFY(desk.shows(id) && desk.pane(id).isSelected());
            QCOMPARE(std::exchange(desk.actions, {}), Actions({{Action::Expanded, id}}));
        }
    }

    void aTitleStaysOnOneLine_data()
    {
        QTest::addColumn<bool>("autoHidden");
        QTest::addColumn<QSize>("size");
        QTest::newRow("edge tabs") << true << QSize(1024, 560);
        QTest::newRow("group tabs") << false << QSize(700, 500);
    }

    void aTitleStaysOnOneLine()
    {
        QFETCH(bool, autoHidden);
        QFETCH(QSize, size);
        Desk desk;
        desk.pane(First).setAutoHidden(autoHidden);
        desk.resize(size);
        QVERIFY(desk.open());
        int titles = 0;
        for (int id = First; id <= Fifth; ++id) {
            DockTab *tab = desk.tab(id);
            // Turned so that its title runs from the left, after the icon.
            QImage image = tab->grab().toImage();
            if (autoHidden)
                image = image.transformed(QTransform().rotate(-90));
            const QColor background = image.pixelColor(image.width() - 1, image.height() / 2);
            QList<int> inkRows;
            for (int y = 3; y < image.height() - 3; ++y) {
                for (int x = 2 * 5 + 24; x < image.width(); ++x) {
                    if (image.pixelColor(x, y) != background && !inkRows.contains(y))
                        inkRows.append(y);
                }
            }
            titles += !inkRows.isEmpty();
            QVERIFY2(inkRows.isEmpty() || inkRows.last() - inkRows.first() < tab->fontMetrics().height(),
                     qPrintable(tab->text()));
            // What a tab cannot show of its title, its tooltip does.
            const bool isWhole = image.width() >= tab->lengthFor(DockTab::Label::Whole);
            QCOMPARE(tab->toolTip(), isWhole ? QString() : tab->text());
        }
        QVERIFY(titles > 0);
    }

    void splittersKeepTheLimits_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QSize>("size");
        QTest::newRow("left") << int(Navigation) << QPoint(40, 9) << QSize(330 + splitter, 800);
        QTest::newRow("left, minimum") << int(Navigation) << QPoint(-280, 0) << QSize(100 + splitter, 800);
        QTest::newRow("right, maximum") << int(First) << QPoint(-300, 0) << QSize(500 + splitter, 800);
        QTest::newRow("top, minimum") << int(Notes) << QPoint(0, -80) << QSize(718, 70 + splitter);
        QTest::newRow("bottom") << int(List) << QPoint(0, -60) << QSize(718, 200 + splitter);
    }

    void splittersKeepTheLimits()
    {
        QFETCH(int, id);
        QFETCH(QPoint, offset);
        Desk desk;
        QVERIFY(desk.open());
        desk.drag(desk.part<DockSplitter>(id), offset);
        QTEST(desk.frame(id).size(), "size");
    }

    void aSplitterFollowsThePointerFromTheFirstPixel()
    {
        Desk desk;
        QVERIFY(desk.open());
        const auto *handle = desk.part<DockSplitter>(First);
        const QPoint grip = desk.place(handle).center();
        const int width = desk.frame(First).width();
        desk.pull(handle, grip); // A move that goes nowhere starts nothing.
        desk.moveTo(grip - QPoint(1, 0));
        QTRY_COMPARE(desk.frame(First).width(), width + 1);
        desk.letGo(grip - QPoint(1, 0));
    }

    void aSplitterFollowsThePointerInASqueezedWindowUntilEscape()
    {
        Desk desk;
        desk.resize(954, 500);
        QVERIFY(desk.open());
        const QString layout = desk.layoutText();
        const QRect before = desk.frame(Navigation);
        const auto *handle = desk.part<DockSplitter>(Navigation);
        const QPoint target = desk.place(handle).center() + QPoint(50, 0);
        desk.pull(handle, target);
        QCOMPARE(desk.frame(Navigation).width(), before.width() + 50);
        QCOMPARE(desk.central->width(), 330);

        desk.key(Qt::Key_Escape);
        desk.moveTo(target + QPoint(5, 0));
        desk.letGo(target);
        QCOMPARE(desk.frame(Navigation), before);
        QCOMPARE(desk.layoutText(), layout);
    }

    void whatASplitterLeavesInASqueezedWindowIsWhatReturns()
    {
        Desk desk;
        desk.resize(954, 500);
        QVERIFY(desk.open());
        for (const auto &[id, offset] :
             {std::pair(First, QPoint(-70, 0)), {Navigation, {30, 0}}, {List, {0, -80}}}) {
            const QPoint start = desk.place(desk.part<DockSplitter>(id)).center();
            desk.drag(desk.part<DockSplitter>(id), offset);
            QCOMPARE(desk.place(desk.part<DockSplitter>(id)).center(), start + offset);

            Desk restored;
            restored.resize(desk.size());
            restored.loadLayout(desk.layoutText());
            restored.arrange();
            QCOMPARE(restored.central->geometry(), desk.central->geometry());
        }
    }

    void anInterruptedDragChangesNothing()
    {
        for (const auto &[name, interrupt] : interruptions) {
            Desk desk;
            QVERIFY(desk.open());
            const QString layout = desk.layoutText();
            for (const QWidget *handle :
                 QWidgetList{desk.part<PaneCaption>(First), desk.part<DockSplitter>(List)}) {
                desk.pull(handle, {650, 600});
                interrupt(desk);
                desk.moveTo(desk.place(handle).center());
                QVERIFY2(desk.layoutText() == layout && !desk.findChild<QWidget *>("dropMark")->isVisible(),
                         name);
            }
        }
    }

    void aDraggedCaptionLandsWhereItsMarkWas()
    {
        Desk desk;
        QVERIFY(desk.open());
        const QString layout = desk.layoutText();
        const QPoint bottom(650, 640);
        desk.pull(desk.part<PaneCaption>(First), bottom);
        const auto *mark = desk.findChild<QWidget *>("dropMark");
        QVERIFY(mark->isVisible());
        // An accent frame round a tint of the accent.
        const QImage look = desk.grab(mark->geometry()).toImage();
        const QColor accent = Theme::color(Theme::Role::Accent);
        QCOMPARE(look.pixelColor(1, look.height() / 2), accent);
        const QColor inside = look.pixelColor(look.width() / 2, look.height() / 2);
        QVERIFY2(inside != accent && inside.blue() > inside.red(), qPrintable(inside.name()));
        desk.key(Qt::Key_Escape);
        QVERIFY(!mark->isVisible());
        desk.letGo(bottom);
        desk.drag(desk.part<PaneCaption>(Notes), {-340, 20}); // Still over itself.
        QCOMPARE(desk.layoutText(), layout);

        desk.pull(desk.part<PaneCaption>(First), bottom);
        const QRect promised = mark->geometry();
        desk.letGo(bottom);
        QVERIFY(!mark->isVisible());
        QCOMPARE(desk.frame(First), promised);
        QCOMPARE(promised.bottom() + 1, desk.frame(List).top());
        QVERIFY(desk.forms[First]->height() > 150);
        QCOMPARE(desk.tabs().size(), 5);

        desk.drag(desk.part<PaneCaption>(First), {540, -100});
        QCOMPARE(desk.frame(First), QRect(1014, 0, 386, 800));
    }

    void thePinActsOnTheGroupAndCloseOnOnePane()
    {
        Desk desk;
        desk.pane(Second).select();
        QVERIFY(desk.open());
        desk.click(desk.part<QWidget>(Second, "pin"));
        QVERIFY(desk.pane(First).isAutoHidden() && desk.pane(Fifth).isAutoHidden() && !desk.shows(Second));
        const QRect uncovered = desk.place(desk.central);

        desk.click(desk.tab(Third));
        QTRY_VERIFY(desk.isOut(Third));
        QCOMPARE(desk.place(desk.central), uncovered);
        desk.click(desk.part<QWidget>(Third, "pin"));
        QCOMPARE(desk.frame(Third), QRect(1014, 0, 386, 800));
        QCOMPARE(desk.actions,
                 Actions({{Action::Unpinned, Second}, {Action::Expanded, Third}, {Action::Pinned, Third}}));

        desk.forms[Third]->setText("bleibt");
        desk.click(desk.part<QWidget>(Third, "close"));
        QVERIFY(desk.pane(Third).isClosed() && !desk.shows(Third) && desk.shows(First));
        desk.pane(First).setAutoHidden(true);
        QTRY_VERIFY(!desk.shows(First));
        QCOMPARE(desk.tabs().size(), 4);
        desk.pane(First).setAutoHidden(false);
        desk.pane(Third).setClosed(false);
        QTRY_VERIFY(desk.shows(Third));
        QCOMPARE(desk.forms[Third]->text(), "bleibt");

        // A click that comes after the program has closed the whole group, before it is gone, does nothing.
        for (int id = First; id <= Fifth; ++id)
            desk.pane(id).setClosed(true);
        desk.click(desk.part<QWidget>(Third, "pin"));
        QVERIFY(!desk.pane(Third).isAutoHidden());
        QTRY_VERIFY(!desk.shows(Third));
    }

    void aHoveredPaneGoesBackWithThePointerUnlessItHasTheFocus()
    {
        Desk desk;
        desk.pane(First).setAutoHidden(true);
        QVERIFY(desk.open());
        const QPoint away(400, 400);
        desk.moveTo(desk.place(desk.tab(Second)).center());
        QTRY_VERIFY(desk.isOut(Second));
        QVERIFY(desk.central->hasFocus());
        desk.moveTo(desk.frame(Second).center());
        QTest::qWait(patience);
        QVERIFY(desk.shows(Second));
        desk.moveTo(away);
        QTRY_VERIFY(!desk.shows(Second));

        desk.click(desk.tab(Third));
        QVERIFY(desk.forms[Third]->hasFocus());
        desk.moveTo(away);
        desk.moveTo(desk.place(desk.tab(First)).center());
        QTest::qWait(patience);
        QVERIFY(desk.shows(Third));
        QCOMPARE(desk.actions, Actions({{Action::Expanded, Second}, {Action::Expanded, Third}}));
    }

    void aPaneThatIsOutCanBeSentBack()
    {
        const std::pair<const char *, void (*)(Desk &)> ways[] = {
            {"Escape", [](Desk &desk) { desk.key(Qt::Key_Escape); }},
            {"its tab", [](Desk &desk) { desk.click(desk.tab(Second)); }},
            {"a click on what takes no focus", [](Desk &desk) { desk.click(desk.part<PaneCaption>(Notes)); }},
            {"the focus leaves", [](Desk &desk) { desk.central->setFocus(); }},
            {"its close button", [](Desk &desk) { desk.click(desk.part<QWidget>(Second, "close")); }},
            {"code closes it", [](Desk &desk) { desk.pane(Second).setClosed(true); }},
        };
        for (const auto &[name, sendBack] : ways) {
            Desk desk;
            desk.pane(First).setAutoHidden(true);
            QVERIFY(desk.open());
            desk.click(desk.tab(Second));
            QTRY_VERIFY(desk.isOut(Second));
            sendBack(desk);
            QCoreApplication::processEvents();
            QVERIFY2(!desk.forms[Second]->parentWidget()->isVisible(), name);
            QVERIFY2(desk.central->hasFocus(), name);
        }
    }

    void everythingWorksByKeyboard()
    {
        Desk desk;
        QVERIFY(desk.open());
        const auto tabTo = [&](const QWidget *widget) {
            for (int presses = 0; presses < 30 && !widget->hasFocus(); ++presses)
                desk.key(Qt::Key_Tab);
            return widget->hasFocus();
        };
        QVERIFY(tabTo(desk.part<DockSplitter>(First)));
        desk.key(Qt::Key_Left);
        QTRY_COMPARE(desk.forms[First]->width(), 390);
        desk.key(Qt::Key_Up);
        QCOMPARE(desk.passedOn, QList<int>({Qt::Key_Up}));
        QCOMPARE(desk.forms[First]->width(), 390);

        QVERIFY(tabTo(desk.tab(First)));
        desk.key(Qt::Key_Right);
        desk.key(Qt::Key_Space);
        QVERIFY(desk.shows(Second));

        QVERIFY(tabTo(desk.part<QWidget>(Second, "pin")));
        desk.key(Qt::Key_Return);
        QVERIFY(desk.pane(Second).isAutoHidden() && desk.tab(Second)->hasFocus());

        desk.key(Qt::Key_Down);
        desk.key(Qt::Key_Space);
        QVERIFY(desk.forms[Third]->hasFocus());
        desk.key(Qt::Key_Escape);
        QVERIFY(!desk.shows(Third) && desk.tab(Third)->hasFocus());

        desk.key(Qt::Key_Return);
        QTest::keyClick(desk.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        desk.key(Qt::Key_Space);
        QVERIFY(desk.pane(Third).isClosed());
        QVERIFY(tabTo(desk.forms[Navigation]) && tabTo(desk.central));
    }

    void screenReadersFindPanesAndTabs()
    {
        Desk desk;
        desk.pane(First).setAutoHidden(true);
        QVERIFY(desk.open());
        const auto describes = [&](QWidget *widget, QAccessible::Role role, const QString &name) {
            const QAccessibleInterface *item = QAccessible::queryAccessibleInterface(widget);
            return item->role() == role && item->text(QAccessible::Name) == name && !item->state().invisible
                   && item->rect() == desk.place(widget).translated(desk.geometry().topLeft());
        };
        QVERIFY(describes(desk.forms[Navigation]->parentWidget(), QAccessible::Pane, "Navigation"));
        QVERIFY(describes(desk.part<PaneCaption>(Notes), QAccessible::TitleBar, "Notizen"));
        QVERIFY(describes(desk.part<QWidget>(Notes, "close"), QAccessible::Button, "Schließen"));
        QVERIFY(describes(desk.tab(Fifth), QAccessible::PageTab, "Katalog Nr. 8"));
        QCOMPARE(
            QAccessible::queryAccessibleInterface(desk.part<DockSplitter>(Notes))->text(QAccessible::Name),
            "Größe von Notizen");
        const auto shownStrips = [&desk] {
            QStringList names;
            for (const DockTabStrip *strip : desk.findChildren<DockTabStrip *>()) {
                if (strip->isVisible())
                    names << strip->accessibleName();
            }
            return names;
        };
        QCOMPARE(shownStrips(), {"Ausgeblendete Bereiche"});

        QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(desk.tab(Fifth));
        QCOMPARE(tab->actionInterface()->actionNames(),
                 QStringList({QAccessibleActionInterface::pressAction(),
                              QAccessibleActionInterface::setFocusAction()}));
        tab->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QVERIFY(desk.tab(Fifth)->hasFocus() && !desk.shows(Fifth));
        tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(desk.shows(Fifth) && tab->state().selected);

        desk.pane(First).setAutoHidden(false);
        QTRY_COMPARE(shownStrips(), QStringList{"Bereiche"});
    }

    void theLayoutTextBringsEverythingBack()
    {
        Desk saved;
        QVERIFY(saved.open());
        saved.drag(saved.part<DockSplitter>(Navigation), {-50, 0});
        saved.drag(saved.part<PaneCaption>(Notes), {-400, 300});
        saved.pane(First).attachTo(saved.pane(Notes));
        saved.pane(Third).attachTo(saved.pane(Second));
        saved.pane(Second).setAutoHidden(true);
        saved.pane(Fourth).select();
        saved.pane(Fifth).setClosed(true);
        saved.pane(Notes).setTitle("Ä \"b\";\nc");
        saved.pane(Notes).setIconId(701);
        saved.pane(Notes).setOptions(39);
        saved.arrange();
        const QString text = saved.layoutText();
        QVERIFY(!text.contains('\n'));

        Desk restored;
        QVERIFY(restored.open());
        restored.loadLayout(text);
        restored.arrange();
        QCOMPARE(restored.layoutText(), text);
        QCOMPARE(restored.central->geometry(), saved.central->geometry());
        QCOMPARE(restored.pane(Notes).title(), "Ä \"b\";\nc");
        QCOMPARE(restored.pane(Notes).iconId(), 701);
        QCOMPARE(restored.pane(Notes).options(), 39);
        QVERIFY(restored.pane(Fourth).isSelected() && restored.pane(Fifth).isClosed());
        QVERIFY(restored.pane(Third).isAutoHidden() && !restored.shows(First));
    }

    void aBadLayoutDoesNoHarm_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("refused");
        // clang-format off
        QTest::newRow("empty") << ".*" << "" << true;
        QTest::newRow("cut") << ".{9}$" << "" << true;
        QTest::newRow("other version") << "^v1" << "v2" << true;
        QTest::newRow("no such side") << "(side.):2" << "\\1:4" << true;
        QTest::newRow("negative size") << ":380" << ":-380" << true;
        QTest::newRow("size beyond int") << ":380" << ":1e30" << true;
        QTest::newRow("unknown option") << "(options.):0" << "\\1:64" << true;
        QTest::newRow("absurd options") << "(options.):0" << "\\1:2147483647" << true;
        QTest::newRow("a pane twice") << "(id.):8" << "\\1:1" << true;
        QTest::newRow("largest sizes") << "(width.|height.):\\d+" << "\\1:2147483647" << false;
        QTest::newRow("no sizes") << "(width.|height.):\\d+" << "\\1:0" << false;
        QTest::newRow("unknown id for a lone pane") << "(id.):1" << "\\1:77" << false;
        QTest::newRow("unknown id for a tab") << "(id.):8" << "\\1:77" << false;
        QTest::newRow("navigation put away") << "false([^}]*)false([^}]*id.:1)" << "true\\1true\\2" << false;
        // clang-format on
    }

    void aBadLayoutDoesNoHarm()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(bool, refused);
        Desk desk;
        const QString sound = desk.layoutText();
        QString text = QString(sound).replace(QRegularExpression(pattern), replacement);
        QVERIFY(text != sound);
        text.replace("Notizen", "Neu");

        if (refused) {
            QVERIFY_THROWS_EXCEPTION(Error, desk.loadLayout(text));
            QCOMPARE(desk.layoutText(), sound);
            return;
        }
        desk.loadLayout(text);
        QVERIFY(desk.open());
        QCOMPARE(desk.pane(Notes).title(), "Neu");
        QVERIFY(desk.shows(Navigation) && desk.forms[Navigation]->width() >= 100);
        QVERIFY(desk.central->width() >= 330 && desk.central->height() >= 180);
        QCOMPARE(desk.tabs().size(), 5);
    }

    void aBandIsCutFromItsSideAndNeverLeavesTheArea()
    {
        const QRect whole(10, 20, 30, 40);
        for (const DockSide side : {DockSide::Left, DockSide::Top, DockSide::Right, DockSide::Bottom}) {
            const int room = extentOf(whole.size(), axisOf(side));
            for (const int extent : {-5, 0, 7, room, room + 25}) {
                QRect rest = whole;
                const QRect band = takeBand(rest, side, extent);
                QCOMPARE(band, bandOf(whole, side, extent));
                QCOMPARE(extentOf(band.size(), axisOf(side)), std::clamp(extent, 0, room));
                QVERIFY(whole.contains(band) || band.isEmpty());
                QCOMPARE(rest.united(band), whole);
                QVERIFY(!rest.intersects(band));
                QCOMPARE(band.contains(bandOf(whole, side, 1)), extent > 0);
            }
        }
    }

    void hostedWidgetsMayGoFirst()
    {
        Desk desk;
        desk.pane(First).setAutoHidden(true);
        QVERIFY(desk.open());
        desk.click(desk.tab(First));
        for (const auto &[id, form] : desk.forms)
            delete form;
        desk.click(desk.tab(Second));
        desk.key(Qt::Key_Tab);
        QVERIFY(desk.pane(Second).isSelected() && !desk.pane(Second).widget());
    }
};

PRAXIS_TEST_MAIN(TestDocking)
#include "tst_docking.moc"
