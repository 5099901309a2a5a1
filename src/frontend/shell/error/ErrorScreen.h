#pragma once

#include "frontend/shell/base/CustomScreen.h"
#include "frontend/shell/navigation/ScreenTable.h"

#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// The page of every error and time-out. Shortly after it opens it releases whatever the failed operation still holds,
/// so that the side menu works again.
class ErrorScreen : public kelvo::CustomScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")
    Q_PROPERTY(QString errorTitle MEMBER errorTitle NOTIFY textsChanged)
    Q_PROPERTY(QString errorDescription1 MEMBER errorDescription1 NOTIFY textsChanged)
    Q_PROPERTY(QString errorDescription2 MEMBER errorDescription2 NOTIFY textsChanged)

public:
    ErrorScreen();

    /// The screen's row of the screen table.
    static ScreenDefinition definition();
    /// The properties to show the screen with.
    static QVariantMap properties(const QString& title, const QString& description1, const QString& description2);

    QString errorTitle;
    QString errorDescription1;
    QString errorDescription2;

signals:
    void textsChanged();

private:
    void initialize() override;
    void validateProperties() override;
};

}  // namespace kelvo
