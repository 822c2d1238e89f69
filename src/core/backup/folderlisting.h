#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The files a backup or an automatic copy takes from the program folder: every regular
// file in it and its sub-folders, links not followed, without the program's own working
// files (".velmora-..." temporaries, locks and journals) and without the paths in
// `excluded` (the ZIP being written, the automatic copies when they live inside).
struct FolderListing {
    struct Item {
        QString name; // relative, '/' between folders
        QString path; // absolute
        qint64 size = 0;
        QDateTime modified;
        // The archive and the catalogues: copied under their shared record locks.
        bool recordFile = false;
    };

    static QList<Item> list(const QString& folder, const QStringList& excluded);
    // Pictures, PDFs and other files already compressed are stored as they are.
    static bool worthCompressing(const QString& name);
};
