// The operations that bring rides off the device.

#include "communication/KelvoDeviceCommunicationHandler.h"
#include "core/cache/ConfigCache.h"
#include "frontend/screens/trainingData/LogMarks.h"
#include "frontend/shell/base/DeviceConnectionScreen.h"
#include "frontend/shell/controller/ApplicationHandler.h"
#include "frontend/shell/navigation/ViewHandler.h"
#include "model/device/Unit.h"
#include "model/device/UnitInterfaces.h"
#include "online/oauth/FacebookOAuth.h"
#include "online/oauth/StravaOAuth.h"
#include "online/oauth/TrainingPeaksOAuth.h"
#include "support/Files.h"
#include "sweep/Operations.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>

#include <utility>

namespace kelvo::operations {
namespace {

// The callers use the result without a null test, so a unit must be online: `Load::facts()` asks
// only after a completed load, `Transfer::open()` only after `connectDevice()`.
std::shared_ptr<Unit> currentUnit()
{
    return KelvoDeviceCommunicationHandler::getInstance().currentOnlineUnit();
}

// Plugging in is the whole operation, so `prepare()` has to end with the device unplugged.
class Load : public Operation
{
public:
    using Operation::Operation;

    /// The app asks a station for its mode and version only once.
    void forget() override
    {
        // `beginRound()` has made the new station before it calls this, so the test picks out the
        // wireless rounds.
        if (_app.station)
            _app.relaunch();
    }

    void prepare() override
    {
        // On a second attempt the device may still be plugged in, and `start()` would then change
        // nothing. The second on the clock gives the app time to notice the removal.
        _app.usb().unplug(_app.device);
        _app.runFor(1s);
        _app.visit(ViewHandler::VIEW_TRAINING_DATA);
    }

    void start() override { _app.usb().plug(_app.device); }

    bool announcesSuccess() const override
    {
        // Both are needed: the data must be complete and the list of rides must be the active
        // screen.
        return ApplicationHandler::getInstance().loadUnitDataComplete &&
               AppRun::screenID() == ViewHandler::VIEW_TRAINING_DATA;
    }

    Facts facts() const override
    {
        // Without a completed load there may be no unit to read from.
        if (!ApplicationHandler::getInstance().loadUnitDataComplete)
            return {};
        const auto unit = currentUnit();
        Facts facts{{u"unit"_s, unit->GUID()}, {u"firmware"_s, unit->softwareRevision}};
        // Keyed by GUID with the start date as value, so a ride whose date arrives damaged shows
        // up as a wrong value, and a lost ride as a missing key.
        for (const auto& log : unit->as<ILogList>()->loadedLogs)
            facts[log->GUID] = log->startDate.toString(Qt::ISODate);
        return facts;
    }
};

/// Takes all rides from the list to somewhere, and gives them a mark.
class Transfer : public Operation
{
public:
    // The mark is the first part of a `ConfigCache` key; the ride's GUID is the rest.
    Transfer(Sweep& app, QString mark) : Operation(app), _mark(std::move(mark)) {}

protected:
    /// Ticks the rides that lack the mark, as a damaged one loses its tick, and hands them to the screen.
    void open(const QString& button, const QString& id)
    {
        _app.connectDevice();
        _app.visit(ViewHandler::VIEW_TRAINING_DATA);
        _app.settle();
        // This copy is what `removeMarks()` and `markedLogs()` work on later, even when the device
        // is gone by then.
        _logs = currentUnit()->as<ILogList>()->loadedLogs;
        // Relies on the rows being in the same order as `loadedLogs`. A ride that is ticked
        // already is skipped, because a tap would untick it.
        for (qsizetype row = 0; row < _logs.size(); ++row) {
            if (!_logs[row]->selected && !hasMark(_mark, *_logs[row]))
                _app.tap(u"check"_s, _app.findAll(u"logRow"_s).at(row));
        }
        _app.tap(button);
        _app.awaitScreen(id);
    }

    // Works on the rides of the last `open()`, so it has to run before the next one replaces them.
    // Before the first `open()` the list is empty and nothing happens.
    void removeMarks() const
    {
        for (const auto& log : _logs)
            ConfigCache::getInstance().setValue(_mark + log->GUID, false);
    }

    ActivityList markedLogs() const
    {
        // Filters a copy, since `_logs` must keep the unmarked rides for `removeMarks()`.
        ActivityList marked = _logs;
        marked.removeIf([this](const auto& log) { return !hasMark(_mark, *log); });
        return marked;
    }

private:
    QString _mark;
    ActivityList _logs;
};

// The facts are the files by name and the marks by GUID, so a mark and its files are compared
// separately with the clean round.
class Download : public Transfer
{
public:
    explicit Download(Sweep& app) : Transfer(app, Activity::ALREADY_SAVED) {}

    void forget() override
    {
        // Marks and files must go together: a mark that stayed would keep `open()` from ticking
        // the ride and would fail the check in `facts()`.
        removeMarks();
        folder().removeRecursively();
    }

    // A second attempt comes here without `forget()`, so rides that the first attempt saved and
    // marked aren't ticked again.
    void prepare() override { open(u"downloadBtn"_s, ViewHandler::VIEW_TRAINING_DATA_DOWNLOAD); }
    void start() override { _app.tap(u"downloadButton"_s); }
    bool announcesSuccess() const override { return Sweep::showsCompletion(); }

    Facts facts() const override
    {
        Facts facts;
        const QStringList files = namesIn(folder().path());
        for (const QString& name : files)
            facts[name] = digest(readFile(folder().filePath(name)));
        for (const auto& log : markedLogs()) {
            // A saved ride has two files with its date in their names. The rides must therefore
            // start on different days: two on one day would find four files each.
            EXPECT_EQ(files.filter(log->startDate.toString(u"yyyy_MM_dd")).size(), 2) << "a mark without its files";
            facts[log->GUID] = u"saved"_s;
        }
        return facts;
    }

private:
    static QDir folder() { return DeviceConnectionScreen::downloadFolder(); }
};

/// Only one account is logged in, so a mark says that this service has the ride.
class Share : public Transfer
{
public:
    using Account = CustomOAuth& (*)();

    // The account is passed as a function, so the singleton is looked up at each use.
    Share(Sweep& app, Account account) : Transfer(app, Activity::ALREADY_SHARED), _account(account) {}

    void forget() override { removeMarks(); }

    void prepare() override
    {
        if (_account().loggedOut())
            logIn(_app, *_app.loginViewer, _account());
        // A ride that is sent twice would be refused as a duplicate.
        removeMarks();
        // Emptied along with the marks, so that `facts()` compares the marks of this attempt with
        // the uploads of this attempt alone.
        _app.services.strava.uploads.clear();
        _app.services.trainingPeaks.uploads.clear();
        _app.services.facebook.posts.clear();
        open(u"shareBtn"_s, ViewHandler::VIEW_TRAINING_DATA_SHARE);
    }

    void start() override
    {
        _app.tap(u"shareButton"_s);
        // Each account is a singleton, so equal addresses mean the same service. Only Facebook
        // asks for a comment, once for each ride: with `RIDES` at 2 the button is tapped twice.
        if (&_account() != &FacebookOAuth::getInstance())
            return;
        _app.awaitItem(u"commentPopUp"_s);
        for (int post = 0; post < Sweep::RIDES; ++post)
            _app.tap(u"nextButton"_s);
    }

    bool announcesSuccess() const override
    {
        // `prepare()` has removed the marks, so the count starts at 0 and reaches `RIDES` only
        // through this attempt.
        return AppRun::screenID() == ViewHandler::VIEW_TRAINING_DATA && markedLogs().size() == Sweep::RIDES;
    }

    Facts facts() const override
    {
        Facts facts;
        // The digest is the key, so damaged content appears as an unknown fact. Two identical
        // uploads fall together into one: a ride sent twice in place of the other gives one fact
        // against two marks, and the check below fails.
        const auto add = [&facts](const QByteArray& sent) { facts.insert(digest(sent), u"shared"_s); };
        for (const auto& upload : _app.services.strava.uploads)
            add(upload.fit);
        for (const auto& upload : _app.services.trainingPeaks.uploads)
            add(upload.tcx);
        for (const auto& post : _app.services.facebook.posts)
            add(QJsonDocument(post.course).toJson());
        EXPECT_EQ(markedLogs().size(), facts.size()) << "marks and uploads differ";
        return facts;
    }

private:
    Account _account;
};

// The lambda captures nothing, which is what lets it convert to the plain function pointer
// `Share::Account`.
template <class Account>
std::unique_ptr<Operation> shareWith(Sweep& app)
{
    return std::make_unique<Share>(app, []() -> CustomOAuth& { return Account::getInstance(); });
}

}  // namespace

// Gives the SHA-1 as 40 hex digits, short enough to be read in a failed comparison.
QString digest(const QByteArray& content)
{
    return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex());
}

std::unique_ptr<Operation> load(Sweep& app)
{
    return std::make_unique<Load>(app);
}

std::unique_ptr<Operation> download(Sweep& app)
{
    return std::make_unique<Download>(app);
}

std::unique_ptr<Operation> shareOnStrava(Sweep& app)
{
    return shareWith<StravaOAuth>(app);
}

std::unique_ptr<Operation> shareOnTrainingPeaks(Sweep& app)
{
    return shareWith<TrainingPeaksOAuth>(app);
}

std::unique_ptr<Operation> shareOnFacebook(Sweep& app)
{
    return shareWith<FacebookOAuth>(app);
}

}  // namespace kelvo::operations
