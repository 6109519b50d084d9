#include "catalogues/catalogue.h"

#include "platform/errortrap.h"
#include "state/state.h"

#include <algorithm>

namespace {

using Tab = Catalogue::Tab;

constexpr Tab anamnesisTexts = {
    .caption = "Anamnesetexte",
    .insertCaption = "Anamnese &Texte",
    .insertToolTip = "Fügt die markierten Anamnesetexte in das Krankenblatt ein",
    .favouritesToolTip = "Zeigt nur die Anamnesetexte, die als Favoriten gekennzeichnet sind",
    .showAllToolTip = "Hebt das Suchergebnis auf und zeigt wieder alle Anamnesetexte an",
    .dropDownWidth = 220,
};

constexpr Tab justifications = {
    .caption = "Begründungen",
    .insertCaption = "Begründungs &Positionen",
    .insertToolTip = "Fügt die markierten Begründungen in die Rechnung ein",
    .favouritesToolTip = "Zeigt nur die Begründungen, die als Favoriten gekennzeichnet sind",
    .showAllToolTip = "Hebt das Suchergebnis auf und zeigt wieder alle Begründungen an",
    .dropDownWidth = 140,
};

constexpr Tab diagnoses = {
    .caption = "Diagnosen",
    .insertCaption = "Diagnose &Texte",
    .insertToolTip = "Fügt die markierten Diagnosen in die Rechnung ein",
    .favouritesToolTip = "Zeigt nur die Diagnosen, die als Favoriten gekennzeichnet sind",
    .showAllToolTip = "Hebt das Suchergebnis auf und zeigt wieder alle Diagnosen an",
    .dropDownWidth = 220,
};

constexpr Tab diagnosisChains = {
    .caption = "Diagnoseketten",
    .insertCaption = "Ketten Ei&nfügen",
    .insertToolTip = "Fügt die markierten Diagnoseketten in die Rechnung ein",
    .showAllToolTip = "Hebt das Suchergebnis auf und zeigt wieder alle Diagnoseketten an",
    .dropDownWidth = 140,
};

constexpr Tab fees = {
    .caption = "Gebühren",
    .insertCaption = "Gebühren &Positionen",
    .insertToolTip = "Fügt die markierten Gebührenziffern in die Rechnung ein",
    .favouritesToolTip = "Zeigt nur die Gebührenziffern, die als Favoriten gekennzeichnet sind",
    .showAllToolTip = "Hebt das Suchergebnis auf und zeigt wieder alle Gebührenziffern an",
    .dropDownWidth = 220,
};

constexpr Tab feeChains = {
    .caption = "Gebührenketten",
    .insertCaption = "Ketten Ei&nfügen",
    .insertToolTip = "Fügt die markierten Gebührenketten in die Rechnung ein",
    .showAllToolTip = "Hebt das Suchergebnis auf und zeigt wieder alle Gebührenketten an",
    .dropDownWidth = 220,
};

constexpr Tab labParameters = {
    .caption = "Laborparameter",
    .insertCaption = "Labor &Parameter",
    .insertToolTip = "Fügt die markierten Laborparameter in die Rechnung ein",
    .favouritesToolTip = "Zeigt nur die Laborparamater, die als Favoriten gekennzeichnet sind",
    .showAllToolTip = "Hebt das Suchergebnis auf und zeigt wieder alle Laborparameter an",
    .dropDownWidth = 140,
};

constexpr Tab labChains = {
    .caption = "Laborketten",
    .insertCaption = "Ketten Ei&nfügen",
    .insertToolTip = "Fügt die markierten Laborketten in die Rechnung ein",
    .showAllToolTip = "Hebt das Suchergebnis auf und zeigt wieder alle Laborketten an",
    .dropDownWidth = 140,
};

constexpr Tab remedies = {
    .caption = "Heilmittel",
    .insertCaption = "Heilmittel &Positionen",
    .insertToolTip = "Fügt die markierten Heilmittel in die Rechnung ein",
    .favouritesToolTip = "Zeigt nur die Heilmittel, die als Favoriten gekennzeichnet sind",
    .showAllToolTip = "Hebt das Suchergebnis auf und zeigt wieder alle Heilmittel an",
    .dropDownWidth = 160,
};

constexpr Tab remedyChains = {
    .caption = "Heilmittelketten",
    .insertCaption = "Ketten Ei&nfügen",
    .insertToolTip = "Fügt die markierten Heilmittelketten in die Rechnung ein",
    .showAllToolTip = "Hebt das Suchergebnis auf und zeigt wieder alle Heilmittelketten an",
    .dropDownWidth = 160,
};

constexpr Tab templates = {
    .caption = "Terminbetreffs",
    .insertCaption = "Termin &Betreffs",
    .insertToolTip = "Fügt die markierte Terminvorgabe in den Kalender ein",
    .favouritesToolTip = "Zeigt nur die Terminvorgaben, die als Favoriten gekennzeichnet sind",
    .showAllToolTip = "Hebt das Suchergebnis auf und zeigt wieder alle Terminvorgaben an",
    .dropDownWidth = 140,
};

constexpr Tab patients = {
    .caption = "Patienten",
    .insertCaption = "Patienten Ei&nfügen",
    .insertToolTip = "Legt für den markierten Patienten einen Termin an",
    .showAllToolTip = "Hebt das Suchergebnis auf und zeigt wieder alle Patienten an",
    .dropDownWidth = 140,
    .notFoundCaption = "Patient nicht gefunden",
    .notFoundText = "Der von Ihnen gesuchte Patient, konnte nicht gefunden werden",
};

using enum PanId;
using enum Catalogue::Feature;

// clang-format off
constexpr Catalogue catalogues[] = {
    {PanKatAE, "frmKatAE", &State::blnMulMa1, &anamnesisTexts},
    {PanKatBE, "frmKatBE", &State::blnMulMa2, &justifications, nullptr,          GroupPauses},
    {PanKatDE, "frmKatDE", &State::blnMulMa3, &diagnoses,      &diagnosisChains, Grouping | DiagnosisKinds},
    {PanKatGE, "frmKatGE", &State::blnMulMa4, &fees,           &feeChains,       Prices | Grouping | Previews
                                                                                 | Suggestions | Unshaded},
    {PanKatLE, "frmKatLE", &State::blnMulMa5, &labParameters,  &labChains,       Prices},
    {PanKatME, "frmKatME", &State::blnMulMa6, &remedies,       &remedyChains,    Prices},
    {PanKatPE, "frmKatPE", &State::blnMulMa7, &labParameters,  &labChains,       Prices | ListFirst},
    {PanKatRE, "frmKatRE", &State::blnMulMa8, &remedies,       &remedyChains,    Prices | ListFirst},
    {PanKatTE, "frmKatTE", nullptr,           &templates,      &patients,        Appointments},
};
// clang-format on

} // namespace

bool Catalogue::allowsMultipleSelection(const State &state) const
{
    return multipleSelection && state.*multipleSelection;
}

const Catalogue &Catalogue::of(PanId pane)
{
    const auto *found = std::ranges::find(catalogues, pane, &Catalogue::pane);
    if (found == std::end(catalogues))
        throw Error(Error::NotFound,
                    QStringLiteral("Der Bereich %1 enthält keinen Katalog").arg(toInt(pane)));
    return *found;
}
