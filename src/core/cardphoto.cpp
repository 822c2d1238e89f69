/*
 * Reads and writes card photos; stored ones live in the program folder's card photo folder, which
 * is made before either a read or a write.
 */
#include "cardphoto.h"

#include "core/programfolder.h"
#include "core/safefile.h"

namespace CardPhoto {

Photo read(const QString& path) { return Photo::fromFile(path); }

bool write(const Photo& photo, const QString& path)
{
    const QByteArray bytes = photo.jpeg(JpegQuality);
    // An empty encoding counts as a failure, and nothing is written.
    return !bytes.isEmpty() && SafeFile::write(path, bytes).ok;
}

Photo readStored(const QString& programFolder, int number)
{
    if (!ProgramFolder::ensure(ProgramFolder::cardPhotoFolder(programFolder)))
        return {};
    return read(ProgramFolder::cardPhoto(programFolder, number));
}

bool store(const Photo& photo, const QString& programFolder, int number)
{
    if (!ProgramFolder::ensure(ProgramFolder::cardPhotoFolder(programFolder)))
        return false;
    return write(photo, ProgramFolder::cardPhoto(programFolder, number));
}

} // namespace CardPhoto
