#pragma once

#include "core/language/LanguageManager.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// `LanguageManager` for QML. A binding keeps the text that it got: a change of language rebuilds the screen.
class Texts : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LanguageManager)
    QML_SINGLETON

public:
    Q_INVOKABLE QString getString(const QString& key) const { return LanguageManager::getString(key); }
};

}  // namespace kelvo
