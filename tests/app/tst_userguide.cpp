/*
 * Checks the PDF user guide written by UserGuide::write: its structure, text, page filling, index,
 * and its failure on paths it cannot write. Text and page counts come from command-line PDF tools
 * when they are installed, with a byte-scan fallback or skipped checks when they are not, and from
 * PdfProbe for rendering and extraction. The checks that only read the guide share one copy,
 * written on first use into a temporary folder that lives as long as the test object.
 */
#include "app/userguide.h"
#include "core/fonts.h"

#include "pdfprobe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The text of a PDF, through poppler's tools when they are installed.
QString pdfText(const QString& path)
{
    // Without pdftotext an empty string is returned, which the caller takes as the sign to skip
    // its text checks.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return {};
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // Waits up to 60 seconds; the output is reduced to single spaces so phrases broken across
    // lines still match.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

int pageCount(const QString& path, const QByteArray& bytes)
{
    // pdfinfo's "Pages:" line is used when the tool exists; if it is missing or prints no such
    // line, the raw bytes are scanned instead.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        QProcess process;
        process.start(QStringLiteral("pdfinfo"), {path});
        process.waitForFinished(60000);
        const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                               .match(QString::fromUtf8(process.readAllStandardOutput()));
        if (match.hasMatch())
            return match.captured(1).toInt();
    }
    // Page objects are written uncompressed: "/Type /Page" and not "/Type /Pages".
    return int(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

} // namespace

class TestUserGuide : public QObject {
    Q_OBJECT

    // One guide for the checks that only read it.
    QString guide()
    {
        // The guide is written once and its path cached; if writing fails the path stays empty and
        // the next call tries again.
        if (m_guide.isEmpty() && m_dir.isValid() && UserGuide::write(m_dir.filePath(QStringLiteral("Guida.pdf"))))
            m_guide = m_dir.filePath(QStringLiteral("Guida.pdf"));
        // When VELMORA_GRAB is set, a copy of the guide is placed in the folder it names.
        if (qEnvironmentVariableIsSet("VELMORA_GRAB"))
            QFile::copy(m_guide, qEnvironmentVariable("VELMORA_GRAB") + QStringLiteral("/Guida.pdf"));
        return m_guide;
    }
    QTemporaryDir m_dir;
    QString m_guide;

private Q_SLOTS:
    // Font substitutions are installed before any guide is drawn.
    void initTestCase() { Fonts::installSubstitutions(); }

    void writesAnIllustratedGuideOnA4Pages()
    {
        QTemporaryDir dir;
        // A folder name with spaces checks that the guide is written to such a path.
        const QString folder = dir.path() + QStringLiteral("/Cartella del programma/");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("Guida.pdf");
        QVERIFY(UserGuide::write(path));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A complete file starts with the PDF header and, once trailing whitespace is trimmed,
        // ends with the end-of-file marker.
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        // A cover and a chapter per working area.
        QVERIFY2(pageCount(path, bytes) >= 5, qPrintable(QString::number(pageCount(path, bytes))));
        // Pictures of the windows.
        QVERIFY(bytes.count("/Subtype /Image") >= 6);
        // 595 points is the width of an A4 page, the first value after the media box origin.
        QVERIFY(bytes.contains("/MediaBox [0 0 595"));

        const QString text = pdfText(path);
        // Without a text extractor only the structural checks above apply.
        if (text.isEmpty())
            return;
        for (const char* expected :
             {"Guida all'utilizzo del software", "Creazione e apertura cataloghi", "App Catalogo Arredi",
              "App Archivio Beni di Arredo", "Esportazione catalogo beni di arredo in Microsoft Excel",
              "chiaveiniziale", "info@velmora.example", "Uso in rete locale", "nobrl", "cartella /mnt/arredi",
              "Modifiche non salvate e tastiera", "Salvarle ora?", "Ctrl+S", "Pagina su", "Ctrl+Home", "Ctrl+Fine"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }

    // Pages are filled: none but the last is left more than half empty, for instance by a
    // chapter forced onto a new page or a figure pushed to the next one.
    void noPageIsLeftNearlyEmpty()
    {
        const QString path = guide();
        const int pages = PdfProbe::pageCount(path);
        QVERIFY(pages >= 5);
        // At 30 dpi an A4 sheet is about 351 pixels high, enough to find the lowest ink row
        // cheaply.
        constexpr int dpi = 30;
        for (int page = 0; page < pages - 1; ++page) {
            const QImage sheet = PdfProbe::raster(path, page, dpi);
            QVERIFY(!sheet.isNull());
            // The body runs from 20 to 272 mm; the foot line below it is on every page.
            int lowest = -1;
            // Only rows above 272 mm are scanned, 351 * 272 / 297 = 321 rows for a 351-row sheet,
            // so the foot line never counts; lowest ends as the last row holding a pixel darker
            // than gray 230.
            for (int y = 0; y < sheet.height() * 272 / 297; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(sheet.constScanLine(y));
                for (int x = 0; x < sheet.width(); ++x) {
                    if (qGray(line[x]) < 230) {
                        lowest = y;
                        break;
                    }
                }
            }
            // The page must be filled past 146 mm, half of the 252 mm body added to its 20 mm
            // start; at 30 dpi lowest must be at least 173, since 173 * 25.4 / 30 ≈ 146.5 and 172
            // gives 145.6. A page with no ink leaves lowest at -1 and fails.
            const double filledMm = lowest * 25.4 / dpi;
            QVERIFY2(filledMm > 20 + 252 * 0.5,
                     qPrintable(QStringLiteral("page %1 filled to %2 mm").arg(page + 1).arg(filledMm)));
        }
    }

    // The index on the cover gives each chapter's page, and the chapter opens on that page.
    void indexGivesEachChapterItsPage()
    {
        const QString path = guide();
        const QString cover = QString::fromUtf8(PdfProbe::run(
            QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")}));
        // An index line reads as number, dot, title, and the page at the end of the line, with
        // layout spacing between title and page.
        static const QRegularExpression entry(QStringLiteral("^\\s*(\\d+)\\. (.+?)\\s+(\\d+)\\s*$"),
                                              QRegularExpression::MultilineOption);
        int chapters = 0;
        // Starts at 2 because page 1 is the cover holding the index, so no chapter may claim it;
        // no later entry may point to an earlier page than the one before it.
        int previousPage = 2;
        for (auto it = entry.globalMatch(cover); it.hasNext();) {
            const auto m = it.next();
            ++chapters;
            // Entries must be numbered 1, 2, 3 and so on in order.
            QCOMPARE(m.captured(1).toInt(), chapters);
            const int page = m.captured(3).toInt();
            QVERIFY2(page >= previousPage, qPrintable(m.captured(0)));
            previousPage = page;
            const QString text = QString::fromUtf8(PdfProbe::run(
                QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                              QString::number(page), path, QStringLiteral("-")}));
            const QString heading = QStringLiteral("%1. %2").arg(m.captured(1), m.captured(2).trimmed());
            QVERIFY2(text.contains(heading), qPrintable(heading + QStringLiteral(" not on page ") + m.captured(3)));
            // The footer of that page must carry the same page number.
            QVERIFY2(text.contains(QStringLiteral("Pagina %1 di").arg(page)), qPrintable(m.captured(0)));
        }
        // Exactly 9 index entries are expected.
        QCOMPARE(chapters, 9);
    }

    // Words print as typed: a viewer's search finds "offerta", never a ligature in its place.
    void textIsSearchable()
    {
        const QString text = PdfProbe::text(guide()).simplified();
        for (const char* word : {"offerta", "offerte", "Guida all'utilizzo"})
            QVERIFY2(text.contains(QString::fromUtf8(word)), word);
        // U+FB00, U+FB01 and U+FB03 are the Unicode ff, fi and ffi ligatures; none may appear in
        // the extracted text.
        QVERIFY(!text.contains(QChar(0xFB00)) && !text.contains(QChar(0xFB01)) && !text.contains(QChar(0xFB03)));
    }

    void reportsAGuideThatCannotBeWritten()
    {
        QTemporaryDir dir;
        // A folder stands where the guide should go.
        const QString path = dir.path() + QStringLiteral("/Guida.pdf");
        // With a directory at the guide's path, write must fail and the directory must still be
        // there.
        QVERIFY(QDir().mkpath(path));
        QVERIFY(!UserGuide::write(path));
        QVERIFY(QFileInfo(path).isDir());
        // A path whose parent folder does not exist must also fail.
        QVERIFY(!UserGuide::write(dir.path() + QStringLiteral("/manca/Guida.pdf")));
        // Neither failure may leave a file behind in the temporary folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }
};

QTEST_MAIN(TestUserGuide)
#include "tst_userguide.moc"
