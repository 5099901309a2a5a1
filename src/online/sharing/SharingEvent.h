#pragma once

#include "platform/HttpClient.h"

#include <memory>

namespace kelvo {

class Activity;
class CustomOAuth;

/// What the HTTP client reported: an answer or failure, or else how many bytes have been sent.
struct SharingReport
{
    HttpResponse response;
    qint64 bytesSent = 0;
    qint64 bytesTotal = 0;
};

/// News of one upload.
struct SharingEvent
{
    std::shared_ptr<Activity> activity;
    SharingReport eventTarget;
    /// Set on progress events only.
    CustomOAuth* oauthInstance = nullptr;
};

}  // namespace kelvo
