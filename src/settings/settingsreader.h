#pragma once

#include "platform/errortrap.h"

#include <QFont>
#include <QString>
#include <QTime>

#include <optional>

struct State;

/// Reads typed values from the settings file on behalf of one procedure. A text that does not convert
/// gives no value, or leaves the variable as it is, and is reported through that procedure's error trap.
class SettingsReader
{
public:
    SettingsReader(const State &state, const char *procedure);

    QString text(const QString &section, const QString &key) const;
    std::optional<bool> boolean(const QString &section, const QString &key) const;
    /// A whole number of 32 bits: an id, a colour, a coordinate.
    std::optional<int> longNumber(const QString &section, const QString &key) const;
    /// A whole number of 16 bits.
    std::optional<int> integer(const QString &section, const QString &key) const;
    /// The digit that ends an option code: 6 for "B6".
    std::optional<int> optionDigit(const QString &section, const QString &key) const;
    std::optional<double> decimal(const QString &section, const QString &key) const;
    std::optional<QTime> time(const QString &section, const QString &key) const;
    /// The font that two keys of [Layout] describe; by default that of lists, trees and text fields.
    QFont font(const QString &nameKey = "FntNam", const QString &sizeKey = "FntGro") const;

    void read(const QString &section, const QString &key, bool &variable) const;
    void read(const QString &section, const QString &key, int &variable) const;

private:
    template<typename Value>
    std::optional<Value> converted(const QString &section, const QString &key,
                                   std::optional<Value> (*convert)(const QString &)) const;

    const State &m_state;
    ErrorTrap m_trap;
};
