#pragma once

#include "model/dataProvider/OptionList.h"

#include <QString>

#include <functional>
#include <vector>

namespace kelvo {

class Settings;

/// One line of the device settings screen: an editor row, or the label that opens a category.
struct EditorDefinition
{
    /// What the line shows. It decides the class of the row, its units and its bounds.
    enum class Kind {
        Category,
        Picker,
        Switch,
        Zone,
        Date,
        Clock,
        WheelSize,
        Altitude,
        AirPressure,
        // The rows from here on edit the totals.
        TotalDistance,
        TotalDuration,
        TotalClimb,
        MaximumAltitude,
        TotalCalories,
    };

    bool editsTotals() const { return kind >= Kind::TotalDistance; }

    bool (*isShown)(const Settings&) = nullptr;
    Kind kind = Kind::Category;
    QString titleKey;
    /// Of a zone, its start.
    QString property = {};
    /// The choices of a picker, as they are for the settings and the display set of the moment.
    std::function<OptionList(const Settings&)> options = {};
};

/// The lines for these settings and their unit's totals, from top to bottom. The capabilities that the two offer
/// decide, so one table serves every device family.
std::vector<EditorDefinition> editorsFor(const Settings& settings);

}  // namespace kelvo
