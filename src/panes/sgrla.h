#pragma once

#include <QHash>

class ListView;
class QString;
struct LookControls;
struct State;

/// Turns one display option of the lists over, in the settings file, in its command's check mark and in all
/// lists but the record list. \a key is that of one of the displayToggles; any other changes nothing. Line
/// wrap breaks the column of each list that \a wrapColumns names.
void SGrLa(State &state, const LookControls &controls, const QString &key,
           const QHash<const ListView *, int> &wrapColumns);
