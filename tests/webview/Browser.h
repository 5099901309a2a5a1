#pragma once

#include "online/oauth/CommonOAuth.h"
#include "platform/Text.h"
#include "support/RunFixture.h"
#include "support/ui/QuickDriver.h"

#include <QQmlEngine>
#include <QTest>

#include <unistd.h>

#include <functional>

namespace kelvo {

/// Plays the user in front of the real browser engine in the login pop-up. Make it before the first login.
class Browser
{
public:
    Browser(TestRun& run, QuickDriver& driver) : _clock(run.clock), _driver(driver)
    {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-background-networking");
        // The engine's sandbox refuses to run as root.
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }

    /// The engine's processes work in real time, while the run's clock stands still.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition)
    {
        const auto isMet = [&] {
            _clock.advance(0ms);
            return condition();
        };
        return QTest::qWaitFor(isMet, 60'000);
    }

    QQuickItem* page() const { return _driver.find(u"stageWebView"_s); }

    void awaitLoginPage()
    {
        ASSERT_TRUE(
            waitFor([this] { return title().startsWith(u"Log in to") && !page()->property("loading").toBool(); }));
    }

    /// Gives the login page's "allow" button the focus and presses the real Enter key on it.
    void allow(const CommonOAuth& account)
    {
        QQmlEngine& engine = *qmlEngine(page());
        engine.globalObject().setProperty(u"page"_s, engine.newQObject(page()));
        engine.evaluate(uR"(page.runJavaScript("allow.focus(); document.title = 'focused'"))"_s);
        ASSERT_TRUE(waitFor([this] { return title() == u"focused"; }));
        _driver.screenshot(u"web-login"_s);
        _driver.pressKey(Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return !account.loggedOut(); }));
    }

private:
    QString title() const { return page()->property("title").toString(); }

    VirtualScheduler& _clock;
    QuickDriver& _driver;
};

}  // namespace kelvo
