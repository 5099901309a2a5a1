/*
 * Declares the factories for what a rider can do, all with the signature in `Factory`, so that a
 * table of tests can hold them as plain function pointers. A factory only builds the operation;
 * the sweep that receives it drives it through its steps. The operation keeps a reference to the
 * given sweep, so it must not outlive it.
 */
#pragma once

#include "sweep/Sweep.h"

#include <memory>

namespace kelvo::operations {

using Factory = std::unique_ptr<Operation> (*)(Sweep& app);

/// A short text that differs when the content does.
QString digest(const QByteArray& content);

/// From plugging in to the list of rides.
std::unique_ptr<Operation> load(Sweep& app);
std::unique_ptr<Operation> download(Sweep& app);
std::unique_ptr<Operation> shareOnStrava(Sweep& app);
std::unique_ptr<Operation> shareOnTrainingPeaks(Sweep& app);
std::unique_ptr<Operation> shareOnFacebook(Sweep& app);

std::unique_ptr<Operation> uploadSettings(Sweep& app);
std::unique_ptr<Operation> deleteRides(Sweep& app);
std::unique_ptr<Operation> transferAgps(Sweep& app);
std::unique_ptr<Operation> updateFirmware(Sweep& app);

std::unique_ptr<Operation> goOnline(Sweep& app);
std::unique_ptr<Operation> checkFirmware(Sweep& app);
std::unique_ptr<Operation> checkAppUpdate(Sweep& app);
std::unique_ptr<Operation> listVideos(Sweep& app);
std::unique_ptr<Operation> logInToStrava(Sweep& app);
std::unique_ptr<Operation> logInToTrainingPeaks(Sweep& app);
std::unique_ptr<Operation> logInToFacebook(Sweep& app);

}  // namespace kelvo::operations
