#pragma once

#include "core/photo.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QMimeData;

// A picture offered to a picture control from outside the program: a file chosen in the
// open dialog, the one file dropped from the file manager, or what the clipboard holds (a
// copied picture file, or picture data copied in a browser or an image editor). Whatever
// its way in, the picture is read by its content, as the same file chosen in the dialog.
class PictureOffer {
public:
    // The open dialog's filter of every picture the program reads: all of them first, then
    // one entry per format, then every file.
    static const QString DialogFilter;

    // Why an offer brings no picture, as the user is told.
    static const QString SeveralFiles;
    static const QString FolderOffered;
    static const QString NotAPicture;
    static const QString TooLarge;
    static const QString NothingToPaste;

    static PictureOffer fromFile(const QString& path);
    // A drop's or the clipboard's data: one local file first, then picture data.
    static PictureOffer fromMime(const QMimeData* mime);

    // The picture offered; a null photo when there is none, with the reason in `refusal`.
    Photo photo(QString* refusal) const;

private:
    QString m_file;
    QByteArray m_bytes;
    QImage m_image;
    QString m_refusal;
};
