#include "controls/basic/picturebox.h"
#include "controls/theme/theme.h"
#include "support/testing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

#include <cmath>

using Theme::Role;

Q_DECLARE_METATYPE(Theme::Role)

namespace {

enum State { Idle = 0, Ticked = 1, Disabled = 2, Hovered = 4, Pressed = 8, Focused = 16 };

double luminance(const QColor &color)
{
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double contrast(Role text, Role ground)
{
    const double a = luminance(Theme::color(text)) + 0.05;
    const double b = luminance(Theme::color(ground)) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

QString styleFile(const QString &scheme)
{
    return builtProgramFolder() + "/Styles/Office2007" + scheme + ".dll";
}

QWidget *widgetOfKind(const QString &kind, QWidget &parent)
{
    if (kind == "check box")
        return new QCheckBox("Gruppierung", &parent);
    if (kind == "field")
        return new QLineEdit(&parent);
    if (kind == "picture box")
        return new PictureBox(&parent);
    if (kind == "list")
        return new QListWidget(&parent);
    if (kind == "tool button") {
        auto *button = new QToolButton(&parent);
        button->setAutoRaise(true);
        button->setCheckable(true);
        return button;
    }
    auto *button = new QPushButton("OK", &parent);
    button->setCheckable(true);
    return button;
}

/// Where the style draws the part of \a widget that shows its state: the box of a check box, else all of it.
QRect stateArea(const QWidget &widget)
{
    if (!qobject_cast<const QCheckBox *>(&widget))
        return widget.rect();
    QStyleOptionButton option;
    option.initFrom(&widget);
    return widget.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &widget);
}

} // namespace

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Theme::setStyleFiles({}, {}); }

    void textIsReadable_data()
    {
        QTest::addColumn<QString>("frameFile");
        QTest::addColumn<QString>("gridFile");
        QTest::newRow("blue") << QString() << QString();
        QTest::newRow("black") << styleFile("Black") << styleFile("Silver");
        QTest::newRow("silver") << styleFile("Silver") << styleFile("Silver");
        QTest::newRow("aqua") << styleFile("Aqua") << styleFile("Aqua");
    }

    void textIsReadable()
    {
        QFETCH(QString, frameFile);
        QFETCH(QString, gridFile);
        const QLineEdit field;
        const QColor blue = Theme::color(Role::Window);
        Theme::setStyleFiles(frameFile, gridFile);
        QCoreApplication::processEvents();
        QCOMPARE(Theme::color(Role::Window) == blue, frameFile.isEmpty());
        QCOMPARE(field.palette().window().color(), Theme::color(Role::Window));

        QList<std::pair<Role, Role>> pairs = {
            {Role::ChromeText, Role::Chrome},   {Role::ChromeText, Role::ChromeHover},
            {Role::CaptionText, Role::Caption}, {Role::AccentText, Role::Accent},
            {Role::Accent, Role::Panel},        {Role::Accent, Role::Base},
            {Role::Alert, Role::Base},          {Role::Text, Role::Pressed},
        };
        for (const Role ground :
             {Role::Panel, Role::Window, Role::Base, Role::Header, Role::Shade, Role::Hover, Role::Checked})
            pairs << std::pair(Role::Text, ground) << std::pair(Role::MutedText, ground);
        for (const auto &[text, ground] : pairs)
            QVERIFY2(contrast(text, ground) >= 4.5,
                     qPrintable(QString("%1 on %2").arg(int(text)).arg(int(ground))));
    }

    void damagedFileGivesBlue_data()
    {
        QFile aqua(styleFile("Aqua"));
        QVERIFY(aqua.open(QIODevice::ReadOnly));
        const QByteArray sound = aqua.readAll();

        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut") << sound.left(sound.size() / 2);
        QTest::newRow("binary") << QByteArray("MZ\x90\0\3\0\0\0", 8);
        QTest::newRow("bad colour") << QByteArray(sound).replace("#FFFFFF", "#FFFFFG");
        QTest::newRow("huge") << sound + QByteArray(1 << 20, '\n');
    }

    void damagedFileGivesBlue()
    {
        QFETCH(QByteArray, content);
        const QPalette blue = QApplication::palette();
        const TemporaryHome home;
        QFile file(home.path("damaged.dll"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        Theme::setStyleFiles(styleFile("Silver"), styleFile("Silver"));
        Theme::setStyleFiles(file.fileName(), file.fileName());
        QCOMPARE(QApplication::palette(), blue);
    }

    void qtWidgetsShowTheirState_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("state");
        QTest::addColumn<Role>("fill");
        QTest::addColumn<Role>("outline");
        // The colours inside and at the edges of a check box's box, a button, field, picture box or list.
        // clang-format off
        QTest::newRow("unticked")          << "check box" << int(Idle)                << Role::Base         << Role::MutedText;
        QTest::newRow("ticked")            << "check box" << int(Ticked)              << Role::Accent       << Role::Accent;
        QTest::newRow("hovered unticked")  << "check box" << int(Hovered)             << Role::Hover        << Role::MutedText;
        QTest::newRow("disabled unticked") << "check box" << int(Disabled)            << Role::Panel        << Role::DisabledText;
        QTest::newRow("disabled ticked")   << "check box" << int(Disabled | Ticked)   << Role::DisabledText << Role::DisabledText;
        QTest::newRow("idle button")       << "button"    << int(Idle)                << Role::Panel        << Role::Border;
        QTest::newRow("hovered button")    << "button"    << int(Hovered)             << Role::Hover        << Role::MutedText;
        QTest::newRow("pressed button")    << "button"    << int(Pressed)             << Role::Pressed      << Role::Border;
        QTest::newRow("ticked button")     << "button"    << int(Ticked)              << Role::Checked      << Role::Border;
        QTest::newRow("field")             << "field"     << int(Idle)                << Role::Base         << Role::Border;
        QTest::newRow("focused field")     << "field"     << int(Focused)             << Role::Base         << Role::Accent;
        QTest::newRow("disabled field")    << "field"     << int(Disabled)            << Role::Panel        << Role::Border;
        QTest::newRow("picture box")       << "picture box" << int(Idle)              << Role::Shade        << Role::Border;
        QTest::newRow("list")              << "list"      << int(Idle)                << Role::Base         << Role::Border;
        QTest::newRow("disabled list")     << "list"      << int(Disabled)            << Role::Panel        << Role::Border;
        QTest::newRow("idle tool button")  << "tool button" << int(Idle)              << Role::Window       << Role::Window;
        QTest::newRow("hovered tool button") << "tool button" << int(Hovered)         << Role::Hover        << Role::Hover;
        QTest::newRow("pressed tool button") << "tool button" << int(Pressed)         << Role::Pressed      << Role::Pressed;
        QTest::newRow("ticked tool button") << "tool button" << int(Ticked)           << Role::Checked      << Role::Checked;
        // clang-format on
    }

    void qtWidgetsShowTheirState()
    {
        QFETCH(QString, kind);
        QFETCH(int, state);
        QFETCH(Role, fill);
        QFETCH(Role, outline);
        QWidget window;
        window.resize(200, 60);
        QWidget *const widget = widgetOfKind(kind, window);
        widget->setGeometry(10, 10, 120, 30);
        widget->setEnabled(!(state & Disabled));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (state & Focused)
            widget->setFocus();
        else
            widget->clearFocus();
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            button->setChecked(state & Ticked);
            button->setDown(state & Pressed);
        }
        const QRect area = stateArea(*widget).translated(widget->pos());
        QTest::mouseMove(window.windowHandle(), state & Hovered ? area.center() : QPoint(190, 55));

        const QImage part = window.grab(area).toImage();
        QCOMPARE(part.pixelColor(area.width() / 4, area.height() / 4), Theme::color(fill));
        for (const QPoint edge : {QPoint(0, area.height() / 2), QPoint(area.width() - 1, area.height() / 2),
                                  QPoint(area.width() / 4, 0), QPoint(area.width() / 4, area.height() - 1)})
            QCOMPARE(part.pixelColor(edge), Theme::color(outline));
        if (kind == "check box") {
            const QColor onTick = part.pixelColor(area.width() / 2 - 1, area.height() / 2 + 2);
            QCOMPARE(onTick != Theme::color(fill), bool(state & Ticked));
        }
    }

    void scrollBarsAndMenusShowTheirState()
    {
        QWidget window;
        window.resize(200, 220);
        auto *bar = new QScrollBar(Qt::Vertical, &window);
        bar->setGeometry(10, 10, 20, 200);
        bar->setRange(0, 100);
        bar->setPageStep(100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = 0;
        option.maximum = 100;
        option.pageStep = 100;
        const QRect handle =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        const auto colourAt = [&](QPoint point) {
            return window.grab().toImage().pixelColor(bar->pos() + point);
        };
        // The groove beside the handle, which stands back from its edges.
        QCOMPARE(colourAt({1, handle.center().y()}), Theme::color(Role::Shade));
        QCOMPARE(colourAt(handle.center()), Theme::color(Role::Border));
        QTest::mouseMove(window.windowHandle(), bar->pos() + handle.center() - QPoint(0, 3));
        QTest::mouseMove(window.windowHandle(), bar->pos() + handle.center());
        QTRY_COMPARE(colourAt(handle.center()), Theme::color(Role::MutedText));
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, bar->pos() + handle.center());
        QTRY_COMPARE(colourAt(handle.center()), Theme::color(Role::Accent));
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, bar->pos() + handle.center());

        QMenu menu;
        QAction *first = menu.addAction("Öffnen");
        menu.addSeparator();
        menu.addAction("Schließen");
        menu.setActiveAction(first);
        const QImage image = menu.grab().toImage();
        const QRect entry = menu.actionGeometry(first);
        QCOMPARE(image.pixelColor(entry.right() - 6, entry.center().y()), Theme::color(Role::Checked));
        const QRect separator = menu.actionGeometry(menu.actions()[1]);
        QCOMPARE(image.pixelColor(separator.center()), Theme::color(Role::Grid));
    }

    void listsShowTheirHeaderAndTheirCorner()
    {
        // As the details of a file dialog show them.
        QTreeWidget list;
        list.setColumnCount(2);
        list.setHeaderLabels({"Name", "Größe"});
        for (int row = 0; row < 20; ++row)
            list.addTopLevelItem(new QTreeWidgetItem({"Brief.txt", "1 KB"}));
        list.setSortingEnabled(true);
        list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        list.resize(200, 150);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        const QImage image = list.grab().toImage();
        const QHeaderView *header = list.header();
        const QPoint origin = header->mapTo(&list, QPoint());
        const auto at = [&](int x, int y) { return image.pixelColor(origin + QPoint(x, y)); };
        QCOMPARE(at(2, 2), Theme::color(Role::Header));
        QCOMPARE(at(2, header->height() - 1), Theme::color(Role::Border));
        QCOMPARE(at(header->sectionSize(0) - 1, 2), Theme::color(Role::Border));
        const QWidget *across = list.horizontalScrollBar();
        const QWidget *down = list.verticalScrollBar();
        const QPoint corner(down->mapTo(&list, down->rect().center()).x(),
                            across->mapTo(&list, across->rect().center()).y());
        QCOMPARE(image.pixelColor(corner), Theme::color(Role::Shade));
    }

    void aChoiceShowsItsArrowUnderThePointer()
    {
        QWidget window;
        window.resize(200, 60);
        auto *choice = new QComboBox(&window);
        choice->addItem("Alle");
        choice->setGeometry(10, 10, 120, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStyleOptionComboBox option;
        option.initFrom(choice);
        const QRect arrow =
            choice->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, choice);
        const QPoint corner = choice->mapTo(&window, arrow.topLeft() + QPoint(3, 2));
        QCOMPARE(window.grab().toImage().pixelColor(corner), Theme::color(Role::Base));
        QTest::mouseMove(window.windowHandle(), choice->mapTo(&window, arrow.center()));
        QTRY_COMPARE(window.grab().toImage().pixelColor(corner), Theme::color(Role::Hover));
    }

    void toolTipsAreNoMarkup()
    {
        QToolTip::showText({}, "<b><i></i></b>");
        const QWidget *tip = QApplication::topLevelWidgets().first();
        QVERIFY(tip->width() > tip->fontMetrics().horizontalAdvance("</b>"));
    }
};

PRAXIS_TEST_MAIN(TestTheme)
#include "tst_theme.moc"
