#include "archivescan.h"

#include "core/archivefile.h"
#include "core/cp1252.h"
#include "core/fieldlayout.h"
#include "core/storageerror.h"
#include "core/summaryline.h"
#include "core/text.h"

#include <algorithm>

namespace {

using F = TSchedaArredo;

// A scan holds about a megabyte of the archive at a time.
constexpr int BlockCards = 300;

inline char lowerAZ(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

bool isOnOffer(QByteArrayView record)
{
    static const QByteArray onOffer = Cp1252::encode(F::OnOffer);
    return Text::trimmed(FieldLayout::rawBytes(record, F::fieldDef(F::Offerta))) == onOffer;
}

} // namespace

const std::array<F::Field, CardCriteria::Count> CardCriteria::Fields = {
    F::Nome,      F::Categoria, F::Produttore, F::Composizione, F::Versioni,
    F::Materiali, F::Misure,    F::Tempi,      F::Servizi,      F::Note,
};

CardCriteria::CardCriteria(const std::array<QString, Count>& texts)
{
    // Only criteria that are not empty are ever tested; they go to the front.
    for (int i = 0; i < Count; ++i) {
        if (!Text::trimmed(texts[i]).isEmpty())
            ++m_filled;
        if (texts[i].isEmpty())
            continue;
        bool lossless = false;
        QByteArray bytes = Cp1252::encode(Text::lowerAZ(texts[i]), &lossless);
        // A character the code page cannot hold never occurs in a stored field.
        m_needles[m_tested++] = Needle{&F::fieldDef(Fields[i]), bytes, lossless};
    }
}

int CardCriteria::hits(QByteArrayView record) const
{
    int count = 0;
    char folded[256];
    for (int i = 0; i < m_tested; ++i) {
        const Needle& n = m_needles[i];
        if (!n.canOccur)
            continue;
        // The stored length bounds the text; a damaged length byte reads as the capacity.
        const QByteArrayView text = FieldLayout::rawBytes(record, *n.field);
        if (text.size() < n.bytes.size())
            continue;
        std::transform(text.begin(), text.end(), folded, lowerAZ);
        if (QByteArrayView(folded, text.size()).indexOf(n.bytes) >= 0)
            ++count;
    }
    return count;
}

bool CardCriteria::matches(QByteArrayView record) const
{
    // With no filled criterion every card is listed, hits or not.
    return m_filled == 0 || hits(record) >= m_filled;
}

namespace ArchiveScan {

bool forEach(ArchiveFile& file, const std::function<void(int, QByteArrayView)>& visit, const Progress& progress)
{
    // One lock for the whole scan: it sees the archive as one state, and pays for the lock
    // once rather than at every block.
    const RecordFile::Lock lock = file.lockForReading();
    const int count = file.count();
    if (progress && !progress(0, count))
        return false;
    QByteArray block;
    for (int first = 1; first <= count; first += BlockCards) {
        const int cards = std::min(BlockCards, count - first + 1);
        file.readRange(first, cards, block);
        for (int i = 0; i < cards; ++i)
            visit(first + i, QByteArrayView(block).sliced(qsizetype(i) * F::Size, F::Size));
        if (progress && !progress(first + cards - 1, count))
            return false;
    }
    return true;
}

QStringList search(const QString& programFolder, const CardCriteria& criteria, const Progress& progress)
{
    QStringList lines;
    ArchiveFile file(programFolder);
    forEach(
        file,
        [&](int, QByteArrayView record) {
            if (criteria.matches(record))
                lines.append(SummaryLine::ofRecord(record));
        },
        progress);
    SummaryLine::sort(lines);
    return lines;
}

void offers(const QString& programFolder, QStringList& lines, const Progress& progress)
{
    try {
        ArchiveFile file(programFolder);
        forEach(
            file,
            [&](int, QByteArrayView record) {
                if (isOnOffer(record))
                    lines.append(SummaryLine::ofRecord(record));
            },
            progress);
    } catch (...) {
        SummaryLine::sort(lines);
        throw;
    }
    SummaryLine::sort(lines);
}

void forEachWithLine(const QString& programFolder, const QString& trimmedLine,
                     const std::function<void(int, const TSchedaArredo&)>& apply)
{
    try {
        ArchiveFile file(programFolder);
        forEach(file, [&](int number, QByteArrayView record) {
            if (Text::trimmed(SummaryLine::ofRecord(record)) == trimmedLine)
                apply(number, TSchedaArredo::decode(record));
        });
    } catch (const StorageError&) {
    }
}

} // namespace ArchiveScan
