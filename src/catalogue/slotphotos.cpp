#include "slotphotos.h"

#include "core/photo.h"
#include "core/programfolder.h"
#include "core/safefile.h"
#include "ui/imageview.h"

#include <QPainter>
#include <QSvgRenderer>

QImage SlotPhotos::placeholder()
{
    static const QImage picture = [] {
        QImage image(PlaceholderSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QSvgRenderer svg(QStringLiteral(":/catalogue/segnaposto.svg"));
        QPainter p(&image);
        svg.render(&p, QRectF(QPointF(0, 0), PlaceholderSize));
        return image;
    }();
    return picture;
}

QImage SlotPhotos::stretched(const QImage& source)
{
    // White under the picture: a JPEG has no transparency, and transparent areas of a
    // picture were meant as paper, not as black.
    QImage target(StoredSize, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter p(&target);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Area-averaged scaling first: drawing a large photo straight into a small target
    // samples it too coarsely.
    const QImage scaled = source.size() == StoredSize
                              ? source
                              : source.scaled(StoredSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.drawImage(QRect(QPoint(0, 0), StoredSize), scaled);
    return target;
}

QByteArray SlotPhotos::storedForm(const QImage& picture)
{
    if (picture.isNull())
        return {};
    return Photo::encodeJpeg(stretched(picture), JpegQuality);
}

QImage SlotPhotos::read(const QString& path) { return Photo::fromFile(path).scaled(HeldBound); }

SlotPhotos::SlotPhotos(const QString& programFolder, const std::array<ImageView*, SlotCount>& views,
                       const QImage& placeholder)
    : m_folder(programFolder)
    , m_views(views)
    , m_placeholder(placeholder)
{
}

void SlotPhotos::setPlaceholder(int slot) { m_views[slot]->setImage(m_placeholder); }

void SlotPhotos::clear()
{
    for (int slot = 0; slot < SlotCount; ++slot)
        setPlaceholder(slot);
}

void SlotPhotos::choose(int slot, const QString& path)
{
    const QImage picture = read(path);
    if (picture.isNull())
        setPlaceholder(slot);
    else
        m_views[slot]->setImage(picture);
}

void SlotPhotos::loadPage(const QString& catalogue, int page)
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        ProgramFolder::ensure(ProgramFolder::slotPhotoFolder(m_folder));
        const QImage picture = read(ProgramFolder::slotPhoto(m_folder, catalogue, slot, page));
        if (picture.isNull())
            setPlaceholder(slot);
        else
            m_views[slot]->setImage(picture);
    }
}

void SlotPhotos::savePage(const QString& catalogue, int page)
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        ProgramFolder::ensure(ProgramFolder::slotPhotoFolder(m_folder));
        if (!write(ProgramFolder::slotPhoto(m_folder, catalogue, slot, page), storedFormOf(slot)))
            setPlaceholder(slot);
    }
}

void SlotPhotos::refresh(const QString& catalogue)
{
    ProgramFolder::ensure(ProgramFolder::slotPhotoFolder(m_folder));
    int written = 0;
    while (written < SlotCount && write(ProgramFolder::slotPreview(m_folder, catalogue, written), storedFormOf(written)))
        ++written;
    // Only files written just now are read back: a preview file left by an earlier refresh
    // holds another page's picture.
    for (int slot = 0; slot < written; ++slot) {
        const QImage picture = read(ProgramFolder::slotPreview(m_folder, catalogue, slot));
        if (picture.isNull())
            break;
        m_views[slot]->setImage(picture);
    }
}

const QByteArray& SlotPhotos::storedFormOf(int slot)
{
    // A save is followed by a refresh of the same pictures: the second pass reuses the
    // bytes of the first instead of stretching and encoding every picture again.
    const QImage& picture = m_views[slot]->image();
    Encoded& encoded = m_encoded[slot];
    if (encoded.key != picture.cacheKey() || encoded.bytes.isEmpty()) {
        encoded.key = picture.cacheKey();
        encoded.bytes = storedForm(picture);
    }
    return encoded.bytes;
}

bool SlotPhotos::write(const QString& path, const QByteArray& bytes) const
{
    if (bytes.isEmpty())
        return false;
    return SafeFile::write(path, bytes).ok;
}
