#include "panes/textpanes.h"

#include "platform/conversions.h"
#include "state/state.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>

namespace {

constexpr int twipsPerPixel = 15;

/// A field of a text pane: it notes edits in the shared state and does its own pasting.
class PaneField : public TextField
{
public:
    enum Kind {
        Inserting, ///< Ctrl+V replaces the selection; Delete and Backspace don't count as edits.
        Appending, ///< Ctrl+V adds to the end; Delete and Backspace count.
    };

    PaneField(const char *name, const QString &accessibleName, Kind kind, State &state, QWidget *parent)
        : TextField(parent)
        , m_kind(kind)
        , m_state(state)
    {
        setObjectName(name);
        setAccessibleName(accessibleName);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
        if (held == Qt::ControlModifier && event->key() == Qt::Key_V) {
            m_state.blnGeaend = true;
            pasteClipboard();
            return;
        }
        if (held == Qt::NoModifier && countsAsEdit(event->key()))
            m_state.blnGeaend = true;
        TextField::keyPressEvent(event);
    }

private:
    bool countsAsEdit(int key) const
    {
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace)
            return m_kind == Appending;
        return key != Qt::Key_F8 && key != Qt::Key_Control;
    }

    void pasteClipboard()
    {
        QTextCursor cursor = textCursor();
        if (m_kind == Appending)
            cursor.movePosition(QTextCursor::End);
        cursor.beginEditBlock(); // One step to undo, apart from what was typed before.
        cursor.insertText(QGuiApplication::clipboard()->text());
        cursor.endEditBlock();
        setTextCursor(cursor);
    }

    const Kind m_kind;
    State &m_state;
};

/// Gives \a field a rectangle in twips, unless its form is too small for that.
void place(QWidget &field, int left, int top, int width, int height)
{
    if (width >= 0 && height >= 0)
        field.setGeometry(fromTwips(left), fromTwips(top), fromTwips(width), fromTwips(height));
}

} // namespace

frmDPTop1::frmDPTop1(State &state, QWidget *parent)
    : QWidget(parent)
    , txtDeta6(new PaneField("txtDeta6", "Text", PaneField::Inserting, state, this))
    , txtDeta7(new QLineEdit(this))
{
    setObjectName("frmDPTop1");
    txtDeta6->setAcceptDrops(false);
    txtDeta7->setObjectName("txtDeta7");
    txtDeta7->hide();
    place(*txtDeta7, 400, 6000, 200, 200);
}

void frmDPTop1::resizeEvent(QResizeEvent *)
{
    const QSize twips = size() * twipsPerPixel;
    place(*txtDeta6, 30, 30, twips.width() - 60, twips.height() - 60);
}

frmDPTop2::frmDPTop2(State &state, QWidget *parent)
    : QWidget(parent)
    , txtDeta1(new PaneField("txtDeta1", "Text links", PaneField::Inserting, state, this))
    , txtDeta3(new PaneField("txtDeta3", "Text rechts", PaneField::Appending, state, this))
{
    setObjectName("frmDPTop2");
}

void frmDPTop2::resizeEvent(QResizeEvent *)
{
    const QSize twips = size() * twipsPerPixel;
    const int middle = static_cast<int>(std::lrint(twips.width() / 2.0));
    place(*txtDeta1, 30, 30, middle - 40, twips.height() - 60);
    place(*txtDeta3, middle + 30, 30, middle - 70, twips.height() - 60);
}

frmDPTop3::frmDPTop3(State &state, QWidget *parent)
    : QWidget(parent)
    , txtDeta8(new PaneField("txtDeta8", "Text", PaneField::Inserting, state, this))
{
    setObjectName("frmDPTop3");
}

void frmDPTop3::resizeEvent(QResizeEvent *)
{
    txtDeta8->setGeometry(rect());
}
