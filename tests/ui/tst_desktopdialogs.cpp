#include "ui/pictureoffer.h"
#include "ui/systemdesktopservices.h"
#include "ui/translations.h"

#include "modalwatcher.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The real file and print dialogs the program opens: Qt's own, in Italian, opening where
// the user keeps such files.
class TestDesktopDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fileDialogsSpeakItalian_data();
    void fileDialogsSpeakItalian();
    void printDialogSpeaksItalian();
    void editMenusSpeakItalian();
    void enterAnswersWithTheSafeButton_data();
    void enterAnswersWithTheSafeButton();
    void dialogsOpenWhereSuchFilesAreKept();
    void yesNoCancelAnswers_data();
    void yesNoCancelAnswers();
    void fileListSpeaksItalian();
    void printDialogHasNoEnglishLeft();
    void whatTheDesktopCannotOpenIsSaid_data();
    void whatTheDesktopCannotOpenIsSaid();

private:
    static QStringList buttonTexts(QWidget* dialog);

    QTemporaryDir m_home;
};

void TestDesktopDialogs::initTestCase()
{
    QVERIFY(m_home.isValid());
    // A home of the test's own, with the usual Pictures and Documents folders.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/.config")).toLocal8Bit());
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Pictures")));
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Documents")));
    QVERIFY(Translations::install(*QCoreApplication::instance()));
}

QStringList TestDesktopDialogs::buttonTexts(QWidget* dialog)
{
    QStringList texts;
    for (auto* box : dialog->findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons())
            texts << button->text().remove(u'&');
    }
    return texts;
}

void TestDesktopDialogs::fileDialogsSpeakItalian_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("confirm");
    QTest::newRow("open") << false << QStringLiteral("Apri");
    QTest::newRow("save") << true << QStringLiteral("Salva");
}

void TestDesktopDialogs::fileDialogsSpeakItalian()
{
    QFETCH(bool, save);
    QFETCH(QString, confirm);
    SystemDesktopServices desktop;
    QStringList buttons;
    QStringList filters;
    QString lookIn;
    ModalWatcher watcher([&](QWidget* w) {
        buttons = buttonTexts(w);
        if (auto* types = w->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
            for (int i = 0; i < types->count(); ++i)
                filters << types->itemText(i);
        }
        if (auto* label = w->findChild<QLabel*>(QStringLiteral("lookInLabel")))
            lookIn = label->text();
    });
    const QString filter = QStringLiteral("Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp");
    const QString chosen = save ? desktop.saveFileName(nullptr, QStringLiteral("Salvare"), filter,
                                                       QStringLiteral("Foto.jpg"), QStringLiteral("jpg"))
                                : desktop.openFileName(nullptr, QStringLiteral("Aprire"), filter);
    QVERIFY(chosen.isEmpty());
    QCOMPARE(watcher.seen(), QStringLiteral("QFileDialog"));
    QVERIFY2(buttons.contains(confirm), qPrintable(buttons.join(u',')));
    QVERIFY2(buttons.contains(QStringLiteral("Annulla")), qPrintable(buttons.join(u',')));
    QVERIFY(!buttons.contains(QStringLiteral("Cancel")));
    QCOMPARE(lookIn, QStringLiteral("Cerca in:"));
    QCOMPARE(filters,
             QStringList({QStringLiteral("Immagine JPEG (*.jpg *.jpeg)"), QStringLiteral("Immagine Bitmap (*.bmp)")}));
}

void TestDesktopDialogs::printDialogSpeaksItalian()
{
    SystemDesktopServices desktop;
    QPrinter printer;
    QStringList buttons;
    QString caption;
    ModalWatcher watcher([&](QWidget* w) {
        buttons = buttonTexts(w);
        caption = w->windowTitle();
    });
    QVERIFY(!desktop.printDialog(nullptr, printer));
    QCOMPARE(watcher.count(), 1);
    QVERIFY2(buttons.contains(QStringLiteral("Stampa")), qPrintable(buttons.join(u',')));
    QVERIFY2(buttons.contains(QStringLiteral("Annulla")), qPrintable(buttons.join(u',')));
    QVERIFY(!buttons.contains(QStringLiteral("Print")));
    QCOMPARE(caption, QStringLiteral("Stampa"));
}

void TestDesktopDialogs::editMenusSpeakItalian()
{
    QLineEdit edit(QStringLiteral("Divano"));
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().remove(u'&').section(u'\t', 0, 0);
    }
    for (const char* expected : {"Annulla", "Taglia", "Copia", "Incolla", "Seleziona tutto"})
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), qPrintable(texts.join(u',')));
}

void TestDesktopDialogs::enterAnswersWithTheSafeButton_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("answer");
    QTest::newRow("question") << int(DesktopServices::Message::Question) << true;
    QTest::newRow("risky question") << int(DesktopServices::Message::RiskyQuestion) << false;
    QTest::newRow("information") << int(DesktopServices::Message::Information) << true;
}

void TestDesktopDialogs::enterAnswersWithTheSafeButton()
{
    QFETCH(int, kind);
    QFETCH(bool, answer);
    SystemDesktopServices desktop;
    QStringList buttons;
    ModalWatcher watcher([&](QWidget* w) {
        buttons = buttonTexts(w);
        QTest::keyClick(w, Qt::Key_Return);
    });
    QCOMPARE(desktop.message(nullptr, DesktopServices::Message(kind), QStringLiteral("Procedere?")), answer);
    QCOMPARE(watcher.count(), 1);
    if (kind != int(DesktopServices::Message::Information))
        QCOMPARE(buttons, (QStringList{QStringLiteral("S\u00ec"), QStringLiteral("No")}));
}

void TestDesktopDialogs::dialogsOpenWhereSuchFilesAreKept()
{
    SystemDesktopServices desktop;
    const QString pictures = m_home.path() + QStringLiteral("/Pictures");
    const QString documents = m_home.path() + QStringLiteral("/Documents");
    const QString photoFilter =
        QStringLiteral("Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp");
    const QString anyFilter = QStringLiteral("Tutti i file (*.*)|*");

    // A first dialog for pictures opens in Pictures; one for attachments in Documents.
    QCOMPARE(desktop.startFolder(photoFilter), pictures);
    QCOMPARE(desktop.startFolder(anyFilter), documents);
    // Every picture format first and every file last is still a pictures dialog.
    QCOMPARE(desktop.startFolder(PictureOffer::DialogFilter), pictures);

    // Choosing a photo elsewhere makes that folder the next pictures dialog's start, and
    // leaves the documents' start alone.
    const QString shots = m_home.path() + QStringLiteral("/Scatti");
    QVERIFY(QDir().mkpath(shots));
    const QString photo = shots + QStringLiteral("/divano.jpg");
    QFile file(photo);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QString openedIn;
    ModalWatcher watcher([&](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        openedIn = dialog->directory().absolutePath();
        // The user types the photo's full path and confirms, as the Open button does.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(photo);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QCOMPARE(desktop.openFileName(nullptr, QStringLiteral("Foto"), photoFilter), photo);
    QCOMPARE(openedIn, pictures);
    QCOMPARE(desktop.startFolder(photoFilter), shots);
    QCOMPARE(desktop.startFolder(anyFilter), documents);
}

void TestDesktopDialogs::yesNoCancelAnswers_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("Enter") << int(Qt::Key_Return) << QString() << int(DesktopServices::Answer::Yes);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << QString() << int(DesktopServices::Answer::Cancel);
    QTest::newRow("S\u00ec") << 0 << QStringLiteral("S\u00ec") << int(DesktopServices::Answer::Yes);
    QTest::newRow("No") << 0 << QStringLiteral("No") << int(DesktopServices::Answer::No);
    QTest::newRow("Annulla") << 0 << QStringLiteral("Annulla") << int(DesktopServices::Answer::Cancel);
}

void TestDesktopDialogs::yesNoCancelAnswers()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(int, answer);
    SystemDesktopServices desktop;
    QStringList buttons;
    QString title;
    ModalWatcher watcher([&](QWidget* w) {
        buttons = buttonTexts(w);
        title = w->windowTitle();
        if (key) {
            QTest::keyClick(w, Qt::Key(key));
            return;
        }
        for (auto* box : w->findChildren<QDialogButtonBox*>()) {
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == button)
                    b->click();
            }
        }
    });
    QCOMPARE(int(desktop.yesNoCancel(nullptr, QStringLiteral("Salvarle ora?"))), answer);
    QCOMPARE(watcher.count(), 1);
    QCOMPARE(title, QStringLiteral("Conferma"));
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Annulla"), QStringLiteral("No"), QStringLiteral("S\u00ec")}));
}

// The texts a dialog shows: labels, buttons, boxes, choices, tips and the items of its views.
static QStringList shownTexts(QWidget* dialog)
{
    QStringList texts;
    for (QWidget* c : dialog->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(c))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(c))
            texts << button->text();
        if (auto* group = qobject_cast<QGroupBox*>(c))
            texts << group->title();
        if (auto* choices = qobject_cast<QComboBox*>(c)) {
            for (int i = 0; i < choices->count(); ++i)
                texts << choices->itemText(i);
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(c); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                texts << model->headerData(column, Qt::Horizontal).toString();
                for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                    texts << model->index(row, column, view->rootIndex()).data().toString();
            }
        }
        texts << c->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

void TestDesktopDialogs::fileListSpeaksItalian()
{
    const QString folder = m_home.path() + QStringLiteral("/Documents/Listini");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/Cartella vuota")));
    QFile file(folder + QStringLiteral("/listino.xls"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
    file.close();
    SystemDesktopServices desktop;
    QStringList texts;
    ModalWatcher watcher([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        dialog->setDirectory(folder);
        // The folder is read in the background.
        QTRY_VERIFY(shownTexts(w).contains(QStringLiteral("listino.xls")));
        texts = shownTexts(w);
    });
    desktop.openFileName(nullptr, QStringLiteral("Aprire"), QStringLiteral("Tutti i file (*.*)|*.*"));
    QVERIFY2(texts.contains(QStringLiteral("Cartella")), qPrintable(texts.join(u'|')));
    QVERIFY2(!texts.contains(QStringLiteral("Folder")), qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(QStringLiteral("Foglio di calcolo Microsoft Excel")), qPrintable(texts.join(u'|')));
    // The date of modification written the Italian way, day first.
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yy"));
    QVERIFY2(texts.join(u'|').contains(today), qPrintable(texts.join(u'|')));
}

void TestDesktopDialogs::printDialogHasNoEnglishLeft()
{
    SystemDesktopServices desktop;
    QPrinter printer;
    QStringList texts;
    ModalWatcher watcher([&](QWidget* w) { texts = shownTexts(w); });
    desktop.printDialog(nullptr, printer);
    QCOMPARE(watcher.count(), 1);
    for (const char* english : {"Pages", "Double Sided Printing", "Off", "Long side binding", "Short side binding",
                                "Print", "Cancel", "Properties", "Copies", "Options", "Color", "Grayscale"})
        QVERIFY2(!texts.contains(QString::fromLatin1(english)), english);
    QVERIFY2(!texts.join(u'|').contains(QStringLiteral("Specify pages")), qPrintable(texts.join(u'|')));
    for (const char* italian : {"Pagine", "Stampa fronte e retro"})
        QVERIFY2(texts.contains(QString::fromUtf8(italian)), qPrintable(texts.join(u'|')));
}

void TestDesktopDialogs::whatTheDesktopCannotOpenIsSaid_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("spreadsheet") << QStringLiteral("\"/srv/arredi/Archivio_Arredi.xls\"")
                                 << QStringLiteral("Attenzione: il sistema non ha un programma per aprire il file "
                                                   "/srv/arredi/Archivio_Arredi.xls.");
    QTest::newRow("web address")
        << QStringLiteral("https://www.velmora.example")
        << QStringLiteral("Attenzione: il sistema non riesce ad aprire l'indirizzo https://www.velmora.example.");
}

// The test platform has no desktop to hand files to, as a machine without a program for
// a kind of file: the user reads why nothing opened.
void TestDesktopDialogs::whatTheDesktopCannotOpenIsSaid()
{
    QFETCH(QString, command);
    QFETCH(QString, message);
    SystemDesktopServices desktop;
    QString shown;
    QString title;
    ModalWatcher watcher([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            shown = box->text();
            title = box->windowTitle();
        }
    });
    desktop.open(command);
    QCOMPARE(watcher.count(), 1);
    QCOMPARE(shown, message);
    QCOMPARE(title, QStringLiteral("Attenzione"));
}

int main(int argc, char** argv)
{
    // As the program starts.
    Translations::useItalianDates();
    QApplication app(argc, argv);
    TestDesktopDialogs test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_desktopdialogs.moc"
