#pragma once

#include "frontend/controls/editors/EditorItem.h"
#include "frontend/screens/deviceSettings/EditorTable.h"

#include <memory>

namespace kelvo {

class Settings;

/// The editor row of one line of the editor table, bound to the settings or to their unit's totals.
class SettingsEditor
{
public:
    /// The line is no category, and is one that `editorsFor` gave for these settings.
    SettingsEditor(EditorDefinition definition, std::shared_ptr<Settings> settings);

    const EditorDefinition& definition() const { return _definition; }
    EditorItem& row() const { return *_row; }

    /// Gives the row the choices, units and bounds that now apply, and shows its value.
    void refresh() const;

private:
    EditorDefinition _definition;
    std::shared_ptr<Settings> _settings;
    std::unique_ptr<EditorItem> _row;
};

}  // namespace kelvo
