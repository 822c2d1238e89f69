#include "app/userguide.h"
#include "ui/fonts.h"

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
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return {};
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

int pageCount(const QString& path, const QByteArray& bytes)
{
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

private Q_SLOTS:
    void initTestCase() { Fonts::installSubstitutions(); }

    void writesAnIllustratedGuideOnA4Pages()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/Cartella del programma/");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("Guida.pdf");
        QVERIFY(UserGuide::write(path));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        // A title page and a chapter per working area, each on its own pages.
        QVERIFY2(pageCount(path, bytes) >= 7, qPrintable(QString::number(pageCount(path, bytes))));
        // Pictures of the windows.
        QVERIFY(bytes.count("/Subtype /Image") >= 6);
        QVERIFY(bytes.contains("/MediaBox [0 0 595"));

        const QString text = pdfText(path);
        if (text.isEmpty())
            return;
        for (const char* expected :
             {"Guida all'utilizzo del software", "Creazione e apertura cataloghi", "App Catalogo Arredi",
              "App Archivio Beni di Arredo", "Esportazione catalogo beni di arredo in Microsoft Excel",
              "chiaveiniziale", "info@velmora.example"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }

    void reportsAGuideThatCannotBeWritten()
    {
        QTemporaryDir dir;
        // A folder stands where the guide should go.
        const QString path = dir.path() + QStringLiteral("/Guida.pdf");
        QVERIFY(QDir().mkpath(path));
        QVERIFY(!UserGuide::write(path));
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(!UserGuide::write(dir.path() + QStringLiteral("/manca/Guida.pdf")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }
};

QTEST_MAIN(TestUserGuide)
#include "tst_userguide.moc"
