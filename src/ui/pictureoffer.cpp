#include "pictureoffer.h"

#include "core/heifdecoder.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

const QString PictureOffer::DialogFilter = QStringLiteral(
    "Tutte le immagini|*.jpg;*.jpeg;*.bmp;*.png;*.webp;*.tif;*.tiff;*.gif;*.heic;*.heif;*.avif"
    "|Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp"
    "|Immagine PNG (*.png)|*.png|Immagine WebP (*.webp)|*.webp|Immagine TIFF (*.tif; *.tiff)|*.tif;*.tiff"
    "|Immagine GIF (*.gif)|*.gif|Immagine HEIC/HEIF (*.heic; *.heif)|*.heic;*.heif|Immagine AVIF (*.avif)|*.avif"
    "|Tutti i file (*.*)|*");

const QString PictureOffer::SeveralFiles =
    QStringLiteral("Attenzione: \u00e8 possibile caricare un solo file alla volta.");
const QString PictureOffer::FolderOffered =
    QStringLiteral("Attenzione: una cartella non pu\u00f2 essere caricata come foto. Scegliere un file di immagine.");
const QString PictureOffer::NotAPicture = QStringLiteral(
    "Attenzione: il file non contiene un'immagine in un formato riconosciuto, oppure \u00e8 danneggiato.");
const QString PictureOffer::TooLarge = QStringLiteral(
    "Attenzione: l'immagine \u00e8 troppo grande. Per aprirla servirebbe pi\u00f9 memoria di quella disponibile.");
const QString PictureOffer::NothingToPaste = QStringLiteral("Attenzione: gli appunti non contengono un'immagine.");

namespace {

// Picture data as browsers and image editors put it on the clipboard, the formats the
// program reads best first.
const char* const PictureTypes[] = {"image/png",  "image/jpeg", "image/webp", "image/gif", "image/bmp",
                                    "image/tiff", "image/heic", "image/heif", "image/avif"};

} // namespace

PictureOffer PictureOffer::fromFile(const QString& path)
{
    PictureOffer offer;
    if (QFileInfo(path).isDir())
        offer.m_refusal = FolderOffered;
    else
        offer.m_file = path;
    return offer;
}

PictureOffer PictureOffer::fromMime(const QMimeData* mime)
{
    PictureOffer offer;
    if (!mime) {
        offer.m_refusal = NothingToPaste;
        return offer;
    }
    QStringList files;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    if (files.size() > 1) {
        offer.m_refusal = SeveralFiles;
        return offer;
    }
    if (files.size() == 1)
        return fromFile(files.constFirst());
    // Picture data, as its own bytes where they are offered: a JPEG copied in a browser
    // then stays the very JPEG.
    for (const char* type : PictureTypes) {
        const QString name = QString::fromLatin1(type);
        if (mime->hasFormat(name)) {
            offer.m_bytes = mime->data(name);
            if (!offer.m_bytes.isEmpty())
                return offer;
        }
    }
    if (mime->hasImage())
        offer.m_image = qvariant_cast<QImage>(mime->imageData());
    if (offer.m_image.isNull())
        offer.m_refusal = mime->urls().isEmpty() ? NothingToPaste : NotAPicture;
    return offer;
}

Photo PictureOffer::photo(QString* refusal) const
{
    Photo photo;
    if (!m_refusal.isEmpty()) {
        *refusal = m_refusal;
        return photo;
    }
    if (!m_image.isNull())
        return Photo::fromImage(m_image);
    QByteArray bytes = m_bytes;
    if (!m_file.isEmpty()) {
        QFile file(m_file);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    photo = Photo::fromBytes(bytes);
    if (photo.isNull())
        *refusal = Photo::tooLarge(bytes) ? TooLarge : NotAPicture;
    return photo;
}
