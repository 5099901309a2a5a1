#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>

namespace kelvo {

class CustomScreen;

/// How one screen is made and shown.
struct ScreenDefinition
{
    std::function<std::unique_ptr<CustomScreen>()> create;
    /// The QML file that shows the screen; its root item has the required property `screen`.
    QUrl view;
};

/// The screens of the app by their ids, which `ViewHandler` declares.
using ScreenTable = std::map<QString, ScreenDefinition>;

}  // namespace kelvo
