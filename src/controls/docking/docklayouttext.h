#pragma once

#include <QString>

class DockModel;

/// The stored form of an arrangement of panes: one line of JSON that begins with its version.
namespace DockLayoutText {

QString write(const DockModel &model);

/// Applies \a text to \a model. Panes that only the text knows are ignored, and those that only the model
/// knows stay as they are. Throws Error, before anything has changed, if the text is damaged.
void read(const QString &text, DockModel &model);

} // namespace DockLayoutText
