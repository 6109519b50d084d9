#pragma once

#include "controls/bars/control.h"
#include "state/ids.h"

// clang-format off
/// The keys of the main window. One that reports the id of a view also selects that view's tab.
inline constexpr Bars::KeyBinding keyBindings[] = {
    {Qt::Key_F1,                101},
    {Qt::Key_F2,                102},
    {Qt::Key_F3,                103},
    {Qt::Key_F4,                104},
    {Qt::Key_F5,                105},
    {Qt::Key_F6,                106},
    {Qt::Key_F7,                107},
    {Qt::Key_F8,                108},
    {Qt::Key_F9,                109},
    {Qt::Key_F10,               110},
    {Qt::Key_F11,               111},
    {Qt::CTRL | Qt::Key_Delete, 113},

    {Qt::ALT | Qt::Key_G, 6301},
    {Qt::ALT | Qt::Key_K, 6302},
    {Qt::ALT | Qt::Key_D, 6303},
    {Qt::ALT | Qt::Key_L, 6309},
    {Qt::ALT | Qt::Key_M, 6304},
    {Qt::ALT | Qt::Key_B, 6306},

    {Qt::CTRL | Qt::Key_P, toInt(TabId::Adressen)},
    {Qt::CTRL | Qt::Key_M, toInt(TabId::Mandanten)},
    {Qt::CTRL | Qt::Key_V, toInt(TabId::Uebersicht)},
    {Qt::CTRL | Qt::Key_K, toInt(TabId::Krankenblatt)},
    {Qt::CTRL | Qt::Key_A, toInt(TabId::Patientenrechnung)},
    {Qt::CTRL | Qt::Key_E, toInt(TabId::Belege)},
    {Qt::CTRL | Qt::Key_I, toInt(TabId::Dokumente)},
    {Qt::CTRL | Qt::Key_R, toInt(TabId::Rechnungen)},
    {Qt::CTRL | Qt::Key_P, toInt(TabId::OffenePosten)},
    {Qt::CTRL | Qt::Key_B, toInt(TabId::Buchungsjournal)},
    {Qt::CTRL | Qt::Key_S, toInt(TabId::Kassenbuch)},
    {Qt::CTRL | Qt::Key_T, toInt(TabId::Kalender)},
    {Qt::CTRL | Qt::Key_N, toInt(TabId::Terminliste)},
    {Qt::CTRL | Qt::Key_U, toInt(TabId::Tagesplan1)},
    {Qt::CTRL | Qt::Key_H, toInt(TabId::Tagesplan2)},
    {Qt::CTRL | Qt::Key_L, toInt(TabId::Laborberichte)},
    {Qt::CTRL | Qt::Key_G, toInt(TabId::Laborauftraege)},

    {Qt::CTRL | Qt::Key_F, 8121}, // Formulardesigner
    {Qt::CTRL | Qt::Key_O, 8122}, // Einstellungen
};
// clang-format on
