#include "controls/list/itemeditors.h"

#include "controls/basic/textfield.h"
#include "controls/calendar/dates.h"
#include "controls/list/columnset.h"
#include "controls/list/itemvalue.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMetaProperty>
#include <QRegularExpressionValidator>

namespace {

/// The property of an editor that holds what it showed at first, until the user picks from its drop-down.
constexpr const char *untouchedValue = "untouchedValue";

QVariant shownValue(const QWidget &editor)
{
    return editor.metaObject()->userProperty().read(&editor);
}

/// A pick is an edit even if the editor shows the same afterwards, as with today for an empty date.
void notePick(QWidget &editor)
{
    editor.setProperty(untouchedValue, {});
}

/// Letter by letter, so that a "ß" stays one.
QString inCapitals(QString text)
{
    for (QChar &letter : text)
        letter = letter.toUpper();
    return text;
}

class UpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &text, int &) const override
    {
        text = inCapitals(text);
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
    QObject::connect(box, &QComboBox::activated, box, [box] { notePick(*box); });
    return box;
}

QWidget *createDateField(QWidget *parent, const ListColumn &column)
{
    auto *date = new QDateEdit(parent);
    date->setCalendarPopup(true);
    restrictTyping(*date->findChild<QLineEdit *>(), column);
    for (const auto picked : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        QObject::connect(date->calendarWidget(), picked, date, [date] { notePick(*date); });
    return date;
}

/// The index of the choice whose caption \a box shows in any letter case, or -1.
int shownChoice(const QComboBox &box)
{
    const auto isShown = [&](int index) {
        return inCapitals(box.itemText(index)) == inCapitals(box.currentText());
    };
    if (isShown(box.currentIndex())) // Of two namesakes, the one that was picked.
        return box.currentIndex();
    for (int index = 0; index < box.count(); ++index) {
        if (isShown(index))
            return index;
    }
    return -1;
}

/// What the user left in \a editor; nothing if they changed nothing or it is not acceptable.
std::optional<QVariant> editedValue(const QWidget &editor, const ListColumn &column, const QVariant &previous)
{
    const QVariant shown = shownValue(editor);
    if (shown == editor.property(untouchedValue))
        return std::nullopt;
    if (column.has(ListColumn::Flag))
        return shown;
    if (column.has(ListColumn::Calendar))
        return onDay(previous, shown.toDate());

    if (const auto *box = qobject_cast<const QComboBox *>(&editor)) {
        if (const int choice = shownChoice(*box); choice >= 0)
            return box->itemData(choice);
        if (column.has(ListColumn::ChoicesOnly))
            return std::nullopt;
    }
    return typedValue(shown.toString(), previous, column);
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
    if (column.has(ListColumn::Calendar))
        return createDateField(parent, column);
    if (column.has(ListColumn::DropDown))
        return createDropDown(parent, column, m_columns.choices(column.item));
    if (column.has(ListColumn::MultiLine))
        return new TextField(parent);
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
        const QDate day = itemDate(value).date();
        date->setDate(day.isValid() ? day : Dates::today());
    } else if (auto *box = qobject_cast<QComboBox *>(editor)) {
        box->setCurrentIndex(box->findData(value));
        if (QLineEdit *field = box->lineEdit()) {
            field->setText(text);
            field->selectAll();
        }
    } else {
        editor->metaObject()->userProperty().write(editor, text);
    }
    editor->setProperty(untouchedValue, shownValue(*editor));
}

void ItemEditors::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const ListColumn &column = m_columns.all()[index.column()];
    if (const std::optional<QVariant> value = editedValue(*editor, column, index.data(Qt::EditRole)))
        model->setData(index, *value);
}

void ItemEditors::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                       const QModelIndex &) const
{
    // An editor may cover its neighbours, so as to be usable in a narrow column or a low row.
    QRect place = option.rect;
    if (qobject_cast<TextField *>(editor)) {
        place.setHeight(std::max(place.height(), 4 * option.fontMetrics.lineSpacing()));
    } else {
        place.setSize(place.size().expandedTo(editor->minimumSizeHint()));
        place.setHeight(std::min(place.height(), editor->sizeHint().height()));
    }
    const QRect room = editor->parentWidget()->rect();
    place.setSize(place.size().boundedTo(room.size()));
    place.moveRight(std::min(place.right(), room.right()));
    place.moveBottom(std::min(place.bottom(), room.bottom()));
    place.moveTopLeft({std::max(place.left(), 0), std::max(place.top(), 0)});
    editor->setGeometry(place);
}
