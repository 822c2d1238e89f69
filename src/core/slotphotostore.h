#pragma once

#include "core/paginacatalogo.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>

// The pictures of the eight slots of a catalogue page on disk. Each saved page has eight
// JPEG files in Foto_Arredi, found by catalogue name, slot letter and page number, and each
// catalogue has eight preview files that the print windows' pictures pass through. The
// store holds no pictures of its own: the page editor hands it what its slots show and
// shows what it reads. Picture files never report a failure: a picture that cannot be read
// is a null image, a file that cannot be written is a false.
class SlotPhotoStore {
public:
    static constexpr int SlotCount = TPaginaCatalogo::SlotCount;
    // What every stored picture is: twice the size of the slot picture control.
    static constexpr QSize StoredSize{312, 208};
    static constexpr int JpegQuality = 90;
    // The largest picture a slot holds: a bigger photo is decoded at this size, proportions
    // kept, which is still four times what the slot stores.
    static constexpr QSize HeldBound{4 * 312, 4 * 208};

    // One picture a slot, in slot order A to H.
    using Pictures = std::array<QImage, SlotCount>;
    using Written = std::array<bool, SlotCount>;

    // The whole of `source` drawn smoothly, as large as it fits with its proportions kept,
    // in the middle of a new white 312 x 208 picture: a portrait photo stands upright
    // between white bands instead of being squashed.
    static QImage fitted(const QImage& source);
    // `picture` fitted and encoded as JPEG; empty when it cannot be encoded.
    static QByteArray storedForm(const QImage& picture);
    // A JPEG or BMP file, read by its content, upright, no larger than HeldBound; a null
    // image when it cannot be read.
    static QImage read(const QString& path);

    explicit SlotPhotoStore(const QString& programFolder);

    // Each slot's picture of `page`; null where its file is missing or unreadable.
    Pictures loadPage(const QString& catalogue, int page) const;
    // Each slot's picture fitted into its photo file of `page`; true where it was written.
    Written savePage(const QString& catalogue, int page, const Pictures& pictures);
    // Each slot's picture fitted into its preview file, then each slot read back from it.
    // Either pass stops at its first failure: the pictures read back come first, the later
    // slots are null. A slot whose file was not written now is never read back.
    Pictures refresh(const QString& catalogue, const Pictures& pictures);

private:
    // The stored form of `picture`, shown in `slot`, encoded once per picture.
    const QByteArray& storedFormOf(int slot, const QImage& picture);
    static bool write(const QString& path, const QByteArray& bytes);

    struct Encoded {
        qint64 key = 0;
        QByteArray bytes;
    };

    QString m_folder;
    std::array<Encoded, SlotCount> m_encoded;
};
