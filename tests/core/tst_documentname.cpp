/*
 * Checks DocumentName::fileName, which turns a catalogue title into a file name with the given
 * extension. It replaces characters that Windows refuses, path separators and control characters
 * with underscores, trims blanks, and falls back to Catalogo when the title is empty or only dots.
 * A second test checks that an over-long title is cut to fit 255 encoded bytes without splitting a
 * multi-byte character.
 */
#include "core/documentname.h"

#include <QFile>
#include <QtTest>

// The file name proposed for a catalogue's PDF: what the user typed as the catalogue's name,
// wherever the file may go.
class TestDocumentName : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void proposedName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Primavera 2027"
                               << "Primavera 2027.pdf";
        QTest::newRow("accents kept") << "Comò e cassettiere"
                                      << "Comò e cassettiere.pdf";
        // Each of : " < > ? | * becomes an underscore, while % and accented letters pass through.
        QTest::newRow("characters Windows refuses") << "Saldi 50%: \"tutto\" a <metà> prezzo? sì|no*"
                                                    << "Saldi 50%_ _tutto_ a _metà_ prezzo_ sì_no_.pdf";
        QTest::newRow("separators") << "Camere/Bagni\\Cucine"
                                    << "Camere_Bagni_Cucine.pdf";
        QTest::newRow("control character") << QStringLiteral("Uno\tdue") << "Uno_due.pdf";
        // Outer blanks are trimmed, not replaced with underscores.
        QTest::newRow("blanks around") << "  Notte  "
                                       << "Notte.pdf";
        QTest::newRow("empty") << ""
                               << "Catalogo.pdf";
        // A name made only of dots would point at a folder, so it gets the fallback name like an
        // empty title.
        QTest::newRow("dots only") << ".."
                                   << "Catalogo.pdf";
    }
    void proposedName()
    {
        QFETCH(QString, title);
        QFETCH(QString, expected);
        QCOMPARE(DocumentName::fileName(title, QStringLiteral(".pdf")), expected);
    }

    // A name near the file system's limit is cut, never a character in half.
    void longNameFitsAFileSystem()
    {
        // 300 è take 600 bytes in UTF-8, plus 4 for the emoji, so the cut has to drop the emoji
        // and many of the è.
        const QString title = QString(300, QChar(0x00E8)) + QStringLiteral("\U0001F6CB");
        const QString name = DocumentName::fileName(title, QStringLiteral(".pdf"));
        QVERIFY(QFile::encodeName(name).size() <= 255);
        // The extension survives the cut, and the last character kept is a whole è rather than
        // part of the emoji.
        QVERIFY(name.endsWith(QStringLiteral("è.pdf")));
        // Decoding the encoded bytes gives back the same name only if no character was cut in
        // half.
        QCOMPARE(QString::fromUtf8(QFile::encodeName(name)), name);
    }
};

QTEST_GUILESS_MAIN(TestDocumentName)
#include "tst_documentname.moc"
