#pragma once

#include "core/catalogueindex.h"
#include "core/paginacatalogo.h"
#include "core/printdata.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// A whole catalogue as its print and its PDF read it: the pages of its file, read at once
// under one lock so that every page comes from the same state of the file, and each page's
// slot photos read from their files only when that page is drawn. A slot whose photo file is
// missing, cut short or not a picture shows `placeholder`, as the page editor shows it.
class CatalogueSource {
public:
    // Reads the catalogue `name` of `programFolder`. A catalogue without a file has no pages
    // (and no file is made); a file that cannot be read throws StorageError.
    CatalogueSource(const QString& programFolder, const QString& name, const QImage& placeholder);

    // True when the program folder holds the catalogue's file.
    static bool exists(const QString& programFolder, const QString& name);

    const QString& name() const { return m_name; }
    int pageCount() const { return int(m_records.size() / TPaginaCatalogo::Size); }
    // Page `number`, counted from 1.
    TPaginaCatalogo page(int number) const;
    // Page `number` as the page print takes it: the texts of the file and the stored photos.
    CataloguePagePrintData printData(int number) const;
    // The items of every page.
    CatalogueIndex index() const;

private:
    QString m_folder;
    QString m_name;
    QImage m_placeholder;
    QByteArray m_records;
};
