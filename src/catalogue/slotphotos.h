#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>

class ImageView;

// The pictures of the eight slots of a catalogue page. They live in the slots' picture
// controls; on disk each saved page has eight JPEG files in Foto_Arredi, found by
// catalogue name, slot letter and page number, and each catalogue has eight preview files
// that the print windows' pictures pass through. Picture files never report a failure:
// a slot whose file is missing or unreadable shows the placeholder.
class SlotPhotos {
public:
    static constexpr int SlotCount = 8;
    // What every stored picture is: twice the size of the slot picture control.
    static constexpr QSize StoredSize{312, 208};
    static constexpr QSize PlaceholderSize{156, 104};
    static constexpr int JpegQuality = 90;
    // The largest picture a slot holds: a bigger photo is decoded at this size, proportions
    // kept, which is still four times what the slot stores.
    static constexpr QSize HeldBound{4 * 312, 4 * 208};

    // The picture that stands for a missing photo, opaque, 156 x 104.
    static QImage placeholder();
    // The whole of `source` drawn smoothly over the whole of a new white 312 x 208 picture,
    // proportions not kept.
    static QImage stretched(const QImage& source);
    // `picture` stretched and encoded as JPEG; empty when it cannot be encoded.
    static QByteArray storedForm(const QImage& picture);
    // A JPEG or BMP file, read by its content, upright, no larger than HeldBound; a null
    // image when it cannot be read.
    static QImage read(const QString& path);

    SlotPhotos(const QString& programFolder, const std::array<ImageView*, SlotCount>& views,
               const QImage& placeholder = SlotPhotos::placeholder());

    void setPlaceholder(int slot);
    void clear();
    // A picture chosen from disk, at its own size up to HeldBound; the placeholder when it
    // cannot be read.
    void choose(int slot, const QString& path);
    // Each slot from its photo file of `page`, or the placeholder.
    void loadPage(const QString& catalogue, int page);
    // Each slot's picture stretched into its photo file of `page`; a slot whose file
    // cannot be written gets the placeholder.
    void savePage(const QString& catalogue, int page);
    // Each slot's picture stretched into its preview file, then each slot read back from
    // it. Either pass stops at its first failure; the later slots keep their picture, and
    // a slot whose file was not written now is not read back.
    void refresh(const QString& catalogue);

private:
    // The stored form of what `slot` holds now, encoded once per picture.
    const QByteArray& storedFormOf(int slot);
    bool write(const QString& path, const QByteArray& bytes) const;

    struct Encoded {
        qint64 key = 0;
        QByteArray bytes;
    };

    QString m_folder;
    std::array<ImageView*, SlotCount> m_views;
    QImage m_placeholder;
    std::array<Encoded, SlotCount> m_encoded;
};
