#include "controls/basic/outsidedrops.h"

#include <QApplication>
#include <QDropEvent>

namespace {

/// The answer to a drop from another program that offers \a actions: a copy, else a link, which makes no
/// source delete anything either; none if it offers only a move.
Qt::DropAction harmlessAction(Qt::DropActions actions)
{
    for (const Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction}) {
        if (actions.testFlag(action))
            return action;
    }
    return Qt::IgnoreAction;
}

/// Qt's own text fields accept the action that a drop proposes, which is a move when the source prefers it or
/// Shift is held, and on X11 even when the offer is narrowed to a copy. Their window hands them the offer and
/// takes their answer back, so the answer is mended there, once for every control.
class OutsideDrops : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (!watched->isWindowType()
            || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
            return false;
        auto &offer = *static_cast<QDropEvent *>(event);
        if (offer.source())
            return false;

        const Qt::DropAction answer = harmlessAction(offer.possibleActions());
        if (answer == Qt::IgnoreAction) {
            offer.ignore();
            return true;
        }
        watched->event(event); // As the application would, but with the answer still to come here.
        if (offer.isAccepted())
            offer.setDropAction(answer);
        return true;
    }
};

} // namespace

void answerOutsideDropsWithoutMoves()
{
    qApp->installEventFilter(new OutsideDrops(qApp));
}
