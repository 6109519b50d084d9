#include "lists/rowstyles.h"

#include "controls/calendar/dates.h"
#include "controls/list/itemvalue.h"
#include "platform/conversions.h"
#include "state/state.h"

#include <cmath>

namespace {

constexpr QColor blue(0, 0, 255);
constexpr QColor grey(192, 192, 192);
constexpr QColor red(225, 0, 0);
constexpr QColor green(0, 175, 0);
constexpr QColor lightBlue(0, 128, 255);
constexpr QColor orange(255, 128, 0);

/// The number in an item; yes is -1.
std::optional<double> numberAt(const ListRecord &record, int item)
{
    if (item >= record.items.size())
        return std::nullopt;
    const QVariant &value = record.items[item];
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? -1 : 0;
    if (value.isNull() || value == QString())
        return 0;
    return toDecimal(value.toString());
}

/// The number in an item, rounded, if that is a whole number of 16 bits.
std::optional<int> integerAt(const ListRecord &record, int item)
{
    const std::optional<double> number = numberAt(record, item);
    return number && std::abs(*number) <= 32767 ? std::optional(int(std::lrint(*number))) : std::nullopt;
}

/// Whether the date in an item is before today, as an empty one is.
std::optional<bool> isPast(const ListRecord &record, int item)
{
    if (numberAt(record, item) == 0)
        return true;
    const QDate date = itemDate(record.items.value(item)).date();
    return date.isValid() ? std::optional(date < Dates::today()) : std::nullopt;
}

void stripe(const ListRow &row, bool on, int color, ItemStyle &style)
{
    if (on && row.index % 2 == 0)
        style.back = toColor(color);
}

/// Stripes, and \a rule for each record once the program has started.
ItemStyler stripedWith(const State &state, std::function<void(const ListRecord &, ItemStyle &)> rule)
{
    return [&state, rule = std::move(rule)](const ListRow &row, int, ItemStyle &style) {
        stripe(row, state.blnGrdMkr, state.lngFarZei, style);
        if (rule && !state.blnLaden && !row.isGroup())
            rule(*row.record, style);
    };
}

void openItemRule(const ListRecord &record, ItemStyle &style)
{
    enum { Mahnfrist = 10, Mahnbar = 13, Beleg = 18, Selekt = 19 };
    if (numberAt(record, Selekt) != 0)
        return;
    if (numberAt(record, Beleg) == 0)
        style.fore = blue;
    else if (numberAt(record, Mahnbar) == 0)
        style.fore = grey;
    else if (const std::optional<bool> isOverdue = isPast(record, Mahnfrist))
        style.fore = *isOverdue ? red : green;
}

void bookingRule(const ListRecord &record, ItemStyle &style)
{
    enum { Beleg = 10, IDB = 16 };
    if (numberAt(record, Beleg) == 0)
        style.fore = red;
    else if (numberAt(record, IDB) == 2)
        style.fore = blue;
}

void appointmentRule(const State &state, const ListRecord &record, ItemStyle &style)
{
    enum { Startdatum = 5, Farbe = 12 };
    const int color = integerAt(record, Farbe).value_or(0);
    if (color > 1 && color < std::ssize(state.lngFarPal))
        style.back = toColor(state.lngFarPal[color]);
    style.bold = isPast(record, Startdatum) == false;
}

void entryTypeRule(const State &state, const ListRecord &record, ItemStyle &style)
{
    enum { ID3 = 2, Typ = 6 };
    const std::optional<int> type = integerAt(record, Typ);
    if (!numberAt(record, ID3) || !type)
        return;

    for (int row = 1; row < state.strTypLis.size(); ++row) {
        const QStringList &fields = state.strTypLis[row];
        if (toLong(fields.value(0)) != type)
            continue;
        if (const std::optional<int> color = toLong(fields.value(3)))
            style.fore = toColor(*color);
        break;
    }
    if (state.lngAktAns == TabId::Krankenblatt && (type == 24 || type == 101 || type == 102))
        style.editable = false;
}

void laboratoryFlagRule(const State &state, const ListRecord &record, ItemStyle &style)
{
    enum { Grenz = 4 };
    QString flag = record.items.value(Grenz).toString();
    while (flag.startsWith(u' '))
        flag.remove(0, 1);
    if (flag == u"+" || flag == u"-" || flag == u"++" || flag == u"--")
        style.fore = toColor(state.lngLabFar[1]);
    else if (flag == u"(+)" || flag == u"(-)")
        style.fore = toColor(state.lngLabFar[2]);
}

} // namespace

ItemStyler RowStyles::stripes(const State &state)
{
    return stripedWith(state, nullptr);
}

ItemStyler RowStyles::sharedList(const State &state)
{
    return stripedWith(state, [&state](const ListRecord &record, ItemStyle &style) {
        if (!state.blnRowCol)
            return;
        if (state.lngAktAns == TabId::OffenePosten)
            openItemRule(record, style);
        else if (state.lngAktAns == TabId::Buchungsjournal || state.lngAktAns == TabId::Kassenbuch)
            bookingRule(record, style);
        else if (state.lngAktAns == TabId::Terminliste)
            appointmentRule(state, record, style);
    });
}

ItemStyler RowStyles::addresses(const State &state)
{
    return stripedWith(state, [](const ListRecord &record, ItemStyle &style) {
        enum { VIP = 25 };
        if (numberAt(record, VIP) == -1)
            style.fore = green;
    });
}

ItemStyler RowStyles::invoices(const State &state, int selektItem, int typeItem)
{
    return stripedWith(state, [selektItem, typeItem](const ListRecord &record, ItemStyle &style) {
        style.bold = numberAt(record, selektItem) == 0;
        const QString type = record.items.value(typeItem).toString();
        if (type == u"M")
            style.fore = lightBlue;
        else if (type == u"L")
            style.fore = orange;
    });
}

ItemStyler RowStyles::recordList(const State &state)
{
    return [&state](const ListRow &row, int, ItemStyle &style) {
        if (state.blnLaden || row.isGroup())
            return;
        if (state.lngAktAns == TabId::Krankenblatt || state.lngAktAns == TabId::Patientenrechnung)
            entryTypeRule(state, *row.record, style);
        else if (state.lngAktAns == TabId::Laborberichte)
            laboratoryFlagRule(state, *row.record, style);
        stripe(row, state.blnZeiMar, state.lngZeiFar, style);
    };
}
