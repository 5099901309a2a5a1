/*
 * Creates a QML item with its initial properties in place before its bindings are first evaluated,
 * and logs why when that fails.
 */
#include "frontend/shell/base/QmlView.h"

#include "platform/Text.h"

#include <QQmlComponent>

namespace kelvo {

std::unique_ptr<QQuickItem> createQmlView(QQmlEngine& engine, const QUrl& source, QQuickItem& parent,
                                          QVariantMap properties)
{
    // This sets the visual parent only; the returned pointer owns the item and must be kept for as
    // long as it shows.
    properties.insert(u"parent"_s, QVariant::fromValue(&parent));
    QQmlComponent component(&engine, source);
    // Asked for an object all the same, a faulty component crashes.
    if (component.isError()) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
    if (!view)
        qWarning().noquote() << component.errorString();
    return view;
}

}  // namespace kelvo
