#pragma once

#include <QStringList>

class CommandBars;

/// Fills the ribbon of \a comBar01: the application menu, the right-side buttons, the tabs of all views and
/// the quick-access bar. Tooltips come from \a toolTipFile, which may be missing.
void buildRibbon(CommandBars &comBar01, const QString &toolTipFile, const QStringList &documentTemplates);
