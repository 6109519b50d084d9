#include "commands/smenu.h"
#include "commands/toolbars.h"
#include "controls/bars/commandbars.h"
#include "controls/images/imagemanager.h"
#include "platform/paths.h"
#include "settings/basreg.h"
#include "settings/helpers.h"
#include "settings/settingsreader.h"
#include "state/state.h"
#include "support/bars.h"
#include "support/testing.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

#include <algorithm>
#include <numeric>

namespace {

/// What SMenu works on, with the built program folder and an empty settings file of its own.
struct Surface
{
    Surface()
    {
        state.programFolder = programPath(builtProgramFolder());
        state.strIniPfa = programPath(home.path("praxis.ini"));
    }

    void build() { SMenu(state, SMeLi(), bars, images, btnDatu1); }
    /// Makes the home the program folder, which so lacks all its files.
    void leaveProgramFolder() { state.programFolder = programPath(home.path()); }

    TemporaryHome home;
    State state;
    ImageManager images;
    CommandBars bars;
    QPushButton btnDatu1;
};

QImage pictureOf(const QIcon &icon, qreal scale = 1)
{
    return icon.pixmap(icon.availableSizes().value(0), scale).toImage();
}

bool isBlank(const QImage &picture)
{
    QImage blank = picture;
    blank.fill(Qt::transparent);
    return picture == blank;
}

template<typename Predicate>
QList<int> actionsWhere(const ActionTable &actions, Predicate predicate)
{
    QList<int> ids;
    std::ranges::copy_if(actions.ids(), std::back_inserter(ids), predicate);
    return ids;
}

/// A row of a bar as the tests expect it: what it is, what it shows and where it stands.
struct Row
{
    int id;
    QString shape; ///< "tab", "group" or what shapeOf() gives for a control.
    QString caption = {};
    int image = 0;
    QString keyText = {};
    bool separated = false; ///< A separator stands before it.
};

QString describe(const Row &row)
{
    return QString("%1%2 %3 \"%4\" %5 %6")
        .arg(row.separated ? "| " : "")
        .arg(row.id)
        .arg(row.shape, row.caption)
        .arg(row.image)
        .arg(row.keyText);
}

QStringList describe(std::span<const Row> rows)
{
    QStringList lines;
    for (const Row &row : rows)
        lines << describe(row);
    return lines;
}

QString describe(const BarControl &control)
{
    return describe({control.id(), shapeOf(control), control.caption(), control.image(),
                     control.shortcutText(), control.beginsGroup()});
}

QStringList describe(const QList<BarControl *> &controls)
{
    QStringList lines;
    for (const BarControl *control : controls)
        lines << describe(*control);
    return lines;
}

QStringList describe(const RibbonBar &ribbon)
{
    QStringList lines;
    for (const RibbonTab &tab : ribbon.tabs()) {
        lines << describe({tab.id, "tab", tab.caption});
        for (const RibbonGroup &group : tab.groups) {
            lines << describe({group.id, "group", group.caption});
            lines << describe(group.controls);
        }
    }
    return lines;
}

// clang-format off
const Row ribbonRows[] = {
    {9110, "tab", "Ribbon Tab #1"},
    {9410, "group", "Bearbeiten"},
    {73101, "large", "Adresse &Hinzufügen", 301, "F3"},
    {73102, "large", "Adresse &Bearbeiten", 302, "F2"},
    {73103, "large", "Adresse &Kopieren", 304, ""},
    {73104, "large", "Adresse &Löschen", 303, ""},
    {9411, "group", "Suchen"},
    {73115, "large", "Adressen &Suchen", 305, "F5"},
    {73106, "large", "Adressen &Filtern", 306, "F4"},
    {73107, "large", "Alle Adresse Anzeigen", 307, "F6"},
    {9412, "group", "Termin"},
    {1124, "large", "&Termin Hinzufügen", 329, ""},
    {73110, "large", "Wartezimmer Anzeigen", 398, "F9"},
    {9413, "group", "Ausgabe"},
    {73112, "small", "Adressen &Markieren", 649, ""},
    {73108, "small", "D&okument Erstellen", 522, ""},
    {73113, "small", "Adressen E&xport", 595, ""},
    {73111, "large", "&Adressen Drucken", 316, "F10"},
    {9111, "tab", "Ribbon Tab #2"},
    {9480, "group", "Bearbeiten"},
    {73130, "large", "Mandant &Hinzufügen", 309, "F3"},
    {73131, "large", "Mandant &Bearbeiten", 311, "F2"},
    {73132, "large", "Mandant &Kopieren", 314, ""},
    {73133, "large", "Mandant &Löschen", 310, ""},
    {9483, "group", "Ausgabe"},
    {73138, "small", "Mandanten &Markieren", 650, ""},
    {73139, "small", "Mandanten E&xport", 595, ""},
    {73141, "small", "Email Versenden", 539, ""},
    {73140, "large", "D&okument Erstellen", 328, ""},
    {73137, "large", "Mandanten &Drucken", 316, "F10"},
    {9120, "tab", "Ribbon Tab #3"},
    {9489, "group", "Patient"},
    {74401, "large", "Patient S&uchen", 305, "F5"},
    {74402, "large", "&Patient Bearbeiten", 302, "F7"},
    {9488, "group", "Eintrag"},
    {9491, "group", "Ausgabe"},
    {9122, "tab", "Ribbon Tab #4"},
    {9420, "group", "Patient"},
    {73306, "large", "Patient S&uchen", 305, "F5"},
    {73307, "large", "&Patient Bearbeiten", 302, "F7"},
    {9419, "group", "Rechnung"},
    {73301, "large", "Rechnung &Hinzufügen", 352, "F6"},
    {73302, "small", "Rechnung &Bearbeiten", 541, ""},
    {73303, "small", "Rechnung Lös&chen", 535, ""},
    {73312, "small", "Rechnung &Drucken", 511, "F10"},
    {9421, "group", "Bearbeiten"},
    {73309, "large", "Bar&zahlung Eintragen", 416, "F4"},
    {73311, "small", "Einträge &Löschen", 528, ""},
    {73321, "small", "Einträge An&passen", 655, ""},
    {73305, "small", "Einträge &Speichern", 509, "F8"},
    {9422, "group", "Kopieren"},
    {73310, "large", "Kopier &Assistent", 330, ""},
    {73313, "small", "&Ausschneiden", 517, ""},
    {73314, "small", "&Kopieren", 519, ""},
    {73315, "small", "&Einfügen", 518, ""},
    {9423, "group", "Ansicht"},
    {73318, "check", "Gruppierung", 0, ""},
    {73317, "check", "Multiplikator", 0, ""},
    {73316, "check", "Zeiterfassung", 0, ""},
    {9121, "tab", "Ribbon Tab #5"},
    {9415, "group", "Patient"},
    {73206, "large", "Patient S&uchen", 305, "F5"},
    {73207, "large", "&Patient Bearbeiten", 302, "F7"},
    {9414, "group", "Eintrag"},
    {73212, "large", "Eintrag &Hinzufügen", 336, "F3"},
    {73205, "small", "Eintrag &Bearbeiten", 522, "F2"},
    {73210, "small", "&Befund Hinzufügen", 651, ""},
    {73216, "small", "&Datei Hinzufügen", 527, ""},
    {9416, "group", "Bearbeiten"},
    {73203, "large", "Alle Einträge Anzeigen", 340, "F6"},
    {73202, "large", "Eintrag &Löschen", 337, ""},
    {73204, "large", "Einträge &Speichern", 322, "F8"},
    {9417, "group", "Ausgabe"},
    {73208, "large", "D&okument Erstellen", 328, "F4"},
    {73211, "large", "Krankenblatt &Drucken", 316, "F10"},
    {9418, "group", "Ansicht"},
    {73215, "check", "Gruppierung", 0, ""},
    {73213, "check", "Zeiterfassung", 0, ""},
    {73320, "check", "Mandanten", 0, ""},
    {9123, "tab", "Ribbon Tab #6"},
    {9425, "group", "Patient"},
    {73405, "large", "Patient S&uchen", 305, "F5"},
    {73406, "large", "&Patient Bearbeiten", 302, "F7"},
    {9424, "group", "Beleg"},
    {73401, "large", "Beleg &Hinzufügen", 347, "F3"},
    {73403, "large", "Beleg &Löschen", 348, ""},
    {73402, "large", "Beleg &Kopieren", 350, ""},
    {73404, "large", "Beleg &Speichern", 322, "F8"},
    {9426, "group", "Formularauswahl"},
    {73412, "label", "", 571, ""},
    {73411, "combo", "", 0, ""},
    {9427, "group", "Ausgabe"},
    {73410, "large", "Beleg &Drucken", 316, "F10"},
    {9124, "tab", "Ribbon Tab #7"},
    {9429, "group", "Patient"},
    {73505, "large", "Patient S&uchen", 305, "F5"},
    {73506, "large", "&Patient Bearbeiten", 302, "F7"},
    {9428, "group", "Dokument"},
    {73501, "large", "Dokument &Hinzugügen", 381, "F3"},
    {73502, "large", "Dokument Ö&ffnen", 383, "F2"},
    {73503, "large", "Dokument &Löschen", 382, ""},
    {73508, "large", "Dokument &Ansicht", 380, ""},
    {9430, "group", "Eingabe"},
    {73504, "large", "Dokument &Grabben", 386, "F6"},
    {73507, "large", "Dokument &Scannen", 384, "F4"},
    {9431, "group", "Ausgabe"},
    {73509, "large", "Dokument &Drucken", 316, "F10"},
    {9130, "tab", "Ribbon Tab #8"},
    {9436, "group", "Rechnung"},
    {73701, "large", "Rechnung &Hinzufügen", 352, "F3"},
    {73702, "large", "Rechnung &Bearbeiten", 354, "F2"},
    {73704, "large", "Rechnung &Löschen", 353, ""},
    {73703, "large", "Rechnung &Kopieren", 358, ""},
    {9437, "group", "Suchen"},
    {73705, "large", "Rechnung &Suchen", 355, "F5"},
    {73706, "large", "Rechnung &Filtern", 356, "F4"},
    {73707, "large", "Alle Einträge Anzeigen", 351, "F6"},
    {9438, "group", "Bearbeiten"},
    {73713, "small", "Rechn.-Status Ändern", 544, ""},
    {73712, "small", "Rechnung Abschließen", 543, ""},
    {73714, "small", "Rechnung Aufsplitten", 542, ""},
    {9439, "group", "Ausgabe"},
    {73708, "large", "Rechnung &Exportieren", 357, ""},
    {73710, "large", "Lis&ten Drucken", 317, ""},
    {73711, "large", "Rechnungen &Drucken", 316, "F10"},
    {9131, "tab", "Ribbon Tab #9"},
    {9440, "group", "Posten"},
    {73801, "large", "Posten &Hinzufügen", 395, "F3"},
    {73802, "large", "Posten &Bearbeiten", 399, "F2"},
    {73803, "large", "&Rechnung Bezahlt", 394, "F4"},
    {73804, "large", "Posten &Löschen", 396, ""},
    {9440, "group", "Bearbeiten"},
    {73806, "large", "Posten &Suchen", 397, "F5"},
    {73807, "large", "Alle Posten Anzeigen", 393, "F6"},
    {73811, "small", "Posten &Zurückholen", 640, ""},
    {73808, "small", "Mahnstufe Raufsetzen", 556, ""},
    {73809, "small", "Mahnstufe Runtersetzen", 555, ""},
    {9443, "group", "Ausgabe"},
    {73805, "large", "Posten &Exportieren", 400, ""},
    {73813, "large", "Lis&ten Drucken", 317, ""},
    {73810, "large", "Mahnung &Drucken", 316, "F10"},
    {9132, "tab", "Ribbon Tab #10"},
    {9444, "group", "Buchung"},
    {73901, "large", "Buchung &Hinzufügen", 404, "F3"},
    {73902, "large", "Buchung &Bearbeiten", 407, "F2"},
    {73903, "large", "Buchung &Kopieren", 408, ""},
    {73904, "large", "Buchung &Löschen", 405, ""},
    {9446, "group", "Bearbeiten"},
    {73905, "large", "Buchung &Suchen", 406, "F5"},
    {73907, "large", "Alle Einträge Zeigen", 402, "F6"},
    {73906, "large", "Kontenplan Öffnen", 478, "F4"},
    {73909, "large", "Anfangs Bestände", 422, ""},
    {9447, "group", "Salden"},
    {73911, "label", "Gesamt:", 0, ""},
    {73912, "label", "Bank:", 0, ""},
    {73913, "label", "Kasse:", 0, ""},
    {73914, "edit", "", 0, ""},
    {73915, "edit", "", 0, ""},
    {73916, "edit", "", 0, ""},
    {9448, "group", "Bearbeiten"},
    {73908, "large", "Buchungen E&xportieren", 403, ""},
    {73910, "large", "Auswertung &Drucken", 316, "F10"},
    {9133, "tab", "Ribbon Tab #11"},
    {9449, "group", "Buchung"},
    {74001, "large", "Buchung &Hinzufügen", 366, "F3"},
    {74002, "large", "Buchung &Bearbeiten", 368, "F2"},
    {74003, "large", "Buchung &Kopieren", 371, ""},
    {74004, "large", "Buchung &Löschen", 367, ""},
    {9451, "group", "Bearbeiten"},
    {74005, "large", "Buchung &Suchen", 369, "F5"},
    {74007, "large", "Alle Einträge Zeigen", 365, "F6"},
    {74006, "large", "Kontenplan Öffnen", 478, "F4"},
    {74009, "large", "Anfangs Bestände", 422, ""},
    {9452, "group", "Salden"},
    {74011, "label", "Gesamt:", 0, ""},
    {74012, "label", "Bank:", 0, ""},
    {74013, "label", "Kasse:", 0, ""},
    {74014, "edit", "", 0, ""},
    {74015, "edit", "", 0, ""},
    {74016, "edit", "", 0, ""},
    {9453, "group", "Bearbeiten"},
    {74008, "large", "Buchungen E&xportieren", 370, ""},
    {74010, "large", "Auswertung &Drucken", 316, "F10"},
    {9140, "tab", "Ribbon Tab #12"},
    {9454, "group", "Termin"},
    {74101, "large", "Termin &Hinzufügen", 423, "F3"},
    {74102, "large", "Termin &Bearbeiten", 425, "F2"},
    {74103, "large", "Termin &Kopieren", 426, ""},
    {74104, "large", "Termin &Löschen", 424, ""},
    {9455, "group", "Ansicht"},
    {74105, "small", "&Tagessnsicht", 585, ""},
    {74106, "small", "&Arbeitswoche", 586, ""},
    {74107, "small", "K&ompl. Woche", 587, ""},
    {74108, "small", "&Wochenansicht", 587, ""},
    {74109, "small", "&Monatsansicht", 589, ""},
    {74117, "check", "&Zeitspaltenbreite", 0, ""},
    {9456, "group", "Bearbeiten"},
    {74116, "large", "Termine Aktualisieren", 431, ""},
    {74110, "small", "Ansicht Heute", 643, ""},
    {74112, "small", "In &Ablage Kopieren", 519, ""},
    {74113, "small", "Aus Ablage &Einfügen", 518, ""},
    {9457, "group", "Ausgabe"},
    {74121, "large", "Termine &Vorschlagen", 330, ""},
    {74111, "large", "Termine &Drucken", 316, "F10"},
    {9141, "tab", "Ribbon Tab #13"},
    {9458, "group", "Termin"},
    {74201, "large", "Termin &Hinzufügen", 433, "F3"},
    {74202, "large", "Termin &Bearbeiten", 435, "F2"},
    {74203, "large", "Termin &Kopieren", 437, ""},
    {74204, "large", "Termin &Löschen", 434, ""},
    {9460, "group", "Bearbeiten"},
    {74205, "large", "Termin &Suchen", 436, "F5"},
    {74207, "large", "Alle Termine Anzeigen", 461, "F6"},
    {74206, "large", "Rechnungen Erstellen", 357, "F4"},
    {9461, "group", "Ausgabe"},
    {74209, "large", "D&okument Erstellen", 328, ""},
    {74208, "large", "Termine E&xportieren", 432, ""},
    {74210, "large", "Listen D&rucken", 317, ""},
    {74211, "large", "Patienten Termine", 316, "F10"},
    {9142, "tab", "Ribbon Tab #14"},
    {9462, "group", "Termin"},
    {74101, "large", "Termin &Hinzufügen", 423, "F3"},
    {74102, "large", "Termin &Bearbeiten", 425, "F2"},
    {74103, "large", "Termin &Kopieren", 426, ""},
    {74104, "large", "Termin &Löschen", 424, ""},
    {9463, "group", "Ansicht"},
    {74114, "small", "Patient Anzeigen", 504, ""},
    {74115, "small", "Patient Hinzufügen", 501, ""},
    {74117, "check", "&Zeitspaltenbreite", 0, ""},
    {9464, "group", "Bearbeiten"},
    {74116, "large", "Termine Aktualisieren", 431, ""},
    {74110, "small", "Ansicht Heute", 643, ""},
    {74112, "small", "In &Ablage Kopieren", 519, ""},
    {74113, "small", "Aus Ablage &Einfügen", 518, ""},
    {9465, "group", "Ausgabe"},
    {74121, "large", "Termine &Vorschlagen", 330, ""},
    {74111, "large", "Termine &Drucken", 316, "F10"},
    {9143, "tab", "Ribbon Tab #15"},
    {9466, "group", "Termin"},
    {74101, "large", "Termin &Hinzufügen", 423, "F3"},
    {74102, "large", "Termin &Bearbeiten", 425, "F2"},
    {74103, "large", "Termin &Kopieren", 426, ""},
    {74104, "large", "Termin &Löschen", 424, ""},
    {9467, "group", "Ansicht"},
    {74114, "small", "Patient Anzeigen", 504, ""},
    {74115, "small", "Patient Hinzufügen", 501, ""},
    {74117, "check", "&Zeitspaltenbreite", 0, ""},
    {9468, "group", "Bearbeiten"},
    {74116, "large", "Termine Aktualisieren", 431, ""},
    {74110, "small", "Ansicht Heute", 643, ""},
    {74112, "small", "In &Ablage Kopieren", 519, ""},
    {74113, "small", "Aus Ablage &Einfügen", 518, ""},
    {9469, "group", "Ausgabe"},
    {74121, "large", "Termine &Vorschlagen", 330, ""},
    {74111, "large", "Termine &Drucken", 316, "F10"},
    {9150, "tab", "Ribbon Tab #16"},
    {9432, "group", "Laborbericht"},
    {73601, "large", "Bericht &Einlesen", 387, "F3"},
    {73602, "large", "Bericht &Bearbeiten", 389, "F2"},
    {73607, "large", "Bericht &Zuordnen", 392, ""},
    {73603, "large", "Bericht &Löschen", 391, ""},
    {9433, "group", "Suchen"},
    {73605, "large", "Bericht S&uchen", 459, "F5"},
    {73606, "large", "Alle Berichte &Zeigen", 460, "F6"},
    {9433, "group", "Parameter"},
    {73604, "small", "Parameter &Speichern", 509, "F8"},
    {73608, "small", "&Parameter Löschen", 528, ""},
    {73612, "small", "&Zusammenfassen", 566, ""},
    {9435, "group", "Ausgabe"},
    {73611, "large", "Bericht E&xportieren", 388, ""},
    {73609, "large", "Bericht &Faxen", 318, ""},
    {73610, "large", "Bericht &Drucken", 316, "F10"},
    {9151, "tab", "Ribbon Tab #17"},
    {9484, "group", "Laborauftrag"},
    {74301, "large", "Auftrag &Hinzufügen", 464, "F3"},
    {74302, "large", "Auftrag &Bearbeiten", 466, "F2"},
    {74311, "large", "&Bericht Erzeugen", 455, ""},
    {74303, "large", "Auftrag &Löschen", 465, ""},
    {9485, "group", "Suchen"},
    {74305, "large", "Auftrag S&uchen", 467, "F5"},
    {74306, "large", "Alle Aufträge &Zeigen", 468, "F6"},
    {9486, "group", "Bearbeiten"},
    {74308, "small", "Auftragsstatus Ändern", 525, ""},
    {74304, "small", "Parameter &Speichern", 509, "F8"},
    {74310, "small", "Parameter Lös&chen", 528, ""},
    {9487, "group", "Ausgabe"},
    {74309, "large", "&Rechnungen Erzeugen", 458, ""},
    {74313, "large", "Auftrag E&xportieren", 463, ""},
    {74307, "large", "Auftrag &Drucken", 316, "F10"},
    {9160, "tab", "Ribbon Tab #18"},
    {9478, "group", "Einfügen"},
    {9161, "tab", "Ribbon Tab #19"},
    {9479, "group", "Format"},
    {9170, "tab", "Ribbon Tab #20"},
    {9470, "group", "Eintrag"},
    {6211, "large", "Eintrag &Hinzufügen", 475, "F3"},
    {6217, "large", "Eintrag &Bearbeiten", 479, "F2"},
    {6213, "large", "Eintrag &Kopieren", 472, ""},
    {6215, "large", "Eintrag &Löschen", 476, ""},
    {9471, "group", "Suchen"},
    {6219, "large", "Eintrag &Suchen", 474, "F5"},
    {6232, "large", "Alle Einträge Zeigen", 473, "F6"},
    {9472, "group", "Katalog"},
    {6236, "small", "Katalog Hin&zufügen", 644, ""},
    {6237, "small", "Katalog Lö&schen", 645, ""},
    {6238, "small", "Katalog U&mbenennen", 648, ""},
    {9473, "group", "Ausgabe"},
    {6221, "small", "&Favoriten Anzeigen", 584, ""},
    {6230, "small", "Katalog E&xportieren", 647, ""},
    {6228, "small", "Katalog &Importieren", 646, ""},
    {6222, "large", "Katalog &Drucken", 316, "F10"},
    {9171, "tab", "Ribbon Tab #21"},
    {9474, "group", "Kette"},
    {6212, "large", "Kette &Hinzufügen", 373, "F3"},
    {6218, "large", "Kette &Bearbeiten", 376, "F2"},
    {6214, "large", "Kette &Kopieren", 377, ""},
    {6216, "large", "Kette &Löschen", 374, ""},
    {9475, "group", "Suchen"},
    {6239, "large", "Kette &Suchen", 375, "F5"},
    {6233, "large", "Alle Ketten Anzeigen", 372, "F6"},
    {9476, "group", "Katalog"},
    {6236, "small", "Katalog Hin&zufügen", 644, ""},
    {6237, "small", "Katalog Lö&schen", 645, ""},
    {6238, "small", "Katalog U&mbenennen", 648, ""},
    {9477, "group", "Ausgabe"},
    {6227, "large", "Kette &Drucken", 316, "F10"},

};
// clang-format on

// clang-format off
const Row applicationMenuRows[] = {
    {2201, "small", "&Datenbankdatei Öffnen", 590},
    {2204, "small", "&Datenbankdatei &Komprimieren"},
    {2202, "small", "&Datenbankdatei &Sichern", 591, "", true},
    {2203, "small", "&Datenbankdatei &Zurücksichern"},
    {2205, "small", "Datenüber&prüfungslauf", 593},
    {2206, "small", "Datenbank&update", 592},
    {2207, "small", "&Outlookabgleich", 530, "", true},
    {8121, "small", "&Formulardesigner", 598, "Strg+F"},
    {8122, "small", "&Einstellungen", 612, "Strg+O"},
    {8126, "small", "&Benutzerdaten", 508, "", true},
    {2304, "small", "&Info", 567},
};

const QStringList documentTemplates = {
    "Rezept DIN A6 hoch blau",
    "Rezept DIN A6 quer blau",
    "Rezept DIN A6 quer rosa",
    "Rezept DIN A6 quer grün",
    "Rezept DIN A6 quer weiss",
    "Rezept Neutral DIN Lang",
    "Rezept Neutral DIN A6",
    "Rezept Neutral DIN A5",
    "Bescheinigung Arbeitgeber",
    "Bestätigung Sprechstunde",
    "Bescheinigung Schule",
    "Quittungsformular",
    "Rezept DIN A6 quer Kasse",
    "Rezept DIN A6 quer Privat",
    "Rezept Heilmittelverordnung",
    "Rezept Neutral DIN A6 quer",
    "Quittungsformular UmSt.",
};

const Row rightSideRows[] = {
    {8120, "popup", "View", 597},
    {8125, "small", "ifap", 669},
    {8123, "small", "Hilfe", 551, "F1"},
};

const Row viewMenuRows[] = {
    {2101, "small", "Pagebreak"},
    {2102, "small", "Groupheader"},
    {2103, "small", "Rowmarker", 0, "", true},
    {2104, "small", "Gridlines"},
    {2105, "small", "Previewline"},
    {2106, "small", "Save Layout", 0, "", true},
    {2305, "small", "Reset Layout"},
    {2306, "popup", "&Styles", 0, "", true},
};

const Row stylesMenuRows[] = {
    {2307, "small", "Style Blue"},
    {2308, "small", "Style Black"},
    {2309, "small", "Style Silver"},
    {2310, "small", "Style Aqua"},
};

const Row quickAccessRows[] = {
    {2201, "small", "&Datenbankdatei Öffnen", 590},
    {2208, "small", "&Wartezimmerliste", 569, "F9"},
    {8121, "small", "&Formulardesigner", 598},
};

const Row searchToolBarRows[] = {
    {0,     "label", QString(70, ' ')},
    {75005, "label", "Suche in :", 532},
    {73116, "combo", "", 532},
    {73715, "combo", "", 532},
    {73812, "combo", "", 532},
    {73917, "combo", "", 532},
    {74017, "combo", "", 532},
    {74212, "combo", "", 532},
    {6234,  "combo", "", 532},
    {6235,  "combo", "", 532},
    {73613, "combo", "", 532},
    {74312, "combo", "", 532},
    {75006, "label", " nach :"},
    {75016, "edit"},
    {75017, "combo"},
    {75018, "edit"},
    {75019, "combo"},
    {75020, "combo"},
    {75008, "label", " Jahr :"},
    {75021, "combo"},
    {0,     "label", QString(7, ' ')},
    {76003, "check", "Gruppierung"},
    {76004, "check", "Gruppierung"},
    {76005, "check", "Gruppierung"},
    {76006, "check", "Gruppierung"},
    {76007, "check", "Gruppierung"},
    {76008, "check", "Gruppierung"},
};

/// The actions that are made one by one, in their order; those of the colours and the letters follow.
const int singleActions[] = {
    2101, 2102, 2103, 2104, 2105,
    73203, 73107, 73707, 73807, 73907, 74007, 74207, 6232, 6233, 73606, 74306,
    73115, 73134, 73705, 73806, 73905, 74005, 74205, 6219, 6239, 73605, 74305,
    74105, 74106, 74107, 74108, 74109,
    73914, 73915, 73916, 74014, 74015, 74016,
    0, 75005, 75006, 75008, 75009,
    73116, 73715, 73812, 73917, 74017, 74212, 6234, 6235,
    75016, 75017, 75018, 75019, 75020, 75021,
    74117, 73316, 73213, 73317, 73214, 73319, 73320, 73215, 73318,
    76003, 76004, 76005, 76006, 76007, 76008,
    1910, 1911, 1912, 1913, 1914, 1915,
    2307, 2308, 2309, 2310,
};
// clang-format on

} // namespace

class TestSMenu : public QObject
{
    Q_OBJECT

private slots:
    void buildsTheWholeSurface();
    void barsHoldTheRowsOfTheirTables();
    void actionsAreMadeInTheirOrder();
    void keysAreBoundInTheirOrder();
    void largeButtonsFollowTheSystemFont();
    void startStates_data();
    void startStates();
    void keysDoWhatTheTabsPromise();
    void toolTipsComeFromTheFile();
    void shippedToolTipsCoverTabsAndRightSideButtons();
    void searchFieldsOfferTheFieldsOfTheirLists();
    void controlsKeepTheirOwnToolTipsAndPrompts();
    void searchFieldFollowsItsSetting_data();
    void searchFieldFollowsItsSetting();
    void filtersSurroundTheDay_data();
    void filtersSurroundTheDay();
    void everyImageInUseHasAPicture();
    void neighboursCanBeToldApart();
    void aMissingStripSparesTheRest();
};

void TestSMenu::buildsTheWholeSurface()
{
    Surface surface;
    surface.build();
    const CommandBars &bars = surface.bars;
    const RibbonBar &ribbon = bars.ribbon();

    QList<int> tabIds;
    int groups = 0;
    int controls = 0;
    for (const RibbonTab &tab : ribbon.tabs()) {
        tabIds.append(tab.id);
        QCOMPARE(tab.caption, QString("Ribbon Tab #%1").arg(tabIds.size()));
        groups += tab.groups.size();
        for (const RibbonGroup &group : tab.groups)
            controls += group.controls.size();
    }
    QCOMPARE(tabIds, QList({9110, 9111, 9120, 9122, 9121, 9123, 9124, 9130, 9131, 9132, 9133,
                            9140, 9141, 9142, 9143, 9150, 9151, 9160, 9161, 9170, 9171}));
    QCOMPARE(groups, 75);
    QCOMPARE(controls, 230);
    QCOMPARE(ribbon.applicationButton()->entries().size(), 11);
    QCOMPARE(ribbon.applicationMenuFooter()->caption(), "Beenden");
    QCOMPARE(ribbon.quickAccessControls().size(), 3);
    QCOMPARE(bars.toolBar("ID_Suche")->controls().size(), 27);
    QCOMPARE(bars.toolBar("ID_ABC")->controls().size(), 30);
    QCOMPARE(bars.keyBindings().size(), 37);
    QCOMPARE(bars.actionTable().ids().size(), 132);

    const BarControl &templates = bars.control(73411);
    QStringList templateNames;
    for (const BarControl::Item &item : templates.items())
        templateNames << item.text;
    QCOMPARE(templateNames, documentTemplates);
    QCOMPARE(templates.currentIndex(), -1);

    QVERIFY(bars.statusBar().isVisibleTo(&bars));
    QCOMPARE(bars.statusBar().panes().size(), 4);
    const QRegularExpression longDate(R"(^(\w+tag|Mittwoch), \d\d\.\d\d\.\d{4}$)");
    QVERIFY(bars.statusBar().panes().first().text.contains(longDate));
}

void TestSMenu::barsHoldTheRowsOfTheirTables()
{
    Surface surface;
    surface.build();
    const CommandBars &bars = surface.bars;
    const RibbonBar &ribbon = bars.ribbon();

    QCOMPARE(describe(ribbon), describe(ribbonRows));
    QCOMPARE(describe(*ribbon.applicationButton()), describe(Row{0, "popup", "", 327}));
    QCOMPARE(describe(ribbon.applicationButton()->entries()), describe(applicationMenuRows));
    QCOMPARE(describe(*ribbon.applicationMenuFooter()), describe(Row{8124, "small", "Beenden", 0, "F11"}));
    const QList<BarControl *> rightSide = ribbon.rightSideControls();
    QCOMPARE(describe(rightSide), describe(rightSideRows));
    QCOMPARE(describe(rightSide.first()->entries()), describe(viewMenuRows));
    QCOMPARE(describe(rightSide.first()->entries().last()->entries()), describe(stylesMenuRows));
    QCOMPARE(describe(ribbon.quickAccessControls()), describe(quickAccessRows));
    QCOMPARE(describe(bars.toolBar("ID_Suche")->controls()), describe(searchToolBarRows));

    // Each letter shows the picture of its own id.
    std::vector<Row> letters;
    for (int id = 13100; id <= 13129; ++id)
        letters.push_back({id, "small", "", id});
    QCOMPARE(describe(bars.toolBar("ID_ABC")->controls()), describe(letters));
}

void TestSMenu::actionsAreMadeInTheirOrder()
{
    Surface surface;
    surface.build();

    QList<int> expected(std::begin(singleActions), std::end(singleActions));
    for (int id = 13001; id <= 13020; ++id)
        expected << id; // the colours
    for (int id = 13100; id <= 13129; ++id)
        expected << id; // the letters
    QCOMPARE(surface.bars.actionTable().ids(), expected);
}

void TestSMenu::keysAreBoundInTheirOrder()
{
    Surface surface;
    surface.build();

    // clang-format off
    const QList<std::pair<QKeyCombination, int>> expected = {
        {Qt::Key_F1, 101}, {Qt::Key_F2, 102}, {Qt::Key_F3, 103}, {Qt::Key_F4, 104}, {Qt::Key_F5, 105},
        {Qt::Key_F6, 106}, {Qt::Key_F7, 107}, {Qt::Key_F8, 108}, {Qt::Key_F9, 109}, {Qt::Key_F10, 110},
        {Qt::Key_F11, 111}, {Qt::CTRL | Qt::Key_Delete, 113},
        {Qt::ALT | Qt::Key_G, 6301}, {Qt::ALT | Qt::Key_K, 6302}, {Qt::ALT | Qt::Key_D, 6303},
        {Qt::ALT | Qt::Key_L, 6309}, {Qt::ALT | Qt::Key_M, 6304}, {Qt::ALT | Qt::Key_B, 6306},
        {Qt::CTRL | Qt::Key_P, 9110}, {Qt::CTRL | Qt::Key_M, 9111}, {Qt::CTRL | Qt::Key_V, 9120},
        {Qt::CTRL | Qt::Key_K, 9121}, {Qt::CTRL | Qt::Key_A, 9122}, {Qt::CTRL | Qt::Key_E, 9123},
        {Qt::CTRL | Qt::Key_I, 9124}, {Qt::CTRL | Qt::Key_R, 9130}, {Qt::CTRL | Qt::Key_P, 9131},
        {Qt::CTRL | Qt::Key_B, 9132}, {Qt::CTRL | Qt::Key_S, 9133}, {Qt::CTRL | Qt::Key_T, 9140},
        {Qt::CTRL | Qt::Key_N, 9141}, {Qt::CTRL | Qt::Key_U, 9142}, {Qt::CTRL | Qt::Key_H, 9143},
        {Qt::CTRL | Qt::Key_L, 9150}, {Qt::CTRL | Qt::Key_G, 9151},
        {Qt::CTRL | Qt::Key_F, 8121}, {Qt::CTRL | Qt::Key_O, 8122},
    };
    // clang-format on
    QList<std::pair<QKeyCombination, int>> bound;
    for (const Bars::KeyBinding &binding : surface.bars.keyBindings())
        bound.append({binding.key, binding.id});
    QCOMPARE(bound, expected);
}

void TestSMenu::largeButtonsFollowTheSystemFont()
{
    for (const auto &[smallFont, width] : {std::pair(true, 70), std::pair(false, 90)}) {
        Surface surface;
        surface.state.blnKlSchr = smallFont;
        surface.build();
        QCOMPARE(surface.state.intBtnBre, width);
        QCOMPARE(surface.bars.control(73101).width(), width);
        QCOMPARE(surface.bars.control(73914).width(), width); // a balance box
    }
}

void TestSMenu::startStates_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QList<int>>("checked");

    QTest::newRow("blue") << 1 << QList{2307};
    QTest::newRow("aqua") << 4 << QList{2310};
    QTest::newRow("below the first") << 0 << QList<int>();
    QTest::newRow("beyond the last") << 5 << QList<int>();
}

void TestSMenu::startStates()
{
    QFETCH(int, scheme);
    QFETCH(QList<int>, checked);
    Surface surface;
    surface.state.intPrgLay = scheme;
    surface.build();

    const ActionTable &actions = surface.bars.actionTable();
    QCOMPARE(actionsWhere(actions, [&](int id) { return actions.isChecked(id); }), checked);
    QCOMPARE(actionsWhere(actions, [&](int id) { return !actions.isEnabled(id); }),
             QList({73107, 73707, 73907, 74007, 6232, 6233, 73606, 74306}));
}

void TestSMenu::keysDoWhatTheTabsPromise()
{
    Surface surface;
    surface.build();
    RibbonBar &ribbon = surface.bars.ribbon();
    surface.bars.show();
    QVERIFY(QTest::qWaitForWindowActive(&surface.bars));

    const QList<RibbonTab> tabs = ribbon.tabs();
    const QRegularExpression promise(R"(^\(Strg\+(.)\) )");
    for (const RibbonTab &tab : tabs.first(17)) {
        for (const RibbonTab &other : tabs)
            ribbon.setTabVisible(other.id, other.id == tab.id);
        const QString letter = promise.match(tab.toolTip).captured(1);
        QCOMPARE(letter.size(), 1);
        QTest::keyClick(&surface.bars, Qt::Key(letter[0].unicode()), Qt::ControlModifier);
        QCOMPARE(ribbon.selectedTab().value_or(0), tab.id);
    }

    // "F3" on a button is only a text: the key has a command of its own.
    const QSignalSpy executed(&surface.bars, &CommandBars::executed);
    QTest::keyClick(&surface.bars, Qt::Key_F3);
    QCOMPARE(executed, QList<QVariantList>{{103}});
}

void TestSMenu::toolTipsComeFromTheFile()
{
    Surface surface;
    surface.leaveProgramFolder();
    for (const int id : {9131, 9170, 8123, 6236, 73313, 2201, 75005})
        IniWrSt(surface.state.programFolder + "\\Optionen.ini", "ToolTips", QString::number(id), "Datei");
    surface.build();

    const RibbonBar &ribbon = surface.bars.ribbon();
    QCOMPARE(ribbon.tab(9131).toolTip, "(Strg+P) Datei");
    QCOMPARE(ribbon.tab(9110).toolTip, "(Strg+P) ");
    QCOMPARE(ribbon.tab(9170).toolTip, "Datei");
    QCOMPARE(ribbon.tab(9171).toolTip, "");

    const std::pair<int, QStringList> expectations[] = {
        {8123, {"Datei"}},
        {8125, {""}},
        {6236, {"Datei", "Datei"}},         // on two tabs
        {73313, {"Datei"}},                 // replaces its own
        {73911, {"Saldo aller Buchungen"}}, // keeps its own
        {2201, {"", ""}},                   // in the menu and the quick-access bar
        {75005, {"Geben Sie bitte hier Ihre Suchanfrage ein"}},
    };
    for (const auto &[id, expected] : expectations) {
        QStringList toolTips;
        for (const BarControl *control : surface.bars.controls()) {
            if (control->id() == id)
                toolTips.append(control->toolTip());
        }
        QCOMPARE(toolTips, expected);
    }
}

void TestSMenu::shippedToolTipsCoverTabsAndRightSideButtons()
{
    Surface surface;
    surface.build();

    const RibbonBar &ribbon = surface.bars.ribbon();
    for (const RibbonTab &tab : ribbon.tabs())
        QVERIFY2(!tab.toolTip.isEmpty() && !tab.toolTip.endsWith(' '), qPrintable(tab.caption));
    for (const BarControl *control : ribbon.rightSideControls())
        QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->caption()));
    QCOMPARE(ribbon.tab(9151).toolTip, "(Strg+G) Laboraufträge"); // the file is in the right code page
}

void TestSMenu::searchFieldsOfferTheFieldsOfTheirLists()
{
    Surface surface;
    surface.build();

    QList<std::pair<int, QStringList>> offered;
    for (const BarControl *control : surface.bars.toolBar("ID_Suche")->controls()) {
        if (control->kind() != Bars::Kind::ComboBox || control->image() == 0)
            continue; // only the field choosers bear the search picture
        offered.append(std::pair(control->id(), QStringList()));
        for (const BarControl::Item &item : control->items())
            offered.last().second << item.text;
    }
    const QStringList bookingFields = {"Rechn.-Nummer", "Buchungstext",  "Kontonummer", "Buchungsdatum",
                                       "Buchungsmonat", "Buchungswoche", "Mandant"};
    const QStringList catalogueFields = {"Bezeichnung", "Ziffer/Nummer"};
    const QStringList laboratoryFields = {"Auftragsnummer", "Patientenname", "Mandant"};
    const QList<std::pair<int, QStringList>> expected = {
        {73116, {"Patientenname", "Nummer", "PLZ", "Bemerkung", "Geburtsdatum", "Mandant"}},
        {73715,
         {"Rechn.-Nummer", "Patientenname", "Rechn.-Datum", "Rechn.-Inhalt", "Rechn.-Monat", "Rechn.-Woche",
          "Mandant"}},
        {73812, {"Rechn.-Nummer", "Patientenname", "Rechn.-Datum", "Mandant"}},
        {73917, bookingFields},
        {74017, bookingFields},
        {74212, {"Betreff", "Patient", "Monat", "Woche", "Tag", "Mandant"}},
        {6234, catalogueFields},
        {6235, catalogueFields},
        {73613, laboratoryFields},
        {74312, laboratoryFields},
    };
    QCOMPARE(offered, expected);
}

void TestSMenu::controlsKeepTheirOwnToolTipsAndPrompts()
{
    Surface surface;
    surface.leaveProgramFolder(); // without the file of tooltips
    surface.build();

    QMap<QString, QList<int>> shown;
    for (const BarControl *control : surface.bars.controls()) {
        if (!control->toolTip().isEmpty())
            shown[control->toolTip()].append(control->id());
    }
    QList<int> letters(30);
    std::iota(letters.begin(), letters.end(), 13100);
    // clang-format off
    const QMap<QString, QList<int>> expected = {
        {"Beendet das Programm", {8124}},
        {"Schneidet den markierten Eintrag aus", {73313}},
        {"Kopiert den markierten Eintrag in die Zwischenablage", {73314}},
        {"Fügt den kopierten Eintrag aus der Zwischenablage wieder ein", {73315}},
        {"Gruppiert das Krankenblatt nach Datum", {73318, 73215}},
        {"Blenden die Spalte für den Steigerungsfaktor ein/aus", {73317}},
        {"Blenden die Spalte zur Zeiterfassung ein/aus", {73316, 73213}},
        {"Blenden die Spalte für zum Erfassen des Mandaten ein/aus", {73320}},
        {"Bitte wählen Sie eine Belegvorlage", {73412}},
        {"Bitte wählen Sie die gewünschte Belegvorlage", {73411}},
        {"Saldo aller Buchungen", {73911, 74011}},
        {"Saldo aller Buchungen für das Bankkonto", {73912, 74012}},
        {"Saldo aller Buchungen für die Barkasse", {73913, 74013}},
        {"Geben Sie bitte hier Ihre Suchanfrage ein", {75005}},
        {"Wälches Datenfeld soll durchsucht werden?",
         {73116, 73715, 73812, 73917, 74017, 74212, 6234, 6235, 73613, 74312}},
        {"Tragen Sie hier Ihre Suchkriterien ein", {75006}},
        {"Geben Sie bitte hier das Suchkriterium ein und bestätigen mit der ENTER-Taste", {75016}},
        {"Die Einträge welches Mandanten sollen angezeigt werden?", {75017}},
        {"Die Einträge welchen Datums sollen angezeigt werden?", {75018}},
        {"Die Einträge welcher Woche sollen angezeigt werden?", {75019}},
        {"Die Einträge welches Monats sollen angezeigt werden?", {75020}},
        {"Die Einträge aus welchem Jahr sollen angezeigt werden?", {75008, 75021}},
        {"Gruppiert die Rechnungen nach Datum", {76003}},
        {"Gruppiert die offenen Posten nach Datum", {76004}},
        {"Gruppiert die Buchungen nach Datum", {76005, 76006}},
        {"Gruppiert die Termine nach Datum", {76007}},
        {"Gruppiert die Katalogeinträge", {76008}},
        {"Zeigt alle Einträge, die mit dem diesem Buchstaben beginnen", letters},
    };
    // clang-format on
    QCOMPARE(shown, expected);

    QMap<int, QString> prompts;
    for (const BarControl *control : surface.bars.controls()) {
        if (!control->prompt().isEmpty())
            prompts.insert(control->id(), control->prompt());
    }
    QCOMPARE(prompts,
             (QMap<int, QString>{{73411, "Belegvorlage wählen..."}, {75016, "Eingabe Suchkriterium..."}}));
}

void TestSMenu::searchFieldFollowsItsSetting_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<int>>("combos");
    QTest::addColumn<QString>("field");

    QTest::newRow("first") << "Suche7"
                           << "1" << QList{74212} << "Betreff";
    QTest::newRow("last") << "Suche1"
                          << "6" << QList{73116} << "Mandant";
    QTest::newRow("one key for two") << "Suche4"
                                     << "3" << QList{73917, 74017} << "Kontonummer";
    QTest::newRow("invoices") << "Suche2"
                              << "7" << QList{73715} << "Mandant";
    QTest::newRow("open items") << "Suche3"
                                << "4" << QList{73812} << "Mandant";
    QTest::newRow("catalogue entries") << "Suche5"
                                       << "2" << QList{6234} << "Ziffer/Nummer";
    QTest::newRow("catalogue chains") << "Suche6"
                                      << "2" << QList{6235} << "Ziffer/Nummer";
    QTest::newRow("laboratory reports") << "Suche8"
                                        << "3" << QList{73613} << "Mandant";
    QTest::newRow("laboratory orders") << "Suche9"
                                       << "2" << QList{74312} << "Patientenname";
    for (const char *value : {"", "0", "7", "-1", "-2147483648", "zwei"})
        QTest::addRow("\"%s\"", value) << "Suche1" << value << QList{73116} << "";
}

void TestSMenu::searchFieldFollowsItsSetting()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QList<int>, combos);
    QFETCH(QString, field);
    Surface surface;
    IniWrSt(surface.state.strIniPfa, "System", key, value);
    surface.build();

    for (const BarControl *control : surface.bars.toolBar("ID_Suche")->controls()) {
        if (control->kind() == Bars::Kind::ComboBox)
            QCOMPARE(control->text(), combos.contains(control->id()) ? field : QString());
    }
}

void TestSMenu::filtersSurroundTheDay_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("week");

    QTest::newRow("New Year on a Saturday") << "01.01.2022" << 1;
    QTest::newRow("the Sunday after it") << "02.01.2022" << 2;
    QTest::newRow("end of a week begun by New Year") << "07.01.2023" << 1;
    QTest::newRow("end of an ordinary year") << "31.12.2025" << 53;
    QTest::newRow("end of the longest year") << "31.12.2028" << 54;
}

void TestSMenu::filtersSurroundTheDay()
{
    QFETCH(QString, day);
    QFETCH(int, week);
    const QDate today = QDate::fromString(day, "dd.MM.yyyy");
    Surface surface;
    addSearchToolBar(surface.bars, SettingsReader(surface.state, "SMenu"), today);

    using Items = QList<BarControl::Item>;
    QCOMPARE(surface.bars.control(75018).text(), day);
    QCOMPARE(surface.bars.control(75019).items(),
             Items({{"Letzte Woche", week - 1}, {"Diese Woche", week}, {"Nächste Woche", week + 1}}));

    const Items months = surface.bars.control(75020).items();
    QCOMPARE(months.size(), 12);
    QCOMPARE(months[2], BarControl::Item({"März", 3}));

    const Items years = surface.bars.control(75021).items();
    QCOMPARE(years.size(), 12);
    QCOMPARE(years[10], BarControl::Item({day.right(4), today.year()}));
}

void TestSMenu::everyImageInUseHasAPicture()
{
    Surface surface;
    surface.build();

    QList<int> ids = {
        700,   701,   705, 713, 716, 726, 743, 749, // modules
        712,   720,   727, 732, 733, 735, 738,      // panes
        401,   524,   525, 531, 533,                // the catalogues' ribbons
        579,   580,   581, 583, 646, 648, 667,      // trees
        505,   510,   511,                          // column headers
        801,   803,                                 // notifications
        13001, 13020,                               // colours
    };
    for (const BarControl *control : surface.bars.controls()) {
        if (control->image() == 0)
            continue;
        ids.append(control->image());
        if (control != surface.bars.ribbon().applicationButton())
            QCOMPARE(pictureOf(control->icon()).width(), control->isLarge() ? 32 : 16);
    }
    for (const int id : ids) {
        for (const qreal scale : {1, 2})
            QVERIFY2(!isBlank(pictureOf(surface.images.icon(id), scale)), qPrintable(QString::number(id)));
    }
    QCOMPARE(pictureOf(surface.btnDatu1.icon()), pictureOf(surface.images.icon(589)));
}

void TestSMenu::neighboursCanBeToldApart()
{
    Surface surface;
    surface.build();

    QList<QList<BarControl *>> neighbourhoods = {surface.bars.toolBar("ID_ABC")->controls(),
                                                 surface.bars.ribbon().applicationButton()->entries()};
    for (const RibbonTab &tab : surface.bars.ribbon().tabs()) {
        neighbourhoods.emplace_back();
        for (const RibbonGroup &group : tab.groups)
            neighbourhoods.last().append(group.controls);
    }
    for (const QList<BarControl *> &controls : neighbourhoods) {
        for (const BarControl *a : controls) {
            for (const BarControl *b : controls) {
                QVERIFY2(a->image() == b->image() || pictureOf(a->icon()) != pictureOf(b->icon()),
                         qPrintable(QString("%1 and %2").arg(a->image()).arg(b->image())));
            }
        }
    }
}

void TestSMenu::aMissingStripSparesTheRest()
{
    Surface surface;
    surface.leaveProgramFolder();
    QVERIFY(QDir(surface.home.path()).mkdir("Skins"));
    const QString onlyStrip = "Skins/IC_32_180_AL.png";
    QVERIFY(QFile::copy(builtProgramFolder() + '/' + onlyStrip, surface.home.path(onlyStrip)));
    surface.state.blnGlDbug = true;
    MessageLog log;
    surface.build();

    // Each missing strip is reported as a file not found.
    QCOMPARE(log.messages.filter(QRegularExpression(R"(^SMenu 53: .*\.png: )")).size(), 5);
    QVERIFY(surface.bars.control(73112).icon().isNull());
    QVERIFY(!isBlank(pictureOf(surface.bars.control(73101).icon())));
    QCOMPARE(surface.bars.toolBar("ID_ABC")->controls().size(), 30);
}

PRAXIS_TEST_MAIN(TestSMenu)
#include "tst_smenu.moc"
