#include "frontend/controls/login/CustomWebView.h"

namespace kelvo {

namespace {

constexpr int NO_ENGINE_ERROR = -1;

}  // namespace

CustomWebView::CustomWebView(const std::function<QQuickItem*(CustomWebView&)>& createStageWebView)
{
    _stageWebView = createStageWebView(*this);
}

CustomWebView::~CustomWebView()
{
    delete _stageWebView;
}

void CustomWebView::loadURL(const QUrl& url)
{
    if (_stageWebView) {
        _stageWebView->setProperty("url", url);
        return;
    }
    _failure = scheduler().after(0ms, [this, url] {
        if (reportNavigation(url))
            reportError(NO_ENGINE_ERROR);
    });
}

void CustomWebView::setVisible(bool visible)
{
    if (_stageWebView)
        _stageWebView->setVisible(visible);
}

void CustomWebView::setViewPort(QQuickItem* group)
{
    if (_stageWebView)
        _stageWebView->setParentItem(group);
}

}  // namespace kelvo
