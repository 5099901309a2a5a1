/*
 * Keeps a screen together with its view and stores the properties until the navigator shows the
 * screen. They are checked by `setProperties` and written by `assignProperties`; the view is made
 * later, when there is a stage.
 */
#include "frontend/shell/navigation/CustomScreenNavigatorItem.h"

#include "frontend/shell/base/QmlView.h"
#include "platform/Text.h"

#include <QMetaProperty>
#include <QQmlEngine>

#include <stdexcept>
#include <utility>

namespace kelvo {

CustomScreenNavigatorItem::CustomScreenNavigatorItem(std::unique_ptr<CustomScreen> screen, QUrl viewSource)
    : _screen(std::move(screen)), _viewSource(std::move(viewSource))
{
    // The `unique_ptr` owns the screen; without this the QML engine could collect an object
    // without a parent that was handed to it.
    QQmlEngine::setObjectOwnership(_screen.get(), QQmlEngine::CppOwnership);
}

void CustomScreenNavigatorItem::setProperties(const QVariantMap& properties)
{
    const QMetaObject& type = *_screen->metaObject();
    for (const QString& name : properties.keys()) {
        // An unknown name has index -1, which gives an invalid property that is not writable. All
        // names are checked before anything is stored.
        if (!type.property(type.indexOfProperty(qPrintable(name))).isWritable())
            throw std::invalid_argument(u"%1 has no property %2"_s.arg(_screen->screenID, name).toStdString());
    }
    _properties = properties;
}

void CustomScreenNavigatorItem::assignProperties()
{
    for (const auto& [name, value] : std::as_const(_properties).asKeyValueRange())
        _screen->setProperty(qPrintable(name), value);
}

void CustomScreenNavigatorItem::createView(QQuickItem& stage)
{
    if (!_view)
        _view = createQmlView(*qmlEngine(&stage), _viewSource, stage, {{u"screen"_s, QVariant::fromValue(&screen())}});
}

}  // namespace kelvo
