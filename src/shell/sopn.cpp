#include "shell/sopn.h"

#include "commands/commands.h"
#include "controls/bars/commandbars.h"
#include "controls/basic/notification.h"
#include "controls/calendar/dates.h"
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
#include <string_view>

namespace {

/// A setting that a shared variable mirrors, and which ticks the commands that name it.
struct Option
{
    const char *section;
    const char *key;
    bool State::*variable;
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
    {"System", "GesAn2", &State::blnGesAn2},
    {"System", "GesAn9", &State::blnGesAn9},
    {"System", "GesAn1", &State::blnGesAn1},
    {"Layout", "RowCol", &State::blnRowCol},
    {"Layout", "GruAnz", &State::blnGruAnz},
    {"Layout", "GruAbr", &State::blnGruAbr},
    {"Layout", "FakAnz", &State::blnFakAnz},
    {"Layout", "ZeiAnz", &State::blnZeiAnz},
    {"Layout", "ManAnz", &State::blnManAnz},
    {"Layout", "GruRec", &State::blnGruRec},
    {"Layout", "GruMan", &State::blnGruMan},
    {"Layout", "GruBuc", &State::blnGruBuc},
    {"Layout", "GruKas", &State::blnGruKas},
    {"Layout", "GruTer", &State::blnGruTer},
    {"Layout", "GruEin", &State::blnGruEin},
    {"Layout", "SuAdre", &State::blnSuAdre},
    {"Layout", "SuMand", &State::blnSuMand},
    {"Layout", "SuRech", &State::blnSuRech},
    {"Layout", "SuPost", &State::blnSuPost},
    {"Layout", "SuBuch", &State::blnSuBuch},
    {"Layout", "SuKass", &State::blnSuKass},
    {"Layout", "SuTerm", &State::blnSuTerm},
    {"Layout", "SuEint", &State::blnSuEint},
    {"Layout", "SuKett", &State::blnSuKett},
    {"Layout", "SuLaBe", &State::blnSuLaBe},
    {"Layout", "SuLaAu", &State::blnSuLaAu},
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

constexpr const Option *findOption(std::string_view key)
{
    const auto *found = std::ranges::find(options, key, &Option::key);
    return found == std::end(options) ? nullptr : found;
}

static_assert(std::ranges::all_of(commands,
                                  [](const Command &command) {
                                      return !command.tickedBy || findOption(command.tickedBy);
                                  }),
              "A command is ticked by an option that is not read");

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

    window.frmRahm1->txtDatu1->setText(dateText(Dates::today()));
    for (Notification *notification : window.notifications())
        notification->setDisplayTime(displayTime(seconds));

    if (TreeView &trvList1 = *forms.adresse().trvList1; trvList1.topLevelItemCount() == 0) {
        for (const Node &node : addressNodes)
            trvList1.addNode(node.key, node.text, node.image, node.parent);
        trvList1.expandNode(addressNodes[0].key);
    }

    for (const Command &command : commands) {
        if (command.tickedBy) {
            const bool on = state.*findOption(command.tickedBy)->variable;
            trap([&] { window.comBar01->actionTable().setChecked(command.id, on); });
        }
    }
    applyToolBars(state, forms);
}
