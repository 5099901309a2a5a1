#include "frontend/controls/login/WebLoginPopUp.h"

#include "frontend/controls/login/CustomWebView.h"
#include "online/oauth/CustomOAuth.h"

#include <QQuickItem>

namespace kelvo {

WebLoginPopUp::WebLoginPopUp(QObject* popUp, CustomOAuth& oauth) : _popUp(popUp), _oauth(oauth)
{
    if (_popUp)
        connect(_popUp, SIGNAL(closeButton_triggeredHandler()), this, SLOT(closeButton_triggeredHandler()));
    set("visible", true);
}

WebLoginPopUp::~WebLoginPopUp()
{
    delete _popUp;
}

void WebLoginPopUp::setWebView(WebView& webView)
{
    auto* view = qobject_cast<CustomWebView*>(&webView);
    if (view && _popUp)
        view->setViewPort(_popUp->property("contentHolder").value<QQuickItem*>());
}

void WebLoginPopUp::closeButton_triggeredHandler()
{
    _oauth.destructor();
}

void WebLoginPopUp::set(const char* property, bool value)
{
    if (_popUp)
        _popUp->setProperty(property, value);
}

}  // namespace kelvo
