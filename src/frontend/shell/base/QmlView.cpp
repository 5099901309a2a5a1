#include "frontend/shell/base/QmlView.h"

#include "platform/Text.h"

#include <QQmlComponent>

namespace kelvo {

std::unique_ptr<QQuickItem> createQmlView(QQmlEngine& engine, const QUrl& source, QQuickItem& parent,
                                          QVariantMap properties)
{
    properties.insert(u"parent"_s, QVariant::fromValue(&parent));
    QQmlComponent component(&engine, source);
    std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
    if (!view)
        qWarning().noquote() << component.errorString();
    return view;
}

}  // namespace kelvo
