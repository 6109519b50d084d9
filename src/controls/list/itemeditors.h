#pragma once

#include <QStyledItemDelegate>

class ColumnSet;

/// Gives each item of a list the editor that the options of its column ask for.
class ItemEditors : public QStyledItemDelegate
{
    Q_OBJECT

public:
    ItemEditors(const ColumnSet &columns, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    const ColumnSet &m_columns;
};
