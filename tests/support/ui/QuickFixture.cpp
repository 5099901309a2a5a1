/*
 * Shows a test's piece of QML as the only item of a window. The first show opens the window and
 * prepares sizes and assets; each one then compiles the text behind generated imports and puts the
 * new item into the window. Expressions are evaluated in the context of that item, so a successful
 * show has to come first.
 */
#include "support/ui/QuickFixture.h"

#include "frontend/theme/BaseKelvoTheme.h"
#include "frontend/theme/LayoutSizes.h"
#include "frontend/theme/assets/AssetsManagerCustom.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>

#include <stdexcept>

namespace kelvo {
namespace {

/// All on one line, so that the line numbers of warnings are those of the test's text.
QString imports()
{
    QString line = u"import QtQuick; "_s;
    // The modules are read from the resource folders: a folder "Theme" adds "import Kelvo.Theme;
    // ".
    for (const QString& module : QDir(u":/qt/qml/Kelvo"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        line += u"import Kelvo.%1; "_s.arg(module);
    return line;
}

}  // namespace

QuickStage::QuickStage(TestRun& run) : QuickDriver(run)
{
    _engine.addImportPath(u"qrc:/qt/qml"_s);
}

QQuickItem* QuickStage::show(const QString& qml, const QVariantMap& initialProperties)
{
    // The old item goes before the new one is made, so lookups never meet both.
    _root.reset();
    if (!_stage)
        openWindow();

    QQmlComponent component(&_engine);
    component.setData((imports() + qml).toUtf8(), QUrl(u"qrc:/test/Shown.qml"_s));
    QVariantMap properties = initialProperties;
    // Given as an initial property, the parent is there when bindings are first evaluated. It
    // overrides a parent in the caller's map.
    properties.insert(u"parent"_s, QVariant::fromValue(_stage->contentItem()));
    if (component.isReady())
        _root.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
    // Reached both when the text does not compile and when its root is not a visual item.
    if (!_root)
        throw std::invalid_argument("the QML gives no item: " + component.errorString().toStdString());
    settle();
    return _root.get();
}

QVariant QuickStage::evaluate(const QString& expression)
{
    QQmlExpression script(qmlContext(_root.get()), _root.get(), expression);
    QVariant result = script.evaluate();
    EXPECT_FALSE(script.hasError()) << script.error().toString().toStdString();
    settle();
    return result;
}

void QuickStage::openWindow()
{
    _stage = std::make_unique<QQuickWindow>();
    _stage->resize(windowSize);

    const qreal scale = BaseKelvoTheme::screenScale();
    LayoutSizes::getInstance().initScale(scale);
    LayoutSizes::getInstance().followStage(_stage.get());
    // Assets that the run already has are kept. New ones get the inverse of the scale: 0.5 for a
    // scale of 2. All this comes before attach, which shows the window and lays it out.
    if (!RunScope::find<AssetsManagerCustom>())
        AssetsManagerCustom::initialize(1 / scale);
    if (!AssetsManagerCustom::getInstance().isLoaded())
        AssetsManagerCustom::getInstance().load();
    attach(_stage.get());
}

}  // namespace kelvo
