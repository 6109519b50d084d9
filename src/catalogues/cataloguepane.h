#pragma once

#include "catalogues/listoptions.h"
#include "state/ids.h"

#include <QWidget>

#include <optional>

class CommandBars;
class DatePicker;
class ImageManager;
class ListView;
struct Catalogue;
struct State;
struct typSuFil;

/// The form of a catalogue pane: command bars of its own around a picker of treatment days and a list of
/// entries. What differs between the nine panes stands in their Catalogue.
///
/// The controls are built when the pane is first shown or one of them is asked for.
class CataloguePane : public QWidget
{
    Q_OBJECT

public:
    /// The end of an appointment's time range that FZeit() moves.
    enum class GivesWay { End = 1, Start = 2 };

    /// Throws Error if \a id is not that of a catalogue pane.
    CataloguePane(PanId id, State &state, const ImageManager &images, QWidget *parent = nullptr);

    /// The pane's ribbon, toolbars, actions and keys.
    CommandBars &comBar02() { return *controls().bars; }
    /// The list of entries.
    ListView &repCont7() { return *controls().list; }
    /// The picker of treatment days; null in the pane of appointment templates.
    DatePicker *dtpDatu1() { return controls().picker; }

    // The filters. Each writes the selected tab's record, udtSuEint or udtSuKett, which all panes share. The
    // list then takes the focus if it shows. If a filter leaves it without rows, the user is notified.

    /// Filters by the initial \a letter, and ticks its button \a commandId.
    void FSuLe(const QString &letter, int commandId);
    /// Filters by group.
    void FSuGr();
    /// Filters by the term in the tab's search field, which is emptied if nothing is found.
    void FSuch();
    /// Cancels the filter.
    void FSuAu();

    /// Keeps the end of the time toolbar's range after its start.
    void FZeit(GivesWay which);

    /// Below this height the pane scrolls.
    QSize minimumSizeHint() const override;

signals:
    /// Asks for a desktop notification.
    void notify(const QString &caption, const QString &text, int iconId);
    /// The user has turned to \a tab. Whatever fills the list can answer with that tab's rows.
    void tabChosen(TabId tab);
    /// The user has double-clicked \a row of \a tab in a list that allows only one selected row.
    void entryChosen(TabId tab, int row);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Controls
    {
        CommandBars *bars = nullptr;
        ListView *list = nullptr;
        DatePicker *picker = nullptr;
    };

    const Controls &controls();
    void createControls();
    void connectControls();

    /// Lays out the picker and the list in the area that the bars leave free.
    void FPosi();
    /// Answers the choice of another tab.
    void FTabu();
    /// Answers the choice of an entry.
    void FWahl(int row);
    /// Makes the marked days the treatment days, or today if none is marked.
    void FDatu();

    std::optional<TabId> selectedTab();
    typSuFil *selectedFilter();
    /// Throws Error if the list is not on the screen.
    void focusList();
    void focusListOrNotify();

    State &m_state;
    const ImageManager &m_images;
    const Catalogue &m_catalogue;
    const ListOptions m_options;
    Controls m_controls;
};
