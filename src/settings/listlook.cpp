#include "settings/listlook.h"

#include "platform/conversions.h"
#include "settings/settingsreader.h"

ListLook ListLook::read(const SettingsReader &settings)
{
    return read(settings, settings.font());
}

ListLook ListLook::read(const SettingsReader &settings, const QFont &font)
{
    return {
        .font = font,
        .textColor = toColor(settings.longNumber("Layout", "FntFar").value_or(0)),
        .previewLines = settings.integer("Layout", "KraZei").value_or(0),
    };
}
