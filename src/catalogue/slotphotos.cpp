/*
 * Keeps the eight slot photo views in step with the slot photo store. An empty picture shows the
 * shared placeholder, and a picture the user takes is scaled before it is shown. Whole pages of
 * pictures are loaded, saved and refreshed through the store by catalogue name and page number.
 * The store only ever receives what the views show, gathered by shown().
 */
#include "slotphotos.h"
#include "core/svgimage.h"

#include "ui/imageview.h"

QImage SlotPhotos::placeholder()
{
    // Rendered once, on the first call, and returned to every later call.
    static const QImage picture =
        SvgImage::render(QStringLiteral(":/catalogue/segnaposto.svg"), PlaceholderSize, Qt::white);
    return picture;
}

SlotPhotos::SlotPhotos(const QString& programFolder, const std::array<ImageView*, SlotCount>& views,
                       const QImage& placeholder)
    : m_store(programFolder)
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

void SlotPhotos::choose(int slot, const QString& path) { show(slot, SlotPhotoStore::read(path)); }

bool SlotPhotos::take(int slot, const Photo& photo)
{
    // Scaled to the store's held bound; if the result is null the photo is refused and the view
    // keeps its picture.
    const QImage picture = photo.scaled(SlotPhotoStore::HeldBound);
    if (picture.isNull())
        return false;
    m_views[slot]->setImage(picture);
    return true;
}

void SlotPhotos::loadPage(const QString& catalogue, int page)
{
    const SlotPhotoStore::Pictures pictures = m_store.loadPage(catalogue, page);
    for (int slot = 0; slot < SlotCount; ++slot)
        show(slot, pictures[slot]);
}

void SlotPhotos::savePage(const QString& catalogue, int page)
{
    const SlotPhotoStore::Written written = m_store.savePage(catalogue, page, shown());
    for (int slot = 0; slot < SlotCount; ++slot) {
        // A slot the store did not write falls back to the placeholder, so the screen matches the
        // saved page.
        if (!written[slot])
            setPlaceholder(slot);
    }
}

void SlotPhotos::refresh(const QString& catalogue)
{
    const SlotPhotoStore::Pictures back = m_store.refresh(catalogue, shown());
    for (int slot = 0; slot < SlotCount && !back[slot].isNull(); ++slot)
        m_views[slot]->setImage(back[slot]);
}

SlotPhotoStore::Pictures SlotPhotos::shown() const
{
    SlotPhotoStore::Pictures pictures;
    for (int slot = 0; slot < SlotCount; ++slot)
        pictures[slot] = m_views[slot]->image();
    return pictures;
}

void SlotPhotos::show(int slot, const QImage& picture)
{
    // A null picture shows as the placeholder rather than leaving the view empty.
    if (picture.isNull())
        setPlaceholder(slot);
    else
        m_views[slot]->setImage(picture);
}
