#pragma once

#include "core/photo.h"
#include "core/slotphotostore.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <array>

class ImageView;

// The pictures of the eight slots of a catalogue page as the page editor shows them: they
// live in the slots' picture controls, and the slot photo store reads and writes their
// files. A slot whose file is missing or unreadable shows the placeholder.
class SlotPhotos {
public:
    static constexpr int SlotCount = SlotPhotoStore::SlotCount;
    static constexpr QSize PlaceholderSize{156, 104};

    // The picture that stands for a missing photo, opaque, 156 x 104.
    static QImage placeholder();

    SlotPhotos(const QString& programFolder, const std::array<ImageView*, SlotCount>& views,
               const QImage& placeholder = SlotPhotos::placeholder());

    void setPlaceholder(int slot);
    void clear();
    // A picture chosen from disk, at its own size up to SlotPhotoStore::HeldBound; the
    // placeholder when it cannot be read.
    void choose(int slot, const QString& path);
    // A picture chosen, dropped or pasted, at its own size up to SlotPhotoStore::HeldBound;
    // false, with the slot unchanged, when it cannot be decoded.
    bool take(int slot, const Photo& photo);
    // Each slot from its photo file of `page`, or the placeholder.
    void loadPage(const QString& catalogue, int page);
    // Each slot's picture fitted into its photo file of `page`; a slot whose file
    // cannot be written gets the placeholder.
    void savePage(const QString& catalogue, int page);
    // Each slot's picture fitted into its preview file, then each slot read back from
    // it. Either pass stops at its first failure; the later slots keep their picture, and
    // a slot whose file was not written now is not read back.
    void refresh(const QString& catalogue);

private:
    SlotPhotoStore::Pictures shown() const;
    // `picture` in `slot`, or the placeholder for a null picture.
    void show(int slot, const QImage& picture);

    SlotPhotoStore m_store;
    std::array<ImageView*, SlotCount> m_views;
    QImage m_placeholder;
};
