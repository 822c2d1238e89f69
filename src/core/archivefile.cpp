/*
 * Opens the furniture archive in the program folder as fixed-size card records.
 */
#include "archivefile.h"

const QString ArchiveFile::FileName = QStringLiteral("Catalogo_Camere.pro");

ArchiveFile::ArchiveFile(const QString& programFolder)
    : m_file(programFolder + FileName, TSchedaArredo::Size)
{
}
