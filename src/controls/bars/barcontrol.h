#pragma once

#include "controls/bars/control.h"

#include <QIcon>
#include <QList>
#include <QObject>

class BarContext;

/// A control of the command bars, apart from the widget that shows it. It exists from the moment it is added,
/// whereas the widget is made when first seen and then follows it.
class BarControl : public QObject
{
    Q_OBJECT

public:
    /// An entry of a combo box.
    struct Item
    {
        QString text;
        int number = 0;

        bool operator==(const Item &) const = default;
    };

    /// Copies all it needs of \a row, which may be a temporary. BarContext::create() is the way to get one.
    BarControl(const Bars::Control &row, BarContext &context);

    BarContext &context() const { return m_context; }

    Bars::Kind kind() const { return m_kind; }
    int id() const { return m_id; }
    int image() const { return m_image; }
    QIcon icon() const;
    bool isLarge() const { return m_isLarge; }
    bool beginsGroup() const { return m_beginsGroup; }
    QString shortcutText() const { return m_shortcutText; }
    QString prompt() const { return m_prompt; }
    /// The least width of a large button, an edit or a combo box; 0 for the other controls.
    int width() const;
    Qt::Alignment alignment() const { return m_alignment; }
    int dropDownLines() const { return m_dropDownLines; }
    int dropDownWidth() const { return m_dropDownWidth; }
    /// The menu of a popup or a split button.
    const QList<BarControl *> &entries() const { return m_entries; }

    /// As it was given, with all its ampersands.
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QString toolTip() const { return m_toolTip; }
    void setToolTip(const QString &toolTip);
    /// The tooltip followed by the shortcut text. The caption stands in for a missing tooltip there.
    QString shownToolTip() const;
    /// What a screen reader calls the control: the name that was set, else its caption, prompt or tooltip.
    QString spokenName() const;
    void setSpokenName(const QString &name);

    /// The state of the action with this id.
    bool isEnabled() const;
    bool isChecked() const;

    const QList<Item> &items() const { return m_items; }
    void addItem(const QString &text, int number = 0);
    /// Counted from 0; -1 while no item is selected.
    int currentIndex() const { return m_currentIndex; }
    /// Silent. An \a index out of range selects nothing.
    void setCurrentIndex(int index);

    /// The text of an edit, or of a combo box's selected item.
    QString text() const;
    /// Sets the text of an edit. Silent.
    void setText(const QString &text);

    /// Reports the id, as a click does, unless the control is disabled.
    void execute();

signals:
    void changed();

private:
    template<typename T>
    void change(T &member, const T &value);

    BarContext &m_context;
    const Bars::Kind m_kind;
    const int m_id;
    const int m_image;
    const bool m_isLarge;
    const bool m_beginsGroup;
    const int m_width;
    const Qt::Alignment m_alignment;
    const int m_dropDownLines;
    const int m_dropDownWidth;
    const QString m_shortcutText;
    const QString m_prompt;
    QString m_caption;
    QString m_toolTip;
    QString m_spokenName;
    QString m_text;
    QList<BarControl *> m_entries;
    QList<Item> m_items;
    int m_currentIndex = -1;
};
