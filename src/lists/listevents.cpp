#include "lists/listevents.h"

#include "controls/list/listview.h"
#include "lists/plainenter.h"
#include "lists/rowstyles.h"
#include "platform/paths.h"
#include "state/state.h"

ListEvents::ListEvents(State &state, const Lists &lists, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_lists(lists)
{
    lists.repCont1.setItemStyler(RowStyles::sharedList(state));
    lists.repCont2.setItemStyler(RowStyles::addresses(state));
    lists.repCont4.setItemStyler(RowStyles::invoices(state, 4, 5));
    lists.repCont6.setItemStyler(RowStyles::recordList(state));
    lists.repCont8.setItemStyler(RowStyles::stripes(state));

    const auto reportLayout = [this] {
        if (!m_state.blnBeschf)
            emit layoutChanged();
    };
    for (const ListView *list : {&lists.repCont1, &lists.repCont2, &lists.repCont4}) {
        connect(list, &ListView::columnOrderChanged, this, reportLayout);
        connect(list, &ListView::columnWidthChanged, this, reportLayout);
    }

    lists.repCont2.setKeyFilter(isPlainEnter);
    connect(&lists.repCont2, &ListView::keyReleased, this, &ListEvents::captureTypeAhead);

    lists.repCont6.setAcceptDrops(true);
    connect(&lists.repCont6, &ListView::filesDropped, this, &ListEvents::keepDroppedFiles);
    connect(&lists.repCont6, &ListView::keyReleased, this, &ListEvents::FEdit);
}

void ListEvents::FEdit(int key, Qt::KeyboardModifiers modifiers)
{
    if (key != Qt::Key_F2 || modifiers)
        return;
    ListView &list = m_lists.repCont6;
    const QList<int> selected = list.selectedRows();
    if (!selected.isEmpty() && !list.row(selected.first()).isGroup())
        list.editFocusedItem();
}

void ListEvents::FMark()
{
    ListView &list = m_lists.repCont2;
    if (m_state.blnKraFoc && list.rowCount() > 1)
        list.setFocusedRow(1);
    list.selectAllRecords();
}

void ListEvents::rewriteItemText(int row, int item)
{
    ListView &list = m_lists.repCont6;
    if (const ListRecord *record = list.row(row).record; record && !m_state.blnBeschf)
        list.setItemValue(row, item, QString(u'@' + record->items.value(item).toString().mid(1)));
}

void ListEvents::captureTypeAhead(int key, Qt::KeyboardModifiers modifiers)
{
    if (m_state.blnBeschf || modifiers || key < Qt::Key_A || key > Qt::Key_Z
        || m_lists.repCont2.selectedRows().isEmpty())
        return;
    m_state.udtSuAdre.kind = typSuFil::TypeAhead;
    m_state.udtSuAdre.text = QChar(key);
}

void ListEvents::keepDroppedFiles(const QStringList &hostPaths)
{
    m_state.strRepPar.resize(1);
    for (const QString &path : hostPaths)
        m_state.strRepPar.append(programPath(path));
}
