#pragma once

#include "controls/bars/commandbars.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

namespace Sample {

using namespace Bars;

enum Id {
    Add = 73101,
    Delete,
    Copy,
    Cut,
    Paste,
    Grouping,
    Sum,
    SumField,
    Template,
    Insert,
    Permanent,
    View,
    Lines,
    Styles,
    Blue,
    Help,
    Application,
    Open,
    Exit,
    Search,
    SearchField,
    Month,
    FirstTab = 9110,
    SecondTab,
    ThirdTab,
    PaneInsert = 6209,
};

// clang-format off
constexpr Control editing[] = {
    large(Add, "Adresse &Hinzufügen", 0, "F3"),
    large(Delete, "&Alle Krankenblatteinträge &Löschen", 0),
    small(Copy, "&Kopieren"),
    small(Cut, "&Ausschneiden").withToolTip("Schneidet aus"),
    small(Paste, "&Anfügen"),
};
constexpr Control options[] = {checkBox(Grouping, "&Gruppierung"), small(Lines, "&Zeilen und Spalten")};
constexpr Control balances[] = {
    label(Sum, "Gesamt:"), label(1, "Bank:"), label(2, "Kasse:"), edit(SumField), edit(3), edit(4)};
constexpr Control insertMenu[] = {small(Permanent, "Als Dauerdiagnose")};
constexpr Control inserting[] = {large(Insert, "Diagnose &Texte", 0).split(insertMenu)};
constexpr Control searching[] = {
    comboBox(Template, 140, "Vorlage wählen...").withDropDown(3, 320), small(5, "Favoriten"),
    edit(6, 140, "Suchbegriff...").beginningGroup(), small(Lines, "Zeilen")};
constexpr Group firstGroups[] = {{10, "Bearbeiten", editing}, {11, "Ansicht", options}, {12, "Salden", balances}};
constexpr Group secondGroups[] = {{20, "Einfügen", inserting}, {21, "Suchen", searching, Flow::Rows}, {22, "Leer"}};

constexpr Control stylesMenu[] = {small(Blue, "Blau")};
constexpr Control viewMenu[] = {small(Lines, "&Linien", 0, "Strg+L"), popup(Styles, "&Stile", 0, stylesMenu).beginningGroup()};
constexpr Control rightSide[] = {popup(View, "View", 0, viewMenu), small(Help, "Hilfe")};
constexpr Control applicationMenu[] = {small(Open, "&Datei &Öffnen")};
constexpr Control searchBar[] = {
    label(0, "                    "), label(Search, "Suche in :"), edit(SearchField, 140),
    label(7, "Monat :"), comboBox(Month, 140), checkBox(Grouping, "Gruppierung")};

constexpr KeyBinding windowKeys[] = {
    {Qt::Key_F2, 102}, {Qt::Key_F7, 107}, {Qt::CTRL | Qt::Key_Delete, 113}, {Qt::ALT | Qt::Key_K, 6302},
    {Qt::CTRL | Qt::Key_V, 114}, {Qt::CTRL | Qt::Key_A, 115}, {Qt::CTRL | Qt::Key_K, 116},
    {Qt::CTRL | Qt::Key_P, FirstTab}, {Qt::CTRL | Qt::Key_P, SecondTab}};
constexpr KeyBinding paneKeys[] = {{Qt::Key_F2, 202}};
constexpr Control paneControls[] = {large(PaneInsert, "Kette &Holen", 0)};
constexpr Group paneGroups[] = {{30, "Einfügen", paneControls}};
// clang-format on

/// A window with one control of every kind, whose client holds a field, a list and a pane with its own bars.
struct Window
{
    Window()
    {
        for (const int id : {Add, Grouping, Lines, Blue})
            bars.actionTable().add(id);
        ribbon.setApplicationButton(popup(Application, "", 0, applicationMenu), small(Exit, "Beenden"));
        ribbon.addRightSideControls(rightSide);
        ribbon.addTab(FirstTab, "Erste", firstGroups);
        ribbon.addTab(SecondTab, "Zweite", secondGroups, "(Strg+P) ");
        ribbon.addTab(ThirdTab, "Dritte", {});
        ribbon.selectTab(FirstTab);
        bars.addKeyBindings(windowKeys);

        pane->ribbon().addTab(FirstTab, "Ketten", paneGroups);
        pane->ribbon().selectTab(FirstTab);
        pane->addKeyBindings(paneKeys);
        pane->setClientWidget(paneList);

        auto *client = new QWidget;
        auto *layout = new QVBoxLayout(client);
        for (QWidget *widget : QWidgetList{field, list, pane})
            layout->addWidget(widget);
        bars.setClientWidget(client);
        bars.addToolBar("ID_Suche", ToolBar::Position::Top).add(searchBar);

        for (CommandBars *source : {&bars, pane})
            QObject::connect(source, &CommandBars::executed, [this](int id) { reported.append(id); });
    }

    [[nodiscard]] bool show(int width = 900)
    {
        bars.resize(width, 700);
        bars.show();
        bars.activateWindow();
        field->setFocus();
        return QTest::qWaitForWindowActive(&bars);
    }

    /// The widget of a control, a group or a tab; the first that shows, if several have the id.
    template<typename Widget = QWidget>
    Widget *widget(int id) const
    {
        const auto all = bars.findChildren<Widget *>(QString::number(id));
        const auto shown = std::ranges::find_if(all, &QWidget::isVisible);
        return shown != all.end() ? *shown : all.value(0);
    }

    QRect rect(int id) const { return {widget(id)->mapTo(&bars, QPoint()), widget(id)->size()}; }
    void click(int id) const { QTest::mouseClick(widget(id), Qt::LeftButton); }
    /// What has been reported since the last call.
    QList<int> takeReported() { return std::exchange(reported, {}); }

    QList<int> reported;
    CommandBars bars;
    RibbonBar &ribbon = bars.ribbon();
    QLineEdit *const field = new QLineEdit;
    QListWidget *const list = new QListWidget;
    CommandBars *const pane = new CommandBars(Host::Pane);
    QListWidget *const paneList = new QListWidget;
};

} // namespace Sample
