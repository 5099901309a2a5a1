import Kelvo.Controls
import QtQuick
import QtWebEngine

// The browser engine under a `CustomWebView`.
WebEngineView {
    id: view

    required property CustomWebView control

    objectName: "stageWebView"
    anchors.fill: parent
    visible: false
    onVisibleChanged: if (visible) forceActiveFocus()

    onNavigationRequested: request => {
        if (request.isMainFrame && !control?.mayNavigate(request.url))
            request.reject();
    }
    onLoadingChanged: load => {
        if (load.status === WebEngineView.LoadSucceededStatus)
            control?.pageLoaded();
        else if (load.status === WebEngineView.LoadFailedStatus)
            control?.pageFailed(load.errorCode);
    }
    onRenderProcessTerminated: (status, exitCode) => control?.pageFailed(exitCode)
    // There is only this view, and the account must see where a link leads.
    onNewWindowRequested: request => {
        if (request.userInitiated)
            url = request.requestedUrl;
    }
    // Unhandled, a page's messages would go to the console with its address, which may hold a token.
    onJavaScriptConsoleMessage: {}
}
