#pragma once

#include "frontend/shell/navigation/ScreenTable.h"
#include "frontend/shell/startUp/Kelvo_Companion_Mobile.h"
#include "frontend/shell/startUp/Overlays.h"
#include "platform/Scheduler.h"

#include <QObject>

#include <memory>
#include <optional>

namespace kelvo {

/// Takes the app from launch to its first screen: it loads the store, opens the window with the splash, and then loads
/// the language and the atlases one after the other. The app is on the screen for as long as this object lives, which
/// must be less long than the run scope.
class Preloader : public QObject
{
public:
    explicit Preloader(ScreenTable screens);

    /// Whether the first screen is there and no longer covered.
    bool hasStarted() const { return _started; }

private:
    void initElements();
    void onContextCreated();
    void onRootCreated();
    void loadLabels();
    void loadLabelsReady();
    void loadAssets();
    void assetsLoaded();
    void startApp();

    std::optional<Splash> _splash;
    std::optional<StatisticsDisplay> _statistics;
    std::optional<Kelvo_Companion_Mobile> _root;
    Timer _nextStep;
    bool _started = false;
};

}  // namespace kelvo
