#include "controls/docking/docklayouttext.h"

#include "controls/docking/dockmodel.h"
#include "platform/errortrap.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>

namespace {

constexpr QLatin1String versionTag("v1:");
constexpr int largestInt = std::numeric_limits<int>::max();
constexpr int allOptions = 63;

/// What the text says about a pane of the model.
struct StoredPane
{
    DockPane *pane;
    QString title;
    int iconId;
    int options;
    bool closed;
};

void require(bool sound)
{
    if (!sound)
        throw Error(Error::InvalidArgument, "Die gespeicherte Anordnung der Fensterbereiche ist beschädigt.");
}

QJsonValue field(const QJsonValue &object, const char *key, QJsonValue::Type type)
{
    const QJsonValue value = object[QLatin1String(key)];
    require(value.type() == type);
    return value;
}

int number(const QJsonValue &object, const char *key, int maximum = largestInt)
{
    const int value = field(object, key, QJsonValue::Double).toInt(-1);
    require(value >= 0 && value <= maximum);
    return value;
}

/// Reads one group, and adds what is said about its panes to \a stored.
DockGroup readGroup(const QJsonValue &object, const DockModel &model, QList<StoredPane> &stored)
{
    DockGroup group;
    group.side = dockSides[number(object, "side", dockSides.size() - 1)];
    group.wanted = {number(object, "width"), number(object, "height")};
    group.autoHidden = field(object, "autoHidden", QJsonValue::Bool).toBool();
    const int selectedId = number(object, "selected");

    const QJsonArray entries = field(object, "panes", QJsonValue::Array).toArray();
    for (const QJsonValue &entry : entries) {
        DockPane *pane = model.findPane(number(entry, "id"));
        if (!pane)
            continue;
        require(std::ranges::count(stored, pane, &StoredPane::pane) == 0);
        stored.append({pane, field(entry, "title", QJsonValue::String).toString(), number(entry, "icon"),
                       number(entry, "options", allOptions),
                       field(entry, "closed", QJsonValue::Bool).toBool()});
        group.panes.append(pane);
        if (pane->id() == selectedId)
            group.selected = pane;
        if (pane->hasOption(DockPane::NoPin)) // Nobody could pin it again.
            group.autoHidden = false;
    }
    return group;
}

/// Adds the panes of \a former that \a groups lacks: to the group of a former companion, or else in a group
/// as it was.
void keepMissingPanes(const DockGroup &former, DockGroups &groups)
{
    DockGroup missing = former;
    auto companions = groups.end();
    for (DockPane *pane : former.panes) {
        if (const auto group = findGroup(groups, *pane); group != groups.end()) {
            missing.remove(*pane);
            companions = group;
        }
    }
    if (companions == groups.end())
        groups.push_back(missing);
    else
        companions->panes.append(missing.panes);
}

} // namespace

QString DockLayoutText::write(const DockModel &model)
{
    QJsonArray groups;
    for (const DockGroup &group : model.groups()) {
        QJsonArray panes;
        for (const DockPane *pane : group.panes) {
            panes.append(QJsonObject{{"id", pane->id()},
                                     {"title", pane->title()},
                                     {"icon", pane->iconId()},
                                     {"options", pane->options()},
                                     {"closed", pane->isClosed()}});
        }
        groups.append(QJsonObject{{"side", static_cast<int>(group.side)},
                                  {"width", group.wanted.width()},
                                  {"height", group.wanted.height()},
                                  {"autoHidden", group.autoHidden},
                                  {"selected", group.selected ? group.selected->id() : 0},
                                  {"panes", panes}});
    }
    return versionTag + QString::fromUtf8(QJsonDocument(groups).toJson(QJsonDocument::Compact));
}

void DockLayoutText::read(const QString &text, DockModel &model)
{
    require(text.startsWith(versionTag));
    const auto document = QJsonDocument::fromJson(text.mid(versionTag.size()).toUtf8());
    require(document.isArray());

    DockGroups groups;
    QList<StoredPane> stored;
    const QJsonArray entries = document.array();
    for (const QJsonValue &entry : entries) {
        if (DockGroup group = readGroup(entry, model, stored); !group.panes.isEmpty())
            groups.push_back(std::move(group));
    }
    for (const DockGroup &former : model.groups())
        keepMissingPanes(former, groups);

    for (const auto &[pane, title, iconId, options, closed] : std::as_const(stored)) {
        // Only the program closes a pane that has no caption, so no text may take one away for good.
        if (!pane->hasOption(DockPane::NoCaption))
            pane->setClosed(closed);
        pane->setTitle(title);
        pane->setIconId(iconId);
        pane->setOptions(options);
    }
    model.setGroups(std::move(groups));
}
