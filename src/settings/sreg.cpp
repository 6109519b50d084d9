#include "settings/sreg.h"

#include "platform/errortrap.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "platform/wholefile.h"
#include "settings/basreg.h"
#include "settings/clsfenster.h"
#include "settings/clsfile.h"
#include "settings/defaults.h"
#include "state/state.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRect>

namespace {

/// Up to this height of the work area the fonts are smaller.
constexpr int tallestSmallScreen = 768;

QRect addressFormRectangle(int screenWidth)
{
    switch (screenWidth) {
    case 640:
        return {0, 0, 700, 640};
    case 800:
        return {0, 0, 800, 640};
    case 1024:
        return {0, 0, 840, 740};
    }
    return {100, 50, 840, 740};
}

/// Writes the defaults of the sections, in the order in which a new file is to have them.
class DefaultsWriter
{
public:
    DefaultsWriter(const State &state, QSize workArea)
        : m_state(state)
        , m_file(state.strIniPfa)
        , m_workArea(workArea)
        , m_trap("SReg", state.blnGlDbug)
    {}

    void run() const
    {
        m_trap([this] { writeTogether(m_file, [this] { writeSections(); }); });
    }

private:
    void writeSections() const
    {
        if (!QFileInfo::exists(hostPath(m_file)))
            IniWrSe(m_file, "ToolTips");
        if (isMissing(Defaults::System))
            IniWrSe(m_file, Defaults::System.name);
        if (isMissing(Defaults::SysPfa))
            writeWhole(Defaults::SysPfa);
        complete(Defaults::System);
        complete(Defaults::Email);
        complete(Defaults::Vorgabe);
        if (isMissing(Defaults::GUI)) {
            writeWhole(Defaults::AdrForm);
            writeWhole(Defaults::GUI);
        }
        complete(Defaults::Layout);
        if (isMissing(Defaults::Formular))
            writeWhole(Defaults::Formular);
        complete(Defaults::Katalog);
    }

    bool isMissing(const Defaults::Section &section) const { return !hasSection(m_file, section.name); }

    void complete(const Defaults::Section &section) const
    {
        for (const Defaults::Key &key : section.keys) {
            if (IniReSt(m_file, section.name, key.name).isEmpty())
                write(section, key);
        }
    }

    void writeWhole(const Defaults::Section &section) const
    {
        IniWrSe(m_file, section.name);
        for (const Defaults::Key &key : section.keys)
            write(section, key);
    }

    void write(const Defaults::Section &section, const Defaults::Key &key) const
    {
        m_trap([&] { IniWrSt(m_file, section.name, key.name, valueOf(key)); });
    }

    QString valueOf(const Defaults::Key &key) const
    {
        using enum Defaults::Source;
        const QRect addressForm = addressFormRectangle(m_workArea.width());
        // clang-format off
        switch (key.source) {
        case Text:              break;
        case DataFolder:        return (m_state.strDatOrd + key.text).toLower();
        case DocumentsFolder:   return m_state.strEigDat.toLower();
        case TemplateFolder:    return (m_state.programFolder + "\\Formulare\\" + key.text).toLower();
        case FontSize:          return QLocale().toString(m_workArea.height() > tallestSmallScreen ? 10 : 8.25);
        case WorkAreaWidth:     return QString::number(m_workArea.width());
        case WorkAreaHeight:    return QString::number(m_workArea.height());
        case AddressFormLeft:   return QString::number(addressForm.x());
        case AddressFormTop:    return QString::number(addressForm.y());
        case AddressFormWidth:  return QString::number(addressForm.width());
        case AddressFormHeight: return QString::number(addressForm.height());
        }
        // clang-format on
        return key.text;
    }

    const State &m_state;
    QString m_file;
    QSize m_workArea;
    ErrorTrap m_trap;
};

} // namespace

void SReg(State &state)
{
    const QString documents = clsFile::FilVer(clsFile::DocumentsFolder);
    if (documents.isEmpty()) {
        if (!isHomeReachable())
            qWarning().noquote()
                << QString("Der persönliche Ordner %1 ist nicht erreichbar, da sein Name kein UTF-8 "
                           "ist. Die Einstellungen liegen im Programmordner.")
                       .arg(QDir::homePath());
        state.strEigDat = state.strDatOrd = state.programFolder + '\\';
    } else {
        state.strEigDat = documents + '\\';
        state.strDatOrd = state.strEigDat + "Praxisdaten\\";
        // If this fails so does every write, and their message could only say that the folder is missing.
        try {
            makeFolder(hostPath(state.strDatOrd));
        } catch (const Error &error) {
            qWarning().noquote() << QString("Der Ordner Praxisdaten kann in %1 nicht angelegt werden: %2")
                                        .arg(hostPath(documents), error.description());
        }
    }
    state.strIniPfa = state.strDatOrd + state.strExeNam + ".ini";

    writeMissingDefaults(state, {clsFenster::FenMet(clsFenster::WorkAreaWidth),
                                 clsFenster::FenMet(clsFenster::WorkAreaHeight)});
}

void writeMissingDefaults(const State &state, QSize workArea)
{
    DefaultsWriter(state, workArea).run();
}
