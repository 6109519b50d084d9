#include "settings/basreg.h"

#include "platform/inifile.h"

namespace {

constexpr qsizetype longestValue = 255;
constexpr qsizetype longestLayout = 4095;

} // namespace

QString IniReSt(const QString &file, const QString &section, const QString &key)
{
    return IniFile::at(file).content().value(section, key, longestValue);
}

QString IniReLa(const QString &file, const QString &section, const QString &key)
{
    return IniFile::at(file).content().value(section, key, longestLayout);
}

bool IniSect(const QString &file, const QString &section)
{
    return IniFile::at(file).content().hasSection(section, Qt::CaseSensitive);
}

bool hasSection(const QString &file, const QString &section)
{
    return IniFile::at(file).content().hasSection(section, Qt::CaseInsensitive);
}

void IniWrSe(const QString &file, const QString &section)
{
    IniFile::at(file).edit([&](IniDocument &document) { return document.clearSection(section); });
}

void IniWrSt(const QString &file, const QString &section, const QString &key, const QString &value)
{
    IniFile::at(file).edit([&](IniDocument &document) { return document.setValue(section, key, value); });
}

void writeTogether(const QString &file, const std::function<void()> &writes)
{
    IniFile::at(file).transact(writes);
}
