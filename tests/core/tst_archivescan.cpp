#include "core/archivefile.h"
#include "core/archivescan.h"
#include "core/storageerror.h"
#include "core/summaryline.h"
#include "core/text.h"

#include "testfolder.h"
#include "testrecords.h"

#include <QDir>
#include <QTest>

using F = TSchedaArredo;
using Criteria = QList<std::pair<int, QString>>; // criterion index (window order), text as typed
using Fields = QList<std::pair<F::Field, QString>>;

namespace {

std::array<QString, CardCriteria::Count> criteriaTexts(const Criteria& criteria)
{
    std::array<QString, CardCriteria::Count> texts;
    for (const auto& [index, text] : criteria)
        texts[index] = text;
    return texts;
}

TSchedaArredo card(const QString& nome, const QString& offerta = F::NotOnOffer, const QString& materiali = {})
{
    TSchedaArredo c = TestRecords::cardNamed(nome);
    c[F::Categoria] = QStringLiteral("Notte");
    c[F::Prezzo] = QStringLiteral("100,00");
    c[F::Offerta] = offerta;
    c[F::Materiali] = materiali;
    return c;
}

// A stored field whose bytes past its length hold `rest`, as a record written by another
// program may: the scan must look at the stored length only.
QByteArray withBytesPastTheText(QByteArray record, F::Field field, QByteArrayView rest)
{
    const FieldDef& def = F::fieldDef(field);
    const int length = static_cast<unsigned char>(record[def.offset]);
    record.replace(def.offset + 1 + length, rest.size(), rest.toByteArray());
    return record;
}

} // namespace

// The search rule and the scans of the archive, without the windows that show them.
class TestArchiveScan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void criteria_data();
    void criteria();
    void storedLengthBoundsTheField_data();
    void storedLengthBoundsTheField();
    void forEachReadsInBlocksAndStops_data();
    void forEachReadsInBlocksAndStops();
    void searchListsSortedLines();
    void offersTakeOnlyTheExactFlag();
    void failuresKeepWhatWasFound();
    void cardsWithALine();
    void cardsWithALineOutOfReach();
    void init() { m_folder = std::make_unique<TestFolder>(); }

private:
    void writeArchive(const QList<TSchedaArredo>& cards) const { TestRecords::writeArchive(m_folder->path(), cards); }

    std::unique_ptr<TestFolder> m_folder;
};

// Criteria against one card: how many occur, and whether the card is listed.
void TestArchiveScan::criteria_data()
{
    QTest::addColumn<Criteria>("criteria");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<int>("filled");
    QTest::addColumn<int>("hits");
    QTest::addColumn<bool>("listed");

    const Fields armadio{{F::Nome, u"Armadio ante scorrevoli"_qs},
                         {F::Categoria, u"Camera"_qs},
                         {F::Materiali, u"Legno  massello"_qs},
                         {F::Note, u"Comò abbinato, € 120"_qs},
                         {F::Spese, u"Trasporto"_qs}};
    // Criteria in window order: 0 Nome, 1 Categoria, 2 Produttore, 5 Materiali, 9 Note.
    QTest::newRow("none filled lists every card") << Criteria{} << armadio << 0 << 0 << true;
    QTest::newRow("capitals fold") << Criteria{{0, u"ARMADIO"_qs}} << armadio << 1 << 1 << true;
    QTest::newRow("at the very end of the field") << Criteria{{0, u"voli"_qs}} << armadio << 1 << 1 << true;
    QTest::newRow("longer than the field's text")
        << Criteria{{0, u"Armadio ante scorrevoli a tre ante"_qs}} << armadio << 1 << 0 << false;
    QTest::newRow("each criterion in its own field") << Criteria{{1, u"armadio"_qs}} << armadio << 1 << 0 << false;
    QTest::newRow("two criteria, both occur") << Criteria{{0, u"ante"_qs}, {1, u"CAM"_qs}} << armadio << 2 << 2 << true;
    QTest::newRow("two criteria, one occurs")
        << Criteria{{0, u"ante"_qs}, {2, u"Rossi"_qs}} << armadio << 2 << 1 << false;
    QTest::newRow("a hit counts once per criterion") << Criteria{{0, u"a"_qs}} << armadio << 1 << 1 << true;
    QTest::newRow("accented letters as typed") << Criteria{{9, u"comò"_qs}} << armadio << 1 << 1 << true;
    QTest::newRow("accented capitals do not fold") << Criteria{{9, u"COMÒ"_qs}} << armadio << 1 << 0 << false;
    QTest::newRow("euro sign") << Criteria{{9, u"€ 1"_qs}} << armadio << 1 << 1 << true;
    QTest::newRow("outside the code page never occurs") << Criteria{{9, u"Ω"_qs}} << armadio << 1 << 0 << false;
    QTest::newRow("inner blanks as typed") << Criteria{{5, u"o  m"_qs}} << armadio << 1 << 1 << true;
    QTest::newRow("trailing blank counts and must occur")
        << Criteria{{0, u"scorrevoli "_qs}} << armadio << 1 << 0 << false;
    // Blanks alone are not filled, but their hit makes up for a filled criterion that missed.
    QTest::newRow("blanks make up for a miss") << Criteria{{0, u"zzz"_qs}, {5, u"  "_qs}} << armadio << 1 << 1 << true;
    QTest::newRow("blanks alone list every card") << Criteria{{2, u" "_qs}} << armadio << 0 << 0 << true;
}

void TestArchiveScan::criteria()
{
    QFETCH(Criteria, criteria);
    QFETCH(Fields, fields);
    QFETCH(int, filled);
    QFETCH(int, hits);
    QFETCH(bool, listed);

    TSchedaArredo c;
    for (const auto& [field, text] : fields)
        c[field] = text;
    const CardCriteria rule(criteriaTexts(criteria));
    const QByteArray record = c.encode();
    QCOMPARE(rule.filledCount(), filled);
    QCOMPARE(rule.hits(record), hits);
    QCOMPARE(rule.matches(record), listed);
}

// Records as another program may have left them: bytes past a field's text, a length byte
// past the capacity.
void TestArchiveScan::storedLengthBoundsTheField_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("listed");

    const QByteArray letto = card(u"Letto"_qs).encode();
    const QByteArray stale = withBytesPastTheText(letto, F::Nome, "ne singolo");
    QTest::newRow("stale bytes past the text") << stale << "letto" << true;
    QTest::newRow("stale bytes are not searched") << stale << "lettone" << false;

    QByteArray damaged = letto;
    const FieldDef& nome = F::fieldDef(F::Nome);
    damaged[nome.offset] = char(255);
    damaged.replace(nome.offset + 1 + nome.capacity - 4, 4, "fine");
    QTest::newRow("damaged length reads as the capacity") << damaged << "fine" << true;
    // The next field's length byte and text lie past the capacity.
    QTest::newRow("damaged length stops at the capacity")
        << damaged << QString(u"fine"_qs + QChar(5) + u"notte"_qs) << false;
}

void TestArchiveScan::storedLengthBoundsTheField()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, nome);
    QFETCH(bool, listed);
    QCOMPARE(record.size(), F::Size);
    QCOMPARE(CardCriteria(criteriaTexts({{0, nome}})).matches(record), listed);
}

// Archives around the size of a block read at once (300 cards); the scan stops where the
// progress says, as if the file ended there.
void TestArchiveScan::forEachReadsInBlocksAndStops_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stopAt"); // the progress answers false once told this many; -1 never
    QTest::addColumn<QList<int>>("told");
    QTest::addColumn<int>("visited");

    QTest::newRow("empty archive") << 0 << -1 << QList<int>{0} << 0;
    QTest::newRow("one card") << 1 << -1 << QList<int>{0, 1} << 1;
    QTest::newRow("one block exactly") << 300 << -1 << QList<int>{0, 300} << 300;
    QTest::newRow("one past a block") << 301 << -1 << QList<int>{0, 300, 301} << 301;
    QTest::newRow("three blocks") << 650 << -1 << QList<int>{0, 300, 600, 650} << 650;
    QTest::newRow("stopped before the first card") << 650 << 0 << QList<int>{0} << 0;
    QTest::newRow("stopped after the first block") << 650 << 300 << QList<int>{0, 300} << 300;
}

void TestArchiveScan::forEachReadsInBlocksAndStops()
{
    QFETCH(int, count);
    QFETCH(int, stopAt);
    QFETCH(QList<int>, told);
    QFETCH(int, visited);

    QByteArray archive;
    for (int n = 1; n <= count; ++n)
        archive += card(u"Sedia %1"_qs.arg(n)).encode();
    m_folder->write(ArchiveFile::FileName, archive);

    ArchiveFile file(m_folder->path());
    QList<int> toldRead;
    int seen = 0;
    bool inOrder = true;
    const bool complete = ArchiveScan::forEach(
        file,
        [&](int number, QByteArrayView record) {
            ++seen;
            inOrder = inOrder && number == seen &&
                      record == QByteArrayView(archive).sliced(qsizetype(number - 1) * F::Size, F::Size);
        },
        [&](int read, int total) {
            toldRead.append(read);
            return total == count && read != stopAt;
        });
    QCOMPARE(toldRead, told);
    QCOMPARE(seen, visited);
    QVERIFY(inOrder);
    QCOMPARE(complete, stopAt < 0);
}

void TestArchiveScan::searchListsSortedLines()
{
    writeArchive({card(u"sedia"_qs), card(u"Armadio"_qs), card(u"Letto"_qs), card(u"Sedia"_qs), card(u"_Sgabello"_qs),
                  card(u"Tavolo"_qs)});
    const auto names = [](const QStringList& lines) {
        QStringList out;
        for (const QString& line : lines)
            out.append(line.left(SummaryLine::NameWidth).trimmed());
        return out;
    };
    QCOMPARE(names(ArchiveScan::search(m_folder->path(), CardCriteria(criteriaTexts({{0, u"s"_qs}})))),
             (QStringList{u"sedia"_qs, u"Sedia"_qs, u"_Sgabello"_qs}));
    const QStringList all = ArchiveScan::search(m_folder->path(), CardCriteria(criteriaTexts({})));
    QCOMPARE(names(all),
             (QStringList{u"Armadio"_qs, u"Letto"_qs, u"sedia"_qs, u"Sedia"_qs, u"Tavolo"_qs, u"_Sgabello"_qs}));
    QCOMPARE(all.at(0), SummaryLine::of(card(u"Armadio"_qs)));
}

void TestArchiveScan::offersTakeOnlyTheExactFlag()
{
    writeArchive({card(u"Vetrina"_qs, F::OnOffer), card(u"Comodino"_qs, F::NotOnOffer), card(u"Divano"_qs, u"sì"_qs),
                  card(u"Poltrona"_qs, u"Si"_qs), card(u"Credenza"_qs, QString()), card(u"Armadio"_qs, F::OnOffer)});
    // Flags as another program may have stored them: "Sì" with a length byte of 1 is "S";
    // a length byte past the capacity of 2 reads as 2.
    const auto withFlag = [](const QString& nome, char length) {
        QByteArray record = card(nome).encode();
        record.replace(F::fieldDef(F::Offerta).offset, 3, QByteArray(1, length) + "S\xEC");
        return record;
    };
    m_folder->write(ArchiveFile::FileName, m_folder->read(ArchiveFile::FileName) + withFlag(u"Letto"_qs, 1) +
                                               withFlag(u"Sgabello"_qs, char(200)));

    QStringList lines{u"zz riga di prima"_qs};
    ArchiveScan::offers(m_folder->path(), lines);
    QStringList names;
    for (const QString& line : lines)
        names.append(line.left(SummaryLine::NameWidth).trimmed());
    // Appended to what the list held, then sorted together.
    QCOMPARE(names, (QStringList{u"Armadio"_qs, u"Sgabello"_qs, u"Vetrina"_qs, u"zz riga di prima"_qs}));
}

// A folder where the archive should be: the search fails, the offers keep their lines.
void TestArchiveScan::failuresKeepWhatWasFound()
{
    QVERIFY(QDir().mkpath(m_folder->file(ArchiveFile::FileName)));
    QVERIFY_THROWS_EXCEPTION(StorageError, ArchiveScan::search(m_folder->path(), CardCriteria(criteriaTexts({}))));
    QStringList lines{u"Tavolo"_qs, u"armadio"_qs};
    QVERIFY_THROWS_EXCEPTION(StorageError, ArchiveScan::offers(m_folder->path(), lines));
    QCOMPARE(lines, (QStringList{u"armadio"_qs, u"Tavolo"_qs}));
}

// Cards found again by their line: every card with an equal line, in file order, with its
// number; the chosen line compares trimmed.
void TestArchiveScan::cardsWithALine()
{
    writeArchive({card(u"Divano"_qs, F::NotOnOffer, u"Pelle"_qs), card(u"Letto"_qs),
                  card(u"Divano"_qs, F::OnOffer, u"Tessuto"_qs), card(u"Divano letto"_qs)});
    const QString line = Text::trimmed(SummaryLine::of(card(u"Divano"_qs)));
    QList<std::pair<int, QString>> applied;
    ArchiveScan::forEachWithLine(m_folder->path(), line, [&](int number, const TSchedaArredo& found) {
        applied.append({number, found[F::Materiali]});
    });
    QCOMPARE(applied, (QList<std::pair<int, QString>>{{1, u"Pelle"_qs}, {3, u"Tessuto"_qs}}));

    // The record's line is trimmed before it is compared: a line as the list shows it, with
    // its blanks, finds nothing.
    int found = 0;
    ArchiveScan::forEachWithLine(m_folder->path(), SummaryLine::of(card(u"Divano"_qs)),
                                 [&](int, const TSchedaArredo&) { ++found; });
    QCOMPARE(found, 0);
}

void TestArchiveScan::cardsWithALineOutOfReach()
{
    QVERIFY(QDir().mkpath(m_folder->file(ArchiveFile::FileName)));
    bool applied = false;
    ArchiveScan::forEachWithLine(m_folder->path(), SummaryLine::of(card(u"Divano"_qs)),
                                 [&](int, const TSchedaArredo&) { applied = true; });
    QVERIFY(!applied);
}

QTEST_GUILESS_MAIN(TestArchiveScan)
#include "tst_archivescan.moc"
