#include "controls/docking/dockingmanager.h"
#include "controls/docking/docksplitter.h"
#include "controls/docking/docktab.h"
#include "controls/docking/panecaption.h"
#include "controls/images/imagemanager.h"
#include "controls/theme/theme.h"
#include "support/testing.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTemporaryFile>

#include <map>

using Theme::Role;

Q_DECLARE_METATYPE(Theme::Role)
Q_DECLARE_METATYPE(DockSide)

namespace {

constexpr int markerThickness = 2;

/// A window with a group of three panes at the right, each with a picture.
class Desk : public DockingManager
{
public:
    Desk(bool autoHidden, int extent, QSize size)
    {
        QTemporaryFile strip;
        QImage picture(24, 24, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        if (strip.open() && picture.save(&strip, "PNG") && strip.flush())
            m_pictures.loadStrip(strip.fileName(), std::array{700});
        setImageManager(&m_pictures);

        setCentralWidget(new QLineEdit);
        for (int id = 1; id <= 3; ++id) {
            DockPane &added = createPane(id, DockSide::Right, extent, new QLineEdit);
            added.setTitle(QString("Katalog Nr. %1").arg(id));
            added.setIconId(700);
            added.attachTo(pane(1));
        }
        pane(1).setAutoHidden(autoHidden);
        resize(size);
    }

    [[nodiscard]] bool open()
    {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }

    QRect place(const QWidget *widget) const { return {widget->mapTo(this, QPoint()), widget->size()}; }
    void moveTo(QPoint position) { QTest::mouseMove(windowHandle(), position); }
    /// Somewhere in the central widget, away from every tab and button.
    QPoint away() const { return {50, 50}; }

    QList<DockTab *> tabs() const
    {
        QList<DockTab *> all = findChildren<DockTab *>();
        all.removeIf([](const DockTab *tab) { return !tab->isVisible(); });
        return all;
    }

    /// The colour that most of \a area shows.
    QColor commonest(const QRect &area)
    {
        const QImage image = grab(area).toImage();
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y)];
        }
        return QColor(std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second)->first);
    }

private:
    ImageManager m_pictures;
};

} // namespace

class TestDockLook : public QObject
{
    Q_OBJECT

private slots:
    void captionButtonsAnswerThePointer_data()
    {
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<Role>("face");
        QTest::newRow("idle") << "away" << Role::Caption;
        QTest::newRow("hovered") << "over" << Role::Hover;
        QTest::newRow("pressed") << "down" << Role::Pressed;
    }

    void captionButtonsAnswerThePointer()
    {
        QFETCH(QString, pointer);
        QFETCH(Role, face);
        Desk desk(false, 300, {900, 600});
        QVERIFY(desk.open());
        for (const char *name : {"pin", "close"}) {
            const QRect button = desk.place(desk.findChild<QWidget *>(name));
            desk.moveTo(pointer == "away" ? desk.away() : button.center());
            if (pointer == "down")
                QTest::mousePress(desk.windowHandle(), Qt::LeftButton, {}, button.center());
            QCOMPARE(desk.commonest(button), Theme::color(face));
            if (pointer == "down")
                QTest::mouseRelease(desk.windowHandle(), Qt::LeftButton, {}, desk.away());
        }
    }

    void aFocusedCaptionButtonIsOutlined()
    {
        Desk desk(false, 300, {900, 600});
        QVERIFY(desk.open());
        for (const char *name : {"pin", "close"}) {
            QWidget *button = desk.findChild<QWidget *>(name);
            // The left edge of the button's face, midway down.
            const auto edge = [button] {
                return button->grab().toImage().pixelColor(1, button->height() / 2);
            };
            desk.moveTo(desk.away());
            desk.findChild<QLineEdit *>()->setFocus();
            QVERIFY(edge() != Theme::color(Role::CaptionText));
            button->setFocus(Qt::TabFocusReason);
            QVERIFY(button->hasFocus());
            QCOMPARE(edge(), Theme::color(Role::CaptionText));
        }
    }

    void captionButtonsSayWhatTheyDo_data()
    {
        QTest::addColumn<bool>("autoHidden");
        QTest::addColumn<QString>("pin");
        QTest::newRow("pinned") << false << "Automatisch ausblenden";
        QTest::newRow("slid out") << true << "Anheften";
    }

    /// Screen readers and tooltips name what each button does, and the pin's name follows the state.
    void captionButtonsSayWhatTheyDo()
    {
        QFETCH(bool, autoHidden);
        QFETCH(QString, pin);
        Desk desk(autoHidden, 300, {900, 600});
        QVERIFY(desk.open());
        if (autoHidden) {
            QTest::mouseClick(desk.windowHandle(), Qt::LeftButton, {},
                              desk.place(desk.tabs().first()).center());
            QTRY_VERIFY(desk.pane(1).widget()->isVisible());
        }
        const std::pair<const char *, QString> buttons[] = {{"pin", pin}, {"close", "Schließen"}};
        for (const auto &[name, text] : buttons) {
            QWidget *button = desk.findChild<QWidget *>(name);
            QVERIFY2(button->isVisible(), name);
            QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), text);
            QCOMPARE(button->toolTip(), text);
        }
    }

    /// The close button ends the caption, the pin stands beside it, and both are as tall as the caption.
    void captionButtonsStandAtItsRightEnd()
    {
        Desk desk(false, 300, {900, 600});
        QVERIFY(desk.open());
        const QRect caption = desk.place(desk.findChild<PaneCaption *>());
        const QRect close = desk.place(desk.findChild<QWidget *>("close"));
        const QRect pin = desk.place(desk.findChild<QWidget *>("pin"));
        for (const QRect &button : {close, pin})
            QCOMPARE(button.size(), QSize(caption.height(), caption.height()));
        QCOMPARE(close.top(), caption.top());
        QCOMPARE(pin.top(), caption.top());
        QVERIFY(close.right() <= caption.right() && caption.right() - close.right() < close.width() / 4);
        QCOMPARE(pin.right() + 1, close.left());
    }

    void tabsShowWhichPaneIsInSight_data()
    {
        QTest::addColumn<bool>("autoHidden");
        QTest::addColumn<DockSide>("side");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("state");
        QTest::addColumn<Role>("face");
        QTest::addColumn<Role>("marker");
        // clang-format off
        QTest::newRow("group, current")         << false << DockSide::Bottom << 0 << ""        << Role::Panel  << Role::Accent;
        QTest::newRow("group, other")           << false << DockSide::Bottom << 1 << ""        << Role::Window << Role::Border;
        QTest::newRow("group, hovered")         << false << DockSide::Bottom << 1 << "hovered" << Role::Hover  << Role::Border;
        QTest::newRow("group, hovered current") << false << DockSide::Bottom << 0 << "hovered" << Role::Hover  << Role::Accent;
        QTest::newRow("group, focused")         << false << DockSide::Bottom << 1 << "focused" << Role::Window << Role::Border;
        QTest::newRow("edge, slid out")         << true  << DockSide::Right  << 0 << ""        << Role::Panel  << Role::Accent;
        QTest::newRow("edge, other")            << true  << DockSide::Right  << 1 << ""        << Role::Window << Role::Border;
        QTest::newRow("edge, hovered")          << true  << DockSide::Right  << 1 << "hovered" << Role::Hover  << Role::Border;
        // clang-format on
    }

    /// The current tab has the colour of its pane and a marker in the accent colour.
    void tabsShowWhichPaneIsInSight()
    {
        QFETCH(bool, autoHidden);
        QFETCH(DockSide, side);
        QFETCH(int, index);
        QFETCH(QString, state);
        QFETCH(Role, face);
        QFETCH(Role, marker);
        Desk desk(autoHidden, 300, {900, 600});
        QVERIFY(desk.open());
        if (autoHidden) {
            QTest::mouseClick(desk.windowHandle(), Qt::LeftButton, {},
                              desk.place(desk.tabs().first()).center());
            QTRY_VERIFY(desk.pane(1).widget()->isVisible());
        }
        DockTab *const tab = desk.tabs().at(index);
        if (state == "focused")
            tab->setFocus();
        else
            desk.focusWidget()->clearFocus();
        const QRect place = desk.place(tab);
        desk.moveTo(state == "hovered" ? place.center() : desk.away());

        QCOMPARE(desk.commonest(place), Theme::color(face));
        // The inner line of the marker, which a focus frame leaves alone.
        const QRect markerLine = bandOf(bandOf(place, side, markerThickness), opposite(side), 1);
        QCOMPARE(desk.commonest(markerLine), Theme::color(marker));
        const QColor edge = desk.commonest(bandOf(place, opposite(side), 1));
        QCOMPARE(edge, Theme::color(state == "focused" ? Role::Accent : face));
    }

    void aSplitterShowsWhatIsDoneWithIt_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<Role>("face");
        QTest::newRow("idle") << "" << Role::Window;
        QTest::newRow("hovered") << "hovered" << Role::Pressed;
        QTest::newRow("focused") << "focused" << Role::Accent;
        QTest::newRow("dragged") << "dragged" << Role::Accent;
    }

    void aSplitterShowsWhatIsDoneWithIt()
    {
        QFETCH(QString, state);
        QFETCH(Role, face);
        Desk desk(false, 300, {900, 600});
        QVERIFY(desk.open());
        DockSplitter *const splitter = desk.findChild<DockSplitter *>();
        QVERIFY(splitter->isVisible());
        const QPoint middle = desk.place(splitter).center();
        if (state == "focused")
            splitter->setFocus(Qt::TabFocusReason);
        desk.moveTo(state == "hovered" || state == "dragged" ? middle : desk.away());
        if (state == "dragged") {
            QTest::mousePress(desk.windowHandle(), Qt::LeftButton, {}, middle);
            desk.moveTo(middle - QPoint(20, 0));
        }
        QCOMPARE(desk.commonest(desk.place(splitter)), Theme::color(face));
        if (state == "dragged")
            QTest::mouseRelease(desk.windowHandle(), Qt::LeftButton, {}, middle - QPoint(20, 0));
    }

    void tabsWithoutTitleHaveItAsToolTip_data()
    {
        QTest::addColumn<bool>("autoHidden");
        QTest::addColumn<int>("extent");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("toolTips");
        const QStringList none{"", "", ""};
        const QStringList all{"Katalog Nr. 1", "Katalog Nr. 2", "Katalog Nr. 3"};
        QTest::newRow("roomy group") << false << 600 << QSize(900, 600) << none;
        QTest::newRow("narrow group") << false << 230 << QSize(900, 600) << QStringList{"", all[1], all[2]};
        QTest::newRow("tall edge") << true << 300 << QSize(900, 600) << none;
        QTest::newRow("low edge") << true << 300 << QSize(900, 150) << all;
    }

    void tabsWithoutTitleHaveItAsToolTip()
    {
        QFETCH(bool, autoHidden);
        QFETCH(int, extent);
        QFETCH(QSize, size);
        Desk desk(autoHidden, extent, size);
        QVERIFY(desk.open());
        QStringList toolTips;
        for (const DockTab *tab : desk.tabs()) {
            toolTips << tab->toolTip();
            // A tab that shows its whole title has room for it beside its picture.
            const int length = std::max(tab->width(), tab->height());
            if (tab->toolTip().isEmpty())
                QVERIFY(length > 24 + tab->fontMetrics().horizontalAdvance(tab->text()));
        }
        QTEST(toolTips, "toolTips");
    }
};

PRAXIS_TEST_MAIN(TestDockLook)
#include "tst_docklook.moc"
