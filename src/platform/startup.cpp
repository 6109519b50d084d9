#include "platform/startup.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace {

/// What Qt reports while the application is made. It is passed on once the display has opened; if it
/// doesn't, one line takes the place of all of it.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage> heldMessages;

/// What keeps Qt from opening a display, as far as the environment shows.
QString missingDisplay()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString reason = !platform.isEmpty() && !platform.startsWith("xcb")
                               ? QString("QT_QPA_PLATFORM=%1 ist nicht verfügbar").arg(platform)
                           : display.isEmpty()
                               ? QString("DISPLAY ist nicht gesetzt")
                               : QString("Unter DISPLAY=%1 antwortet kein X-Server").arg(display);
    return QString("Es gibt keine Anzeige für das Programmfenster: %1.").arg(reason);
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt gives up on the display this way, and would abort with a core and the advice to reinstall.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(missingDisplay()));
        std::_Exit(EXIT_FAILURE);
    }
    const std::scoped_lock lock(heldMutex);
    heldMessages.push_back({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

std::unique_ptr<QApplication> startApplication(int &argc, char **argv)
{
    // The reader of standard error may be gone, as after "praxis 2>&1 | head -1", and the messages lost.
    // QProcess gives the programs that it starts the signal's default back.
    std::signal(SIGPIPE, SIG_IGN);

    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    const std::scoped_lock lock(heldMutex);
    const auto text = [](const QByteArray &copy) { return copy.isNull() ? nullptr : copy.constData(); };
    for (const HeldMessage &held : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(text(held.file), held.line, text(held.function),
                                         text(held.category));
        qt_message_output(held.type, context, held.text);
    }
    return application;
}
