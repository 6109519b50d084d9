#include "shell/sopn.h"

#include "controls/bars/commandbars.h"
#include "controls/basic/notification.h"
#include "controls/navigation/treeview.h"
#include "platform/conversions.h"
#include "settings/settingsreader.h"
#include "shell/forms.h"
#include "shell/frmmain.h"
#include "shell/moduleforms.h"
#include "shell/recordentrybar.h"
#include "shell/viewswitch.h"
#include "state/appointmentcolors.h"
#include "state/state.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct Option
{
    const char *section;
    const char *key;
    bool State::*variable;
    std::array<int, 2> ticks = {}; ///< The commands that show it; 0 for none.
};

struct Node
{
    const char *key;
    const char *text;
    int image;
    const char *parent = "";
};

// clang-format off
constexpr Option options[] = {
    {"System", "GesAn2", &State::blnGesAn2, {73203}},
    {"System", "GesAn9", &State::blnGesAn9, {74207}},
    {"System", "GesAn1", &State::blnGesAn1, {73807}},
    {"Layout", "RowCol", &State::blnRowCol},
    {"Layout", "GruAnz", &State::blnGruAnz, {73215}},
    {"Layout", "GruAbr", &State::blnGruAbr, {73318}},
    {"Layout", "FakAnz", &State::blnFakAnz, {73317, 73214}},
    {"Layout", "ZeiAnz", &State::blnZeiAnz, {73316, 73213}},
    {"Layout", "ManAnz", &State::blnManAnz, {73319, 73320}},
    {"Layout", "GruRec", &State::blnGruRec, {76003}},
    {"Layout", "GruMan", &State::blnGruMan, {76004}},
    {"Layout", "GruBuc", &State::blnGruBuc, {76005}},
    {"Layout", "GruKas", &State::blnGruKas, {76006}},
    {"Layout", "GruTer", &State::blnGruTer, {76007}},
    {"Layout", "GruEin", &State::blnGruEin, {76008}},
    {"Layout", "SuAdre", &State::blnSuAdre, {73115}},
    {"Layout", "SuMand", &State::blnSuMand, {73134}},
    {"Layout", "SuRech", &State::blnSuRech, {73705}},
    {"Layout", "SuPost", &State::blnSuPost, {73806}},
    {"Layout", "SuBuch", &State::blnSuBuch, {73905}},
    {"Layout", "SuKass", &State::blnSuKass, {74005}},
    {"Layout", "SuTerm", &State::blnSuTerm, {74205}},
    {"Layout", "SuEint", &State::blnSuEint, {6219}},
    {"Layout", "SuKett", &State::blnSuKett, {6239}},
    {"Layout", "SuLaBe", &State::blnSuLaBe, {73605}},
    {"Layout", "SuLaAu", &State::blnSuLaAu, {74305}},
};

constexpr Node addressNodes[] = {
    {"P00", "Adressen",            667},
    {"P01", "Adressgruppen",       579, "P00"},
    {"P02", "Mandanten",           648, "P00"},
    {"P03", "Serienbriefadressen", 583, "P00"},
    {"P05", "Outlookadressen",     646, "P00"},
    {"P04", "Eigene Filter",       580, "P00"},
};
// clang-format on

constexpr QRgb laboratoryColors[] = {0xFF0000, 0x0000FF, 0x00FF00};

/// Fills a table of colour numbers from position 1 on.
template<std::size_t count>
void fill(std::array<int, count + 1> &table, const QRgb (&colors)[count])
{
    std::ranges::transform(colors, table.begin() + 1, [](QRgb color) { return toColorNumber(color); });
}

std::chrono::milliseconds displayTime(double seconds)
{
    constexpr double longest = std::numeric_limits<int>::max();
    return std::chrono::milliseconds(std::lrint(std::clamp(seconds * 1000, 0.0, longest)));
}

} // namespace

void SOpn(State &state, Forms &forms)
{
    const ErrorTrap trap("SOpn", state.blnGlDbug);
    const SettingsReader settings(state, "SOpn");
    const frmMain &window = forms.mainWindow();

    fill(state.lngLabFar, laboratoryColors);
    fill(state.lngFarPal, appointmentColors);

    settings.read("Layout", "FarZei", state.lngFarZei);
    const double seconds = settings.decimal("System", "PopTim").value_or(0);
    for (const Option &option : options)
        settings.read(option.section, option.key, state.*option.variable);

    window.frmRahm1->txtDatu1->setText(dateText(QDate::currentDate()));
    for (Notification *notification : window.notifications())
        notification->setDisplayTime(displayTime(seconds));

    if (TreeView &trvList1 = *forms.adresse().trvList1; trvList1.topLevelItemCount() == 0) {
        for (const Node &node : addressNodes)
            trvList1.addNode(node.key, node.text, node.image, node.parent);
        trvList1.expandNode(addressNodes[0].key);
    }

    for (const Option &option : options) {
        for (const int id : option.ticks) {
            if (id != 0)
                trap([&] { window.comBar01->actionTable().setChecked(id, state.*option.variable); });
        }
    }
    applyToolBars(state, forms);
}
