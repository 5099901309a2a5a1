#include "frontend/controls/login/WebLoginViewer.h"

#include "core/debug/Debug.h"
#include "frontend/controls/login/CustomWebView.h"
#include "frontend/controls/login/WebLoginPopUp.h"
#include "online/oauth/CustomOAuth.h"
#include "platform/PlatformFacts.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>

namespace kelvo {

namespace {

QString profileFolder()
{
    return QDir(platformFacts().dataFolder).filePath(u"login"_s);
}

/// An empty file that says that the account's login has been shown. It lies beside the cookies, to go when they go.
QString shownMarker(const CustomOAuth& oauth)
{
    return QDir(profileFolder()).filePath(oauth.className + u".shown"_s);
}

/// The cookies in it are as good as passwords, so only the user may enter it.
QString makeProfileFolder()
{
    const QString folder = profileFolder();
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

}  // namespace

bool WebLoginViewer::mayHoldCookiesOf(const CustomOAuth& oauth) const
{
    return QFile::exists(shownMarker(oauth));
}

std::unique_ptr<WebView> WebLoginViewer::createWebView()
{
    return std::make_unique<CustomWebView>([this](CustomWebView& control) -> QQuickItem* {
        if (!_window || !profile())
            return nullptr;
        const QVariantMap properties{{u"control"_s, QVariant::fromValue(&control)},
                                     {u"profile"_s, QVariant::fromValue(profile())}};
        return qobject_cast<QQuickItem*>(create(u"StageWebView.qml"_s, properties, _window));
    });
}

std::unique_ptr<LoginPopUp> WebLoginViewer::showPopUp(CustomOAuth& oauth)
{
    if (QFile marker(shownMarker(oauth)); !marker.open(QIODevice::WriteOnly))
        Debug::error(marker.errorString());

    QObject* frame = nullptr;
    if (_window) {
        const QVariantMap properties{{u"parent"_s, QVariant::fromValue(_window->contentItem())},
                                     {u"title"_s, oauth.popupTitle()}};
        frame = create(u"OAuthPopUp.qml"_s, properties, _window->contentItem());
    }
    return std::make_unique<WebLoginPopUp>(frame, oauth);
}

QObject* WebLoginViewer::create(const QString& fileName, const QVariantMap& properties, QObject* owner)
{
    QQmlComponent component(_engine, QUrl(u"qrc:/qt/qml/Kelvo/Controls/login/"_s + fileName));
    QObject* object = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    if (object)
        object->setParent(owner);
    else
        Debug::error(component.errorString());
    return object;
}

QObject* WebLoginViewer::profile()
{
    if (!_profile) {
        const QString folder = makeProfileFolder();
        _profile =
            create(u"LoginProfile.qml"_s, {{u"persistentStoragePath"_s, folder}, {u"cachePath"_s, folder}}, _engine);
    }
    return _profile;
}

}  // namespace kelvo
