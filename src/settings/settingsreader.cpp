#include "settings/settingsreader.h"

#include "platform/conversions.h"
#include "settings/basreg.h"
#include "state/state.h"

#include <climits>
#include <type_traits>

SettingsReader::SettingsReader(const State &state, const char *procedure)
    : m_state(state)
    , m_trap(procedure, state.blnGlDbug)
{}

template<typename Value>
std::optional<Value> SettingsReader::converted(const QString &section, const QString &key,
                                               std::optional<Value> (*convert)(const QString &)) const
{
    const QString stored = text(section, key);
    const std::optional<Value> value = convert(stored);
    if (!value) {
        // A number that does not convert to another kind of number is too large for it.
        const bool overflows = std::is_same_v<Value, int> && qAbs(toDecimal(stored).value_or(0)) > SHRT_MAX;
        m_trap.report(
            {overflows ? Error::Overflow : Error::TypeMismatch,
             QString("Die Einstellung [%1] %2 hat den ungültigen Wert \"%3\".").arg(section, key, stored)});
    }
    return value;
}

QString SettingsReader::text(const QString &section, const QString &key) const
{
    return IniReSt(m_state.strIniPfa, section, key);
}

std::optional<bool> SettingsReader::boolean(const QString &section, const QString &key) const
{
    return converted(section, key, toBoolean);
}

std::optional<int> SettingsReader::longNumber(const QString &section, const QString &key) const
{
    return converted(section, key, toLong);
}

std::optional<int> SettingsReader::integer(const QString &section, const QString &key) const
{
    return converted(section, key, toInteger);
}

std::optional<int> SettingsReader::optionDigit(const QString &section, const QString &key) const
{
    return converted(section, key, lastDigit);
}

std::optional<double> SettingsReader::decimal(const QString &section, const QString &key) const
{
    return converted(section, key, toDecimal);
}

std::optional<QTime> SettingsReader::time(const QString &section, const QString &key) const
{
    return converted(section, key, toTime);
}

QFont SettingsReader::font(const QString &nameKey, const QString &sizeKey) const
{
    return toFont(text("Layout", nameKey), decimal("Layout", sizeKey) ? text("Layout", sizeKey) : QString());
}

void SettingsReader::read(const QString &section, const QString &key, bool &variable) const
{
    variable = boolean(section, key).value_or(variable);
}

void SettingsReader::read(const QString &section, const QString &key, int &variable) const
{
    variable = longNumber(section, key).value_or(variable);
}
