/*
 * Operates the device settings as a user would. A row is found by name and scrolled towards the
 * middle of the view, and only then is a control in it clicked or typed into. The actions on rows
 * reach their controls through control() and reveal(), and a missing item throws in required()
 * instead of passing on a null pointer.
 */
#include "journeys/support/SettingsJourney.h"

#include "frontend/shell/navigation/ViewHandler.h"

#include <QJSValue>

#include <algorithm>
#include <stdexcept>

namespace kelvo {

namespace {

/// Enough for a picker's list to open or close.
constexpr auto MOMENT = 300ms;

// Reads the picker's data instead of its items, so the choices are known while the list is closed.
QStringList labelsOf(const QQuickItem& picker)
{
    QStringList labels;
    for (const QVariant& record : picker.property("dataProvider").value<QVariantList>())
        labels.append(record.toMap().value(u"label"_s).toString());
    return labels;
}

QQuickItem* required(QQuickItem* item, const QString& what)
{
    if (!item)
        throw std::runtime_error("the settings show no " + what.toStdString());
    return item;
}

}  // namespace

void SettingsJourney::openWith(const std::shared_ptr<sim::SimulatedDevice>& device, const QString& language)
{
    launch(language);
    plugAndLoad(device);
    goTo(ViewHandler::VIEW_DEVICE_SETTINGS);
    awaitItem(u"language"_s);
}

QQuickItem* SettingsJourney::reveal(const QString& name)
{
    QQuickItem* item = required(findAll(name).value(0), name);
    QQuickItem* view = find(u"editors"_s);
    // With contentY 200, the item's centre at 500 and the view's at 300, the target is 400. If the
    // content is 900 high and the view 600, the end is 300, and the clamp stops there.
    const double centred = view->property("contentY").toDouble() + centreOf(item).y() - centreOf(view).y();
    const double end = view->property("contentHeight").toDouble() - view->height();
    // Content shorter than the view makes the end negative; raising it to 0 keeps the clamp's
    // bounds in order, which std::clamp requires.
    view->setProperty("contentY", std::clamp(centred, 0.0, std::max(end, 0.0)));
    settle();
    return item;
}

QQuickItem* SettingsJourney::control(const QString& row, const QString& name)
{
    return required(find(name, reveal(row)), name + u" in "_s + row);
}

QString SettingsJourney::shown(const QString& row)
{
    // The first text is the row's title. Without the thin spaces that group digits, a test can
    // expect plain 2096.
    QStringList texts = visibleTexts(reveal(row)).mid(1);
    texts.removeAll(QString());
    return texts.join(u' ').remove(QChar(0x2009));
}

QString SettingsJourney::range(const QString& row, const QString& picker)
{
    const QStringList labels = labelsOf(*control(row, picker));
    return labels.value(0) + u" - "_s + labels.value(labels.size() - 1);
}

void SettingsJourney::pick(const QString& row, const QString& label, const QString& picker)
{
    const QQuickItem* button = control(row, picker);
    // An unknown label gives -1 here and is reported below, when the list shows no such text.
    const auto index = static_cast<int>(labelsOf(*button).indexOf(label));
    click(button);
    advance(MOMENT);

    // The open list is searched for in the whole window, not within the row.
    QQuickItem* list = required(find(u"pickerList"_s), u"list for "_s + row);
    constexpr int CENTRED = 1;
    // A list view creates items only around its visible part, so the choice must be scrolled there
    // before its text can be found. 1 is the value of ListView.Center.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, CENTRED));
    settle();
    click(required(findText(label, list), label + u" for "_s + row));
    advance(MOMENT);
}

void SettingsJourney::typeInto(const QString& row, const QString& keys)
{
    click(control(row, u"input"_s));
    advance(MOMENT);
    type(keys);
}

void SettingsJourney::enter(const QString& row, const QString& keys)
{
    typeInto(row, keys);
    pressKey(Qt::Key_Return);
}

void SettingsJourney::flip(const QString& row)
{
    click(control(row, u"toggleButton"_s));
}

void SettingsJourney::upload()
{
    tap(u"uploadBtn"_s);
    // The settings screen may still be active right after the tap. Waiting for the success first
    // keeps the next wait from ending too early.
    awaitItem(u"sucessfullContainer"_s);
    awaitScreen(ViewHandler::VIEW_DEVICE_SETTINGS);
    awaitItem(u"language"_s);
}

}  // namespace kelvo
