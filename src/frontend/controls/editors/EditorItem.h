#pragma once

#include "model/device/PropertyObject.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace kelvo {

/// What all settings editor rows share. A screen makes a row in C++, sets its fields, calls `update`, and shows it with
/// `EditorRow { editor: … }`. A field that is changed later shows with the next `update`.
///
/// A change by the user is written into `object` at once, and then `changeCallback` is called.
class EditorItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens make their rows in C++.")
    Q_PROPERTY(QString title MEMBER title NOTIFY updated)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY isEnabledChanged)

public:
    using QObject::QObject;

    /// Shows the property as it is now. It neither writes nor calls back, and may be called from a callback.
    void update();

    bool isEnabled() const { return _isEnabled; }
    virtual void setIsEnabled(bool enabled);

    std::shared_ptr<PropertyObject> object;
    QString title;
    std::function<void(EditorItem&)> changeCallback;

signals:
    void updated();
    void isEnabledChanged();

protected:
    virtual void showProperty() = 0;

    /// Writes the user's change and calls back.
    void store(const QString& field, const QVariant& value);
    void callBack();

private:
    bool _isEnabled = true;
};

}  // namespace kelvo
