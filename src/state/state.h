#pragma once

#include "state/ids.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <array>

/// A search filter.
struct typSuFil
{
    enum Kind { Group = 0, Term = 1, InitialLetter = 4, TypeAhead = 7 };

    Kind kind = Group;
    QString text;

    bool operator==(const typSuFil &) const = default;
};

/// The variables that the parts of one running program share. One that mirrors a setting is named after
/// its key and read at start-up. The display toggles, the colour scheme and the pinning of a pane change
/// theirs later and write the key at once; the last views are written when the main window closes.
/// Colours are colour numbers, see toColor().
///
/// Some are kept although nothing acts on them, since what would fill or use them is no part of the
/// program. Each says so where it is declared, so that nobody looks for its effect.
struct State
{
    // The machine and the files. Paths are in the program's form, with "\".
    QString programFolder;  ///< Holds Skins, Styles and Optionen.ini; no trailing "\".
    QString strExeNam;      ///< The program's name, and the base name of the settings file.
    QString strEigDat;      ///< The documents folder.
    QString strDatOrd;      ///< The data folder.
    QString strIniPfa;      ///< The settings file.
    QString strWinVer;      ///< The system's version tag. Nothing depends on it.
    bool blnKlSchr = false; ///< The system font is small.
    int lngArbHoh = 0;      ///< The height of the screen's work area.

    // What is going on.
    bool blnBeschf = false; ///< Busy: the interface is being built or switched, and commands are dropped.
    bool blnLaden = false;  ///< The program is starting.
    bool blnPanAuf = false; ///< The docking panes are being created.
    bool blnGeaend = false; ///< A text pane was edited. Nothing reads it or sets it back.
    /// The ids of the timers in slots 1 to 3. No timer is started, so they stay 0 and stopping one does
    /// nothing.
    std::array<int, 3> lngTimId{};

    // Where the user is.
    ShtId lngAktMod{}; ///< The current module.
    TabId lngAktAns{}; ///< The current view.
    /// The last view of each module, in module order.
    TabId lngLasTa0{}, lngLasTa1{}, lngLasTa2{}, lngLasTa3{}, lngLasTa4{}, lngLasTa5{}, lngLasTa6{},
        lngLasTa7{};
    QString strLetAns;                 ///< The view applied last, as text; tells a real change from a repeat.
    QString strAktKno;                 ///< The key of the address tree's current node. Nothing reads it.
    PanId intKatPan = PanId::PanKatDE; ///< The catalogue in front in Patientenrechnung.

    // General options.
    bool blnGlDbug = false; ///< Failures are shown in message boxes.
    bool blnPopFen = false; ///< Notifications are shown.
    bool blnTimAkt = false; ///< Timer slot 3 is stopped after every view switch.
    bool blnDocLay = false; ///< The pane layout is restored at start-up.
    bool blnTskAni = false; ///< The alternative look of tabs, which they don't have: nothing reads it.
    int intMenAni = 0;      ///< The kind of menu animation in the catalogue panes.
    int intPrgLay = 0;      ///< The colour scheme, 1 to 4.
    int intBtnBre = 0;      ///< The width of a large ribbon button.
    int intKalAnz = 0;      ///< The calendar's kind of view, 1 to 5.
    bool blnTiSpOp = false; ///< The calendar's time column sizes itself.

    /// Whether catalogue panes are auto-hidden: those of Krankenblatt, Patientenrechnung, Belege, the
    /// laboratory views and the calendar views.
    bool blnPane01 = false, blnPane02 = false, blnPane03 = false, blnPane04 = false, blnPane05 = false;

    /// Whether each catalogue pane allows several selected rows and days. No pane reads blnMulMa9.
    bool blnMulMa1 = false, blnMulMa2 = false, blnMulMa3 = false, blnMulMa4 = false, blnMulMa5 = false,
         blnMulMa6 = false, blnMulMa7 = false, blnMulMa8 = false, blnMulMa9 = false;

    /// Whether the search toolbar shows: in Adressen, Mandanten, Rechnungen, OffenePosten, Buchungsjournal,
    /// Kassenbuch, Terminliste, Eintraege, Ketten, Laborberichte and Laborauftraege.
    bool blnSuAdre = false, blnSuMand = false, blnSuRech = false, blnSuPost = false, blnSuBuch = false,
         blnSuKass = false, blnSuTerm = false, blnSuEint = false, blnSuKett = false, blnSuLaBe = false,
         blnSuLaAu = false;

    /// Whether "Gruppierung" is ticked: for invoices, open items, bookings, the cash book, appointments,
    /// catalogue entries, the patient record and the patient's invoice.
    bool blnGruRec = false, blnGruMan = false, blnGruBuc = false, blnGruKas = false, blnGruTer = false,
         blnGruEin = false, blnGruAnz = false, blnGruAbr = false;

    /// Whether "show all" is ticked: for open items, record entries and appointments.
    bool blnGesAn1 = false, blnGesAn2 = false, blnGesAn9 = false;

    // The lists.
    bool blnGrdGkp = false;          ///< The group-by box shows.
    bool blnGrdMkr = false;          ///< Every second row is shaded, in lngFarZei.
    bool blnKatMkr = false;          ///< The same in the catalogue panes. Nothing sets it.
    bool blnZeiMar = false;          ///< The same in the record list, in lngZeiFar.
    bool blnRowCol = false;          ///< Rows of repCont1 are coloured by their state.
    bool blnKraEdi = false;          ///< The record list can be edited.
    bool blnKraFoc = false;          ///< FMark moves the focus.
    bool blnFakAnz = false;          ///< The record list shows "Faktor".
    bool blnZeiAnz = false;          ///< The record list shows "Min.".
    bool blnManAnz = false;          ///< The record list shows "Therapeut".
    int lngFarZei = 0;               ///< The shading of rows.
    int lngZeiFar = 0;               ///< The shading of rows in the record list.
    int lngMarFar = 0;               ///< The back colour of marked treatment days, see blnMarTag.
    std::array<int, 21> lngFarPal{}; ///< The appointment colours, by colour number from 1.
    std::array<int, 4> lngLabFar{};  ///< The colours of flagged laboratory results, from 1.

    // Tables of texts, with rows from 1, and whether they are loaded. Nothing loads them, so the tables
    // stay empty and the flags false.
    QList<QStringList> strTypLis; ///< The entry types: code, caption, -, colour.
    QList<QStringList> strTheLis; ///< The therapists: code, -, name.
    QList<QStringList> strMarTag; ///< The treatment days to shade: the day, and a Boolean; false is bold.
    bool blnTypLis = false, blnTheLis = false, blnMarTag = false;

    // What the user chose. Nothing reads these: the records that they would pick from lie outside.
    QStringList strRepPar;  ///< The files last dropped on the record list, from position 1.
    QList<QDate> datBehTag; ///< The treatment days.
    typSuFil udtSuAdre;     ///< The address list's type-ahead.
    typSuFil udtSuEint;     ///< The filter of all catalogue entries.
    typSuFil udtSuKett;     ///< The filter of all catalogue chains.

    /// lngLasTa0 to lngLasTa7.
    std::array<TabId *, 8> lastViews();
    /// The last view of \a module, or null if that is no module.
    TabId *lastView(ShtId module);
};

/// The empty filter, which resets another.
inline const typSuFil udtSuLeer;
