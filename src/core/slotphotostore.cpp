#include "slotphotostore.h"

#include "core/photo.h"
#include "core/programfolder.h"
#include "core/safefile.h"

#include <QPainter>

QImage SlotPhotoStore::fitted(const QImage& source)
{
    // White under and around the picture: a JPEG has no transparency, and transparent
    // areas of a picture were meant as paper, not as black.
    QImage target(StoredSize, QImage::Format_RGB32);
    target.fill(Qt::white);
    if (source.isNull())
        return target;
    const QSize size = source.size().scaled(StoredSize, Qt::KeepAspectRatio).expandedTo({1, 1});
    // Area-averaged scaling first: drawing a large photo straight into a small target
    // samples it too coarsely.
    const QImage scaled =
        source.size() == size ? source : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&target);
    p.drawImage(QPoint((StoredSize.width() - size.width()) / 2, (StoredSize.height() - size.height()) / 2), scaled);
    return target;
}

QByteArray SlotPhotoStore::storedForm(const QImage& picture)
{
    if (picture.isNull())
        return {};
    return Photo::encodeJpeg(fitted(picture), JpegQuality);
}

QImage SlotPhotoStore::read(const QString& path) { return Photo::fromFile(path).scaled(HeldBound); }

SlotPhotoStore::SlotPhotoStore(const QString& programFolder)
    : m_folder(programFolder)
{
}

SlotPhotoStore::Pictures SlotPhotoStore::loadPage(const QString& catalogue, int page) const
{
    Pictures pictures;
    for (int slot = 0; slot < SlotCount; ++slot) {
        ProgramFolder::ensure(ProgramFolder::slotPhotoFolder(m_folder));
        pictures[slot] = read(ProgramFolder::slotPhoto(m_folder, catalogue, slot, page));
    }
    return pictures;
}

SlotPhotoStore::Written SlotPhotoStore::savePage(const QString& catalogue, int page, const Pictures& pictures)
{
    Written written{};
    for (int slot = 0; slot < SlotCount; ++slot) {
        ProgramFolder::ensure(ProgramFolder::slotPhotoFolder(m_folder));
        const QString path = ProgramFolder::slotPhoto(m_folder, catalogue, slot, page);
        written[slot] = write(path, storedFormOf(slot, pictures[slot]));
    }
    return written;
}

SlotPhotoStore::Pictures SlotPhotoStore::refresh(const QString& catalogue, const Pictures& pictures)
{
    ProgramFolder::ensure(ProgramFolder::slotPhotoFolder(m_folder));
    int written = 0;
    while (written < SlotCount &&
           write(ProgramFolder::slotPreview(m_folder, catalogue, written), storedFormOf(written, pictures[written])))
        ++written;
    // Only files written just now are read back: a preview file left by an earlier refresh
    // holds another page's picture.
    Pictures back;
    for (int slot = 0; slot < written; ++slot) {
        back[slot] = read(ProgramFolder::slotPreview(m_folder, catalogue, slot));
        if (back[slot].isNull())
            break;
    }
    return back;
}

const QByteArray& SlotPhotoStore::storedFormOf(int slot, const QImage& picture)
{
    // A save is followed by a refresh of the same pictures: the second pass reuses the
    // bytes of the first instead of stretching and encoding every picture again.
    Encoded& encoded = m_encoded[slot];
    if (encoded.key != picture.cacheKey() || encoded.bytes.isEmpty()) {
        encoded.key = picture.cacheKey();
        encoded.bytes = storedForm(picture);
    }
    return encoded.bytes;
}

bool SlotPhotoStore::write(const QString& path, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    return SafeFile::write(path, bytes).ok;
}
