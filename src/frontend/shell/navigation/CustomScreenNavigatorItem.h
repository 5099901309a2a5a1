#pragma once

#include "frontend/shell/base/CustomScreen.h"

#include <QObject>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

#include <memory>

namespace kelvo {

/// The navigator's entry for one screen: the screen, the properties to show it with, and its view.
class CustomScreenNavigatorItem : public QObject
{
public:
    CustomScreenNavigatorItem(std::unique_ptr<CustomScreen> screen, QUrl viewSource);

    CustomScreen& screen() const { return *_screen; }

    const QVariantMap& properties() const { return _properties; }
    /// Throws `std::invalid_argument` when the screen has no writable property of one of the names.
    void setProperties(const QVariantMap& properties);
    /// Writes each of the properties into the screen's property of that name.
    void assignProperties();

    /// None until `createView` has succeeded.
    QQuickItem* view() const { return _view.get(); }
    /// Loads the screen's QML file into the given item, unless that has been done.
    void createView(QQuickItem& stage);

private:
    std::unique_ptr<CustomScreen> _screen;
    QVariantMap _properties;
    QUrl _viewSource;
    std::unique_ptr<QQuickItem> _view;  // last, so that its bindings never outlive the screen
};

}  // namespace kelvo
