#pragma once

#include <span>

/// The keys of the settings file and the values with which they begin, in the order of the file.
namespace Defaults {

/// Where a value comes from. A folder is followed by the key's text, and the whole is lower-cased.
enum class Source {
    Text,
    DataFolder,
    DocumentsFolder,
    TemplateFolder,
    FontSize,
    WorkAreaWidth,
    WorkAreaHeight,
    AddressFormLeft,
    AddressFormTop,
    AddressFormWidth,
    AddressFormHeight,
};

struct Key
{
    const char *name;
    const char *text;
    Source source = Source::Text;
};

struct Section
{
    const char *name;
    std::span<const Key> keys;
};

extern const Section System;   ///< General options and the last views.
extern const Section SysPfa;   ///< The path of the database.
extern const Section Email;    ///< Sending mail.
extern const Section Vorgabe;  ///< Presets for new records.
extern const Section AdrForm;  ///< The placement of the address form.
extern const Section GUI;      ///< The main window's placement, colour scheme and panes.
extern const Section Layout;   ///< The look of the lists.
extern const Section Formular; ///< The templates of the printed forms.
extern const Section Katalog;  ///< The look of the catalogue panes.

} // namespace Defaults
