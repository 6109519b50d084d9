// The members of clsFile that show dialogs, use the desktop and operate on files.

#include "settings/clsfile.h"

#include "platform/conversions.h"
#include "platform/errortrap.h"
#include "platform/fileoperations.h"
#include "platform/launcher.h"
#include "platform/paths.h"
#include "platform/propertiesdialog.h"
#include "platform/system.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr qsizetype longestChosenPath = 127;

QStringList splitAtNuls(const QString &list)
{
    return list.split(QChar::Null, Qt::SkipEmptyParts);
}

/// A filter of descriptions and patterns in the form of Qt's dialogs.
QString nameFilters(const QString &filter)
{
    static const QRegularExpression patternsInDescription(R"(\s*\([^()]*\*[^()]*\)$)");
    QStringList texts = splitAtNuls(filter);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < texts.size(); i += 2) {
        filters.append(QString("%1 (%2)").arg(texts[i].remove(patternsInDescription),
                                              texts[i + 1].replace("*.*", "*").replace(';', ' ')));
    }
    return filters.join(";;");
}

QString chosenPath(const QString &path)
{
    return path.size() <= longestChosenPath ? programPath(path) : QString();
}

/// Runs \a operation on the sources of \a list, if it has any. Returns whether all of it was done.
bool operateOn(const QString &list, std::invocable<const QStringList &> auto &&operation)
{
    const QStringList sources = splitAtNuls(list);
    if (sources.isEmpty())
        return false;
    try {
        operation(sources);
        return true;
    } catch (const Error &error) {
        showError("Dateivorgang", error);
        return false;
    }
}

bool isOfKind(const Drive &drive, int kind)
{
    const QString root = drive.root.toLower();
    switch (kind) {
    case clsFile::FloppyDrive:
        return drive.kind == Drive::Removable && root == u"a:\\";
    case clsFile::SecondDisk:
        return drive.kind == Drive::Fixed && root != u"c:\\" && root != u"\\";
    case clsFile::RemovableDrive:
        return drive.kind == Drive::Removable && root != u"a:\\" && root != u"b:\\";
    case clsFile::OpticalDrive:
        return drive.kind == Drive::Optical;
    }
    return false;
}

} // namespace

int clsFile::FilCol(int) const
{
    const QColor color = QColorDialog::getColor(Qt::black, hwnd);
    return color.isValid() ? toColorNumber(color) : -1;
}

QString clsFile::FilOpn(const QString &FiTi) const
{
    return chosenPath(QFileDialog::getOpenFileName(hwnd, FiTi, hostPath(StaVe), nameFilters(DaStr)));
}

QString clsFile::FilSav(const QString &FiTi) const
{
    const QString proposal = hostPath(StaVe.isEmpty() ? DaNam : StaVe + '\\' + DaNam);
    return chosenPath(QFileDialog::getSaveFileName(hwnd, FiTi, proposal, nameFilters(DaStr), nullptr,
                                                   QFileDialog::DontConfirmOverwrite));
}

QString clsFile::FilFld(const QString &TiStr) const
{
    return programPath(QFileDialog::getExistingDirectory(hwnd, TiStr));
}

int clsFile::FilAusf(const QString &Para) const
{
    const QString name = QFileInfo(currentFile()).fileName();
    return int(launch(hostPath(DaPfa), name, QProcess::splitCommand(Para)));
}

void clsFile::FilAnw(const QString &FiNa)
{
    const QString program = programPath(associatedProgram(hostPath(FiNa)));
    if (program.isEmpty())
        return;
    FilPfa(program);
    // Programs have no extension here.
    if (DaNam.isEmpty())
        DaNam = DaNao = program.section('\\', -1);
}

void clsFile::FilInfo() const
{
    const QFileInfo file(QDir::cleanPath(currentFile()));
    if (!file.exists())
        return;
    auto *dialog = new PropertiesDialog(file, hwnd);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void clsFile::FilTray()
{
    QStringList roots;
    for (const Drive &drive : drives())
        roots.append(hostPath(drive.root));
    emptyTrash(roots);
}

bool clsFile::FilActi(int TskId)
{
    return isProcessRunning(TskId);
}

bool clsFile::FilCop(int Flag) const
{
    const qsizetype divide = DaCop.lastIndexOf(';');
    const QString target = DaCop.mid(divide + 1);
    if (divide < 0 || target.isEmpty() || Flag < Copy || Flag > Rename)
        return false;

    const auto operation = Flag == Copy ? copyInto : Flag == Move ? moveInto : renameTo;
    return operateOn(DaCop.left(divide), [&](const QStringList &sources) { operation(sources, target); });
}

bool clsFile::FilLoe() const
{
    return operateOn(DaLoe, removeAll);
}

QString clsFile::FilVor() const
{
    return DaPfa.isEmpty() ? QString() : programPath(findFile(hostPath(DaPfa), DaNam));
}

QString clsFile::FilDrv(int Flag)
{
    return FilDrv(Flag, drives());
}

QString clsFile::FilDrv(int Flag, const QList<Drive> &drives)
{
    const auto found =
        std::ranges::find_if(drives, [&](const Drive &drive) { return isOfKind(drive, Flag); });
    return found == drives.end() ? QString() : found->root;
}
