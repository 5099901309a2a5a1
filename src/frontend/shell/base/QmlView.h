#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

#include <memory>

namespace kelvo {

/// Makes the item of a built-in QML file as a child of the given item. A faulty file gives a warning and no item.
std::unique_ptr<QQuickItem> createQmlView(QQmlEngine& engine, const QUrl& source, QQuickItem& parent,
                                          QVariantMap properties = {});

}  // namespace kelvo
