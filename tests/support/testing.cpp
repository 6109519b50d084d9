#include "support/testing.h"

#include "controls/theme/theme.h"
#include "platform/conversions.h"

#include <QDir>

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
