/*
 * Hands QML the menu's entries and sizes, and names the highlight targets by which an entry and a
 * screen find each other. The entries are constant for QML, while the four sizes are read again
 * when `sizesChanged` is emitted.
 */
#pragma once

#include "frontend/shell/frame/NaviItem.h"
#include "platform/Text.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// The side menu: six large entries, and the app settings pinned below them.
class Navi : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The drawer creates its menu")
    Q_PROPERTY(QVariantList largeItems MEMBER _largeItems CONSTANT)
    Q_PROPERTY(kelvo::NaviItem* settingsItem MEMBER _settingsItem CONSTANT)
    Q_PROPERTY(double MENU_ITEM_WIDTH READ MENU_ITEM_WIDTH NOTIFY sizesChanged)
    Q_PROPERTY(double MENU_ITEM_HEIGHT READ MENU_ITEM_HEIGHT NOTIFY sizesChanged)
    Q_PROPERTY(double MENU_ITEM_V_GAP READ MENU_ITEM_V_GAP NOTIFY sizesChanged)
    Q_PROPERTY(double LARGE_MENU_ITEM_HEIGHT READ LARGE_MENU_ITEM_HEIGHT NOTIFY sizesChanged)

public:
    // These are not screen ids, though some are spelled like one. `ViewHandler` maps the active
    // screen's id to one of them, so `trainingDataDownload` gives `loadTrainings`, and an entry
    // lights up when its own target is equal. A target that the map lacks never lights up.
    static inline const QString HIGHLIGHT_LOAD_TRAININGS = u"loadTrainings"_s;
    static inline const QString HIGHLIGHT_DELETE_TRAININGS = u"deleteTrainings"_s;
    static inline const QString HIGHLIGHT_CHANGE_DEVICE_SETTINGS = u"changeDeviceSettings"_s;
    static inline const QString HIGHLIGHT_CHANGE_DEVICE_AGPS = u"changeDeviceAGPS"_s;
    static inline const QString HIGHLIGHT_CHANGE_DEVICE_FIRMWARE_UPDATE = u"changeDeviceFirmwareUpdate"_s;
    static inline const QString HIGHLIGHT_VIDEOS = u"videos"_s;
    static inline const QString HIGHLIGHT_APP_SETTINGS = u"appSettings"_s;

    explicit Navi(QObject* parent);

    static double MENU_ITEM_WIDTH();
    /// The height of the logo bar.
    static double MENU_ITEM_HEIGHT();
    static double MENU_ITEM_V_GAP();
    double LARGE_MENU_ITEM_HEIGHT() const;

signals:
    void sizesChanged();

private:
    QVariantList _largeItems;
    NaviItem* _settingsItem;
};

}  // namespace kelvo
