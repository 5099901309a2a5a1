#pragma once

namespace kelvo::sim {

/// Everything that the stand-in services answer. Requests are recorded, and failures are ordered, per endpoint.
enum class Endpoint {
    WebRoot,
    BrandPage,

    StravaAuthorize,
    StravaLogin,
    StravaToken,
    StravaLogout,
    StravaUpload,

    FacebookAuthorize,
    FacebookLogin,
    FacebookLogout,
    FacebookCourse,
    FacebookAction,

    TrainingPeaksAuthorize,
    TrainingPeaksLogin,
    TrainingPeaksToken,
    TrainingPeaksLogout,
    TrainingPeaksUpload,

    FirmwareCheck,
    FirmwareFile,
    AgpsFirstHost,
    AgpsSecondHost,
    SoftwareUpdate,

    VideoPlaylist,
    VideoStatistics,
    VideoThumbnail,

    /// Pages that only have to exist: home, sign-up, password recovery, help, a video's watch page.
    PlainPage,
    /// An address that no service knows. It is answered with 404.
    Unknown,
};

}  // namespace kelvo::sim
