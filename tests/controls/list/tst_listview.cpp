#include "controls/images/imagemanager.h"
#include "controls/list/columncaption.h"
#include "controls/list/listheader.h"
#include "controls/list/listview.h"
#include "controls/theme/theme.h"
#include "platform/errortrap.h"
#include "platform/paths.h"
#include "support/drawntext.h"
#include "support/interruptions.h"
#include "support/repaints.h"
#include "support/testing.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QToolTip>

using enum ListColumn::Option;

namespace {

enum Item { Id, Name, Town, Closed, Amount, Day, Mark, Secret };

// clang-format off
constexpr ListColumn columns[] = {
    {Id,     "ID"},
    {Name,   "Name",    120, Resizable | WordBreak},
    {Town,   "Ort",     100, Resizable},
    {Closed, "Zu",        0, Resizable},
    {Amount, "Betrag",   70, Resizable | AlignRight},
    {Day,    "Datum",    80, NotGroupable},
    {Mark,   "Merkmal",  18, Flag | NotSortable},
    {Secret, "Geheim",   50, Resizable | Hidden},
};
// clang-format on

const QList<ListRecord> records = {
    {{1, "Zander", "Ulm", {}, 9.5, QDate(2024, 3, 1), true}},
    {{2, "Ärmel", "Bonn", {}, 100.0, QDate(2023, 12, 24), false}},
    {{3, "Berg", "Ulm", {}, 20.0, QDate(2024, 1, 15), false}},
};

/// A shown list of the columns and records above, worked with the mouse and the keyboard.
struct Fixture : ListView
{
    Fixture()
    {
        setColumns(::columns);
        setRecords(records);
        resize(500, 300);
        show();
        activateWindow();
        if (!QTest::qWaitForWindowActive(this))
            qFatal("The list did not become active");
    }

    QTableView &table() const { return *findChild<QTableView *>(); }
    QPoint header(int item) const { return headerRect(item).center(); }
    QPoint edge(int item) const { return {headerRect(item).right(), header(item).y()}; }
    void click(QPoint point, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(windowHandle(), Qt::LeftButton, keys, point);
    }
    void key(Qt::Key key) { QTest::keyClick(windowHandle(), key); }
    void release(QPoint point) { QTest::mouseRelease(windowHandle(), Qt::LeftButton, {}, point); }

    void pull(QPoint from, QPoint to)
    {
        layout()->activate();
        QTest::mousePress(windowHandle(), Qt::LeftButton, {}, from);
        QTest::mouseMove(windowHandle(), (from + to) / 2);
        QTest::mouseMove(windowHandle(), to);
    }

    void drag(QPoint from, QPoint to)
    {
        pull(from, to);
        release(to);
    }

    /// The ids of the rows, with "G" for a group row.
    QString rows() const
    {
        QString text;
        for (int index = 0; index < rowCount(); ++index)
            text += row(index).isGroup() ? "G" : row(index).record->items[Id].toString();
        return text;
    }

    QList<int> order() const
    {
        QList<int> items;
        for (const ListColumn &column : columns())
            items.append(column.item);
        return items;
    }

    QColor colorAt(QPoint point) { return grab().toImage().pixelColor(point); }
};

/// A shown window with a field above a list of the columns above, for the focus to move between them.
struct FieldAndList
{
    FieldAndList()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(list, 1);
        list->setColumns(columns);
        window.resize(500, 300);
        window.show();
    }

    QWidget window;
    QLineEdit *field = new QLineEdit(&window);
    ListView *list = new ListView(&window);
};

using Headers = QList<std::pair<QString, QRect>>;

/// The column headers that a screen reader finds showing, with their places in \a list.
Headers showingHeaders(QAccessibleInterface *node, const QWidget &list)
{
    Headers headers;
    if (node->role() == QAccessible::ColumnHeader && !node->state().invisible)
        headers.append({node->text(QAccessible::Name), node->rect().translated(-list.mapToGlobal(QPoint()))});
    for (int index = 0; index < node->childCount(); ++index)
        headers += showingHeaders(node->child(index), list);
    return headers;
}

} // namespace

class ListViewTest : public QObject
{
    Q_OBJECT

private slots:
    void columnsTakeTheirTrueWidths()
    {
        Fixture list;
        for (const int item : {Id, Closed, Secret})
            QVERIFY(list.headerRect(item).isEmpty());
        QCOMPARE(list.headerRect(Mark).width(), 18);
        for (const int item : {Name, Amount, Mark}) {
            QCOMPARE(list.itemRect(0, item).left(), list.headerRect(item).left());
            QCOMPARE(list.itemRect(0, item).width(), list.headerRect(item).width());
        }
        list.setHeaderVisible(false);
        QTRY_COMPARE(list.itemRect(0, Name).top(), 0);
        QVERIFY_THROWS_EXCEPTION(Error, list.setColumnOptions(99, WordBreak));
    }

    void draggingAnEdge_data()
    {
        QTest::addColumn<int>("edgeOf");
        QTest::addColumn<int>("beside");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("events");
        QTest::newRow("widens") << +Name << 0 << 40 << +Name << 160 << 1;
        QTest::newRow("keeps a column in sight") << +Town << 0 << -150 << +Town << 18 << 1;
        QTest::newRow("opens a closed column") << +Town << 4 << 60 << +Closed << 60 << 1;
        QTest::newRow("not far enough to open") << +Town << 4 << 3 << +Closed << 0 << 0;
        QTest::newRow("fixed column") << +Day << 0 << 5 << +Day << 80 << 0;
        QTest::newRow("hidden column") << +Mark << 2 << 30 << +Secret << 50 << 0;
        QTest::newRow("data column") << +Name << -119 << 30 << +Id << 0 << 0;
    }

    void draggingAnEdge()
    {
        QFETCH(int, edgeOf);
        QFETCH(int, beside);
        QFETCH(int, distance);
        QFETCH(int, item);
        Fixture list;
        const QSignalSpy resized(&list, &ListView::columnWidthChanged);
        const QPoint from = list.edge(edgeOf) + QPoint(beside, 0);
        list.pull(from, from + QPoint(distance, 0));
        QVERIFY(resized.isEmpty());
        list.release(from + QPoint(distance, 0));
        QTEST(list.column(item).width, "width");
        QTEST(int(resized.size()), "events");
    }

    void anotherButtonStartsNoDragAndDisturbsNone()
    {
        const auto lookAfterMove = [](bool rightClick) {
            Fixture list;
            if (rightClick)
                QTest::mouseClick(list.windowHandle(), Qt::RightButton, {}, list.header(Name));
            QTest::mouseMove(list.windowHandle(), list.header(Day));
            return list.grab().toImage();
        };
        QCOMPARE(lookAfterMove(true), lookAfterMove(false));

        Fixture list;
        const QSignalSpy resized(&list, &ListView::columnWidthChanged);
        const QPoint to = list.edge(Name) + QPoint(40, 0);
        list.pull(list.edge(Name), to);
        QTest::mouseClick(list.windowHandle(), Qt::RightButton, {}, to);
        list.release(to);
        QCOMPARE(list.column(Name).width, 160);
        QCOMPARE(resized.size(), 1);
    }

    void onlyAColumnThatStartedClosedClosesAgain()
    {
        Fixture list;
        QList<ListColumn> opened(std::begin(columns), std::end(columns));
        opened[Closed].width = 40;
        list.setColumns(opened);
        const QPoint from = list.edge(Closed);
        list.pull(from, from - QPoint(38, 0));
        list.release(from - QPoint(38, 0));
        QVERIFY(list.column(Closed).width > 0);
    }

    void draggingAHeaderMovesItsColumn()
    {
        Fixture list;
        const QSignalSpy moved(&list, &ListView::columnOrderChanged);
        list.drag(list.header(Name), list.header(Amount) + QPoint(10, 0));
        QCOMPARE(list.order(), QList<int>({Id, Town, Closed, Amount, Name, Day, Mark, Secret}));
        QCOMPARE(list.itemRect(0, Name).left(), 170);
        QCOMPARE(list.rows(), "123");

        list.drag(list.header(Town), list.header(Town) + QPoint(60, 0)); // Back into its own place.
        list.drag(list.header(Town), QPoint(300, 250));
        QCOMPARE(moved.size(), 1);
    }

    void aDraggedCaptionFollowsThePointerBeyondTheList()
    {
        Fixture list;
        const QRect caption = list.headerRect(Name);
        QTest::mouseMove(list.windowHandle(), list.header(Name));
        const QImage look = list.grab(caption).toImage();
        const QPoint step(-caption.right() - 40, 6);
        list.pull(list.header(Name), list.header(Name) + step);

        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto found = std::ranges::find_if(
            windows, [&list](const QWidget *window) { return window != &list && window->isVisible(); });
        QVERIFY(found != windows.end());
        const QPointer<QWidget> picture = *found;
        const QRect place(list.mapToGlobal(caption.topLeft() + step), caption.size());
        QVERIFY(picture->geometry().contains(place));
        const QImage shown = picture->grab({picture->mapFromGlobal(place.topLeft()), place.size()}).toImage();
        // Inside the frame that marks it as dragged.
        const QRect inside(1, 1, caption.width() - 2, caption.height() - 2);
        QCOMPARE(shown.copy(inside), look.copy(inside));

        list.release(list.header(Name) + step);
        QTRY_VERIFY(!picture);
    }

    void anInterruptedDragChangesNothing()
    {
        for (const auto &[name, interrupt] : interruptions) {
            Fixture list;
            const QString layout = list.layoutText();
            const auto header = [&list] { return list.grab({0, 0, 500, list.table().y()}).toImage(); };
            const QImage look = header();
            for (const QPoint from : {list.header(Name), list.edge(Name)}) {
                list.pull(from, from + QPoint(150, 0));
                interrupt(list);
                QTest::mouseMove(list.windowHandle(), {480, from.y()});
                QVERIFY2(list.layoutText() == layout && header() == look, name);
            }
        }
    }

    void autoSizeColumnTakesTheRest()
    {
        Fixture list;
        const QSignalSpy resized(&list, &ListView::columnWidthChanged);
        list.setColumnOptions(Name, AutoSize);
        const QString layout = list.layoutText();
        for (const auto &[width, expected] : {std::pair(700, 432), {400, 132}, {200, 60}, {500, 232}}) {
            list.resize(width, 300);
            QTRY_COMPARE(list.headerRect(Name).width(), expected);
            QTRY_COMPARE(list.table().horizontalScrollBar()->isVisible(), width == 200);
        }
        QCOMPARE(list.layoutText(), layout);
        QVERIFY(resized.isEmpty());

        list.drag(list.edge(Name), list.edge(Name) + QPoint(30, 0));
        QCOMPARE(list.headerRect(Name).width(), 262);
        QCOMPARE(list.column(Town).width, 70);

        // The auto-size column gives way to a column behind it once that column's edge is let go.
        list.drag(list.edge(Town), list.edge(Town) + QPoint(30, 0));
        QCOMPARE(list.column(Town).width, 100);
        QCOMPARE(list.headerRect(Name).width(), 232);
        QCOMPARE(list.itemRect(0, Name).width(), 232);
    }

    void clickingAHeaderSorts()
    {
        Fixture list;
        list.click(list.itemRect(0, Name).center());
        const std::pair<Item, const char *> clicks[] = {
            {Name, "231"}, {Name, "132"}, {Day, "231"}, {Mark, "231"}, {Amount, "132"}};
        for (const auto &[item, rows] : clicks) {
            list.click(list.header(item));
            QCOMPARE(list.rows(), rows);
            QCOMPARE(list.selectedRows(), QList<int>{int(list.rows().indexOf('1'))});
        }

        // Empty items come first, then numbers, then texts, even one that begins with a digit.
        list.setRecords({{{1, {}, {}, {}, "10 Tage"}}, {{2, {}, {}, {}, 9.5}}, {{3}}, {{4, {}, {}, {}, -3}}});
        QCOMPARE(list.rows(), "3421");
        list.click(list.header(Amount));
        QCOMPARE(list.rows(), "1243");
    }

    void headersShowTheirCaptionsAndSorting()
    {
        Fixture list;
        const auto look = [&list] {
            return list.grab(list.headerRect(Name).adjusted(0, 0, -1, -1)).toImage();
        };
        QImage previous = look();
        QImage background(previous.size(), previous.format());
        background.fill(Theme::color(Theme::Role::Header));
        QVERIFY(previous != background); // the caption

        // Sorting adds an arrow, which turns with the order.
        const QString unsorted = list.layoutText();
        for (const char *sorting : {";;1:0;", ";;1:1;"}) {
            QVERIFY(list.loadLayoutText(QString(unsorted).replace(";;;", sorting)));
            QVERIFY2(look() != previous, sorting);
            previous = look();
        }
    }

    void headersAreDraggedIntoTheGroupByBoxAndOut()
    {
        Fixture list;
        list.setGroupByBoxVisible(true);
        const QSignalSpy moved(&list, &ListView::columnOrderChanged);
        const QPoint box(300, 15);
        const QPoint firstInBox(20, 15);
        list.drag(list.header(Day), box);
        QCOMPARE(list.rows(), "123");
        list.drag(list.header(Town), box);
        QCOMPARE(list.rows(), "G2G13");
        QCOMPARE(list.table().model()->index(2, Name).data(), "Ort: Ulm");
        list.drag(list.header(Mark), box);
        QCOMPARE(list.rows(), "GG2GG3G1");
        list.selectAllRecords();
        QCOMPARE(list.selectedRows(), QList<int>({2, 5, 7}));

        list.setFocusedRow(3);
        list.key(Qt::Key_Left);
        QCOMPARE(list.rows(), "GG2G");
        // The arrows only open and close a group; the focus stays where it is.
        const QModelIndex focused = list.table().currentIndex();
        list.key(Qt::Key_Right);
        QCOMPARE(list.rows(), "GG2GG3G1");
        QCOMPARE(list.table().currentIndex(), focused);
        list.key(Qt::Key_Left);
        for (const int index : {-1, 4})
            QVERIFY_THROWS_EXCEPTION(Error, list.row(index));
        list.click(QPoint(8, list.itemRect(3, Name).center().y()));
        list.click(firstInBox);
        QCOMPARE(list.rows(), "GG3G1GG2");

        list.drag(firstInBox, QPoint(200, 250));
        QCOMPARE(list.groupItems(), QList<int>{Mark});
        QCOMPARE(moved.size(), 3);
    }

    void aChipsSortArrowKeepsClearOfItsFrameAndCaption_data()
    {
        QTest::addColumn<qreal>("points");
        for (const qreal points : {5.0, 8.25, 10.0, 14.0, 24.0, 36.0})
            QTest::newRow(qPrintable(QString::number(points))) << points;
    }
    void aChipsSortArrowKeepsClearOfItsFrameAndCaption()
    {
        QFETCH(qreal, points);
        Fixture list;
        auto &header = *list.findChild<ListHeader *>();
        QFont font = header.font();
        font.setPointSizeF(points);
        header.setFont(font);
        list.setGroupByBoxVisible(true);
        list.drag(list.header(Town), QPoint(300, 10));
        QCOMPARE(list.groupItems(), QList<int>{Town});

        const auto captions = header.findChildren<ColumnCaption *>();
        ColumnCaption &chip = **std::ranges::min_element(captions, {}, &QWidget::y);
        QCOMPARE(chip.accessibleName(), "Ort");
        const QImage picture = chip.grab().toImage();
        chip.present(list.column(Town), {}, Qt::NoArrow, true);
        const QImage withoutArrow = chip.grab().toImage();

        // What the arrow adds, and the caption's text inside the frame.
        QRect arrow;
        QRect text;
        for (int y = 1; y < picture.height() - 1; ++y) {
            for (int x = 1; x < picture.width() - 1; ++x) {
                if (picture.pixel(x, y) != withoutArrow.pixel(x, y))
                    arrow |= QRect(x, y, 1, 1);
                if (withoutArrow.pixel(x, y) != withoutArrow.pixel(1, 1))
                    text |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!arrow.isEmpty() && !text.isEmpty());
        QVERIFY(chip.rect().adjusted(2, 2, -2, -2).contains(arrow));
        QVERIFY(!arrow.intersects(text));
    }

    /// The hint in the empty group-by box makes way for a grouping column and returns when it leaves.
    void theGroupByBoxRepaintsWhenTheGroupingChanges()
    {
        Fixture list;
        list.setGroupByBoxVisible(true);
        QWidget &header = *list.findChild<ListHeader *>();
        const QString ungrouped = list.layoutText();
        const QString hint = "Ziehen Sie Spaltenköpfe in dieses Feld, um nach diesen Spalten zu gruppieren";
        const auto shownHint = [&header, &hint] {
            QStringList lines;
            for (const DrawnText &drawn : drawnTexts(header)) {
                if (hint.contains(drawn.text) && drawn.color == Theme::color(Theme::Role::MutedText))
                    lines << drawn.text;
            }
            return lines.join(' ');
        };
        QCOMPARE(shownHint(), hint);
        for (const QString &layout : {QString(ungrouped).replace(";;;", ";2:0;;"), ungrouped}) {
            const Repaints repaints(header);
            QVERIFY(list.loadLayoutText(layout));
            QTRY_VERIFY2(repaints.covers(header.rect()), qPrintable(layout));
            QCOMPARE(shownHint(), layout == ungrouped ? hint : "");
        }
    }

    void aGroupingColumnMovesWithinTheGroupByBox()
    {
        Fixture list;
        list.setGroupByBoxVisible(true);
        const QPoint box(300, 15);
        list.drag(list.header(Town), box);
        list.drag(list.header(Mark), box);
        const QSignalSpy moved(&list, &ListView::columnOrderChanged);
        list.drag({20, 15}, box);
        QCOMPARE(list.groupItems(), QList<int>({Mark, Town}));
        QCOMPARE(list.rows(), "GG2G3GG1");
        QCOMPARE(moved.size(), 1);
    }

    void groupingKeepsAllRecordsSelected()
    {
        Fixture list;
        list.setRecords(records + QList<ListRecord>(200, records[1]));
        list.selectAllRecords();
        QVERIFY(list.loadLayoutText(list.layoutText().replace(";;;", ";2:0;;")));
        QCOMPARE(list.selectedRows().size(), 203);
    }

    void layoutTextBringsEverythingBack()
    {
        Fixture changed;
        changed.setGroupByBoxVisible(true);
        changed.drag(changed.edge(Name), changed.edge(Name) + QPoint(25, 0));
        changed.drag(changed.header(Amount), changed.header(Name) - QPoint(20, 0));
        changed.drag(changed.header(Town), QPoint(300, 15));
        changed.click(changed.header(Name));

        // The settings file keeps the text, so it reads the same from one version to the next.
        QCOMPARE(changed.layoutText(), "v1;18961;0:0,4:70,1:145,2:100,3:0,5:80,6:18,7:50;2:0;1:0;end");
        Fixture list;
        QVERIFY(list.loadLayoutText(changed.layoutText()));
        QCOMPARE(list.order(), QList<int>({Id, Amount, Name, Town, Closed, Day, Mark, Secret}));
        QCOMPARE(list.headerRect(Name).width(), 145);
        QCOMPARE(list.rows(), "G2G31");
    }

    void unsoundLayoutTextChangesNothing()
    {
        ListView list;
        list.setColumns(columns);
        const QString before = list.layoutText();
        const QString sound = QString(before).replace(",1:120,", ",1:200,");

        QStringList texts;
        for (int length = 0; length < sound.size(); ++length)
            texts.append(sound.left(length));
        const std::pair<const char *, const char *> damages[] = {
            {"v1;", "v2;"},    {"v1;", "v1;9"},   {"2:100", "1:100"}, {"2:100", "9:100"},
            {"2:100,", ""},    {"2:100", "2:-1"}, {"2:100", "2:x"},   {"2:100", "2:2147483647"},
            {";;;", ";9:0;;"}, {";;;", ";5:0;;"}, {";;;", ";;6:0;"},  {";;;", ";;1:2;"},
        };
        for (const auto &[from, to] : damages)
            texts.append(QString(sound).replace(from, to));
        for (const QString &text : std::as_const(texts)) {
            QVERIFY2(!list.loadLayoutText(text), qPrintable(text));
            QCOMPARE(list.layoutText(), before);
        }

        QVERIFY(list.loadLayoutText(QString(sound).replace("0:0,", "0:90,")));
        QCOMPARE(list.column(Name).width, 200);
        QCOMPARE(list.column(Id).width, 0);
    }

    void rowsGrowWithWrappedTextAndPreviews()
    {
        Fixture list;
        const QString words = QString("viele Worte ").repeated(60);
        // Enough rows that those measured from the end do not reach the first.
        list.setRecords(QList<ListRecord>{{{1, words.left(48)}}, {{2, "kurz"}, words}, {{3, "kurz"}}}
                        + QList<ListRecord>(100, {{4, "kurz"}}));
        const auto height = [&list](int row) { return list.itemRect(row, Name).height(); };
        const int line = height(2);
        QCOMPARE(height(0), line);
        QCOMPARE(height(1), line);

        list.setFixedRowHeight(false);
        const int wrapped = height(0);
        QVERIFY(wrapped > 2 * line);
        list.setColumnWidth(Name, 200);
        QVERIFY(height(0) < wrapped);

        list.setPreviewVisible(true);
        QVERIFY(height(1) > 2 * line);
        QCOMPARE(height(2), line);

        // A long preview shows three lines unless told otherwise.
        const int previewed = height(1);
        list.setPreviewLineCount(4);
        QVERIFY(height(1) > previewed);
        list.setPreviewLineCount(3);
        QCOMPARE(height(1), previewed);
    }

    void theLastLineOfAPreviewIsPaintedWhole()
    {
        for (const double points : {8.25, 9.0, 11.0, 14.0}) {
            Fixture list;
            QFont font;
            font.setPointSizeF(points);
            list.setFont(font);
            list.setRecords({{{1}, QString("Grippe\n").repeated(9)}});
            const int items = list.itemRect(0, Name).height();
            list.setPreviewVisible(true);
            list.setPreviewLineCount(1);
            const QRect first = list.itemRect(0, Name).adjusted(0, items, 0, 0);
            list.setPreviewLineCount(5);
            QRect last = first;
            last.moveBottom(list.itemRect(0, Name).bottom());
            QCOMPARE(last.top() - first.top(), 4 * first.height());
            QCOMPARE(list.grab(last).toImage(), list.grab(first).toImage());
        }
    }

    void pagingSkipsNoLine()
    {
        // Rows of one line, of several, and taller than the list.
        QList<ListRecord> rows;
        for (int row = 0; row < 60; ++row)
            rows.append({{row, QString("Zeile\n").repeated(row % 20 == 19 ? 50 : row % 7)}});

        for (const bool down : {true, false}) {
            Fixture list;
            list.setFixedRowHeight(false);
            list.setRecords(rows);
            list.setFocusedRow(down ? 0 : 59);
            QTableView &table = list.table();
            if (!down)
                table.verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);

            QMap<int, QRegion> seen;
            for (int page = 0; page < 40; ++page) {
                for (int row = 0; row < rows.size(); ++row) {
                    const QRect cell = table.visualRect(table.model()->index(row, Name));
                    seen[row] += (cell & table.viewport()->rect()).translated(-cell.topLeft());
                }
                QVERIFY(table.visualRect(table.currentIndex()).intersects(table.viewport()->rect()));
                list.key(down ? Qt::Key_PageDown : Qt::Key_PageUp);
            }
            QCOMPARE(list.focusedRow(), down ? 59 : 0);
            for (const auto &[row, part] : seen.asKeyValueRange())
                QCOMPARE(part, QRect(QPoint(), list.itemRect(row, Name).size()));

            // A tall row that is entered from below shows its end.
            list.setFocusedRow(20);
            list.key(Qt::Key_Up);
            QCOMPARE(table.visualRect(table.currentIndex()).bottom(), table.viewport()->rect().bottom());
        }
    }

    void rowsArePaintedInTheirStyleWithTheChosenGridLines()
    {
        Fixture list;
        list.setItemStyler([](const ListRow &row, int item, ItemStyle &style) {
            if (row.index == 1 && item == Town)
                style.back = Qt::yellow;
        });
        const QRect cell = list.itemRect(1, Town);
        const QPoint blank(cell.right() - 5, cell.center().y());
        QCOMPARE(list.colorAt(blank), Qt::yellow);
        QCOMPARE(list.colorAt(blank + QPoint(0, cell.height())), Theme::color(Theme::Role::Base));

        const QColor grid = Theme::color(Theme::Role::Grid);
        for (const Qt::Orientation lines : {Qt::Horizontal, Qt::Vertical}) {
            list.setGridLines(lines);
            QCOMPARE(list.colorAt({blank.x(), cell.bottom()}) == grid, lines == Qt::Horizontal);
            QCOMPARE(list.colorAt({cell.right(), blank.y()}) == grid, lines == Qt::Vertical);
        }
        list.click(blank);
        QCOMPARE(list.colorAt(blank), Theme::color(Theme::Role::Checked));

        // A group row's arrow and heading take the colour of its style.
        list.setItemStyler([](const ListRow &row, int, ItemStyle &style) {
            if (row.isGroup())
                style.fore = Qt::red;
        });
        QVERIFY(list.loadLayoutText(list.layoutText().replace(";;;", ";2:0;;")));
        const QRect heading = list.itemRect(0, Name);
        const QImage group = list.grab({0, heading.top(), list.width(), heading.height()}).toImage();
        int red = 0;
        for (int y = 0; y < group.height(); ++y) {
            for (int x = 0; x < group.width(); ++x) {
                const QColor color = group.pixelColor(x, y);
                red += color.red() > 200 && color.green() < 80 && color.blue() < 80;
            }
        }
        QVERIFY(red > 0);
    }

    void groupsHoveredRowsAndPreviewsHaveTheirOwnLook()
    {
        Fixture list;
        QVERIFY(list.loadLayoutText(list.layoutText().replace(";;;", ";2:0;;")));
        QCOMPARE(list.rows(), "G2G13");
        // A group's heading stands in bold on a shaded row.
        const int blankX = list.itemRect(1, Day).center().x();
        QCOMPARE(list.colorAt({blankX, list.itemRect(0, Name).center().y()}),
                 Theme::color(Theme::Role::Shade));
        QCOMPARE(list.colorAt({blankX, list.itemRect(0, Name).bottom()}), Theme::color(Theme::Role::Border));
        QStringList bold;
        for (const DrawnText &drawn : drawnTexts(list)) {
            if (drawn.font.bold())
                bold << drawn.text;
        }
        QCOMPARE(bold, QStringList({"Ort: Bonn", "Ort: Ulm"}));

        // The row under the pointer is lit.
        const QRect cell = list.itemRect(1, Town);
        const QPoint blank(cell.right() - 5, cell.center().y());
        QTest::mouseMove(list.windowHandle(), blank - QPoint(10, 0));
        QTest::mouseMove(list.windowHandle(), blank);
        QTRY_COMPARE(list.colorAt(blank), Theme::color(Theme::Role::Hover));

        // A preview is written in the muted colour.
        QList<ListRecord> previewed = records;
        previewed[1].preview = "Vorschau";
        list.setRecords(previewed);
        list.setPreviewVisible(true);
        QColor previewColour;
        for (const DrawnText &drawn : drawnTexts(list)) {
            if (drawn.text == "Vorschau")
                previewColour = drawn.color;
        }
        QCOMPARE(previewColour, Theme::color(Theme::Role::MutedText));
    }

    void itemsAreWrittenInTheColourOfTheirStyleOrOfTheList()
    {
        Fixture list;
        const auto colours = [&list](const QString &text) {
            QList<QColor> found;
            for (const DrawnText &drawn : drawnTexts(list)) {
                if (drawn.text == text)
                    found << drawn.color;
            }
            return found;
        };
        QCOMPARE(colours("Bonn"), {Theme::color(Theme::Role::Text)});
        list.setTextColor(Qt::darkGreen);
        list.setItemStyler([](const ListRow &row, int item, ItemStyle &style) {
            if (row.index == 1 && item == Town)
                style.fore = Qt::red;
        });
        QCOMPARE(colours("Bonn"), {QColor(Qt::red)});
        QCOMPARE(colours("Ulm"), QList<QColor>(2, Qt::darkGreen));
    }

    void aTickedFlagShowsThePictureOfItsHeader()
    {
        const QTemporaryDir folder;
        QImage red(16, 16, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(folder.filePath("strip.png")));
        ImageManager images;
        images.loadStrip(programPath(folder.filePath("strip.png")), std::array{9});
        QList<ListColumn> pictured(std::begin(columns), std::end(columns));
        pictured[Mark].icon = 9;

        Fixture list;
        list.setColumns(pictured);
        const auto look = [&list](int row) { return list.grab(list.itemRect(row, Mark)).toImage(); };
        const QImage unticked = look(1);
        QVERIFY(look(0) != unticked); // a tick
        list.setImageManager(&images);
        QCOMPARE(look(0).pixelColor(8, 8), QColor(Qt::red));
        QCOMPARE(look(1), unticked);
    }

    void workOnAScreenOfRowsIsTheSameForAnyNumberOfRecords()
    {
        const auto itemsTouched = [](int count) {
            Fixture list;
            int touched = 0;
            list.setFixedRowHeight(false);
            list.setItemStyler([&touched](const ListRow &, int, ItemStyle &) { ++touched; });
            list.setRecords(QList<ListRecord>(count, {{1, "Ein Name, der zwei Zeilen braucht"}}));
            list.setFocusedRow(0);
            QTest::keyClick(list.windowHandle(), Qt::Key_End, Qt::ControlModifier);
            list.grab();
            const bool endShows = list.rect().contains(list.itemRect(count - 1, Name));
            list.setItemStyler({});
            return endShows ? touched : -1;
        };
        const int few = itemsTouched(100);
        const int many = itemsTouched(100'000);
        QVERIFY(few > 0 && many > 0);
        QVERIFY2(many < 2 * few, qPrintable(QString("%1 against %2").arg(many).arg(few)));
    }

    void selectionIsSingleOrMultiple()
    {
        Fixture list;
        for (const bool multiple : {false, true}) {
            list.setMultipleSelection(multiple);
            list.click(list.itemRect(0, Name).center());
            list.click(list.itemRect(2, Town).center(), Qt::ControlModifier);
            QCOMPARE(list.selectedRows(), multiple ? QList<int>({0, 2}) : QList<int>{2});
        }
        const QSignalSpy doubleClicks(&list, &ListView::rowDoubleClicked);
        QTest::mouseDClick(list.windowHandle(), Qt::LeftButton, {}, list.itemRect(1, Name).center());
        QCOMPARE(doubleClicks.value(0), QVariantList{1});
    }

    void editors_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("before");
        const auto row = [](const char *name, Item item, ListColumn::Options options, const char *typed,
                            const QVariant &value, const std::optional<QVariant> &before = {}) {
            QTest::newRow(name) << +item << int(options) << QString(typed) << value
                                << before.value_or(records[0].items[item]);
        };
        const QDateTime morning(QDate(2024, 3, 1), QTime(9, 30));
        row("text", Town, {}, "Kiel", "Kiel");
        row("capitals", Town, UpperCase, "Kiel", "KIEL");
        row("digits", Town, DigitsOnly, "1a-2", "12");
        row("amount", Amount, {}, "1.234,5", 1234.5);
        row("grouped amount", Amount, {}, "1.500", 1500.0);
        row("grouped whole number", Amount, {}, "1.500", 1500, 2);
        row("fraction for a whole number", Amount, {}, "2,3", 2.3, 2);
        row("point for a comma", Amount, {}, "0.500", 0.5);
        row("first amount", Amount, Numeric, "2,3", 2.3, QVariant());
        row("typed number", Amount, DropDown | Numeric, "7", 7, QVariant());
        row("no amount", Amount, {}, "viel", 9.5);
        row("several lines", Town, MultiLine, "a\rb", "a\nb");
        row("typed choice", Town, DropDown | ChoicesOnly | UpperCase, "zwei", 2);
        row("choice with an ß", Town, DropDown | ChoicesOnly | UpperCase, "wei", 4);
        row("no choice", Town, DropDown | ChoicesOnly, "drei", "Ulm");
        row("free text", Town, DropDown, "drei", "drei");
        row("picked choice", Town, DropDown | NoTyping, "z", 2);
        row("date", Day, Calendar, "05", QDate(2024, 3, 5));
        row("date without typing", Day, Calendar | NoTyping, "05", QDate(2024, 3, 1));
        row("date with a time", Day, Calendar, "05", morning.addDays(4), morning);
        row("date in a text", Day, Calendar, "05", morning.addDays(4), "1.3.2024 9:30");
        row("untouched time", Day, Calendar, "", morning, morning);
        row("untouched empty date", Day, Calendar, "", {}, QVariant());
        row("untouched text for a date", Day, Calendar, "", "bald", "bald");
        row("untouched flag", Mark, {}, "", -1, -1);
        row("untouched small letters", Town, UpperCase, "", "Ulm");
        row("untouched line ends", Town, MultiLine, "", "a\r\nb", "a\r\nb");
        row("untouched namesake", Town, DropDown | ChoicesOnly, "", 3, 3);
        row("erased text", Town, {}, "\b", QVariant());
        row("erased amount", Amount, {}, "\b", QVariant());
        row("flag", Mark, {}, " ", false);
        row("read-only", Town, ReadOnly, "Kiel", "Ulm");
    }

    void editors()
    {
        QFETCH(int, item);
        QFETCH(int, options);
        QFETCH(QString, typed);
        QFETCH(QVariant, before);
        Fixture list;
        list.setItemValue(0, item, before);
        list.setColumnOptions(item, ListColumn::Options(options));
        if (options & DropDown)
            list.setColumnChoices(item, {{"Eins", 1}, {"Zwei", 2}, {"Eins", 3}, {"Weiß", 4}});
        list.click(list.itemRect(0, item).center());
        list.key(Qt::Key_Return);
        QWidget *editor = QApplication::focusWidget();
        if (qobject_cast<QPlainTextEdit *>(editor))
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, typed);
        list.click(list.itemRect(2, Name).center());
        QFETCH(QVariant, value);
        QCOMPARE(list.row(0).record->items[item], value);
        QCOMPARE(list.row(0).record->items[item].typeId(), value.typeId());
    }

    void aDropDownOpensAtTheChoiceOfItsItem()
    {
        Fixture list;
        list.setColumnOptions(Town, DropDown | NoTyping);
        list.setColumnChoices(Town, {{"Eins", 1}, {"Zwei", 2}, {"Eins", 3}});
        for (const int value : {2, 3}) {
            list.setItemValue(0, Town, value);
            list.click(list.itemRect(0, Town).center());
            list.key(Qt::Key_Return);
            const auto *box = qobject_cast<QComboBox *>(QApplication::focusWidget());
            QVERIFY(box);
            QCOMPARE(box->currentData(), value);
            list.click(list.itemRect(2, Name).center());
        }
    }

    void todayCanBePickedForAnEmptyDate()
    {
        Fixture list;
        list.setItemValue(0, Day, {});
        list.setColumnOptions(Day, Calendar | NoTyping);
        list.click(list.itemRect(0, Day).center());
        list.key(Qt::Key_Return);
        auto *editor = list.findChild<QDateEdit *>();
        QTest::mouseClick(editor, Qt::LeftButton, {}, {editor->width() - 5, editor->height() / 2});
        QTest::keyClick(editor->calendarWidget()->findChild<QTableView *>(), Qt::Key_Return);
        list.click(list.itemRect(2, Name).center());
        QCOMPARE(list.row(0).record->items[Day], QDate::currentDate());
    }

    void pastingAnEmptyClipboardDoesNothing()
    {
        Fixture list;
        list.setColumnOptions(Town, MultiLine);
        list.click(list.itemRect(0, Town).center());
        list.key(Qt::Key_Return);
        QApplication::clipboard()->setMimeData(new QMimeData);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(list.findChild<QPlainTextEdit *>()->toPlainText(), "Ulm");
    }

    void emptyListShowsItsFocusAndLetsTabLeave()
    {
        FieldAndList shown;
        auto &[window, field, list] = shown;
        QVERIFY(QTest::qWaitForWindowActive(&window));

        const QImage unfocused = list->grab().toImage();
        list->setEmptyText("Nichts");
        const QImage otherText = list->grab().toImage();
        QVERIFY(otherText != unfocused);
        for (const QList<ListRecord> &content : {QList<ListRecord>(), records}) {
            list->setRecords(content);
            QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
            QVERIFY(list->hasFocus());
            QVERIFY(list->grab().toImage() != otherText);
            QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
            QVERIFY(field->hasFocus());
        }
    }

    void aListThatGetsTheFocusBackShowsItAgain()
    {
        FieldAndList shown;
        auto &[window, field, list] = shown;
        list->setRecords(records);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (int round = 0; round < 2; ++round) {
            QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
            QVERIFY(list->hasFocus());
            QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
            QVERIFY(field->hasFocus());
        }
        QWidget *rows = list->findChild<QTableView *>()->viewport();
        const Repaints repaints(*rows);
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QTRY_VERIFY(repaints.covers(list->itemRect(0, Name).translated(-rows->mapTo(list, QPoint()))));
    }

    void screenReaderFindsTheHeadersWhereTheyAre()
    {
        Fixture list;
        list.setGroupByBoxVisible(true);
        list.drag(list.header(Name), list.header(Amount) + QPoint(10, 0));
        list.resize(200, 300);
        QTRY_VERIFY(list.table().horizontalScrollBar()->isVisible());
        list.table().horizontalScrollBar()->setValue(110);

        const auto above = [&list](int item) {
            const QRect cell = list.itemRect(0, item);
            const int height = list.headerRect(item).height();
            return QRect(cell.left(), cell.top() - height, cell.width(), height);
        };
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&list);
        QCOMPARE(above(Amount).left(), -10);
        QCOMPARE(showingHeaders(root, list),
                 Headers({{"Betrag", above(Amount)}, {"Name", above(Name)}, {"Datum", above(Day)}}));
        list.hide();
        QCOMPARE(showingHeaders(root, list), Headers());
    }

    void screenReaderReadsEachItemUnderItsCaption()
    {
        Fixture list;
        list.setItemValue(1, Day, QTime(9, 5));
        list.setColumnChoices(Town, {{"Eins", 1}, {"Zwei", 2}}); // An item of a choice reads as its caption.
        list.setItemValue(1, Town, 2);
        QAccessibleTableInterface *table =
            QAccessible::queryAccessibleInterface(&list.table())->tableInterface();
        QStringList headers;
        for (int column = 0; column < table->columnCount(); ++column)
            headers.append(table->columnDescription(column));
        QCOMPARE(headers, QStringList({"", "Name", "Ort", "", "Betrag", "Datum", "Merkmal", ""}));
        QCOMPARE(table->rowDescription(1), QString());

        const std::pair<Item, const char *> items[] = {
            {Name, "Ärmel"}, {Town, "Zwei"}, {Amount, "100,00"}, {Day, "09:05"}};
        // The columns stand in the order of their items.
        for (const auto &[item, text] : items) {
            QAccessibleInterface *cell = table->cellAt(1, item);
            QCOMPARE(cell->text(QAccessible::Name), text);
            QCOMPARE(cell->text(QAccessible::Description), QString());
        }
    }

    void settingAnItemMovesItsRecordOnlyIntoItsGroup()
    {
        Fixture list;
        QVERIFY(list.loadLayoutText(list.layoutText().replace(";;;", ";2:0;1:0;")));
        QCOMPARE(list.rows(), "G2G31");
        list.setItemValue(0, Name, "Kopf"); // A group row takes no value.
        QCOMPARE(list.row(1).record->items[Name], "Ärmel");

        list.setItemValue(3, Name, "Zeisig");
        QCOMPARE(list.rows(), "G2G31");
        list.setFocusedRow(4);
        list.setItemValue(1, Town, "Ulm");
        QCOMPARE(list.rows(), "G213");
        QCOMPARE(list.focusedRow(), 2);

        list.setItemValue(3, Secret, "x");
        QCOMPARE(list.row(3).record->items.value(Secret), "x");
    }

    void sidewaysKeysScrollAnEmptyListAndMoveAmongItems()
    {
        Fixture list;
        list.setRecords({});
        list.resize(200, 300);
        QTRY_VERIFY(list.table().horizontalScrollBar()->isVisible());
        const int left = list.headerRect(Name).left();
        list.key(Qt::Key_Right);
        list.key(Qt::Key_Right);
        QCOMPARE(list.headerRect(Name).left(), left - 40);
        list.key(Qt::Key_Left);
        QCOMPARE(list.headerRect(Name).left(), left - 20);

        // Among records they move the focus from item to item.
        list.setRecords(records);
        list.setFocusedRow(0);
        list.key(Qt::Key_Right);
        list.editFocusedItem();
        QTest::keyClicks(QApplication::focusWidget(), "Kiel\r");
        QTRY_COMPARE(list.row(0).record->items[Town], "Kiel");
    }

    void onlyAnElidedCaptionHasATooltip()
    {
        Fixture list;
        for (const auto &[item, tip] : {std::pair(Name, ""), {Mark, "Merkmal"}}) {
            QHelpEvent help(QEvent::ToolTip, list.header(item), list.mapToGlobal(list.header(item)));
            QApplication::sendEvent(list.childAt(help.pos()), &help);
            QCOMPARE(QToolTip::text(), tip);
        }
    }
};

PRAXIS_TEST_MAIN(ListViewTest)
#include "tst_listview.moc"
