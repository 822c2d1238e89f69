#pragma once

#include "core/schedaarredo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class ArchiveFile;

// The ten search criteria, in the order of the search window, and the rule that decides
// which cards a search lists. A card is listed when the number of criteria that occur in
// their field reaches the number of filled criteria. Criteria are lower-cased (a to z only)
// and not trimmed; only the count of filled ones looks at trimmed texts.
//
// Matching works on the stored bytes: a to z fold the same way in Windows-1252 as in
// text, so each criterion is encoded once and no card needs decoding to be tested.
class CardCriteria {
public:
    static constexpr int Count = 10;
    // The card field of each criterion, in the window's order.
    static const std::array<TSchedaArredo::Field, Count> Fields;

    explicit CardCriteria(const std::array<QString, Count>& texts);

    int filledCount() const { return m_filled; }
    int hits(QByteArrayView record) const;
    bool matches(QByteArrayView record) const;

private:
    struct Needle {
        const FieldDef* field;
        QByteArray bytes; // lower-cased Windows-1252
        bool canOccur;    // false when the criterion holds a character the code page lacks
    };
    std::array<Needle, Count> m_needles;
    int m_tested = 0; // needles that are tested at all, at the front of m_needles
    int m_filled = 0;
};

namespace ArchiveScan {

// Told the number of cards read and the number in the file before the first block and after
// each one; answering false stops the scan there, as if the file ended.
using Progress = std::function<bool(int read, int count)>;
// How every window that waits on a scan shows the two counts above, and from how many cards
// on (about 3.5 MB): one rule for the search, offers and export windows, kept with the scan.
inline const QString CardsReadFormat = QStringLiteral("Schede lette: %1 di %2");
constexpr int ProgressFromCards = 1000;

// Calls `visit(number, record)` for every card in file order, reading the file in large
// blocks under one shared lock.
// Storage failures propagate as StorageError. False when `progress` stopped it.
bool forEach(ArchiveFile& file, const std::function<void(int number, QByteArrayView record)>& visit,
             const Progress& progress = {});

// The sorted summary lines of the cards that match (among those read, when stopped).
QStringList search(const QString& programFolder, const CardCriteria& criteria, const Progress& progress = {});

// Appends to `lines` the summary line of every card on offer, then sorts them; on a storage
// failure the lines found so far stay in `lines` (sorted) and the failure propagates.
void offers(const QString& programFolder, QStringList& lines, const Progress& progress = {});

// Calls `apply(number, card)` for every card whose trimmed summary line equals
// `trimmedLine`, in file order. A storage failure ends the walk without a message: the
// cards handed on so far stay handed on.
void forEachWithLine(const QString& programFolder, const QString& trimmedLine,
                     const std::function<void(int number, const TSchedaArredo& card)>& apply);

} // namespace ArchiveScan
