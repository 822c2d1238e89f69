#pragma once

#include <QString>

// Where a deleted catalogue goes: into the desktop's trash, from which the file manager
// restores it; where the trash cannot take it (no trash on that file system, a share
// without one), into the "Cestino" folder of the program folder. Never deleted for good.
namespace CatalogueTrash {

enum class Outcome {
    DesktopTrash, // in the desktop's trash
    ProgramTrash, // in the program folder's Cestino
    Failed,       // still where it was
};

// The program folder's own trash.
QString folder(const QString& programFolder);

Outcome discard(const QString& programFolder, const QString& path);

} // namespace CatalogueTrash
