#include "catalogues/listoptions.h"

#include "catalogues/catalogue.h"
#include "controls/calendar/datepicker.h"
#include "controls/list/listview.h"
#include "settings/settingsreader.h"
#include "state/state.h"

ListOptions::ListOptions(const State &state, const Catalogue &catalogue)
    : groupByBox(state.blnGrdGkp)
    , multipleSelection(catalogue.allowsMultipleSelection(state))
{
    const SettingsReader settings(state, "FKonf");
    look = ListLook::read(settings);
    settings.read("Katalog", "KatGrl", gridLines);
    settings.read("Katalog", "KatZei", wrapsRows);
    if (catalogue.has(Catalogue::Previews))
        settings.read("Katalog", "KatVor", previews);
}

void FKonf(const ListOptions &options, ListView &repCont7, DatePicker *dtpDatu1)
{
    repCont7.setMultipleSelection(options.multipleSelection);
    repCont7.setFont(options.look.font);
    repCont7.setTextColor(options.look.textColor);
    repCont7.setPreviewLineCount(options.look.previewLines);
    repCont7.setGridLines(options.gridLines ? Qt::Horizontal | Qt::Vertical : Qt::Orientations());
    repCont7.setFixedRowHeight(!options.wrapsRows);
    repCont7.setPreviewIndent({20, -2, 20, 4});
    repCont7.setPreviewVisible(options.previews);

    if (!dtpDatu1)
        return;
    dtpDatu1->setMultipleSelection(options.multipleSelection);
    dtpDatu1->setNoneButtonCaption("Markiere Keine");
    dtpDatu1->setTodayButtonCaption("Markiere Heute");
    dtpDatu1->setToolTip("Markieren Sie bitte hier die Behandlungstage des Patienten");
    dtpDatu1->ensureVisible(options.today.addMonths(-1));
    dtpDatu1->ensureVisible(options.today);
    if (!options.multipleSelection) {
        dtpDatu1->selectRange(options.today, options.today);
        dtpDatu1->setCurrentDate(options.today);
    }
}

void FSpal(const ListOptions &options, const Catalogue &catalogue, ListView &repCont7)
{
    using enum ListColumn::Option;
    const bool appointments = catalogue.has(Catalogue::Appointments);
    const int codeWidth = appointments ? 0 : 80;
    const char *amount = appointments ? "Minuten" : "Preis";
    const int amountWidth = catalogue.has(Catalogue::Prices) ? 60 : 0;
    const bool wraps = !repCont7.hasFixedRowHeight();

    // clang-format off
    const ListColumn columns[] = {
        {0, "ID0"},
        {1, "Ziffer",      codeWidth,   wraps ? CenterHeader | AlignTop : CenterHeader},
        {2, "Bezeichnung", 400,         wraps ? AutoSize | WordBreak : AutoSize},
        {3, "Gruppe"},
        {4, amount,        amountWidth, CenterHeader | AlignRight},
        {5, "Sorter"},
    };
    // clang-format on
    repCont7.setColumns(columns, ReadOnly);
    repCont7.setGroupByBoxVisible(options.groupByBox);
}
