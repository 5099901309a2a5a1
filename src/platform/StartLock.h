#pragma once

#include <QString>
#include <QtGlobal>

namespace kelvo {

/// Lets the starts on one store take turns, each from its call to a running app until it listens itself. Neither the
/// server's name nor the store's lock can decide which start goes ahead: a start that listens takes the name over from
/// one that began listening a moment before, and some folders refuse locks. So the turn is a lock in a folder that
/// always takes them, the user's run-time folder, else the temporary folder.
class StartLock
{
public:
    /// Waits a while for this start's turn on the store that `name` stands for. Where no turn can be had, or one that
    /// hangs keeps it too long, it holds nothing and the start goes on without it.
    explicit StartLock(const QString& name);
    ~StartLock();
    Q_DISABLE_COPY_MOVE(StartLock)

private:
    int _descriptor = -1;
};

}  // namespace kelvo
