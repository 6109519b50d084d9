#pragma once

#include <QList>
#include <QString>

#include <optional>

/// A column that rows are sorted or grouped by.
struct SortKey
{
    int item = 0;
    bool descending = false;

    bool operator==(const SortKey &) const = default;
};

/// What the user can change about the columns of a list, and its form as one line of text:
///
///     v1;40217;0:0,2:220,1:80;1:1;2:0;end
///
/// That is the version, the fingerprint, the widths from left to right, the grouping, the sorting (1 for
/// descending) and a mark that a cut text lacks. Each pair starts with an item index.
struct ColumnLayout
{
    struct Width
    {
        int item = 0;
        int pixels = 0;
    };

    static constexpr int maximumWidth = 32767;

    int fingerprint = 0; ///< Tells column sets apart that have the same item indexes.
    QList<Width> widths;
    QList<SortKey> grouping;
    std::optional<SortKey> sorting;

    QString toText() const;
    /// Gives nothing unless \a text is well-formed in every detail.
    static std::optional<ColumnLayout> fromText(const QString &text);
};
