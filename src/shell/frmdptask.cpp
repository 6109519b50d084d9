#include "shell/frmdptask.h"

#include "controls/bars/commandbars.h"
#include "controls/navigation/navigationbar.h"
#include "settings/settingsreader.h"
#include "shell/forms.h"
#include "shell/frmmain.h"
#include "shell/viewswitch.h"
#include "shell/viewtable.h"

#include <QVBoxLayout>

namespace {

struct ModuleItem
{
    ShtId id;
    const char *caption;
    int image;
};

// clang-format off
constexpr ModuleItem moduleItems[] = {
    {ShtId::Start,    "ShortCut #1", 700},
    {ShtId::Adresse,  "ShortCut #2", 701},
    {ShtId::Patient,  "ShortCut #3", 716},
    {ShtId::Finanz,   "ShortCut #4", 743},
    {ShtId::Termin,   "ShortCut #5", 713},
    {ShtId::Labor,    "ShortCut #6", 749},
    {ShtId::Texte,    "ShortCut #7", 705},
    {ShtId::Kataloge, "ShortCut #8", 726},
};
// clang-format on

} // namespace

frmDPTask::frmDPTask(const State &state, QWidget *parent)
    : QWidget(parent)
    , shtCut01(new NavigationBar)
    , m_state(state)
{
    setObjectName("frmDPTask");
    shtCut01->setObjectName("shtCut01");
    shtCut01->setAccessibleName("Module");

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(shtCut01);

    connect(shtCut01, &NavigationBar::selectedChanged, this, &frmDPTask::shtCut01_SelectedChanged);
}

void frmDPTask::shtCut01_SelectedChanged(int id)
{
    if (m_state.blnBeschf)
        shtCut01->selectItem(toInt(m_state.lngAktMod));
    else
        emit moduleChosen(ShtId{id});
}

void STask(State &state, Forms &forms)
{
    const SettingsReader settings(state, "STask");
    const frmMain &window = forms.mainWindow();

    NavigationBar &shtCut01 = *forms.navigationPane().shtCut01;
    shtCut01.setImageManager(window.imgManag);
    shtCut01.setTextFont(settings.font());
    for (const ModuleItem &item : moduleItems) {
        const QString toolTip = settings.text("ToolTips", QString::number(toInt(item.id)));
        shtCut01.addItem(toInt(item.id), item.caption, item.image, toolTip, &forms.form(item.id));
    }
    shtCut01.selectItem(toInt(state.lngAktMod));

    RibbonBar &ribbon = window.comBar01->ribbon();
    enterModule(state, ribbon);
    if (ribbon.isTabVisible(toInt(state.lngAktAns)))
        ribbon.selectTab(toInt(state.lngAktAns));

    if (const View *view = findView(state.lngLasTa1); view && view->addressNode) {
        state.strLetAns = QString::number(toInt(view->id));
        state.strAktKno = view->addressNode;
    }
}
