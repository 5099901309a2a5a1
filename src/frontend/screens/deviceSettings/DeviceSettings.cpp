#include "frontend/screens/deviceSettings/DeviceSettings.h"

#include "core/language/LanguageManager.h"
#include "frontend/controls/editors/EditorItemInput.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "model/dataProvider/MeasurementUnits.h"
#include "model/dataProvider/WheelsizeUnit.h"
#include "model/device/Unit.h"
#include "model/device/settings/Settings.h"
#include "model/device/settings/interfaces/SettingsInterfaces.h"
#include "model/device/totalvalues/Totals.h"
#include "platform/Text.h"

#include <QVariantMap>

#include <algorithm>
#include <map>
#include <utility>

namespace kelvo {

namespace {

/// Lets the screen appear before its many rows are made.
constexpr auto BUILD_DELAY = 150ms;
constexpr auto CLOCK_INTERVAL = 1000ms;
/// Beats per minute.
constexpr int LEAST_GAP_BETWEEN_LIMITS = 5;

}  // namespace

DeviceSettings::DeviceSettings()
{
    setTitle(LanguageManager::getString(u"DEVICE_SETTINGS.VIEW_TITLE"_s));
}

void DeviceSettings::addedToStage()
{
    _timer = scheduler().every(CLOCK_INTERVAL, [this] { onTimerTick(); });
}

void DeviceSettings::removedFromStage()
{
    _timer.cancel();
}

void DeviceSettings::onConnectedUnitChanged()
{
    removeEditors();
    _editorObj.reset();

    const auto unit = currentUnit();
    if (!unit || !ApplicationHandler::getInstance().loadUnitDataComplete) {
        DeviceMainScreen::onConnectedUnitChanged();
        return;
    }
    _editorObj = unit->currentSettings;
    show(View::DeviceConnected);
    afterWithUnit(BUILD_DELAY, [this] { updateView(); });
}

void DeviceSettings::updateView()
{
    const auto unit = currentUnit();
    if (!unit)
        return;
    DeviceMainScreen::updateView();
    removeEditors();
    _editorObj = unit->currentSettings;
    validateEditors();
}

void DeviceSettings::removeEditors()
{
    // The view lets go of the rows before they die.
    _categories.clear();
    _totals.reset();
    emit editorsChanged();
    _editors.clear();
}

void DeviceSettings::validateEditors()
{
    // Settings that offer nothing leave the labels that are always there.
    const Settings none;
    const Settings& settings = _editorObj ? *_editorObj : none;

    QString label;
    QVariantList rows;
    const auto closeCategory = [&] {
        _categories.append(QVariantMap{{u"label"_s, label}, {u"editors"_s, std::exchange(rows, {})}});
    };
    for (const EditorDefinition& line : editorsFor(settings)) {
        if (line.kind == Kind::Category) {
            closeCategory();
            label = LanguageManager::getString(line.titleKey);
        } else {
            rows.append(QVariant::fromValue(&addEditor(line)));
        }
    }
    closeCategory();

    if (const auto unit = settings.unit.lock())
        _totals = unit->currentTotals;
    // Before the view has the rows, so that an enabled wheel size doesn't take the focus.
    if (_editorObj)
        coupleEditors();
    emit editorsChanged();
}

EditorItem& DeviceSettings::addEditor(const EditorDefinition& line)
{
    static const std::map<QString, void (DeviceSettings::*)()> REACTIONS{
        {u"speedUnit"_s, &DeviceSettings::onSpeedUnitChanged},
        {u"altitudeUnit"_s, &DeviceSettings::onAltitudeUnitChanged},
        {u"weightUnit"_s, &DeviceSettings::onWeightUnitChanged},
        {u"clockMode"_s, &DeviceSettings::onClockModeChanged},
        {u"dateFormat"_s, &DeviceSettings::onDateFormatChanged},
        {u"tireSize1"_s, &DeviceSettings::onWheelsize1TireEditorChanged},
        {u"tireSize2"_s, &DeviceSettings::onWheelsize2TireEditorChanged},
        {u"lowLimit"_s, &DeviceSettings::updateHeartrateLimitsDataProvider},
        {u"highLimit"_s, &DeviceSettings::updateHeartrateLimitsDataProvider},
        {u"intensityZone1Start"_s, &DeviceSettings::updateIntensityZonesDataProvider},
        {u"intensityZone2Start"_s, &DeviceSettings::updateIntensityZonesDataProvider},
        {u"intensityZone3Start"_s, &DeviceSettings::updateIntensityZonesDataProvider},
        {u"intensityZone4Start"_s, &DeviceSettings::updateIntensityZonesDataProvider},
    };

    EditorItem& row = _editors.emplace_back(line, _editorObj).row();
    if (const auto reaction = REACTIONS.find(line.property); reaction != REACTIONS.end())
        row.changeCallback = [this, react = reaction->second](EditorItem& /*row*/) { (this->*react)(); };
    return row;
}

void DeviceSettings::coupleEditors()
{
    updateHeartrateLimitsDataProvider();
    updateIntensityZonesDataProvider();
    onWheelsize1TireEditorChanged();
    onWheelsize2TireEditorChanged();
}

const SettingsEditor* DeviceSettings::editorOf(const QString& property) const
{
    const auto found = std::find_if(_editors.begin(), _editors.end(), [&property](const SettingsEditor& editor) {
        return editor.definition().property == property;
    });
    return found == _editors.end() ? nullptr : &*found;
}

void DeviceSettings::refresh(const QString& property) const
{
    if (const SettingsEditor* editor = editorOf(property))
        editor->refresh();
}

void DeviceSettings::refresh(std::initializer_list<Kind> kinds) const
{
    for (const SettingsEditor& editor : _editors) {
        if (std::ranges::find(kinds, editor.definition().kind) != kinds.end())
            editor.refresh();
    }
}

void DeviceSettings::rebuildDisplaySet() const
{
    ApplicationHandler::getInstance().rebuildDisplaySet(*_editorObj);
}

void DeviceSettings::onSpeedUnitChanged()
{
    _editorObj->distanceUnit = SpeedUnit::distanceUnitFor(_editorObj->as<ISpeedUnit>()->speedUnit);
    rebuildDisplaySet();
    refresh({Kind::WheelSize, Kind::TotalDistance});
}

void DeviceSettings::onAltitudeUnitChanged()
{
    rebuildDisplaySet();
    refresh({Kind::Altitude, Kind::TotalClimb, Kind::MaximumAltitude});
}

void DeviceSettings::onClockModeChanged()
{
    rebuildDisplaySet();
    refresh({Kind::Clock});
}

void DeviceSettings::onDateFormatChanged()
{
    rebuildDisplaySet();
    refresh({Kind::Date});
}

void DeviceSettings::onWeightUnitChanged()
{
    rebuildDisplaySet();
    refresh(u"bodyWeight"_s);
}

void DeviceSettings::onWheelsize1TireEditorChanged()
{
    applyManualWheelSizeRule(u"tireSize1"_s, u"wheelSize1"_s);
}

void DeviceSettings::onWheelsize2TireEditorChanged()
{
    applyManualWheelSizeRule(u"tireSize2"_s, u"wheelSize2"_s);
}

void DeviceSettings::applyManualWheelSizeRule(const QString& tireSize, const QString& wheelSize) const
{
    if (const SettingsEditor* editor = editorOf(wheelSize))
        editor->row().setIsEnabled(_editorObj->property(tireSize).toString() == WheelsizeUnit::S_OTHER);
}

void DeviceSettings::updateHeartrateLimitsDataProvider()
{
    auto* limits = _editorObj->as<IHeartrateLimits>();
    if (!limits)
        return;
    limits->lowLimitMax = limits->highLimit - LEAST_GAP_BETWEEN_LIMITS;
    limits->highLimitMin = limits->lowLimit + LEAST_GAP_BETWEEN_LIMITS;
    refresh(u"lowLimit"_s);
    refresh(u"highLimit"_s);
}

void DeviceSettings::updateIntensityZonesDataProvider()
{
    refresh({Kind::Zone});
}

void DeviceSettings::onTimerTick()
{
    // There are no settings while no unit is connected or its data is loading.
    if (!_editorObj)
        return;
    if (auto* dateTime = _editorObj->as<IDateTime>())
        dateTime->date = scheduler().now();
    refresh({Kind::Clock, Kind::Date});
}

void DeviceSettings::resetTotals()
{
    if (!_totals)
        return;
    _totals->reset();
    for (const SettingsEditor& editor : _editors) {
        if (editor.definition().editsTotals())
            editor.refresh();
    }
}

void DeviceSettings::uploadData()
{
    // A tap on the button leaves the focus in the input, which so would keep what was just typed to itself.
    for (const SettingsEditor& editor : _editors) {
        if (auto* input = qobject_cast<EditorItemInput*>(&editor.row()))
            input->commit();
    }
    ViewHandler::getInstance().showScreen(ViewHandler::VIEW_DEVICE_SETTINGS_UPLOAD, {},
                                          ViewHandler::slideToLeftTransition());
}

}  // namespace kelvo
