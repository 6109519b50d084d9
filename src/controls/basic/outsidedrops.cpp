#include "controls/basic/outsidedrops.h"

#include <QApplication>
#include <QDropEvent>

namespace {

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

        if (offer.possibleActions().testFlag(Qt::CopyAction)) {
            watched->event(event); // As the application would, but with the answer still to come here.
            if (offer.isAccepted())
                offer.setDropAction(Qt::CopyAction);
        } else {
            offer.ignore();
        }
        return true;
    }
};

} // namespace

void answerOutsideDropsAsCopies()
{
    qApp->installEventFilter(new OutsideDrops(qApp));
}
