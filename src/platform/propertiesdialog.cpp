#include "platform/propertiesdialog.h"

#include "platform/conversions.h"
#include "platform/filetype.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>

namespace {

QString sizeText(qint64 bytes)
{
    const QLocale locale;
    const QString exact = locale.toString(bytes) + " Bytes";
    if (bytes < 1024)
        return exact;
    return QString("%1 (%2)").arg(locale.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat),
                                  exact);
}

QString accessText(const QFileInfo &file)
{
    if (!file.isReadable())
        return "Kein Zugriff";
    return file.isWritable() ? "Lesen und Schreiben" : "Schreibgeschützt";
}

} // namespace

PropertiesDialog::PropertiesDialog(const QFileInfo &file, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle("Eigenschaften von " + file.fileName());

    auto *form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->setHorizontalSpacing(fontMetrics().height());
    const auto addRow = [form](const QString &caption, const QString &text) {
        auto *label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, label);
    };
    addRow("Name:", file.fileName());
    addRow("Typ:", typeOf(file).comment());
    addRow("Ort:", file.absolutePath());
    if (file.isFile())
        addRow("Größe:", sizeText(file.size()));
    if (file.birthTime().isValid())
        addRow("Erstellt:", dateText(file.birthTime()));
    addRow("Geändert:", dateText(file.lastModified()));
    addRow("Besitzer:", file.owner());
    addRow("Zugriff:", accessText(file));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}
