#pragma once

#include "frontend/shell/base/CustomScreen.h"
#include "online/swUpdate/Softwareupdate.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelvo {

/// The software-update page: what the last check offered, the way to its download, and a new check. A forced update
/// locks the app on this page, unless it has no address to download it from. A text that is empty isn't shown.
class SoftwareupdateCheck : public kelvo::CustomScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewHandler creates the screens")
    Q_PROPERTY(State state MEMBER _state NOTIFY changed)
    Q_PROPERTY(QString labelBoxText READ labelBoxText NOTIFY changed)
    Q_PROPERTY(QString newVersion READ newVersion NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString link READ link NOTIFY changed)
    Q_PROPERTY(QString playStoreTextureName READ playStoreTextureName NOTIFY changed)
    Q_PROPERTY(QString downloadNotice READ downloadNotice NOTIFY changed)

public:
    enum class State { Searching, CheckFailed, NoUpdate, UpdateOffered };
    Q_ENUM(State)

    SoftwareupdateCheck();

    /// A forced update that can't be had from here would lock the app for good.
    bool updateRequired() const { return _update && _update->forceUpdate != 0 && hasDownload(); }

    QString labelBoxText() const;
    QString newVersion() const;
    QString description() const;
    /// The download is offered as its address on desktops and as the store's badge on phones.
    QString link() const;
    QString playStoreTextureName() const;
    /// Says why an offered update has no way to its download.
    QString downloadNotice() const;

    Q_INVOKABLE void checkSoftwareupdate();
    Q_INVOKABLE void openDownload();

signals:
    void changed();

protected:
    void addedToStage() override;

private:
    void validateView();
    void onCheckComplete();
    QString downloadURL() const;
    bool hasDownload() const;

    State _state = State::Searching;
    /// A copy of the controller's record, which any later check may drop.
    std::optional<Softwareupdate> _update;
};

}  // namespace kelvo
