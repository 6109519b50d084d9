#pragma once

#include <type_traits>

// The ids are part of the settings format and keep their values. One that was read from the file can
// hold any number, not only an enumerator.

/// A module: an item of the navigation bar.
enum class ShtId : int { Start = 9001, Adresse, Patient, Finanz, Termin, Labor, Texte, Kataloge };

/// A view. Each one but Startseite is also the id of its ribbon tab.
enum class TabId : int {
    Startseite = 9100,
    Adressen = 9110,
    Mandanten,
    Uebersicht = 9120,
    Krankenblatt,
    Patientenrechnung,
    Belege,
    Dokumente,
    Rechnungen = 9130,
    OffenePosten,
    Buchungsjournal,
    Kassenbuch,
    Kalender = 9140,
    Terminliste,
    Tagesplan1,
    Tagesplan2,
    Laborberichte = 9150,
    Laborauftraege,
    TextEinfuegen = 9160,
    TextFormat,
    Eintraege = 9170,
    Ketten,
};

/// A docking pane.
enum class PanId : int {
    PanLiUn = 9403,  ///< The list pane.
    PanTask = 9404,  ///< The navigation pane.
    PanTop1 = 9405,  ///< The text pane of Patientenrechnung.
    PanTop2 = 9406,  ///< The text pane of Krankenblatt.
    PanTop3 = 9407,  ///< The text pane of Laborberichte.
    PanKatDE = 9501, ///< Diagnoses.
    PanKatGE = 9502, ///< Fee codes.
    PanKatME = 9503, ///< Remedies.
    PanKatBE = 9504, ///< Justifications.
    PanKatLE = 9505, ///< Laboratory parameters.
    PanKatTE = 9506, ///< Appointment templates.
    PanKatAE = 9507, ///< Anamnesis texts.
    PanKatRE = 9508, ///< Remedies, beside Belege.
    PanKatPE = 9509, ///< Laboratory parameters, beside the laboratory views.
};

/// An item of a notification.
enum class PopId : int { Text = 1, CloseButton, Icon };

/// The main window's commands that code refers to by name. Every other id stands only in the rows of the
/// command surface's tables: in that of each control or key that reports it, of which a command may have
/// several or none, and in `commands` if it has a state. The tooltip file names ids as its keys.
namespace CmdId {
enum : int {
    Pagebreak = 2101,
    Groupheader,
    Rowmarker,
    Gridlines,
    Previewline,
    SaveLayout,

    StyleBlue = 2307,
    StyleBlack,
    StyleSilver,
    StyleAqua,

    TabWechsel = 9604, ///< The user chose another ribbon tab.

    DocumentTemplates = 73411, ///< The combo box of the document templates.

    CalendarDay = 74105,
    CalendarWorkWeek,
    CalendarFullWeek,
    CalendarWeek,
    CalendarMonth,
    TimeColumnWidth = 74117,
};
} // namespace CmdId

/// The number of an id, as the controls and the settings file know it.
template<typename Id>
constexpr int toInt(Id id) requires std::is_enum_v<Id>
{
    return static_cast<int>(id);
}
