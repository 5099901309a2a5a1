#pragma once

#include <QString>

namespace kelvo {

class Activity;

/// Saves the log as `basePath` plus ".fit" and ".tcx", and has gpsbabel read both files: it must accept them and find
/// the time, position and altitude of every sample that has a fix.
void expectExportsReadBack(const Activity& log, const QString& basePath);

}  // namespace kelvo
