#pragma once

#include <QList>

#include <array>

class ActionTable;
class CalendarView;
class DatePicker;
class ImageManager;
class ListView;
class QComboBox;
class QWidget;
struct State;

/// The controls whose look follows the settings.
struct LookControls
{
    ListView &repCont1; ///< Open items, bookings and appointments.
    ListView &repCont2; ///< Addresses.
    ListView &repCont3; ///< The list pane's invoices.
    ListView &repCont4; ///< Invoices.
    ListView &repCont5; ///< The list pane's forms, laboratory reports and orders.
    ListView &repCont6; ///< The record list.
    ListView &repCont8; ///< Catalogue groups.

    CalendarView &calCont1; ///< The appointment calendar.
    DatePicker &dtpDatu4;   ///< The record-entry bar's date picker.
    QComboBox &cmbTypen;    ///< The record-entry bar's entry type.
    QComboBox &cmbZiffe;    ///< Its fee code.
    QComboBox &cmbBezei;    ///< Its description.

    const ImageManager &imgManag; ///< The pictures.
    ActionTable &objAktion;       ///< The main window's commands.

    /// The fields and labels that get the list font.
    QList<QWidget *> textFields;

    /// The lists that share one look: all but the record list.
    std::array<ListView *, 6> ordinaryLists() const
    {
        return {&repCont1, &repCont2, &repCont3, &repCont4, &repCont5, &repCont8};
    }
};

/// Reads the look settings and gives the controls their start-up look.
void SInit(State &state, const LookControls &controls);

/// Shows the kind of view that \a intKalAnz stands for: 1 day, 2 Monday to Friday, 3 all seven days, 4 week,
/// 5 month. Any other number changes nothing.
void applyCalendarKind(CalendarView &calendar, int intKalAnz);
