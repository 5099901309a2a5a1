/*
 * Turns one line of the editor table into a configured editor row. The constructor lets the line's
 * kind decide the row class, binds the row to the settings or to the totals of their unit, and
 * then calls refresh, which sets choices, formatters, units and bounds before it updates the row.
 * refresh can run again at a later time: the row object stays the same, while whatever depends on
 * the present settings is read anew. The row needs its object before the first refresh, because
 * bounds are read through it.
 */
#include "frontend/screens/deviceSettings/SettingsEditor.h"

#include "core/language/LanguageManager.h"
#include "frontend/controls/editors/EditorItemNumberInput.h"
#include "frontend/controls/editors/EditorItemPickerList.h"
#include "frontend/controls/editors/EditorItemTextInput.h"
#include "frontend/controls/editors/EditorItemToggle.h"
#include "frontend/controls/editors/EditorItemZone.h"
#include "model/DataUtils.h"
#include "model/dataProvider/MeasurementUnits.h"
#include "model/dataProvider/NumberUnit.h"
#include "model/device/Unit.h"
#include "model/device/settings/Settings.h"
#include "model/device/totalvalues/Totals.h"
#include "platform/Text.h"

#include <QStringList>

#include <utility>

namespace kelvo {

namespace {

using Kind = EditorDefinition::Kind;

// 3600 seconds of 100 hundredths each make 360000. The duration row multiplies by this on the way
// back to the model.
constexpr double CENTISECONDS_PER_HOUR = 3600.0 * 100;

/// Each intensity zone lies between two neighbours of this list.
const QStringList ZONE_BORDERS{u"intensityZone1Start"_s, u"intensityZone2Start"_s, u"intensityZone3Start"_s,
                               u"intensityZone4Start"_s, u"intensityZone4End"_s};
// In percent. The start of the last zone can therefore be 99 at most.
constexpr double ZONES_END = 100;

// Fits row classes that edit a single property. The zone row has two property fields, so makeRow
// builds it by hand.
template <typename Row>
std::unique_ptr<Row> rowOf(const QString& property)
{
    auto row = std::make_unique<Row>();
    row->propertyField = property;
    return row;
}

std::unique_ptr<EditorItem> makeRow(const EditorDefinition& line)
{
    switch (line.kind) {
    case Kind::Picker:
        return rowOf<EditorItemPickerList>(line.property);
    case Kind::Switch:
        return rowOf<EditorItemToggle>(line.property);
    case Kind::Zone: {
        auto zone = std::make_unique<EditorItemZone>();
        zone->propertyField1 = line.property;
        // The line names the lower border of its zone, and the next list entry is the upper one:
        // intensityZone2Start is paired with intensityZone3Start. The property must be one of the
        // first four entries, since the last has no successor.
        zone->propertyField2 = ZONE_BORDERS.at(ZONE_BORDERS.indexOf(line.property) + 1);
        return zone;
    }
    case Kind::Date:
    case Kind::Clock:
    case Kind::WheelSize:
        return rowOf<EditorItemTextInput>(line.property);
    // The remaining kinds all share the number row; configureNumber tells them apart later.
    default:
        return rowOf<EditorItemNumberInput>(line.property);
    }
}

/// A border stays between its neighbours, so that no zone is ever empty.
OptionList zoneChoices(const Settings& settings, const QString& border)
{
    const qsizetype index = ZONE_BORDERS.indexOf(border);
    const qsizetype last = ZONE_BORDERS.size() - 1;
    // The end of the last zone is fixed, so its range both starts and ends at 100.
    if (index == last)
        return NumberUnit::getVector(ZONES_END, ZONES_END, u"%"_s);

    // Limits come from the borders' present values, so after one border changes, the choices of
    // its neighbours are stale until their rows are refreshed.
    const auto borderAt = [&settings](qsizetype at) { return settings.property(ZONE_BORDERS.at(at)).toDouble(); };
    // With borders at 60, 70, 80 and 90, the second one may run from 60 + 1 = 61 to 80 - 1 = 79.
    // The first border may equal intensityZoneMin itself, as there is no zone below it to keep
    // open.
    const double lowest = index == 0 ? settings.property(u"intensityZoneMin").toDouble() : borderAt(index - 1) + 1;
    const double highest = (index + 1 == last ? ZONES_END : borderAt(index + 1)) - 1;
    return NumberUnit::getVector(lowest, highest, u"%"_s);
}

/// The model keeps a property's bounds under the property's name with an ending.
double bound(const EditorItemInput& row, const QString& ending)
{
    // The ending is appended unchanged: a propertyField of "x" with the ending "Max" reads "xMax".
    return row.object->property(row.propertyField + ending).toDouble();
}

void setBounds(EditorItemInput& row, const QString& minimumEnding, const QString& maximumEnding)
{
    row.minimum = bound(row, minimumEnding);
    row.maximum = bound(row, maximumEnding);
}

void setUnit(EditorItemInput& row, FormatFunction format, const QString& label, ConvertFunction convert = {},
             ConvertFunction convertBack = {})
{
    // All four fields are overwritten on each call. An omitted converter arrives as an empty
    // function, so none from an earlier unit survives a refresh.
    row.formatFunction = std::move(format);
    row.unitString = label;
    row.convertFunction = std::move(convert);
    row.backConvertFunction = std::move(convertBack);
}

void configureText(EditorItemTextInput& row, Kind kind)
{
    const DataUtils& display = DataUtils::getInstance();
    // Dates and clocks take a formatter and nothing else: no unit, converter or bounds. The
    // constructor also disables their rows.
    if (kind != Kind::WheelSize) {
        row.formatFunction = kind == Kind::Date ? display.dateFormatter : display.clockFormatter;
        return;
    }
    setUnit(row, display.wheelsizeFormatter, display.wheelsizeUnitString, display.wheelsizeConverter,
            display.wheelsizeBackConverter);
    // These bounds pass through the row's own converter, whereas altitude and distance rows read a
    // separate property for the unit in use.
    row.minimum = display.wheelsizeConverter(bound(row, u"Min"_s));
    row.maximum = display.wheelsizeConverter(bound(row, u"Max"_s));
}

void configureAltitude(EditorItemNumberInput& row, Kind kind, const Settings& settings)
{
    const DataUtils& display = DataUtils::getInstance();
    setUnit(row, display.altitudeFormatter, display.altitudeUnitString, display.altitudeConverter,
            display.altitudeBackConverter);

    const bool inMetres = settings.property(u"altitudeUnit").toString() == AltitudeUnit::METER;
    // Unlike the totals, the settings name no unit in their metric bounds.
    const QString metric = kind == Kind::Altitude ? QString() : u"Meter"_s;
    // The kinds differ in their endings. Altitude reads Min and Max in metres, MinFeet and MaxFeet
    // otherwise. TotalClimb reads plain Min in either unit, with MaxMeter or MaxFeet. Any other
    // kind that gets here reads MinMeter and MaxMeter, or the Feet pair.
    const QString unit = inMetres ? metric : u"Feet"_s;
    setBounds(row, kind == Kind::TotalClimb ? u"Min"_s : u"Min"_s + unit, u"Max"_s + unit);
}

void configureNumber(EditorItemNumberInput& row, Kind kind, const Settings& settings)
{
    const DataUtils& display = DataUtils::getInstance();
    // Whole numbers are the default, and configureAltitude relies on it; air pressure and duration
    // set their own digits below.
    row.digits = 0;
    switch (kind) {
    case Kind::AirPressure:
        row.digits = 1;
        setUnit(row, display.airPressureFormatter, LanguageManager::getString(u"UNIT_AIR_PRESSURE"_s));
        setBounds(row, u"Min"_s, u"Max"_s);
        break;
    case Kind::TotalDistance:
        setUnit(row, display.distanceTotalsFormatter, display.distanceUnitString, display.distanceConverter,
                display.distanceBackConverter);
        // Both units share one minimum, but each has its own maximum property, so no conversion is
        // needed here.
        setBounds(row, u"Min"_s, settings.distanceUnit == DistanceFormat::KILOMETER ? u"MaxKM"_s : u"MaxMI"_s);
        break;
    case Kind::TotalDuration:
        row.digits = 2;
        // Only the way back has a converter, from hours to hundredths of a second: 2.5 hours
        // become 2.5 * 360000 = 900000. The lower bound is a constant, and just the upper one
        // comes from the model.
        row.timeMode = true;
        setUnit(row, display.timeFormatterHHMM, display.trainingTimeUnitString, {},
                [](double hours) { return hours * CENTISECONDS_PER_HOUR; });
        row.minimum = 0;
        row.maximum = bound(row, u"Max"_s);
        break;
    case Kind::TotalCalories:
        setUnit(row, display.caloriesFormatter, LanguageManager::getString(u"UNIT_KCAL"_s));
        setBounds(row, u"Min"_s, u"Max"_s);
        break;
    // A new number kind without a case of its own would also land here and be given the altitude
    // unit and bounds.
    default:
        configureAltitude(row, kind, settings);
    }
}

}  // namespace

SettingsEditor::SettingsEditor(EditorDefinition definition, std::shared_ptr<Settings> settings)
    : _definition(std::move(definition)), _settings(std::move(settings)), _row(makeRow(_definition))
{
    // The settings hold their unit weakly, so the unit must still exist when a totals editor is
    // built. The totals are looked up once, here; refresh does not bind the row again.
    if (_definition.editsTotals())
        _row->object = _settings->unit.lock()->currentTotals;
    else
        _row->object = _settings;
    _row->title = LanguageManager::getString(_definition.titleKey);
    _row->setObjectName(_definition.kind == Kind::Clock ? u"clock"_s : _definition.property);
    if (_definition.kind == Kind::Date || _definition.kind == Kind::Clock)
        _row->setIsEnabled(false);
    refresh();
}

void SettingsEditor::refresh() const
{
    if (auto* picker = qobject_cast<EditorItemPickerList*>(_row.get())) {
        // The choices are asked for on each refresh because they are computed from the settings,
        // which may have changed.
        picker->dataProvider = _definition.options(*_settings);
    } else if (auto* zone = qobject_cast<EditorItemZone*>(_row.get())) {
        zone->dataProvider1 = zoneChoices(*_settings, zone->propertyField1);
        zone->dataProvider2 = zoneChoices(*_settings, zone->propertyField2);
    } else if (auto* text = qobject_cast<EditorItemTextInput*>(_row.get())) {
        configureText(*text, _definition.kind);
    } else if (auto* number = qobject_cast<EditorItemNumberInput*>(_row.get())) {
        configureNumber(*number, _definition.kind, *_settings);
    }
    // Comes last, so that the value is shown with the formatter, unit and bounds that were just
    // set.
    _row->update();
}

}  // namespace kelvo
