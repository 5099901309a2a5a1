#pragma once

#include "journeys/support/Journey.h"

#include <QQuickItem>
#include <QString>
#include <QStringList>

#include <memory>

namespace kelvo {

/// A user in front of the device settings. A row goes by the name of the property that it edits.
class SettingsJourney : public Journey
{
protected:
    /// Starts the app with the device plugged in, and waits for the rows.
    void openWith(const std::shared_ptr<sim::SimulatedDevice>& device,
                  const QString& language = QStringLiteral("en_US"));

    /// Scrolls to the row or button.
    QQuickItem* reveal(const QString& name);
    /// The row's input, picker or switch; for a zone "picker1" or "picker2".
    QQuickItem* control(const QString& row, const QString& name);

    /// What the row shows behind its title.
    QString shown(const QString& row);
    /// The first and the last choice of a picker: "40 bpm - 150 bpm".
    QString range(const QString& row, const QString& picker = QStringLiteral("picker"));

    void pick(const QString& row, const QString& label, const QString& picker = QStringLiteral("picker"));
    /// Types over the row's text, and leaves the cursor there.
    void typeInto(const QString& row, const QString& keys);
    void enter(const QString& row, const QString& keys);
    void flip(const QString& row);

    /// Stores the settings on the device and waits until the rows are back.
    void upload();
};

}  // namespace kelvo
