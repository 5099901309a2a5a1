#pragma once

#include <QString>

/// The folder in the user's documents that holds the files of a sharing run.
namespace kelvo::SharingFolder {

QString path();

/// Whether the folder exists afterwards.
bool create();

/// Deletes the folder with all it holds. A link is deleted itself, never what it points to.
void remove();

}  // namespace kelvo::SharingFolder
