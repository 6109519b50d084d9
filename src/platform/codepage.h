#pragma once

#include <QByteArray>
#include <QString>

// The code page of the program's text files, Windows-1252.

/// Every byte gives one character, and toCodePage() gives that byte back.
QString fromCodePage(QByteArrayView bytes);

/// A character that the code page lacks becomes "?".
QByteArray toCodePage(const QString &text);

/// \a text with "?" for each character that the code page lacks.
QString withinCodePage(const QString &text);
