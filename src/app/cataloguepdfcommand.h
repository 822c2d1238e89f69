#pragma once

#include "core/folderchoice.h"

#include <QString>

// "--pdf-catalogo <catalogue name> <file.pdf>": the whole catalogue with its index written
// as one PDF file, as the windows' "Salva il catalogo in PDF" writes it, with no window.
// Nothing is written when anything fails: no file, no half file, and the program folder is
// left as it was (no catalogue file made, no password store).
class CataloguePdfCommand {
public:
    // `folders` says where the program folder is; `pdf` may be relative to the current folder.
    CataloguePdfCommand(const FolderChoice::Request& folders, const QString& catalogue, const QString& pdf);

    // Writes the file; on failure returns what went wrong as one Italian line.
    QString run() const;

private:
    FolderChoice::Request m_folders;
    QString m_catalogue;
    QString m_pdf;
};
