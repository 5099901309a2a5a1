#pragma once

namespace kelvo {

class AppRun;

/// Puts a bare device screen in the place of every feature screen but the setup, for the journeys that are about the
/// frame and must hold whatever the features do.
void usePlainScreens(AppRun& run);

}  // namespace kelvo
