#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace kelvo {

enum class OperatingSystem { Android, IOS, Windows, MacOS, Linux, Unknown };

/// What the app knows of the machine that it runs on. It starts out true; tests and the demo overwrite what they need.
struct PlatformFacts
{
    PlatformFacts();

    OperatingSystem operatingSystem;
    /// An ASCII text that describes system and processor.
    QString description;
    bool supports64BitProcesses;
    /// Whether this is a debugging run: KELVO_DEBUG is set in the environment.
    bool debugging;
    /// Takes the place of the density that the screen reports: dots per inch of its own pixels.
    std::optional<double> screenDPI;
    /// Takes the place of the screen's ratio of its own pixels to the layout's pixels, on either side.
    std::optional<double> devicePixelRatio;
    /// Takes the place of the size that the screen reports.
    std::optional<QSize> screenSize;

    /// The read-only data that ships with the app; it is built into the program.
    QString applicationFolder;
    /// The per-user folder of the persistent store.
    QString dataFolder;
    QString documentsFolder;
};

/// The facts of the current run.
PlatformFacts& platformFacts();

}  // namespace kelvo
