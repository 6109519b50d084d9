#include "panes/sinit.h"

#include "controls/bars/actiontable.h"
#include "controls/calendar/calendarview.h"
#include "controls/calendar/datepicker.h"
#include "controls/calendar/dates.h"
#include "controls/list/listview.h"
#include "platform/conversions.h"
#include "platform/errortrap.h"
#include "settings/listlook.h"
#include "settings/settingsreader.h"
#include "state/lookcommands.h"
#include "state/state.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <algorithm>
#include <string_view>

namespace {

constexpr int tiSpBrPerPixel = 5;

/// The settings that only the start-up look needs.
struct Look
{
    int timeColumnWidth = 0;
    ListLook lists; ///< The record list takes only the text colour.
    QFont recordFont;
    QList<std::string_view> switchedOn; ///< The keys of switches that are on.

    bool shows(std::string_view key) const { return switchedOn.contains(key); }
};

/// The Booleans of [Layout] that the look reads, in the order in which it reads them: the display toggles,
/// and SpaKop for the column headers.
constexpr std::string_view switches[] = {"GrdZei", "GrdGkp", "GrdGrl", "GrdPrv", "SpaKop", "GrdMkr"};

/// What a value of KalAnz stands for.
struct CalendarChoice
{
    int intKalAnz;
    CalendarKind kind;
    std::optional<int> workWeekMask;
    int command;
};

// clang-format off
constexpr CalendarChoice calendarChoices[] = {
    {1, CalendarKind::Day,      {},        CmdId::CalendarDay},
    {2, CalendarKind::WorkWeek, 0b0111110, CmdId::CalendarWorkWeek},
    {3, CalendarKind::WorkWeek, 0b1111111, CmdId::CalendarFullWeek},
    {4, CalendarKind::Week,     {},        CmdId::CalendarWeek},
    {5, CalendarKind::Month,    {},        CmdId::CalendarMonth},
};
// clang-format on

const CalendarChoice *findCalendarChoice(int intKalAnz)
{
    const auto *found = std::ranges::find(calendarChoices, intKalAnz, &CalendarChoice::intKalAnz);
    return found == std::end(calendarChoices) ? nullptr : found;
}

Look readLook(State &state, const SettingsReader &settings)
{
    Look look;
    state.intKalAnz = settings.integer("Layout", "KalAnz").value_or(state.intKalAnz);
    // A width that doesn't convert is 0, not the settings file's 300: the narrowest that shows the hours.
    look.timeColumnWidth = settings.integer("System", "TiSpBr").value_or(0);
    state.lngMarFar = settings.longNumber("Layout", "ZeiFar").value_or(state.lngMarFar);
    const QFont listFont = settings.font();
    look.recordFont = settings.font("KraFnt", "KraGro");
    look.lists = ListLook::read(settings, listFont);
    for (const std::string_view key : switches) {
        const auto *toggle = std::ranges::find(displayToggles, key, &DisplayToggle::key);
        bool State::*variable = toggle == std::end(displayToggles) ? nullptr : toggle->variable;
        bool on = variable && state.*variable;
        settings.read("Layout", QLatin1StringView(key), on);
        if (variable)
            state.*variable = on;
        if (on)
            look.switchedOn.append(key);
    }
    // Nothing in the calendar answers to it, but a value that doesn't convert is reported in its turn.
    settings.boolean("System", "KalScl");
    return look;
}

Qt::Orientations gridLines(bool on)
{
    return on ? Qt::Horizontal | Qt::Vertical : Qt::Orientations();
}

void setUpLists(const State &state, const LookControls &controls, const Look &look)
{
    constexpr auto noEntries = "Es sind keine Einträge vorhanden";
    constexpr auto noAddresses = "Es sind keine Adressen vorhanden";
    constexpr auto noInvoices = "Es sind keine Rechnungen vorhanden";
    constexpr QMargins usualIndent(20, -2, 20, 4);

    // clang-format off
    const struct { ListView &list; const char *emptyText; QMargins previewIndent; } rows[] = {
        {controls.repCont1, noEntries,   usualIndent},
        {controls.repCont2, noAddresses, usualIndent},
        {controls.repCont3, noInvoices,  usualIndent},
        {controls.repCont4, noInvoices,  usualIndent},
        {controls.repCont5, noEntries,   usualIndent},
        {controls.repCont6, noEntries,   {194, -2, 150, 6}},
        {controls.repCont8, noEntries,   {82, -2, 60, 4}},
    };
    // clang-format on

    for (const auto &[list, emptyText, previewIndent] : rows) {
        list.setImageManager(&controls.imgManag);
        list.setEmptyText(emptyText);
        list.setTextColor(look.lists.textColor);
        list.setPreviewIndent(previewIndent);
    }
    for (ListView *list : controls.ordinaryLists()) {
        list->setEditingAllowed(true);
        list->setFont(look.lists.font);
        list->setPreviewLineCount(look.lists.previewLines);
        list->setGridLines(gridLines(look.shows("GrdGrl")));
        list->setFixedRowHeight(!look.shows("GrdZei"));
        list->setGroupByBoxVisible(state.blnGrdGkp);
        list->setPreviewVisible(look.shows("GrdPrv"));
        list->setHeaderVisible(look.shows("SpaKop"));
    }
}

/// What the record list has of its own.
void setUpRecordList(const State &state, ListView &list, const Look &look, const SettingsReader &settings)
{
    list.setEditingAllowed(state.blnKraEdi);
    list.setFont(look.recordFont);
    // A KraZei or SpalUb that doesn't convert changes nothing; a LinTyp that doesn't, draws lines.
    list.setPreviewLineCount(settings.integer("Layout", "KraZei").value_or(list.previewLineCount()));
    list.setGridLines(gridLines(settings.boolean("Layout", "LinTyp").value_or(true)));
    list.setFixedRowHeight(true);
    list.setGroupByBoxVisible(false);
    list.setPreviewVisible(true);
    list.setHeaderVisible(settings.boolean("Layout", "SpalUb").value_or(list.isHeaderVisible()));
}

void setUpCalendar(const State &state, CalendarView &calendar, const Look &look,
                   const SettingsReader &settings)
{
    CalendarOptions options = calendar.options();
    settings.read("System", "ScaMin", options.scaleShowsMinutes);
    options.workDayStart = settings.time("System", "StaZei").value_or(options.workDayStart);
    options.workDayEnd = settings.time("System", "EndZei").value_or(options.workDayEnd);
    settings.read("System", "TimClo", options.timesAsClocks);
    settings.read("System", "EndTim", options.showEndTimes);
    options.timeColumnWidth =
        state.blnTiSpOp ? CalendarOptions::AutomaticWidth : look.timeColumnWidth / tiSpBrPerPixel;
    calendar.setOptions(options);
    calendar.scrollToTime(Dates::now().time());
    applyCalendarKind(calendar, state.intKalAnz);
}

void setUpDatePicker(DatePicker &picker)
{
    const QDate today = Dates::today();
    picker.setNoneButtonCaption("Keine");
    picker.setTodayButtonCaption("Heute");
    picker.setToolTip("Markieren Sie bitte hier den Behandlungstag des Patienten");
    picker.ensureVisible(today.addDays(-30));
    picker.setCurrentDate(today);
}

void setUpCombos(const LookControls &controls)
{
    constexpr int visibleLines = 20;
    controls.cmbZiffe.setMaxVisibleItems(visibleLines);
    controls.cmbBezei.setMaxVisibleItems(visibleLines);
    controls.cmbTypen.view()->setMinimumWidth(fromTwips(1900));
    controls.cmbZiffe.view()->setMinimumWidth(fromTwips(4400));

    // An editable combo box completes what is typed; only the description keeps that.
    for (QComboBox *combo : {&controls.cmbTypen, &controls.cmbZiffe}) {
        if (combo->completer())
            combo->setCompleter(nullptr);
    }
}

void setCheckMarks(const State &state, ActionTable &objAktion, const Look &look, const ErrorTrap &trap)
{
    const auto check = [&](int command, bool on) { trap([&] { objAktion.setChecked(command, on); }); };
    if (const CalendarChoice *choice = findCalendarChoice(state.intKalAnz))
        check(choice->command, true);
    check(CmdId::TimeColumnWidth, state.blnTiSpOp);
    for (const DisplayToggle &toggle : displayToggles)
        check(toggle.command, look.shows(toggle.key));
}

} // namespace

void SInit(State &state, const LookControls &controls)
{
    const SettingsReader settings(state, "SInit");
    const Look look = readLook(state, settings);

    for (QWidget *field : controls.textFields)
        field->setFont(look.lists.font);
    setUpLists(state, controls, look);
    setUpRecordList(state, controls.repCont6, look, settings);
    setUpCalendar(state, controls.calCont1, look, settings);
    setUpDatePicker(controls.dtpDatu4);
    setUpCombos(controls);
    setCheckMarks(state, controls.objAktion, look, ErrorTrap("SInit", state.blnGlDbug));
}

void applyCalendarKind(CalendarView &calendar, int intKalAnz)
{
    const CalendarChoice *choice = findCalendarChoice(intKalAnz);
    if (!choice)
        return;
    CalendarOptions options = calendar.options();
    options.workWeekMask = choice->workWeekMask.value_or(options.workWeekMask);
    calendar.setOptions(options);
    calendar.setKind(choice->kind);
}
