#pragma once

#include <QString>
#include <QStringList>

// Starting programs and opening documents, by host paths. No shell is involved.

/// The program that the desktop associates with \a document; empty if there is none.
QString associatedProgram(const QString &document);

/// The outcome of launch(), numbered as callers of clsFile::FilAusf() expect: above 32 is success.
enum class Launch { FileMissing = 2, FolderMissing = 3, Refused = 5, NoAssociation = 31, Started = 33 };

/// Starts the program \a name, or opens the document \a name with its program, in the working folder
/// \a folder. A program that does not lie there is looked for on the search path. A file is started only if
/// it is executable and both its content and its name, if that says anything, make it a program or a script;
/// anything else is a document, whatever its executable bit says. A version at the end of the name, such as
/// in "app-1.0.5", says nothing. Its content is read from one opening of it,
/// which does not wait, and through no link of another user than this one or root.
Launch launch(const QString &folder, const QString &name, const QStringList &arguments);
