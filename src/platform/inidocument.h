#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

/// The content of an INI file, which can be edited without disturbing a byte of the other lines.
/// Names are found regardless of letter case; of several sections or keys of one name the first counts.
/// What is written takes the file's line ends and its encoding: the code page, or the Unicode form that a
/// byte-order mark names. Either way the text holds only characters of the code page.
class IniDocument
{
public:
    explicit IniDocument(const QByteArray &bytes = {});

    QByteArray bytes() const;

    /// Whether a section has this name, with or without regard to letter case.
    bool hasSection(const QString &section, Qt::CaseSensitivity sensitivity) const;
    /// The value without the blanks and one pair of quotes around it, cut to \a longest characters; empty
    /// if it is missing.
    QString value(const QString &section, const QString &key, qsizetype longest) const;

    // Both return whether they changed anything, and throw Error for a line break or a name by which the
    // line would not be found again. A value is written as it is and read back as value() gives it, so
    // "\"x\"" reads as "x".

    /// Replaces a value in place, unless it reads the same already, or adds its key to the end of the section
    /// and that to the end of the file.
    bool setValue(const QString &section, const QString &key, const QString &value);
    /// Adds the section, or takes the keys out of it. One that is spelled in another letter case is
    /// left as it is: a caller who looked for the exact name does not know that it is there.
    bool clearSection(const QString &section);

private:
    struct Encoding;

    struct Entry
    {
        QByteArray remarks; ///< The comments and other lines above the key.
        QByteArray line;
    };

    struct Section
    {
        QString name;
        QByteArray header;
        std::vector<Entry> entries;
        QByteArray rest; ///< What follows the entries: at first the whole body.
        QHash<QString, size_t> entryOfKey;
        bool isSplit = false;

        void split(QString (*decode)(QByteArrayView));
        Entry *find(const QString &key);
    };

    Section *find(const QString &section) const;
    Section &append(const QString &name, const QByteArray &header);
    Section &create(const QString &name);

    const Encoding *m_encoding;
    QByteArray m_preamble; ///< What stands above the first section.
    QByteArray m_lineEnd;
    /// A section is split into entries when it is first used, so that foreign bulk costs next to nothing.
    mutable std::vector<Section> m_sections;
    QHash<QString, size_t> m_sectionOfName;
};
