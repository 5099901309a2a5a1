// The gallery's pages of the app's own controls. With KELVO_SHOTS=<folder> the pictures are saved there.

#include "frontend/controls/editors/EditorItemNumberInput.h"
#include "frontend/controls/editors/EditorItemPickerList.h"
#include "frontend/controls/editors/EditorItemTextInput.h"
#include "frontend/controls/editors/EditorItemToggle.h"
#include "frontend/controls/editors/EditorItemZone.h"
#include "model/DataUtils.h"
#include "model/dataProvider/NumberUnit.h"
#include "model/device/settings/SettingsR41WLX.h"
#include "online/oauth/FacebookOAuth.h"
#include "online/oauth/StravaOAuth.h"
#include "support/logins/FakeLoginViewer.h"
#include "support/services/TestServices.h"
#include "support/ui/QuickFixture.h"

namespace kelvo {
namespace {

using testing::IsEmpty;

// Shows the controls side by side in their states: enabled and disabled, on and off, for login and
// for sharing. The list is 2.5 rows high for four entries, so it has to scroll and cuts a row in
// half. The popup stays closed until the test opens it through its id.
const QString CONTROLS = uR"(CustomVScrollContainer {
    anchors.fill: parent
    Row {
        padding: 24; spacing: 24
        IconButton { image: Textures.DOWNLOAD_ICON }
        IconButton { image: Textures.DOWNLOAD_ICON; enabled: false }
        TextureImage { textureName: Textures.DOWNLOAD_FOLDER }
        OnOffToggleButton { checked: true }
        OnOffToggleButton {}
        OnOffToggleButton { checked: true; enabled: false }
    }
    Row {
        padding: 24; topPadding: 0; spacing: 24
        BorderButton { label: "Download"; buttonWidth: 200; buttonHeight: LayoutSizes.buttonHeight }
        BorderButton { label: "Download"; buttonWidth: 200; buttonHeight: LayoutSizes.buttonHeight; enabled: false }
    }
    MenuButton { buttonLabel: "Terms and Privacy" }
    SozialNetworkButton { currentOAuth: SharingAccounts.strava }
    SozialNetworkButton { currentOAuth: SharingAccounts.strava; buttonModeLogin: false }
    SozialNetworkButton { currentOAuth: SharingAccounts.trainingPeaks; buttonModeLogin: false }
    SozialNetworkButton { currentOAuth: SharingAccounts.facebook }
    CustomList {
        width: parent.width; height: 2.5 * LayoutSizes.editorRowHeight
        model: ["Deutsch", "English", "Español", "Français"].map(label => ({ label }))
        selectedIndex: 1
        delegate: ListLabelRenderer {}
    }
    PopUpBase { id: popUp; title: "Log in"; showCloseButton: true }
})"_s;

// The rows come in from the test as a property. Each delegate takes its entry through modelData,
// which has to be declared as required to be filled in.
const QString EDITORS = uR"(CustomVScrollContainer {
    property var rows
    anchors.fill: parent
    Repeater { model: rows; EditorRow { required property var modelData; editor: modelData } }
})"_s;

// Runs each page once per platform name, which decides the window and becomes part of the
// picture's name.
class ControlsGallery : public QuickFixture, public testing::WithParamInterface<QString>
{
protected:
    ControlsGallery()
    {
        // Done in the constructor, so the phone layout and window size are in place before a test
        // shows its page. Any other parameter keeps the fixture's defaults.
        if (GetParam() == u"phone") {
            usePhone();
            windowSize = {640, 1136};
        }
    }

    QImage page(const QString& name)
    {
        // Gives running animations a second to end; otherwise the texts could be measured and the
        // picture taken halfway through.
        advance(1s);
        EXPECT_THAT(truncatedTexts(), IsEmpty()) << qPrintable(name);
        return screenshot(u"gallery-%1-%2"_s.arg(GetParam(), name));
    }

    template <typename Row>
    Row& addRow(const QString& title, const QString& field = {})
    {
        // The row belongs to the parent object, which deletes it, so returning a reference is
        // enough.
        auto& row = *new Row(&rows);
        row.object = _settings;
        row.title = title;
        // A zone row has two property names of its own and no propertyField. The check at compile
        // time lets the same helper build it.
        if constexpr (requires { row.propertyField; })
            row.propertyField = field;
        return row;
    }

    // Owner of the rows and also the list the test collects them from.
    QObject rows;

private:
    std::shared_ptr<Settings> _settings = std::make_shared<SettingsR41WLX>();
};

TEST_P(ControlsGallery, ButtonsListsAndLoginRowsHaveRoomForTheirTexts)
{
    TestServices services(*this);
    FakeLoginViewer viewer(services);
    services.goOnline();
    logIn(*this, viewer, StravaOAuth::getInstance());
    // The three services end up in different states before the page is built: one logged in, one
    // waiting for an answer that does not come, one without a client ID.
    services.fail(sim::Endpoint::TrainingPeaksAuthorize, sim::Failure::Stall);
    FacebookOAuth::getInstance().CLIENT_ID.clear();

    show(CONTROLS);
    const QImage controls = page(u"app-controls"_s);
    evaluate(u"popUp.open()"_s);
    // The picture must differ from the one before, which proves that the popup really opened.
    EXPECT_NE(page(u"pop-up"_s), controls);
}

TEST_P(ControlsGallery, EditorRowsHaveRoomForTheirTexts)
{
    addRow<EditorItemPickerList>(u"Weight"_s, u"bodyWeight"_s).dataProvider =
        NumberUnit::getVector(20000, 199000, u" kg"_s, 1000, DataUtils::getInstance().weightConverter,
                              DataUtils::getInstance().weightFormatter);
    auto& date = addRow<EditorItemTextInput>(u"Date"_s, u"date"_s);
    date.formatFunction = DataUtils::getInstance().dateFormatter;
    // Puts a disabled row among the others, so that its look is on the picture too.
    date.setIsEnabled(false);
    addRow<EditorItemTextInput>(u"Wheel size 1, entered by hand"_s, u"wheelSize1"_s).unitString = u"mm"_s;
    // A long German title, to see whether the label still has room next to value and unit.
    addRow<EditorItemNumberInput>(u"Luftdruck auf Meereshöhe"_s, u"actualAirPressure"_s).unitString = u"hPa"_s;
    addRow<EditorItemToggle>(u"Heart rate sensor"_s, u"isHRSensorEnabled"_s);
    auto& zone = addRow<EditorItemZone>(u"Intensity zone 4"_s);
    zone.propertyField1 = u"intensityZone4Start"_s;
    zone.propertyField2 = u"intensityZone4End"_s;
    zone.dataProvider1 = NumberUnit::getVector(81, 99, u"%"_s);
    // The second list has a single entry, the fixed upper end of the zone.
    zone.dataProvider2 = NumberUnit::getVector(100, 100, u"%"_s);

    QVariantList editors;
    for (EditorItem* row : rows.findChildren<EditorItem*>()) {
        // Loads the value from the settings before the page is built, so the rows appear filled.
        row->update();
        editors.append(QVariant::fromValue(row));
    }
    show(EDITORS, {{u"rows"_s, editors}});
    // An input is clicked first, so that the picture also shows a row being edited.
    click(findAll(u"input"_s).at(1));
    const QImage closed = page(u"editor-rows"_s);
    click(find(u"picker"_s));
    // The open list must change the picture; equal ones would mean that the click did not open it.
    EXPECT_NE(page(u"editor-picker"_s), closed);
}

INSTANTIATE_TEST_SUITE_P(, ControlsGallery, testing::Values(u"desktop"_s, u"phone"_s),
                         [](const auto& platform) { return platform.param.toStdString(); });

}  // namespace
}  // namespace kelvo
