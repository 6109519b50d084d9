#include "controls/bars/controlwidgets.h"

#include "controls/bars/barcontext.h"
#include "controls/bars/barcontrol.h"
#include "controls/bars/barmetrics.h"
#include "controls/bars/caption.h"
#include "controls/bars/controlbutton.h"
#include "controls/theme/theme.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStylePainter>

using namespace BarMetrics;

namespace {

class Label : public QLabel
{
public:
    Label(const BarControl &control, QWidget *parent)
        : QLabel(parent)
        , m_icon(control.icon())
    {
        setTextFormat(Qt::PlainText);
        setAlignment(control.alignment() | Qt::AlignVCenter);
        setContentsMargins(m_icon.isNull() ? 0 : smallIcon + padding, 0, 2, 0);
        setFixedHeight(rowHeight(fontMetrics()));
        followControl(*this, control, [this, &control] { setText(Caption::plain(control.caption())); });
    }

    QSize sizeHint() const override
    {
        return QSize(Caption::width(text(), fontMetrics()) + 1, height()).grownBy(contentsMargins());
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        m_icon.paint(&painter, 0, (height() - smallIcon) / 2, smallIcon, smallIcon);
    }

private:
    const QIcon m_icon;
};

class CheckBox : public QCheckBox
{
public:
    CheckBox(BarControl &control, QWidget *parent)
        : QCheckBox(parent)
        , m_context(control.context())
    {
        connect(&m_context, &BarContext::showsAccessKeysChanged, this, qOverload<>(&QWidget::update));
        setFocusPolicy(Qt::TabFocus);
        setFixedHeight(rowHeight(fontMetrics()));
        followControl(*this, control, [this, &control] {
            setText(Caption::marked(control.caption()));
            setShortcut({});
            setChecked(control.isChecked());
        });
        // Clicks and screen readers both end here. Only the action may move the tick.
        connect(this, &QCheckBox::toggled, this, [this, &control](bool checked) {
            if (checked == control.isChecked())
                return;
            setChecked(control.isChecked());
            control.execute();
        });
    }

    QSize sizeHint() const override { return QCheckBox::sizeHint() + QSize(padding, 0); }

protected:
    /// Indents the box to stand below the pictures of small buttons.
    void initStyleOption(QStyleOptionButton *option) const override
    {
        QCheckBox::initStyleOption(option);
        option->rect.setLeft(padding);
        if (!m_context.showsAccessKeys())
            option->text = Caption::plain(option->text);
    }

    bool hitButton(const QPoint &position) const override { return rect().contains(position); }
    void nextCheckState() override { toggle(); }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Space)
            QCheckBox::keyPressEvent(event);
        else
            event->ignore();
    }

private:
    const BarContext &m_context;
};

/// Asks for the width that shows its prompt, and makes do with its control's.
class Edit : public QLineEdit
{
public:
    Edit(BarControl &control, QWidget *parent)
        : QLineEdit(parent)
        , m_leastWidth(control.width())
    {
        setPlaceholderText(control.prompt());
        setAlignment(control.alignment());
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        followControl(*this, control, [this, &control] {
            if (text() != control.text())
                setText(control.text());
        });
        connect(this, &QLineEdit::textChanged, &control, &BarControl::setText);
        connect(this, &QLineEdit::returnPressed, &control, &BarControl::execute);
    }

    QSize minimumSizeHint() const override { return {m_leastWidth, rowHeight(fontMetrics())}; }
    QSize sizeHint() const override
    {
        const int prompt = fontMetrics().horizontalAdvance(placeholderText()) + 3 * padding;
        return minimumSizeHint().expandedTo({prompt, 0});
    }

private:
    const int m_leastWidth;
};

/// Asks for the width that shows its prompt and each of its items, and makes do with its control's.
class ComboBox : public QComboBox
{
public:
    ComboBox(BarControl &control, QWidget *parent)
        : QComboBox(parent)
        , m_control(control)
    {
        setPlaceholderText(control.prompt());
        if (control.dropDownLines() > 0)
            setMaxVisibleItems(control.dropDownLines());
        followControl(*this, control, [this] {
            for (const BarControl::Item &item : m_control.items().sliced(count())) {
                addItem(item.text);
                m_widestItem = std::max(m_widestItem, fontMetrics().horizontalAdvance(item.text));
                updateGeometry();
            }
            setCurrentIndex(m_control.currentIndex());
        });
        connect(this, &QComboBox::activated, this, [this](int index) {
            m_control.setCurrentIndex(index);
            m_control.execute();
        });
    }

    QSize minimumSizeHint() const override { return {m_control.width(), rowHeight(fontMetrics())}; }
    QSize sizeHint() const override
    {
        const int text = std::max(m_widestItem, fontMetrics().horizontalAdvance(placeholderText()));
        return minimumSizeHint().expandedTo({text + width() - textArea().width() + 1, 0});
    }

    void showPopup() override
    {
        const int items = m_widestItem + view()->verticalScrollBar()->sizeHint().width() + 3 * padding;
        view()->setMinimumWidth(std::max(m_control.dropDownWidth(), items));
        QComboBox::showPopup();
    }

protected:
    // The style would draw the text flush left, and cut it without an ellipsis.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        painter.drawComplexControl(QStyle::CC_ComboBox, styleOption());

        using Theme::Role;
        const bool isEmpty = currentIndex() < 0;
        const QRect area = textArea();
        painter.setPen(Theme::color(!isEnabled() ? Role::DisabledText
                                    : isEmpty    ? Role::MutedText
                                                 : Role::Text));
        painter.drawText(area, int(m_control.alignment() | Qt::AlignVCenter),
                         fontMetrics().elidedText(isEmpty ? placeholderText() : currentText(), Qt::ElideRight,
                                                  area.width()));
    }

private:
    QStyleOptionComboBox styleOption() const
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return option;
    }

    QRect textArea() const
    {
        const QStyleOptionComboBox option = styleOption();
        const QRect arrow =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
        return {padding, 0, arrow.left() - padding, height()};
    }

    BarControl &m_control;
    int m_widestItem = 0;
};

} // namespace

QWidget *createControlWidget(BarControl &control, QWidget *parent)
{
    switch (control.kind()) {
    case Bars::Kind::Label:
        return new Label(control, parent);
    case Bars::Kind::CheckBox:
        return new CheckBox(control, parent);
    case Bars::Kind::Edit:
        return new Edit(control, parent);
    case Bars::Kind::ComboBox:
        return new ComboBox(control, parent);
    default:
        return new ControlButton(control, parent);
    }
}

void followControl(QWidget &widget, const BarControl &control, const std::function<void()> &showRest)
{
    const auto follow = [&widget, &control, showRest] {
        widget.setToolTip(control.shownToolTip());
        widget.setAccessibleName(control.spokenName());
        widget.setEnabled(control.isEnabled());
        showRest();
    };
    widget.setObjectName(QString::number(control.id()));
    follow();
    QObject::connect(&control, &BarControl::changed, &widget, follow);
}
