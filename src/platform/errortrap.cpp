#include "platform/errortrap.h"

#include <QApplication>
#include <QMessageBox>

Error::Error(Number number, const QString &description)
    : std::runtime_error(description.toStdString())
    , m_number(number)
{}

void showError(const QString &title, const Error &error)
{
    QMessageBox box(QMessageBox::Warning, title, error.description(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // The failing step may run under the hourglass, but the box waits for the user.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    QApplication::restoreOverrideCursor();
}

ErrorTrap::ErrorTrap(const char *procedure, const bool &showMessages)
    : m_procedure(procedure)
    , m_showMessages(showMessages)
{}

void ErrorTrap::report(const Error &error) const
{
    if (m_showMessages)
        showError(QString("%1 %2").arg(m_procedure).arg(error.number()), error);
}
