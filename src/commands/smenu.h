#pragma once

#include <QStringList>

#include <array>

class CommandBars;
class ImageManager;
class QAbstractButton;
struct State;

/// The tables that SMenu needs: the image ids of each strip, and the names of the document templates.
struct CommandTables
{
    std::array<int, 20> lngFarLei{}; ///< The colours.
    std::array<int, 30> lngAlphab{}; ///< The letters.
    std::array<int, 180> lngIco16{}; ///< Small buttons, menu entries, tree nodes and list columns.
    std::array<int, 180> lngIco32{}; ///< Large buttons.
    std::array<int, 80> lngIco24{};  ///< Navigation items and docking panes.
    std::array<int, 20> lngIco48{};  ///< Notifications.
    QStringList strBelVor;           ///< The document templates, from 1; entry 0 is empty.
};

/// Fills the tables of the command surface.
CommandTables SMeLi();

/// Builds the main window's command surface, once: loads the strips into \a imgManag, gives \a comBar01 its
/// keys, actions, status bar, ribbon and toolbars, and \a btnDatu1 its icon. Sets state.intBtnBre.
void SMenu(State &state, const CommandTables &tables, CommandBars &comBar01, ImageManager &imgManag,
           QAbstractButton &btnDatu1);
