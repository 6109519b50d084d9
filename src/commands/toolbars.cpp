#include "commands/toolbars.h"

#include "commands/letters.h"
#include "controls/bars/commandbars.h"
#include "platform/conversions.h"
#include "settings/settingsreader.h"

#include <QLocale>

#include <string>

using namespace Bars;

namespace {

constexpr int searchImage = 532;

/// The combo box that chooses the data field by which one list is searched.
struct FieldChooser
{
    int id;
    const char *setting; ///< The key of [System] that holds the chosen field, counted from 1.
    std::span<const char *const> fields;
};

// clang-format off
constexpr const char *addressFields[] = {
    "Patientenname", "Nummer", "PLZ", "Bemerkung", "Geburtsdatum", "Mandant"};
constexpr const char *invoiceFields[] = {
    "Rechn.-Nummer", "Patientenname", "Rechn.-Datum", "Rechn.-Inhalt", "Rechn.-Monat", "Rechn.-Woche",
    "Mandant"};
constexpr const char *openItemFields[] = {"Rechn.-Nummer", "Patientenname", "Rechn.-Datum", "Mandant"};
constexpr const char *bookingFields[] = {
    "Rechn.-Nummer", "Buchungstext", "Kontonummer", "Buchungsdatum", "Buchungsmonat", "Buchungswoche",
    "Mandant"};
constexpr const char *appointmentFields[] = {"Betreff", "Patient", "Monat", "Woche", "Tag", "Mandant"};
constexpr const char *catalogueFields[] = {"Bezeichnung", "Ziffer/Nummer"};
constexpr const char *laboratoryFields[] = {"Auftragsnummer", "Patientenname", "Mandant"};

constexpr FieldChooser fieldChoosers[] = {
    {73116, "Suche1", addressFields},
    {73715, "Suche2", invoiceFields},
    {73812, "Suche3", openItemFields},
    {73917, "Suche4", bookingFields},    // journal
    {74017, "Suche4", bookingFields},    // cash book
    {74212, "Suche7", appointmentFields},
    {6234,  "Suche5", catalogueFields},  // entries
    {6235,  "Suche6", catalogueFields},  // chains
    {73613, "Suche8", laboratoryFields}, // reports
    {74312, "Suche9", laboratoryFields}, // orders
};

constexpr const char *yearToolTip = "Die Einträge aus welchem Jahr sollen angezeigt werden?";

constexpr Control searchLabel =
    label(75005, "Suche in :", searchImage).withToolTip("Geben Sie bitte hier Ihre Suchanfrage ein");
constexpr Control criterionLabel =
    label(75006, " nach :").withToolTip("Tragen Sie hier Ihre Suchkriterien ein");
constexpr Control criterion =
    edit(75016, 140, "Eingabe Suchkriterium...")
        .withToolTip("Geben Sie bitte hier das Suchkriterium ein und bestätigen mit der ENTER-Taste");
constexpr Control clientFilter =
    comboBox(75017, 140).withToolTip("Die Einträge welches Mandanten sollen angezeigt werden?");
constexpr Control dateFilter =
    edit(75018, 140).withToolTip("Die Einträge welchen Datums sollen angezeigt werden?");
constexpr Control weekFilter =
    comboBox(75019, 140).withToolTip("Die Einträge welcher Woche sollen angezeigt werden?");
constexpr Control monthFilter =
    comboBox(75020, 140).withToolTip("Die Einträge welches Monats sollen angezeigt werden?");
constexpr Control yearLabel = label(75008, " Jahr :").withToolTip(yearToolTip);
constexpr Control yearFilter = comboBox(75021, 50).withToolTip(yearToolTip);

constexpr Control groupingBoxes[] = {
    checkBox(76003, "Gruppierung").withToolTip("Gruppiert die Rechnungen nach Datum"),
    checkBox(76004, "Gruppierung").withToolTip("Gruppiert die offenen Posten nach Datum"),
    checkBox(76005, "Gruppierung").withToolTip("Gruppiert die Buchungen nach Datum"),
    checkBox(76006, "Gruppierung").withToolTip("Gruppiert die Buchungen nach Datum"),
    checkBox(76007, "Gruppierung").withToolTip("Gruppiert die Termine nach Datum"),
    checkBox(76008, "Gruppierung").withToolTip("Gruppiert die Katalogeinträge"),
};
// clang-format on

void addGap(ToolBar &bar, std::size_t blanks)
{
    bar.add(label(0, std::string(blanks, ' ').c_str()));
}

void addFieldChooser(ToolBar &bar, const FieldChooser &chooser, const SettingsReader &settings)
{
    BarControl &combo = bar.add(comboBox(chooser.id, 100)
                                    .withToolTip("Wälches Datenfeld soll durchsucht werden?")
                                    .withImage(searchImage));
    for (const char *field : chooser.fields)
        combo.addItem(field);
    if (const auto position = settings.longNumber("System", chooser.setting); position > 0)
        combo.setCurrentIndex(*position - 1);
}

/// Weeks begin on Sunday, and week 1 is the one with 1 January in it.
int weekOfYear(QDate day)
{
    const int daysBeforeNewYear = QDate(day.year(), 1, 1).dayOfWeek() % 7;
    return (daysBeforeNewYear + day.dayOfYear() - 1) / 7 + 1;
}

void addWeeks(BarControl &combo, QDate today)
{
    const int week = weekOfYear(today);
    combo.addItem("Letzte Woche", week - 1);
    combo.addItem("Diese Woche", week);
    combo.addItem("Nächste Woche", week + 1);
}

void addMonths(BarControl &combo)
{
    for (int month = 1; month <= 12; ++month)
        combo.addItem(QLocale().standaloneMonthName(month), month);
}

void addYears(BarControl &combo, QDate today)
{
    for (int year = today.year() - 10; year <= today.year() + 1; ++year)
        combo.addItem(QString::number(year), year);
}

} // namespace

void addSearchToolBar(CommandBars &comBar01, const SettingsReader &settings, QDate today)
{
    ToolBar &bar = comBar01.addToolBar("ID_Suche", ToolBar::Position::Top);
    addGap(bar, 70);
    bar.add(searchLabel);
    for (const FieldChooser &chooser : fieldChoosers)
        addFieldChooser(bar, chooser, settings);
    bar.add(criterionLabel);
    bar.add(criterion);
    bar.add(clientFilter);
    bar.add(dateFilter).setText(dateText(today));
    addWeeks(bar.add(weekFilter), today);
    addMonths(bar.add(monthFilter));
    bar.add(yearLabel);
    addYears(bar.add(yearFilter), today);
    addGap(bar, 7);
    bar.add(groupingBoxes);
}

void addLetterToolBar(CommandBars &comBar01, std::span<const int> letters)
{
    ToolBar &bar = comBar01.addToolBar("ID_ABC", ToolBar::Position::Bottom);
    // The buttons have no captions; a screen reader is told what their pictures show.
    for (const int id : letters) {
        bar.add(small(id, "", id).withToolTip("Zeigt alle Einträge, die mit dem diesem Buchstaben beginnen"))
            .setSpokenName(QChar(initialLetters[id - letters.front()]));
    }
}
