#include "shell/spopu.h"

#include "controls/basic/notification.h"
#include "controls/images/imagemanager.h"
#include "settings/baswindow.h"
#include "shell/frmmain.h"
#include "state/state.h"

#include <algorithm>

namespace {

constexpr QSize notificationSize(300, 120);
constexpr QRect captionRect(10, 20, 280, 20);
constexpr QRect textRect(80, 50, 210, 50);
constexpr QRect closeButtonRect(280, 12, 13, 13);
constexpr QRect iconRect(14, 45, 32, 37);
constexpr int pointSize = 10;
constexpr int noId = 0;

} // namespace

void SPopu(const State &state, const frmMain &window, const QString &caption, const QString &text, int iconId)
{
    const auto all = window.notifications();
    const auto free = std::ranges::find_if(all, &QWidget::isHidden);
    if (!state.blnPopFen || free == all.end())
        return;

    Notification &notification = **free;
    QFont textFont = notification.font();
    textFont.setPointSize(pointSize);
    QFont captionFont = textFont;
    captionFont.setBold(true);

    notification.clearItems();
    notification.setFixedSize(notificationSize);
    notification.setWindowTitle(caption);
    notification.addText(noId, captionRect, caption, captionFont, Qt::AlignCenter);
    notification.addText(toInt(PopId::Text), textRect, text, textFont, Qt::AlignTop | Qt::TextWordWrap);
    notification.addButton(toInt(PopId::CloseButton), closeButtonRect, "Schließen",
                           WindowIcon(state.programFolder + "\\Skins\\Closebutt.bmp", false, 0));
    notification.addImage(toInt(PopId::Icon), iconRect, window.imgManag->icon(iconId));

    const int slot = static_cast<int>(free - all.begin());
    notification.showAt(state.lngArbHoh - slot * notificationSize.height());
}
