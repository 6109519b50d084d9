#include "controls/bars/barcontrol.h"

#include "controls/bars/barcontext.h"
#include "controls/bars/caption.h"
#include "controls/images/imagemanager.h"

using Bars::Kind;

BarControl::BarControl(const Bars::Control &row, BarContext &context)
    : QObject(&context)
    , m_context(context)
    , m_kind(row.kind)
    , m_id(row.id)
    , m_image(row.image)
    , m_isLarge(row.isLarge)
    , m_beginsGroup(row.beginsGroup)
    , m_width(row.width)
    , m_alignment(row.alignment)
    , m_dropDownLines(row.dropDownLines)
    , m_dropDownWidth(row.dropDownWidth)
    , m_shortcutText(QString::fromUtf8(row.shortcutText))
    , m_prompt(QString::fromUtf8(row.prompt))
    , m_caption(QString::fromUtf8(row.caption))
    , m_toolTip(QString::fromUtf8(row.toolTip))
    , m_entries(context.create(row.entries()))
{}

template<typename T>
void BarControl::change(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    emit changed();
}

QIcon BarControl::icon() const
{
    return m_context.images && m_image ? m_context.images->icon(m_image) : QIcon();
}

int BarControl::width() const
{
    const bool hasWidth = m_isLarge || m_kind == Kind::Edit || m_kind == Kind::ComboBox;
    return hasWidth && m_width == 0 ? m_context.largeButtonWidth : m_width;
}

void BarControl::setCaption(const QString &caption)
{
    change(m_caption, caption);
}

void BarControl::setToolTip(const QString &toolTip)
{
    change(m_toolTip, toolTip);
}

QString BarControl::shownToolTip() const
{
    if (m_shortcutText.isEmpty())
        return m_toolTip;
    return QStringLiteral("%1 (%2)").arg(m_toolTip.isEmpty() ? Caption::plain(m_caption) : m_toolTip,
                                         m_shortcutText);
}

QString BarControl::spokenName() const
{
    for (const QString &name : {m_spokenName, Caption::plain(m_caption), m_prompt}) {
        if (!name.isEmpty())
            return name;
    }
    return m_toolTip;
}

void BarControl::setSpokenName(const QString &name)
{
    change(m_spokenName, name);
}

bool BarControl::isEnabled() const
{
    return m_context.isEnabled(m_id);
}

bool BarControl::isChecked() const
{
    return m_context.actions.contains(m_id) && m_context.actions.isChecked(m_id);
}

void BarControl::addItem(const QString &text, int number)
{
    m_items.append({text, number});
    emit changed();
}

void BarControl::setCurrentIndex(int index)
{
    change(m_currentIndex, index >= 0 && index < m_items.size() ? index : -1);
}

QString BarControl::text() const
{
    return m_kind == Kind::ComboBox ? m_items.value(m_currentIndex).text : m_text;
}

void BarControl::setText(const QString &text)
{
    change(m_text, text);
}

void BarControl::execute()
{
    m_context.execute(m_id);
}
