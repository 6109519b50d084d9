#pragma once

#include "controls/list/listcolumn.h"

#include <QVariant>

#include <optional>

class QCollator;

// How the values of record items are written, read back and ordered.

/// The text that shows \a value: the caption of its choice, or the value in the user's format.
QString itemText(const QVariant &value, const QList<ListChoice> &choices);

/// The value of a typed \a text: a number if \a previous was one, or nothing if the text then is none.
std::optional<QVariant> typedValue(const QString &text, const QVariant &previous);

/// Less than, equal to or greater than 0. Empty values come first, then numbers and dates, then texts.
int compareItems(const QVariant &left, const QVariant &right, const QCollator &collator);
