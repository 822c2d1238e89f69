/*
 * Copies a catalogue's record file into m_records once, in the constructor. After that, page(),
 * printData() and index() only slice that copy and never open the catalogue file again;
 * printData() goes to disk only for the slot photos.
 */
#include "cataloguesource.h"

#include "core/programfolder.h"
#include "core/recordfile.h"
#include "core/slotphotostore.h"

#include <QFileInfo>

CatalogueSource::CatalogueSource(const QString& programFolder, const QString& name, const QImage& placeholder)
    : m_folder(programFolder)
    , m_name(name)
    , m_placeholder(placeholder)
{
    // Opening a record file makes a missing one: a catalogue deleted meanwhile must not
    // come back as an empty file because it was printed.
    if (!exists(programFolder, name))
        return;
    RecordFile file(ProgramFolder::catalogueFile(programFolder, name), TPaginaCatalogo::Size);
    m_records = file.readAll();
}

bool CatalogueSource::exists(const QString& programFolder, const QString& name)
{
    return QFileInfo(ProgramFolder::catalogueFile(programFolder, name)).isFile();
}

TPaginaCatalogo CatalogueSource::page(int number) const
{
    // Page n is the n-th block of TPaginaCatalogo::Size bytes, so page 2 starts at offset Size.
    // The number must lie between 1 and pageCount().
    return TPaginaCatalogo::decode(
        QByteArrayView(m_records).sliced(qsizetype(number - 1) * TPaginaCatalogo::Size, TPaginaCatalogo::Size));
}

CataloguePagePrintData CatalogueSource::printData(int number) const
{
    const TPaginaCatalogo content = page(number);
    CataloguePagePrintData data;
    data.catalogue = m_name;
    data.page = QString::number(number);
    for (int slot = 0; slot < TPaginaCatalogo::SlotCount; ++slot) {
        data.riquadri[slot].texts = content.riquadri[slot];
        // The slot photos are read anew on every call and are not kept between pages.
        const QImage picture = SlotPhotoStore::read(ProgramFolder::slotPhoto(m_folder, m_name, slot, number));
        data.riquadri[slot].picture = picture.isNull() ? m_placeholder : picture;
    }
    return data;
}

CatalogueIndex CatalogueSource::index() const
{
    CatalogueIndex index;
    // Pages are added in file order, though entries() sorts the lines by name regardless.
    for (int number = 1; number <= pageCount(); ++number)
        index.add(page(number), number);
    return index;
}
