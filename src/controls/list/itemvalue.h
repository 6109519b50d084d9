#pragma once

#include "controls/list/listcolumn.h"

#include <QDateTime>
#include <QVariant>

#include <optional>

class QCollator;

// How the values of record items are written, read back and ordered.

/// The text that shows \a value: the caption of its choice, or the value in the user's format.
QString itemText(const QVariant &value, const QList<ListChoice> &choices);

/// The date that \a value is or spells; invalid if there is none.
QDateTime itemDate(const QVariant &value);

/// \a value on another \a day, at the same time if it has one.
QVariant onDay(const QVariant &value, QDate day);

/// The value of a \a text that was typed over \a previous: a number if that was one or \a column holds
/// numbers, and nothing if the text then is none.
std::optional<QVariant> typedValue(const QString &text, const QVariant &previous, const ListColumn &column);

/// Less than, equal to or greater than 0. Empty values come first, then numbers and dates, then texts.
int compareItems(const QVariant &left, const QVariant &right, const QCollator &collator);
