#include "controls/basic/outsidedrops.h"

#include <QApplication>
#include <QDropEvent>

namespace {

/// Qt's own text fields accept the move that a source proposes, and so would any control that accepts the
/// proposed action. Their window hands them the offer and takes their answer back, so the offer is mended
/// there, once for them all: the window gets it with a copy as the one action.
class OutsideDrops : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
            return offerCopy<QDragEnterEvent>(*watched, *static_cast<QDropEvent *>(event));
        case QEvent::DragMove:
            return offerCopy<QDragMoveEvent>(*watched, *static_cast<QDropEvent *>(event));
        case QEvent::Drop:
            return offerCopy<QDropEvent>(*watched, *static_cast<QDropEvent *>(event));
        default:
            return false;
        }
    }

private:
    /// Hands \a window, in place of \a offer, the same offer with a copy as its one action, and gives
    /// \a offer the answer; refuses one that allows no copy. False for an offer that may go on as it is.
    template<typename Event>
    static bool offerCopy(QObject &window, QDropEvent &offer)
    {
        if (!window.isWindowType() || offer.source() || offer.possibleActions() == Qt::CopyAction)
            return false;
        if (!offer.possibleActions().testFlag(Qt::CopyAction)) {
            offer.ignore();
            return true;
        }

        Event copy(offer.position().toPoint(), Qt::CopyAction, offer.mimeData(), offer.buttons(),
                   offer.modifiers());
        copy.setAccepted(offer.isAccepted()); // A move goes on as the last one was answered.
        QCoreApplication::sendEvent(&window, &copy);
        offer.setDropAction(copy.dropAction());
        if constexpr (std::is_base_of_v<QDragMoveEvent, Event>) {
            auto &move = static_cast<QDragMoveEvent &>(offer);
            copy.isAccepted() ? move.accept(copy.answerRect()) : move.ignore(copy.answerRect());
        } else {
            offer.setAccepted(copy.isAccepted());
        }
        return true;
    }
};

} // namespace

void answerOutsideDropsAsCopies()
{
    qApp->installEventFilter(new OutsideDrops(qApp));
}
