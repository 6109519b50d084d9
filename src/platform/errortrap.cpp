#include "platform/errortrap.h"

#include <QApplication>
#include <QMessageBox>

Error::Error(Number number, const QString &description)
    : std::runtime_error(description.toStdString())
    , m_number(number)
{}

ErrorTrap::ErrorTrap(const char *procedure, const bool &showMessages)
    : m_procedure(procedure)
    , m_showMessages(showMessages)
{}

void ErrorTrap::report(const Error &error) const
{
    if (!m_showMessages)
        return;

    QMessageBox box(QMessageBox::Warning, QString("%1 %2").arg(m_procedure).arg(error.number()),
                    error.description(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // The failing step may run under the hourglass, but the box waits for the user.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    QApplication::restoreOverrideCursor();
}
