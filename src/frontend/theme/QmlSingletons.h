#pragma once

#include "frontend/theme/KelvoTheme.h"
#include "frontend/theme/LayoutSizes.h"

#include <QQmlEngine>

namespace kelvo {

/// Hands a QML engine the run's instance of `T`, which the engine must not delete. An engine would rather make its own
/// of a class that it can construct, so such a class is registered through a foreign type whose `create` calls this.
template <typename T>
T* lendToQml()
{
    T* instance = &T::getInstance();
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

struct ThemeSingleton
{
    Q_GADGET
    QML_FOREIGN(kelvo::KelvoTheme)
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

public:
    static KelvoTheme* create(QQmlEngine* /*engine*/, QJSEngine* /*scriptEngine*/) { return lendToQml<KelvoTheme>(); }
};

struct LayoutSizesSingleton
{
    Q_GADGET
    QML_FOREIGN(kelvo::LayoutSizes)
    QML_NAMED_ELEMENT(LayoutSizes)
    QML_SINGLETON

public:
    static LayoutSizes* create(QQmlEngine* /*engine*/, QJSEngine* /*scriptEngine*/) { return lendToQml<LayoutSizes>(); }
};

}  // namespace kelvo
