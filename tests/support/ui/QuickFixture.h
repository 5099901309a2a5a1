#pragma once

#include "support/RunFixture.h"
#include "support/ui/QuickDriver.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

namespace kelvo {

/// A QML engine and a white window, in which a test shows a piece of QML with the theme, the layout sizes and the
/// atlases set up as in the app.
class QuickStage : public QuickDriver
{
public:
    explicit QuickStage(TestRun& run);

    /// Shows an item written in QML, in place of the one before. QtQuick and the Kelvo modules that the test program
    /// links are imported. Throws when the text has errors.
    QQuickItem* show(const QString& qml, const QVariantMap& initialProperties = {});
    /// Runs a JavaScript expression in the scope of the item shown, where its ids are known, and settles.
    QVariant evaluate(const QString& expression);

    QQmlEngine& engine() { return _engine; }

    /// Takes effect at the first `show`.
    QSize windowSize{480, 800};

private:
    void openWindow();

    QQmlEngine _engine;
    std::unique_ptr<QQuickWindow> _stage;
    std::unique_ptr<QQuickItem> _root;
};

/// The fixture of tests that look at controls.
class QuickFixture : public RunFixture, public QuickStage
{
public:
    QuickFixture() : QuickStage(static_cast<TestRun&>(*this)) {}
};

}  // namespace kelvo
