#include "samplewindow.h"

#include "controls/bars/barbutton.h"
#include "controls/bars/barmetrics.h"
#include "controls/bars/caption.h"
#include "controls/bars/statusbar.h"
#include "controls/bars/tabrow.h"
#include "controls/images/imagemanager.h"
#include "controls/theme/theme.h"
#include "platform/errortrap.h"
#include "support/drawntext.h"
#include "support/repaints.h"
#include "support/testing.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include <numeric>

using namespace Sample;

namespace {

QMenu *openMenu()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

void clickEntry(QMenu *menu, int position)
{
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[position]).center());
}

/// The program's small pictures, from 500 on, for bars whose controls name them.
struct SmallPictures
{
    explicit SmallPictures(CommandBars &bars)
    {
        int ids[180];
        std::iota(std::begin(ids), std::end(ids), 500);
        images.loadStrip(builtProgramFolder() + "/Skins/IC_16_180_AL.png", ids);
        bars.setImageManager(&images);
    }

    ImageManager images;
};

/// The first of the bar's controls that overlaps another or is cut off, or null.
const QWidget *misplacedControl(const QWidget &bar)
{
    QRegion taken;
    for (const QWidget *widget : bar.findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
            continue;
        const QRect place(widget->mapTo(&bar, QPoint()), widget->size());
        if (place.isEmpty() || widget->visibleRegion() != widget->rect() || taken.intersects(place))
            return widget;
        taken += place;
    }
    return nullptr;
}

/// How many pixels of the middle line of \a widget differ from its top left corner.
int inkedAcrossTheMiddle(QWidget &widget)
{
    const QImage picture = widget.grab().toImage();
    int inked = 0;
    for (int x = 0; x < picture.width(); ++x)
        inked += picture.pixelColor(x, picture.height() / 2) != picture.pixelColor(0, 0);
    return inked;
}

QStringList shownNames(QAccessibleInterface *item, QAccessible::Role role)
{
    if (item->state().invisible)
        return {};
    QStringList names;
    if (item->role() == role)
        names.append(item->text(QAccessible::Name));
    for (int i = 0; i < item->childCount(); ++i)
        names += shownNames(item->child(i), role);
    return names;
}

} // namespace

class TestCommandBars : public QObject
{
    Q_OBJECT

private slots:
    void unknownIdsThrow()
    {
        Window w;
        QVERIFY_THROWS_EXCEPTION(Error, w.bars.actionTable().setChecked(Help, true));
        QVERIFY_THROWS_EXCEPTION(Error, w.pane->actionTable().setEnabled(Add, false));
        QVERIFY_THROWS_EXCEPTION(Error, w.ribbon.selectTab(9100));
        QVERIFY_THROWS_EXCEPTION(Error, w.ribbon.setTabVisible(9100, true));
        QVERIFY_THROWS_EXCEPTION(Error, w.bars.control(PaneInsert));
        QCOMPARE(w.ribbon.selectedTab(), FirstTab);
    }

    void widgetsAreMadeLateAndShowWhatWasSetBefore()
    {
        Window w;
        w.bars.toolBar("ID_Suche")->hide();
        w.bars.actionTable().setEnabled(Lines, false);
        w.bars.control(SearchField).setText("Meier");
        BarControl &combo = w.bars.control(Template);
        combo.addItem("Rezept");
        combo.addItem("Quittung");
        combo.setCurrentIndex(1);
        QVERIFY(w.show());
        QVERIFY(!w.widget(Template) && !w.widget(SearchField) && !w.bars.findChild<QMenu *>());

        w.ribbon.selectTab(SecondTab);
        w.bars.toolBar("ID_Suche")->show();
        QCOMPARE(w.widget<QComboBox>(Template)->currentText(), "Quittung");
        QCOMPARE(w.widget<QLineEdit>(SearchField)->text(), "Meier");
        QCOMPARE(w.widget<QComboBox>(Template)->placeholderText(), "Vorlage wählen...");
        QCOMPARE(w.widget<QLineEdit>(6)->placeholderText(), "Suchbegriff...");
        QVERIFY(!w.widget(Lines)->isEnabled());

        const qsizetype objects = w.bars.findChildren<QObject *>().size();
        w.ribbon.selectTab(FirstTab);
        w.ribbon.selectTab(SecondTab);
        QCOMPARE(w.bars.findChildren<QObject *>().size(), objects);
        QCOMPARE(w.reported, {});

        // A bar that shows makes the widget of a new control at once.
        w.bars.toolBar("ID_Suche")->add(small(8, "Neu"));
        QVERIFY(w.widget(8) && w.widget(8)->isVisible());
    }

    void theBarsOwnTheirClient()
    {
        Window w;
        QVERIFY(w.show());
        const QPointer<QWidget> first = w.bars.clientWidget();
        w.bars.setClientWidget(first);
        QVERIFY(first && first->isVisible());

        const ToolBar &toolBar = *w.bars.toolBar("ID_Suche");
        const QPointer<QWidget> second = new QListWidget;
        w.bars.setClientWidget(second);
        QVERIFY(!first);
        QTRY_VERIFY(second->isVisible());
        QCOMPARE(second->geometry().top(), toolBar.geometry().bottom() + 1);

        // Without a client the bars keep to the top.
        const QRect place = toolBar.geometry();
        w.bars.setClientWidget(nullptr);
        QVERIFY(!second && !w.bars.clientWidget());
        w.bars.layout()->activate();
        QCOMPARE(toolBar.geometry(), place);
    }

    void onlyTheActionMovesATick()
    {
        Window w;
        QVERIFY(w.show());
        for (const int id : {Add, Grouping}) {
            const auto buttons = w.bars.findChildren<QAbstractButton *>(QString::number(id));
            for (const bool checked : {true, false}) {
                w.bars.actionTable().setChecked(id, checked);
                for (QAbstractButton *button : buttons) {
                    QCOMPARE(button->isChecked(), checked);
                    QTest::mouseClick(button, Qt::LeftButton, {}, {8, button->height() / 2});
                    QCOMPARE(button->isChecked(), checked);
                    QCOMPARE(w.takeReported(), {id});
                }
            }
        }
        QCOMPARE(QApplication::focusWidget(), w.field);

        w.bars.actionTable().setEnabled(Add, false);
        w.click(Add);
        QCOMPARE(w.reported, {});
    }

    void aHandlerMayTickWhatWasClicked()
    {
        Window w;
        connect(&w.bars, &CommandBars::executed, this,
                [&](int id) { w.bars.actionTable().setChecked(id, true); });
        QVERIFY(w.show());
        QTest::keyClick(w.widget(Grouping), Qt::Key_Space);
        QVERIFY(w.widget<QAbstractButton>(Grouping)->isChecked());
        QCOMPARE(w.reported, {Grouping});
    }

    void fieldsReportWhatTheUserEnters()
    {
        Window w;
        BarControl &month = w.bars.control(Month);
        month.addItem("Januar");
        QVERIFY(w.show());
        month.addItem("Februar");
        QCOMPARE(w.widget<QComboBox>(Month)->currentIndex(), -1);

        QTest::keyClick(w.widget(Month), Qt::Key_End);
        QCOMPARE(month.text(), "Februar");
        QTest::keyClicks(w.widget(SearchField), "Abel");
        QTest::keyClick(w.widget(SearchField), Qt::Key_Return);
        QCOMPARE(w.bars.control(SearchField).text(), "Abel");

        month.setCurrentIndex(2);
        QCOMPARE(w.widget<QComboBox>(Month)->currentIndex(), -1);
        QCOMPARE(w.reported, QList<int>({Month, SearchField}));
    }

    void aDropDownListShowsItsItemsWhole()
    {
        Window w;
        w.ribbon.selectTab(SecondTab);
        QVERIFY(w.show());
        // Only the template list names a width of its own, and it shows three lines, then a scroll bar.
        for (const auto &[id, leastWidth] : {std::pair(Month, 0), std::pair(Template, 320)}) {
            auto *combo = w.widget<QComboBox>(id);
            const QAbstractItemView *list = combo->view();
            for (const QString item :
                 {"Rezept", "Quittung", "Brief", "Überweisung an einen Facharzt für Innere Medizin"}) {
                w.bars.control(id).addItem(item);
                combo->showPopup();
                QVERIFY(list->width() >= leastWidth);
                QVERIFY(list->viewport()->width() >= list->sizeHintForColumn(0));
                combo->hidePopup();
            }
        }
    }

    void aComboBoxWidensToShowItsItemsWhole()
    {
        Window w;
        const QString item = "Überweisung an einen Facharzt für Innere Medizin";
        w.bars.control(Month).addItem(item);
        QVERIFY(w.show());
        const auto *combo = w.widget<QComboBox>(Month);
        QVERIFY(combo->width() > combo->fontMetrics().horizontalAdvance(item));
    }

    void onlyTheUsersChangeOfTabIsReported()
    {
        Window w;
        QVERIFY(w.show());
        w.click(FirstTab);
        QCOMPARE(w.reported, {});
        w.click(SecondTab);
        QCOMPARE(w.takeReported(), {RibbonBar::TabChanged});
        QCOMPARE(w.ribbon.selectedTab(), SecondTab);
        QVERIFY(w.widget(Insert)->isVisible() && !w.widget(Add)->isVisible());

        const int fullHeight = w.ribbon.height();
        w.ribbon.setTabVisible(SecondTab, false);
        w.ribbon.setMinimized(true);
        QCOMPARE(w.ribbon.selectedTab(), std::nullopt);
        QVERIFY(!w.widget(SecondTab)->isVisible() && !w.widget(Insert)->isVisible());
        QTRY_VERIFY(w.ribbon.height() < fullHeight / 2);
        QCOMPARE(w.reported, {});
    }

    void menusShowTheirActionsAndReportTheirEntries()
    {
        Window w;
        w.bars.actionTable().setChecked(Lines, true);
        QVERIFY(w.show());

        w.click(View);
        QMenu *menu = openMenu();
        QVERIFY(menu);
        QAction *lines = menu->actions()[0];
        QCOMPARE(lines->text(), "&Linien\tStrg+L");
        QVERIFY(lines->isChecked()); // ticked before the menu was made
        QVERIFY(menu->actions()[1]->isSeparator());
        clickEntry(menu, 0);
        QVERIFY(lines->isChecked() && !w.widget<BarButton>(View)->dropDown());
        w.bars.actionTable().setChecked(Lines, false);
        QVERIFY(!lines->isChecked());

        w.click(View);
        QTest::keyClick(menu, Qt::Key_S);
        QTRY_VERIFY(openMenu() != menu);
        clickEntry(openMenu(), 0);
        QCOMPARE(w.reported, QList<int>({Lines, Blue}));

        // One without entries still shows where it holds the mouse and the keyboard.
        w.bars.toolBar("ID_Suche")->add(popup(8, "Leer"));
        w.click(8);
        QCOMPARE(openMenu()->size(), w.widget(8)->size());
    }

    void aMenuOpensWithTheAnimationOfItsBars()
    {
        using enum Bars::MenuAnimation;
        // While a menu slides or fades in, Qt shows a window of its own in its place. The test's desktop
        // animates nothing.
        const std::pair<Bars::MenuAnimation, QString> cases[] = {
            {AsDesktop, "BarMenu"}, {None, "BarMenu"}, {Slide, "QRollEffect"}, {Fade, "QAlphaWidget"}};
        for (const auto &[animation, shown] : cases) {
            Window w;
            w.bars.setMenuAnimation(animation);
            QVERIFY(w.show());
            const QWidgetList before = QApplication::topLevelWidgets();
            w.click(View);
            QStringList appeared;
            for (const QWidget *window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && !before.contains(window))
                    appeared.append(window->metaObject()->className());
            }
            QCOMPARE(appeared, QStringList{shown});
            QVERIFY(!QApplication::isEffectEnabled(Qt::UI_AnimateMenu)); // other menus keep the desktop's
            QTRY_VERIFY(openMenu());
            openMenu()->close();
        }
    }

    void theApplicationMenusFooterTakesMouseAndKeyboard()
    {
        Window w;
        QVERIFY(w.show());
        w.click(Application);
        QCOMPARE(openMenu()->actions()[0]->text(), "Datei &Öffnen");
        QTest::mouseClick(openMenu()->findChild<QPushButton *>(), Qt::LeftButton);
        QVERIFY(!openMenu());

        w.click(Application);
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
            QTest::keyClick(w.bars.windowHandle(), key);
        QVERIFY(!openMenu());
        QCOMPARE(w.reported, QList<int>({Exit, Exit}));

        w.click(Application);
        QWidget *footer = openMenu()->findChild<QPushButton *>()->parentWidget();
        const auto background = [footer] {
            return footer->grab().toImage().pixelColor(2, footer->height() - 2);
        };
        QCOMPARE(background(), Theme::color(Theme::Role::Shade));
        QTest::keyClick(w.bars.windowHandle(), Qt::Key_Up);
        QCOMPARE(background(), Theme::color(Theme::Role::Checked));
        QTest::keyClick(w.bars.windowHandle(), Qt::Key_Escape);
        w.click(Application);
        QVERIFY(!openMenu()->focusWidget()); // Or the footer would still be highlighted.
    }

    void aSplitButtonIsAButtonAboveAMenu()
    {
        Window w;
        w.ribbon.selectTab(SecondTab);
        QVERIFY(w.show());
        QWidget *button = w.widget(Insert);
        QTest::mouseClick(button, Qt::LeftButton, {}, {20, 15});
        QVERIFY(!openMenu());
        QTest::mouseClick(button, Qt::LeftButton, {}, {20, button->height() - 10});
        QVERIFY(openMenu());
        clickEntry(openMenu(), 0);
        QCOMPARE(w.reported, QList<int>({Insert, Permanent}));
    }

    void toolTipsEndWithTheShortcutText()
    {
        Window w;
        QVERIFY(w.show());
        QCOMPARE(w.widget(Add)->toolTip(), "Adresse Hinzufügen (F3)");
        w.bars.control(Add).setToolTip("Legt an");
        QCOMPARE(w.widget(Add)->toolTip(), "Legt an (F3)");
        QCOMPARE(w.widget(Cut)->toolTip(), "Schneidet aus");
        QCOMPARE(w.widget(SecondTab)->toolTip(), "(Strg+P) ");
    }

    void aCaptionStandsBesideItsPicture()
    {
        Window w;
        const SmallPictures pictures(w.bars);
        BarControl &control = w.bars.toolBar("ID_Suche")->add(small(8, "Wald", 522));
        QVERIFY(w.show());
        // The picture and the gap after it, which no caption reaches into.
        const auto picture = [&w] {
            const QImage button = w.widget(8)->grab().toImage();
            return button.copy(0, 0, 2 * BarMetrics::padding + BarMetrics::smallIcon, button.height());
        };
        const QImage withWald = picture();
        control.setCaption("Ibis");
        QCOMPARE(picture(), withWald);
    }

    void groupsArrangeTheirControls()
    {
        Window w;
        w.bars.setLargeButtonWidth(90);
        QVERIFY(w.show());
        QCOMPARE(w.rect(Add).width(), 90);
        const int longerLine = Caption::width("Alle Krankenblatteinträge", w.bars.fontMetrics());
        QVERIFY(w.rect(Delete).width() > longerLine && w.rect(Delete).width() < longerLine + 20);
        QCOMPARE(w.rect(Copy).left(), w.rect(Paste).left());
        QCOMPARE(w.rect(Paste).bottom(), w.rect(Add).bottom());
        QCOMPARE(w.rect(Sum).top(), w.rect(SumField).top());
        QCOMPARE(w.rect(SumField).width(), 90);

        w.ribbon.selectTab(SecondTab);
        QCOMPARE(w.rect(Template).top(), w.rect(5).top());
        QCOMPARE(w.rect(Template).left(), w.rect(6).left());
        QVERIFY(w.rect(6).top() > w.rect(Template).bottom());
    }

    void aGroupsCaptionStandsBelowItsControlsInTheMutedColour()
    {
        Window w;
        QVERIFY(w.show());
        const QImage group = w.widget(10)->grab().toImage();
        const int captionTop = w.rect(Add).bottom() - w.rect(10).top();
        int muted = 0;
        for (int y = captionTop; y < group.height(); ++y) {
            for (int x = 0; x < group.width(); ++x)
                muted += group.pixelColor(x, y) == Theme::color(Theme::Role::MutedText);
        }
        QVERIFY(muted > 5);
    }

    void onlyAPanesTabRowIsEdgedBelow()
    {
        Window w;
        QVERIFY(w.show());
        using Theme::Role;
        for (const auto &[ribbon, below] :
             {std::pair(&w.ribbon, Role::Chrome), std::pair(&w.pane->ribbon(), Role::Border)}) {
            const QImage row = ribbon->findChild<TabRow *>()->grab().toImage();
            QCOMPARE(row.pixelColor(row.width() - 2, row.height() - 1), Theme::color(below));
        }
    }

    void aLargeButtonsCaptionTakesTwoLinesBelowItsPicture()
    {
        Window w;
        QVERIFY(w.show());
        QWidget &button = *w.widget(Delete);
        const QImage picture = button.grab().toImage();
        int inkedRows = 0;
        for (int y = BarMetrics::padding + BarMetrics::largeIcon; y < picture.height(); ++y) {
            bool inked = false;
            for (int x = 0; x < picture.width(); ++x)
                inked = inked || picture.pixelColor(x, y) != picture.pixelColor(0, 0);
            inkedRows += inked;
        }
        QVERIFY(inkedRows > button.fontMetrics().height());
    }

    void aCaptionKeepsClearOfTheButtonsFrame_data()
    {
        QTest::addColumn<qreal>("points");
        // The font sizes that the settings allow run from 5 to 36 points.
        for (const qreal points : {5.0, 8.25, 10.0, 14.0, 24.0, 36.0})
            QTest::newRow(qPrintable(QString::number(points))) << points;
    }
    void aCaptionKeepsClearOfTheButtonsFrame()
    {
        QFETCH(qreal, points);
        BarContext context(Host::Window);
        QPixmap picture(BarMetrics::smallIcon, BarMetrics::smallIcon);
        picture.fill(Qt::darkGreen);
        // An underlined access key loses the kerning with the letter after it, as in "Ta".
        const std::tuple<BarButton::Shape, BarButton::Arrow, QIcon, const char *> buttons[] = {
            {BarButton::Shape::Small, BarButton::Arrow::None, QIcon(picture), "&Tagessnsicht"},
            {BarButton::Shape::Small, BarButton::Arrow::None, QIcon(), "&Tagessnsicht"},
            {BarButton::Shape::Small, BarButton::Arrow::Menu, QIcon(picture), "&Wochenansicht"},
            {BarButton::Shape::Large, BarButton::Arrow::None, QIcon(), "Termin &Kopieren"},
            {BarButton::Shape::Large, BarButton::Arrow::Split, QIcon(), "&Tagessnsicht &Vorschlagen"},
        };
        for (const auto &[shape, arrow, icon, caption] : buttons) {
            for (const bool keysShown : {false, true}) {
                BarButton button(context, nullptr);
                QFont font = button.font();
                font.setPointSizeF(points);
                button.setFont(font);
                button.setShape(shape);
                button.setArrow(arrow);
                button.setIcon(icon);
                button.setCaption(caption);
                context.setShowsAccessKeys(keysShown);
                button.resize(button.sizeHint());

                QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                button.render(&image, {}, {}, {});
                int left = image.width();
                int right = -1;
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        if (qAlpha(image.pixel(x, y))) {
                            left = std::min(left, x);
                            right = std::max(right, x);
                        }
                    }
                }
                // The frame of the focus and of a ticked button is the outermost column on either side.
                const QString what = QString("%1, keys shown: %2").arg(caption).arg(keysShown);
                QVERIFY2(left >= 3 && right <= image.width() - 4, qPrintable(what));
            }
        }
    }

    void nothingOverlapsOrIsCutAtAnyWidth()
    {
        Window w;
        QVERIFY(w.show());
        const ToolBar &toolBar = *w.bars.toolBar("ID_Suche");
        const int oneRow = toolBar.height();
        for (int width = 900; width >= 220; width -= 17) {
            w.bars.resize(width, 700);
            QTRY_COMPARE(w.ribbon.width(), width);
            for (const int tab : {SecondTab, FirstTab}) {
                w.ribbon.selectTab(tab);
                QCOMPARE(misplacedControl(w.ribbon), nullptr);
            }
            QCOMPARE(misplacedControl(toolBar), nullptr);
            QCOMPARE(w.rect(7).top(), w.rect(Month).top());
            QVERIFY(w.rect(FirstTab).left() > w.rect(Application).right() + 1); // the tabs stand apart
        }
        QVERIFY(toolBar.height() > 2 * oneRow);
        QCOMPARE(w.bars.clientWidget()->y(), toolBar.geometry().bottom() + 1);

        w.bars.resize(900, 700);
        QTRY_COMPARE(toolBar.height(), oneRow);
        QVERIFY(w.widget(Add)->isVisible() && w.widget(SumField)->isVisible());
        QVERIFY(inkedAcrossTheMiddle(*w.widget(Sum)) > 5);   // a label shows its caption
        QVERIFY(inkedAcrossTheMiddle(*w.widget(Month)) > 5); // an empty combo box its frame and arrow
    }

    void aNarrowingPageCutsNothingAndFoldsTheLastGroupFirst()
    {
        Window w;
        QVERIFY(w.show());
        // Narrowed a pixel at a time, the page first folds its last group, when it no longer fits whole.
        int width = 900;
        while (w.widget(Sum)->isVisible()) {
            w.bars.resize(--width, 700);
            QTRY_COMPARE(w.ribbon.width(), width);
            QCOMPARE(misplacedControl(w.ribbon), nullptr);
        }
        QVERIFY(w.widget(Add)->isVisible() && w.widget(Grouping)->isVisible());
    }

    void theTabsKeepTheirCaptionsLongerThanTheButtonsBesideThem()
    {
        Window w;
        const SmallPictures pictures(w.bars);
        constexpr Control more[] = {small(8, "Mehr", 522)};
        w.ribbon.addRightSideControls(more);
        QVERIFY(w.show());
        const auto *button = w.widget<BarButton>(8);
        int width = 900;
        while (button->width() == button->smallWidth(true)) {
            for (const int id : {FirstTab, SecondTab, ThirdTab}) {
                const auto *tab = w.widget<QAbstractButton>(id);
                QVERIFY2(tab->width() > tab->fontMetrics().horizontalAdvance(tab->text()),
                         qPrintable(tab->text()));
            }
            w.bars.resize(--width, 700);
            QTRY_COMPARE(w.ribbon.width(), width);
        }
        QVERIFY(width > 220);
    }

    void aCollapsedGroupDropsItsControlsDown()
    {
        Window w;
        QVERIFY(w.show(260));
        QVERIFY(!w.widget(Copy)->isVisible());
        auto *groupButton = qobject_cast<BarButton *>(tabStops(*w.widget(10)).first());

        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(groupButton, Qt::LeftButton);
            QVERIFY(w.widget(Copy)->isVisible());
            const Repaints opened(*groupButton);
            QTRY_VERIFY(!opened.region.isEmpty());
            const Repaints repaints(*groupButton);
            w.click(Copy);
            QVERIFY(!QApplication::activePopupWidget());
            QCOMPARE(w.takeReported(), {Copy});
            QCOMPARE(groupButton->dropDown(), nullptr); // nor does the button look pressed
            QTRY_VERIFY(repaints.covers(groupButton->rect()));
        }

        QTest::mouseClick(groupButton, Qt::LeftButton);
        w.bars.resize(900, 700);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(w.widget(Copy)->isVisible() && !groupButton->isVisible());
    }

    void theStatusBarsStretchingPaneTakesWhatTheOthersLeave()
    {
        Window w;
        StatusBar &statusBar = w.bars.statusBar();
        for (const int width : {100, StatusBar::Stretch, 80})
            statusBar.addPane({width, "Montag"});
        statusBar.show();
        QVERIFY(w.show());
        const QImage picture = statusBar.grab().toImage();
        QList<int> widths;
        QList<QColor> edges; // a line divides each pane from the one before
        for (const QWidget *pane : statusBar.findChildren<QWidget *>()) {
            widths.append(pane->width());
            edges.append(picture.pixelColor(pane->x(), statusBar.height() / 2));
        }
        QCOMPARE(widths, QList<int>({100, statusBar.width() - 180, 80}));
        const QColor line = Theme::color(Theme::Role::ChromeHover);
        QCOMPARE(edges, QList<QColor>({Theme::color(Theme::Role::Chrome), line, line}));
    }

    void buttonsShowTheirState()
    {
        Window w;
        QVERIFY(w.show());
        const auto fill = [&w](int id) {
            const QWidget *button = w.widget(id);
            return w.bars.grab(QRect(button->mapTo(&w.bars, QPoint()), button->size()))
                .toImage()
                .pixelColor(button->width() - 4, button->height() / 2);
        };
        const auto textColour = [&w](int id) { return drawnTexts(*w.widget(id)).value(0).color; };
        const auto hover = [&w](int id) {
            const QPoint centre = w.widget(id)->mapTo(&w.bars, w.widget(id)->rect().center());
            QTest::mouseMove(w.bars.windowHandle(), centre - QPoint(3, 0));
            QTest::mouseMove(w.bars.windowHandle(), centre);
        };
        const QColor idle = fill(Copy);
        QCOMPARE(textColour(Copy), Theme::color(Theme::Role::Text));
        hover(Copy);
        QTRY_COMPARE(fill(Copy), Theme::color(Theme::Role::Hover));
        QTest::mousePress(w.widget(Copy), Qt::LeftButton);
        QCOMPARE(fill(Copy), Theme::color(Theme::Role::Pressed));
        QTest::mouseRelease(w.widget(Copy), Qt::LeftButton);

        w.bars.actionTable().setChecked(Lines, true);
        QCOMPARE(fill(Lines), Theme::color(Theme::Role::Checked));
        hover(Lines);
        QTRY_COMPARE(fill(Lines), Theme::color(Theme::Role::Pressed));
        w.bars.actionTable().setEnabled(Lines, false);
        QCOMPARE(textColour(Lines), Theme::color(Theme::Role::DisabledText));
        QCOMPARE(fill(Lines), Theme::color(Theme::Role::Checked));

        // Beside the tabs, on the window's chrome.
        QCOMPARE(textColour(Help), Theme::color(Theme::Role::ChromeText));
        hover(Help);
        QTRY_COMPARE(fill(Help), Theme::color(Theme::Role::ChromeHover));
        QVERIFY(idle != Theme::color(Theme::Role::Hover));

        // The chosen tab joins its page; the others stand on the chrome.
        QCOMPARE(textColour(FirstTab), Theme::color(Theme::Role::Accent));
        QCOMPARE(fill(FirstTab), Theme::color(Theme::Role::Panel));
        QCOMPARE(textColour(SecondTab), Theme::color(Theme::Role::ChromeText));
        hover(SecondTab);
        QTRY_COMPARE(fill(SecondTab), Theme::color(Theme::Role::ChromeHover));
    }

    void screenReadersFindWhatShows()
    {
        Window w;
        w.ribbon.selectTab(SecondTab);
        QVERIFY(w.show());
        w.ribbon.selectTab(FirstTab);
        w.ribbon.setTabVisible(SecondTab, false);

        QAccessibleInterface *ribbon = QAccessible::queryAccessibleInterface(&w.ribbon);
        QCOMPARE(shownNames(ribbon, QAccessible::PageTab), QStringList({"Erste", "Dritte"}));
        QCOMPARE(shownNames(ribbon, QAccessible::Grouping), QStringList({"Bearbeiten", "Ansicht", "Salden"}));
        QCOMPARE(shownNames(ribbon, QAccessible::EditableText), QStringList({"Gesamt:", "Bank:", "Kasse:"}));
        QCOMPARE(shownNames(ribbon, QAccessible::Button).first(5),
                 QStringList({"Anwendungsmenü", "View", "Hilfe", "Adresse Hinzufügen",
                              "Alle Krankenblatteinträge Löschen"}));

        QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(w.widget(ThirdTab));
        QVERIFY(tab->state().selectable && !tab->state().selected && !tab->state().checkable);
        tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(tab->state().selected);
        QCOMPARE(w.reported, {RibbonBar::TabChanged});
    }

    void screenReadersUseAButtonAsTheMouseDoes()
    {
        Window w;
        w.bars.actionTable().add(View);
        QVERIFY(w.show());
        const auto button = [&w](int id) { return QAccessible::queryAccessibleInterface(w.widget(id)); };
        const QString press = QAccessibleActionInterface::pressAction();
        const QString showMenu = QAccessibleActionInterface::showMenuAction();
        const QString focus = QAccessibleActionInterface::setFocusAction();
        QCOMPARE(button(Delete)->text(QAccessible::Accelerator), "Alt+L");
        QCOMPARE(button(View)->text(QAccessible::Accelerator), "");
        QCOMPARE(button(Add)->actionInterface()->actionNames(), QStringList({press, focus}));
        QCOMPARE(button(View)->actionInterface()->actionNames(), QStringList({press, showMenu, focus}));
        QVERIFY(button(View)->state().hasPopup && !button(Add)->state().hasPopup);
        for (const bool ticked : {true, false}) {
            w.bars.actionTable().setChecked(Add, ticked);
            QCOMPARE(button(Add)->state().checked, ticked);
        }

        // The menu that opens is found as the button's child.
        button(View)->actionInterface()->doAction(showMenu);
        QVERIFY(openMenu());
        QVERIFY(button(View)->state().expanded);
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(openMenu());
        QCOMPARE(button(View)->child(0), menu);
        QCOMPARE(button(View)->indexOfChild(menu), 0);
        QCOMPARE(button(View)->indexOfChild(button(Help)), -1);
        openMenu()->close();

        w.bars.actionTable().setEnabled(View, false);
        QCOMPARE(button(View)->actionInterface()->actionNames(), QStringList());
        button(View)->actionInterface()->doAction(showMenu);
        QVERIFY(!openMenu());
        QCOMPARE(w.reported, {});
    }
};

PRAXIS_TEST_MAIN(TestCommandBars)
#include "tst_commandbars.moc"
