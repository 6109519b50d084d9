#include "shell/moduleforms.h"

#include "controls/basic/picturebox.h"
#include "controls/basic/textfield.h"
#include "controls/basic/widgets.h"
#include "controls/calendar/datepicker.h"
#include "controls/calendar/dates.h"
#include "controls/navigation/treeview.h"
#include "platform/conversions.h"
#include "settings/settingsreader.h"
#include "state/state.h"

#include <QVBoxLayout>

namespace {

constexpr int openFolderImage = 581;

/// Sets up a tree and lets it fill its form.
void SInit(TreeView &tree, const QString &accessibleName, const State &state, const ImageManager &imgManag)
{
    tree.setFont(SettingsReader(state, "SInit").font());
    tree.setImageManager(&imgManag);
    tree.setAccessibleName(accessibleName);

    auto *layout = new QVBoxLayout(tree.parentWidget());
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(&tree);
}

} // namespace

frmSC_Adresse::frmSC_Adresse(State &state, const ImageManager &imgManag, QWidget *parent)
    : QWidget(parent)
    , trvList1(makeHidden<TreeView>("trvList1", this))
    , m_state(state)
{
    setObjectName("frmSC_Adresse");
    SInit(*trvList1, "Adressgruppen", state, imgManag);

    trvList1->setAcceptDrops(true);
    connect(trvList1, &TreeView::draggedOver, this,
            [this](const QPoint &position) { trvList1->setDropHighlight(trvList1->nodeAt(position)); });
    connect(trvList1, &TreeView::dropped, this, &frmSC_Adresse::Form_OLEDragDrop);
}

void frmSC_Adresse::Form_OLEDragDrop(const QPoint &position)
{
    trvList1->setDropHighlight({});
    const QString key = trvList1->nodeAt(position);
    if (key.isEmpty())
        return;
    trvList1->selectNode(key);
    m_state.strAktKno = key;
    m_state.udtSuAdre = udtSuLeer;
}

frmSC_Kataloge::frmSC_Kataloge(const State &state, const ImageManager &imgManag, QWidget *parent)
    : QWidget(parent)
    , trvList2(makeHidden<TreeView>("trvList2", this))
    , m_state(state)
{
    setObjectName("frmSC_Kataloge");
    SInit(*trvList2, "Kataloggruppen", state, imgManag);
    connect(trvList2, &TreeView::mouseReleased, this, &frmSC_Kataloge::trvList2_MouseUp);
}

void frmSC_Kataloge::trvList2_MouseUp()
{
    // Unlike the other handlers, this one acts only while the program is busy.
    if (const QString key = trvList2->selectedNode(); m_state.blnBeschf && !key.isEmpty())
        trvList2->setNodeImage(key, openFolderImage);
}

frmSC_Patient::frmSC_Patient(QWidget *parent)
    : QWidget(parent)
    , picBild1(make<PictureBox>("picBild1", this))
    , picBild2(make<PictureBox>("picBild2", this))
    , lblDeta5(make<QLabel>("lblDeta5", this))
    , txtDeta4(makeHidden<TextField>("txtDeta4", this))
    , txtDeta2(makeHidden<TextField>("txtDeta2", this))
{
    setObjectName("frmSC_Patient");
    lblDeta5->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lblDeta5->setWordWrap(true);
    txtDeta4->setAccessibleName("Oberer Patiententext");
    txtDeta2->setAccessibleName("Unterer Patiententext");
}

void frmSC_Patient::resizeEvent(QResizeEvent *)
{
    constexpr int margin = fromTwips(40);
    constexpr int pictureSize = fromTwips(1400);
    constexpr int block = fromTwips(2060);
    constexpr int gap = fromTwips(20);
    const auto place = [](QWidget *control, int left, int top, int width, int height) {
        control->setGeometry(left, top, std::max(0, width), std::max(0, height));
    };

    const int half = std::max(0, height() - block) / 2;
    const int fieldWidth = width() - 2 * margin;
    place(picBild1, margin, margin, pictureSize, pictureSize);
    place(picBild2, margin, margin, pictureSize, pictureSize);
    place(lblDeta5, fromTwips(2080), fromTwips(100), width() - block, fromTwips(1800));
    place(txtDeta4, margin, block, fieldWidth, half);
    place(txtDeta2, margin, block + half + gap, fieldWidth, half - gap - margin);
}

frmSC_Termin::frmSC_Termin(QWidget *parent)
    : QWidget(parent)
    , dtpDatu7(makeHidden<DatePicker>("dtpDatu7", this))
    , frmRahm1(makeHidden<QWidget>("frmRahm1", this))
{
    setObjectName("frmSC_Termin");
    dtpDatu7->setMultipleSelection(true);
    dtpDatu7->setNoneButtonCaption("Markiere Keine");
    dtpDatu7->setTodayButtonCaption("Markiere Heute");
    dtpDatu7->setToolTip("Markieren Sie bitte den gewünschten Tag");
    dtpDatu7->ensureVisible(Dates::today().addDays(-30));
    dtpDatu7->ensureVisible(Dates::today());
    dtpDatu7->setDayHook(drawSundaysRed);
}

void frmSC_Termin::resizeEvent(QResizeEvent *)
{
    dtpDatu7->setGeometry(rect());
    frmRahm1->setGeometry(rect());
}
