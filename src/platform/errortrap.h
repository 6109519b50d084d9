#pragma once

#include <QString>

#include <concepts>
#include <stdexcept>

/// A step that failed: the number and the German description that a message box shows for it.
class Error : public std::runtime_error
{
public:
    enum Number {
        InvalidArgument = 5,
        Overflow = 6,
        TypeMismatch = 13,
        FileNotFound = 53,
        FileAccess = 75,
        NotFound = 91, ///< No tab, pane, column or action has the id that was asked for.
    };

    Error(Number number, const QString &description);

    Number number() const { return m_number; }
    QString description() const { return QString::fromUtf8(what()); }

private:
    Number m_number;
};

/// Shows the description of \a error in a message box, and waits for the user.
void showError(const QString &title, const Error &error);

/// Lets a procedure go on after a step that fails, and reports the failure while messages are on.
///
///     const ErrorTrap trap("FClos", state.blnGlDbug);
///     trap([&] { IniWrSt(state.strIniPfa, "GUI", "FenMax", "1"); });
class ErrorTrap
{
public:
    /// \a showMessages is consulted at each failure, so it may change while the trap stands.
    ErrorTrap(const char *procedure, const bool &showMessages);
    ErrorTrap(const char *procedure, bool &&showMessages) = delete;

    /// Runs \a step. Returns false if it threw an Error.
    bool operator()(std::invocable auto &&step) const
    {
        try {
            step();
            return true;
        } catch (const Error &error) {
            report(error);
            return false;
        }
    }

    /// Shows \a error in a message box titled with the procedure and the number, if messages are on.
    void report(const Error &error) const;

private:
    const char *m_procedure;
    const bool &m_showMessages;
};
