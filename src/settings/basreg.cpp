#include "settings/basreg.h"

#include "platform/inifile.h"
#include "platform/paths.h"

namespace {

constexpr qsizetype longestValue = 255;
constexpr qsizetype longestLayout = 4095;

IniFile &iniFile(const QString &file)
{
    return IniFile::at(hostPath(file));
}

} // namespace

QString IniReSt(const QString &file, const QString &section, const QString &key)
{
    return iniFile(file).content().value(section, key, longestValue);
}

QString IniReLa(const QString &file, const QString &section, const QString &key)
{
    return iniFile(file).content().value(section, key, longestLayout);
}

bool IniSect(const QString &file, const QString &section)
{
    return iniFile(file).content().hasSection(section, Qt::CaseSensitive);
}

bool hasSection(const QString &file, const QString &section)
{
    return iniFile(file).content().hasSection(section, Qt::CaseInsensitive);
}

void IniWrSe(const QString &file, const QString &section)
{
    iniFile(file).edit([&](IniDocument &document) { return document.clearSection(section); });
}

void IniWrSt(const QString &file, const QString &section, const QString &key, const QString &value)
{
    iniFile(file).edit([&](IniDocument &document) { return document.setValue(section, key, value); });
}

void writeTogether(const QString &file, const std::function<void()> &writes)
{
    iniFile(file).transact(writes);
}
