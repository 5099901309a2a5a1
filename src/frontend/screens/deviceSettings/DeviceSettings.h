#pragma once

#include "frontend/screens/deviceSettings/SettingsEditor.h"
#include "frontend/shell/base/DeviceMainScreen.h"
#include "platform/Scheduler.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace kelvo {

class Settings;
class Totals;

/// Edits the settings and totals of the connected unit. Every change goes into the model at once and stays there when
/// the screen is left; the unit itself learns of it only through the upload screen.
class DeviceSettings : public kelvo::DeviceMainScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")
    /// Records of a "label" and its "editors". The first category has no label.
    Q_PROPERTY(QVariantList categories MEMBER _categories NOTIFY editorsChanged)
    Q_PROPERTY(bool hasTotals READ hasTotals NOTIFY editorsChanged)

public:
    DeviceSettings();

    bool hasTotals() const { return _totals != nullptr; }

    Q_INVOKABLE void resetTotals();
    Q_INVOKABLE void uploadData();

signals:
    void editorsChanged();

private:
    using Kind = EditorDefinition::Kind;

    void addedToStage() override;
    void removedFromStage() override;
    void onConnectedUnitChanged() override;
    void updateView() override;

    void validateEditors();
    void removeEditors();
    EditorItem& addEditor(const EditorDefinition& line);
    void coupleEditors();
    /// Null when this build has no row for the property.
    const SettingsEditor* editorOf(const QString& property) const;
    void refresh(const QString& property) const;
    void refresh(std::initializer_list<Kind> kinds) const;
    void rebuildDisplaySet() const;

    void onSpeedUnitChanged();
    void onAltitudeUnitChanged();
    void onClockModeChanged();
    void onDateFormatChanged();
    void onWeightUnitChanged();
    void onWheelsize1TireEditorChanged();
    void onWheelsize2TireEditorChanged();
    void applyManualWheelSizeRule(const QString& tireSize, const QString& wheelSize) const;
    void updateHeartrateLimitsDataProvider();
    void updateIntensityZonesDataProvider();
    void onTimerTick();

    std::shared_ptr<Settings> _editorObj;
    std::shared_ptr<Totals> _totals;
    std::vector<SettingsEditor> _editors;
    QVariantList _categories;
    Timer _timer;
};

}  // namespace kelvo
