/*
 * Turns each subfolder of the cases folder into a googletest test before main starts. Such a test
 * plugs in the simulated device of device.json, compares the loaded unit and log headers with
 * expected.json, downloads all logs, compares them again, and has the decoded ones exported and
 * read back. The headers have to be checked before the download, which changes the same Activity
 * objects. A value that expected.json doesn't list must still be the one that a new model object
 * has.
 */
#include "cases/ExportCheck.h"
#include "cases/ModelValues.h"
#include "model/device/activity/Activity.h"
#include "model/device/activity/ActivityFactory.h"
#include "model/device/settings/SettingsR41WLX.h"
#include "model/device/settings/SettingsR9GPS.h"
#include "model/device/totalvalues/TotalsR41WLX.h"
#include "model/device/totalvalues/TotalsR9GPS.h"
#include "sim/devices/DeviceFile.h"
#include "support/Files.h"
#include "support/devices/DeviceFixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <string>

namespace kelvo {
namespace {

// KELVO_CASES in the environment points the tests at another folder; without it they use the path
// compiled in.
QDir casesFolder()
{
    return {qEnvironmentVariable("KELVO_CASES", QStringLiteral(KELVO_OWN_CASES))};
}

/// The values that a log's object lists for the time after its download.
QJsonObject valuesAfterDecoding(QJsonObject log)
{
    // valuesOf(Activity) has none of these names, so expectValues would fail on each one left in.
    for (const auto* name : {u"decodes", u"beforeDecoding", u"entries", u"markerList"})
        log.remove(QStringView(name));
    return log;
}

// Starts from the values after the download and puts those of "beforeDecoding" over them: a
// distance of 100 with a "beforeDecoding" distance of 90 gives 90. The two removed names fall back
// to their initial value in expectValues, unless "beforeDecoding" lists them, which is why they
// are removed first.
QJsonObject valuesBeforeDecoding(const QJsonObject& log)
{
    QJsonObject values = valuesAfterDecoding(log);
    values.remove(u"averageTemperature");
    values.remove(u"minimumIncline");
    const QJsonObject replaced = log[u"beforeDecoding"].toObject();
    for (const QString& name : replaced.keys())
        values[name] = replaced[name];
    return values;
}

// HasFailure looks at the whole test, so after an earlier failure, such as a wrong header value,
// only the number of records is checked.
template <typename Record>
void expectRecords(const std::vector<Record>& actual, const QJsonObject& log, const QString& list)
{
    const QJsonArray expected = log[list].toArray();
    ASSERT_EQ(std::ssize(actual), expected.size()) << qPrintable(list);
    const QVariantMap initial = valuesOf(Record());
    // One slip in the running sums spoils every record after it, so the first bad one says all.
    for (int i = 0; i < expected.size() && !testing::Test::HasFailure(); ++i) {
        SCOPED_TRACE(qPrintable(u"%1[%2]"_s.arg(list).arg(i)));
        expectValues(valuesOf(actual[i]), expected[i].toObject(), initial);
    }
}

class Cases : public DeviceFixture
{
public:
    explicit Cases(const QString& folder) : _folder(folder) {}

private:
    void TestBody() override
    {
        const auto expected = QJsonDocument::fromJson(readFile(_folder.filePath(u"expected.json"_s))).object();
        const auto device = sim::loadDeviceFile(_folder.filePath(u"device.json"_s));
        ASSERT_TRUE(plugAndLoad(device)) << testing::PrintToString(errors);
        expectUnit(expected);

        const QJsonArray expectedLogs = expected[u"logs"].toArray();
        // The copied list shares its logs with the unit, so the download fills in the same objects
        // that are checked here first.
        const ActivityList headers = logs().loadedLogs;
        // Stops the test here, since the loops below use one index for both lists.
        ASSERT_EQ(headers.size(), expectedLogs.size());
        for (int i = 0; i < headers.size(); ++i)
            expectHeader(*headers[i], valuesBeforeDecoding(expectedLogs[i].toObject()));

        ASSERT_TRUE(download(headers)) << testing::PrintToString(errors);
        for (int i = 0; i < headers.size(); ++i)
            expectDownloaded(headers[i], expectedLogs[i].toObject());

        expectExports();

        EXPECT_THAT(errors, testing::IsEmpty());
        EXPECT_THAT(device->refusedFrames, testing::IsEmpty());
    }

    void expectUnit(const QJsonObject& expected)
    {
        // With no initial values, a name missing from "unit" is compared with null and fails, so
        // expected.json has to list all three.
        expectValues({{u"type"_s, unit().type},
                      {u"serialNumber"_s, unit().serialNumber},
                      {u"softwareRevision"_s, unit().softwareRevision}},
                     expected[u"unit"].toObject(), {});

        const bool isGps = unit().type == Unit::R9GPS;
        QVariantMap settings = valuesOf(*unit().currentSettings);
        // The date isn't compared, and expected.json can't list it either, because expectValues
        // fails on a name that the map lacks.
        settings.remove(u"date"_s);
        expectValues(settings, expected[u"settings"].toObject(),
                     isGps ? valuesOf(SettingsR9GPS()) : valuesOf(SettingsR41WLX()));
        expectValues(valuesOf(*unit().currentTotals), expected[u"totals"].toObject(),
                     isGps ? valuesOf(TotalsR9GPS()) : valuesOf(TotalsR41WLX()));
    }

    static void expectHeader(const Activity& log, const QJsonObject& expected)
    {
        SCOPED_TRACE(qPrintable(u"log "_s + log.GUID));
        expectValues(valuesOf(log), expected, valuesOf(Activity()));
    }

    void expectDownloaded(const std::shared_ptr<Activity>& log, const QJsonObject& expected)
    {
        SCOPED_TRACE("after the download");
        expectHeader(*log, valuesAfterDecoding(expected));

        // Added only now, because expectHeader sets the same trace itself and its failures would
        // name the log twice.
        SCOPED_TRACE(qPrintable(u"log "_s + log->GUID));
        // A missing "decodes" counts as false: the log must then be absent from decodedLogs, and
        // its two lists aren't compared.
        const bool decodes = expected[u"decodes"].toBool();
        EXPECT_EQ(logs().decodedLogs.contains(log), decodes);
        if (decodes) {
            expectRecords(log->entries, expected, u"entries"_s);
            expectRecords(log->markerList, expected, u"markerList"_s);
        }
    }

    void expectExports()
    {
        // Each case writes to a subfolder with its own name, so that the log1 of one case doesn't
        // overwrite that of another.
        const QDir output(qEnvironmentVariable("KELVO_CASES_OUT", homePath(u"exports"_s)) + u'/' + _folder.dirName());
        ASSERT_TRUE(output.mkpath(u"."_s));
        // The number is the log's place among the loaded ones, so the third stays log3 even if the
        // second wasn't decoded.
        for (const auto& log : logs().decodedLogs)
            expectExportsReadBack(*log, output.filePath(u"log%1"_s.arg(logs().loadedLogs.indexOf(log) + 1)));
    }

    QDir _folder;
};

/// Stands for the cases of a folder that has none, which would otherwise pass without a test.
class NoCase : public testing::Test
{
public:
    explicit NoCase(const QString& folder) : _folder(folder) {}

private:
    void TestBody() override { ADD_FAILURE() << "No device case in " << qPrintable(_folder); }

    QString _folder;
};

/// Makes one test of each case folder, found when the program starts, and a failing one when there is none.
bool registerCases()
{
    const QDir root = casesFolder();
    // A folder that doesn't exist gives an empty list too, and so ends in the failing test below.
    const QStringList names = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        // Only letters, digits and underscores are kept, so "ride-2.a" becomes the test
        // "ride_2_a".
        const std::string testName = QString(name).replace(QRegularExpression(u"\\W"_s), u"_"_s).toStdString();
        testing::RegisterTest("Cases", testName.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                              [folder = root.filePath(name)] { return new Cases(folder); });
    }
    if (names.isEmpty()) {
        // googletest wants one fixture class for all tests of a suite. NoCase can share the suite
        // name with Cases only because the two are never registered in the same run.
        testing::RegisterTest("Cases", "NoCase", nullptr, nullptr, __FILE__, __LINE__,
                              [folder = root.absolutePath()] { return new NoCase(folder); });
    }
    return true;
}

// Exists for its initialiser, which runs before main and so registers the tests before googletest
// starts them.
const bool CASES_REGISTERED = registerCases();

}  // namespace
}  // namespace kelvo
