#include "controls/list/itemeditors.h"

#include "controls/list/columnset.h"
#include "controls/list/itemvalue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

namespace {

class UpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &text, int &) const override
    {
        text = text.toUpper();
        return Acceptable;
    }
};

void restrictTyping(QLineEdit &field, const ListColumn &column)
{
    field.setReadOnly(column.has(ListColumn::NoTyping));
    if (column.has(ListColumn::DigitsOnly))
        field.setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), &field));
    else if (column.has(ListColumn::UpperCase))
        field.setValidator(new UpperCaseValidator(&field));
}

QWidget *createDropDown(QWidget *parent, const ListColumn &column, const QList<ListChoice> &choices)
{
    auto *box = new QComboBox(parent);
    for (const ListChoice &choice : choices)
        box->addItem(choice.caption, choice.value);
    if (!column.has(ListColumn::NoTyping)) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        restrictTyping(*box->lineEdit(), column);
    }
    return box;
}

/// What the user left in \a editor; nothing if it is not acceptable or just what the item shows.
std::optional<QVariant> editedValue(QWidget *editor, const ListColumn &column, const QModelIndex &index)
{
    if (const auto *tick = qobject_cast<QCheckBox *>(editor))
        return tick->isChecked();
    if (const auto *date = qobject_cast<QDateEdit *>(editor))
        return date->date();

    const QString text = editor->property(editor->metaObject()->userProperty().name()).toString();
    if (const auto *box = qobject_cast<QComboBox *>(editor)) {
        const int choice =
            box->isEditable() ? box->findText(text, Qt::MatchFixedString) : box->currentIndex();
        if (choice >= 0)
            return box->itemData(choice);
        if (column.has(ListColumn::ChoicesOnly))
            return std::nullopt;
    }
    if (text == index.data().toString())
        return std::nullopt;
    return typedValue(text, index.data(Qt::EditRole));
}

} // namespace

ItemEditors::ItemEditors(const ColumnSet &columns, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_columns(columns)
{}

QWidget *ItemEditors::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                   const QModelIndex &index) const
{
    const ListColumn &column = m_columns.all()[index.column()];
    if (column.has(ListColumn::Flag)) {
        auto *tick = new QCheckBox(parent);
        tick->setAutoFillBackground(true);
        return tick;
    }
    if (column.has(ListColumn::Calendar)) {
        auto *date = new QDateEdit(parent);
        date->setCalendarPopup(true);
        restrictTyping(*date->findChild<QLineEdit *>(), column);
        return date;
    }
    if (column.has(ListColumn::DropDown))
        return createDropDown(parent, column, m_columns.choices(column.item));
    if (column.has(ListColumn::MultiLine)) {
        auto *text = new QPlainTextEdit(parent);
        text->setTabChangesFocus(true);
        return text;
    }
    auto *field = new QLineEdit(parent);
    restrictTyping(*field, column);
    return field;
}

void ItemEditors::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::EditRole);
    const QString text = index.data().toString();
    if (auto *tick = qobject_cast<QCheckBox *>(editor)) {
        tick->setChecked(value.toBool());
    } else if (auto *date = qobject_cast<QDateEdit *>(editor)) {
        date->setDate(value.toDate().isValid() ? value.toDate() : QDate::currentDate());
    } else if (auto *box = qobject_cast<QComboBox *>(editor)) {
        box->setCurrentIndex(box->findData(value));
        if (QLineEdit *field = box->lineEdit()) {
            field->setText(text);
            field->selectAll();
        }
    } else {
        editor->setProperty(editor->metaObject()->userProperty().name(), text);
    }
}

void ItemEditors::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (const std::optional<QVariant> value = editedValue(editor, m_columns.all()[index.column()], index))
        model->setData(index, *value);
}

void ItemEditors::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                       const QModelIndex &) const
{
    // An editor may cover its neighbours, so as to be usable in a narrow column or a low row.
    QRect place = option.rect;
    if (qobject_cast<QPlainTextEdit *>(editor)) {
        place.setHeight(std::max(place.height(), 4 * option.fontMetrics.lineSpacing()));
    } else {
        place.setSize(place.size().expandedTo(editor->minimumSizeHint()));
        place.setHeight(std::min(place.height(), editor->sizeHint().height()));
    }
    const QRect room = editor->parentWidget()->rect();
    place.moveRight(std::min(place.right(), room.right()));
    place.moveBottom(std::min(place.bottom(), room.bottom()));
    place.moveTopLeft({std::max(place.left(), 0), std::max(place.top(), 0)});
    editor->setGeometry(place);
}
