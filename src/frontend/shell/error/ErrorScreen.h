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
    /// Set when the page tells that the settings can't be saved: a notice of the app, which a fault of the device may
    /// take the place of. Its texts can't tell it, since a translation may give another page the same title.
    Q_PROPERTY(bool storeNotice MEMBER storeNotice)

public:
    ErrorScreen();

    /// The screen's row of the screen table.
    static ScreenDefinition definition();
    /// The properties to show the screen with.
    static QVariantMap properties(const QString& title, const QString& description1, const QString& description2);
    /// Those of the notice that the settings can't be saved.
    static QVariantMap storeNoticeProperties(const QString& title, const QString& description1,
                                             const QString& description2);

    QString errorTitle;
    QString errorDescription1;
    QString errorDescription2;
    bool storeNotice = false;

signals:
    void textsChanged();

private:
    void initialize() override;
    void validateProperties() override;
};

}  // namespace kelvo
