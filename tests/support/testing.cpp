#include "support/testing.h"

#include "controls/theme/theme.h"
#include "platform/conversions.h"

#include <QDir>

#include <filesystem>

TemporaryHome::TemporaryHome()
    : m_previous(qgetenv("HOME"))
{
    if (!m_folder.isValid() || !QDir(m_folder.path()).mkdir("Documents"))
        qFatal("Cannot make a temporary home folder");
    qputenv("HOME", QFile::encodeName(m_folder.path()));
}

TemporaryHome::~TemporaryHome()
{
    qputenv("HOME", m_previous);
    // By its bytes, since a test may leave names behind that are no UTF-8, which the folder can't remove.
    std::error_code ignored;
    std::filesystem::remove_all(QFile::encodeName(m_folder.path()).constData(), ignored);
}

QString builtProgramFolder()
{
    return QStringLiteral(PRAXIS_PROGRAM_DIR);
}

void isolateFromDesktop()
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "LANGUAGE",
                             "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR", "XDG_CURRENT_DESKTOP",
                             "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
}

void setUpTestApplication()
{
    useGermanInterface();
    Theme::install();
}
