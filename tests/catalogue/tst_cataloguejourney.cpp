/*
 * Takes one catalogue from creation to deletion through CreateCatalogueWindow, OpenCatalogueWindow
 * and PageEditor, all sharing one AppContext on a single test folder. The catalogue is created,
 * picked in the open window (whose openRequested signal opens the editor), given two hand-typed
 * pages with photos from file dialogs, browsed, reopened in a fresh editor, and finally deleted
 * through the open window. Every dialog and message goes through the fake desktop services, each
 * queued just before the click that raises it, and cleanup runs VERIFY_DESKTOP on the fake
 * afterwards.
 */
#include "catalogue/createcataloguewindow.h"
#include "catalogue/opencataloguewindow.h"
#include "catalogue/pageeditor.h"
#include "catalogue/slotphotos.h"
#include "ui/imageview.h"

#include "cataloguetexts.h"
#include "fakedesktopservices.h"
#include "testfolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using Kind = DesktopServices::Message;

// A new user's first catalogue, from its creation to its deletion, through the three
// catalogue windows wired as the program wires them.
class TestCatalogueJourney : public QObject {
    Q_OBJECT

private:
    FakeDesktopServices m_fake;

    // When no child has the name, QVERIFY2 fails the test with that name as the message, instead
    // of letting a null pointer be clicked.
    static void click(QWidget* window, const char* name)
    {
        QWidget* w = window->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(w, name);
        QTest::mouseClick(w, Qt::LeftButton);
    }
    static QString position(QWidget* editor)
    {
        return editor->findChild<QLabel*>(QStringLiteral("lblPosizione"))->text();
    }
    // Types into the slot's five edits in Edit order: name, two lines, code SG-<slot> and price.
    // Because the texts are typed, any key filtering of the edits applies. The price keeps its dot
    // and gets no euro sign, as the reopened editor shows.
    static void fillSlot(PageEditor& editor, int slot, const QString& name)
    {
        const QStringList texts{name, QStringLiteral("Noce canaletto"), QStringLiteral("Consegna in 30 giorni"),
                                QStringLiteral("SG-%1").arg(slot), QStringLiteral("1.490,00")};
        for (int e = 0; e < PageEditor::EditCount; ++e)
            QTest::keyClicks(editor.edit(slot, PageEditor::Edit(e)), texts[e]);
    }
    // Clicking the slot's photo view opens the file dialog, and the fake answers it with file.
    void choosePhoto(PageEditor& editor, int slot, const QString& file)
    {
        m_fake.expectOpenFile(file, PageTexts::PhotoDialogTitle);
        QTest::mouseClick(editor.photo(slot), Qt::LeftButton);
    }
    // Checks the stored size and two points: (60,40) in the top-left quarter, and (250,170) in the
    // bottom-right quarter, which is yellow in these test pictures.
    static bool showsQuarters(const QImage& image, QColor topLeft)
    {
        return image.size() == QSize(312, 208) && TestImages::near(image.pixelColor(60, 40), topLeft) &&
               TestImages::near(image.pixelColor(250, 170), Qt::yellow);
    }
    // The upright lamp keeps its proportions: 138 x 208 in the middle, white either side.
    static bool showsUprightLamp(const QImage& image)
    {
        // Worked example: 600x900 scaled to a height of 208 is 138 wide and centred from x=87 to
        // x=225. So (121,52) is in the lamp's left upper part and (190,156) in its right lower
        // part, while x=40 and x=272 lie in the white margins, checked with tolerance 8.
        return image.size() == QSize(312, 208) && TestImages::near(image.pixelColor(121, 52), Qt::cyan) &&
               TestImages::near(image.pixelColor(190, 156), Qt::yellow) &&
               TestImages::near(image.pixelColor(40, 104), Qt::white, 8) &&
               TestImages::near(image.pixelColor(272, 104), Qt::white, 8);
    }

private Q_SLOTS:
    void cleanup() { VERIFY_DESKTOP(m_fake); }

    void createFillReopenAndDelete()
    {
        TestFolder folder;
        // The catalogue deleted at the end goes to a trash of the test's own.
        const QTemporaryDir userData;
        qputenv("XDG_DATA_HOME", QFile::encodeName(userData.path()));
        const AppContext ctx{&m_fake, folder.path()};
        const QString sofa = folder.file(QStringLiteral("Foto/divano.jpg"));
        const QString lamp = folder.file(QStringLiteral("Foto/lampada.bmp"));
        QVERIFY(TestImages::save(TestImages::quarters({1600, 1200}, Qt::red), sofa));
        QVERIFY(TestImages::save(TestImages::quarters({600, 900}, Qt::cyan), lamp));

        // Create "Soggiorni 2027".
        CreateCatalogueWindow create(ctx);
        create.show();
        QTest::keyClicks(create.findChild<QLineEdit*>(QStringLiteral("txtFile")), QStringLiteral("Soggiorni 2027"));
        m_fake.expectMessage(Kind::Information, CreateTexts::Created);
        click(&create, "btnApplica");
        // After creating the file, the window hides itself.
        QVERIFY(!create.isVisible());

        // Open it: the open window hands path and name to the editor.
        OpenCatalogueWindow open(ctx);
        auto editor = std::make_unique<PageEditor>(ctx);
        // The editor is the connection's context object, so the connection ends when this editor
        // is destroyed by the reassignment below.
        connect(&open, &OpenCatalogueWindow::openRequested, editor.get(),
                [&](const QString& path, const QString& name) {
                    editor->openCatalogue(path, name);
                    editor->show();
                });
        open.show();
        auto* list = open.findChild<QListWidget*>(QStringLiteral("lstFiles"));
        // The new empty catalogue is the folder's only file.
        QCOMPARE(list->count(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        click(&open, "btnApri");
        QVERIFY(editor->isVisible());
        QVERIFY(!open.isVisible());
        QCOMPARE(editor->findChild<QLabel*>(QStringLiteral("lblNome"))->text(), QStringLiteral("Soggiorni 2027"));
        // A catalogue with no pages shows no position.
        QVERIFY(position(editor.get()).isEmpty());

        // Page 1: slots A and B by hand, with photos.
        fillSlot(*editor, 0, QStringLiteral("Divano Aurora"));
        fillSlot(*editor, 1, QStringLiteral("Lampada Stelo"));
        choosePhoto(*editor, 0, sofa);
        choosePhoto(*editor, 1, lamp);
        m_fake.expectMessage(Kind::Information, PageTexts::Inserted);
        click(editor.get(), "cmdSalva");
        // The first save inserts page 1.
        QCOMPARE(position(editor.get()), QStringLiteral("1"));

        // Page 2.
        click(editor.get(), "cmdNuovo");
        fillSlot(*editor, 0, QStringLiteral("Madia Ontano"));
        choosePhoto(*editor, 0, lamp);
        m_fake.expectMessage(Kind::Information, PageTexts::Inserted);
        click(editor.get(), "cmdSalva");
        QCOMPARE(position(editor.get()), QStringLiteral("2"));
        // The file size after two saved pages is pinned at 10000 bytes.
        QCOMPARE(QFileInfo(folder.file(QStringLiteral("Soggiorni 2027.cat"))).size(), 10000);

        // Walk between them.
        click(editor.get(), "cmdIndietro");
        QCOMPARE(editor->edit(1, PageEditor::Nome)->text(), QStringLiteral("Lampada Stelo"));
        click(editor.get(), "cmdAvanti");
        QCOMPARE(editor->edit(0, PageEditor::Nome)->text(), QStringLiteral("Madia Ontano"));
        // Page 2 has only slot A filled, so slot B shows empty rather than keeping page 1's text.
        QVERIFY(editor->edit(1, PageEditor::Nome)->text().isEmpty());
        click(editor.get(), "cmdEsci");
        QVERIFY(!editor->isVisible());

        // Next run: a new editor finds both pages with their photos.
        editor = std::make_unique<PageEditor>(ctx);
        editor->openCatalogue(folder.file(QStringLiteral("Soggiorni 2027.cat")), QStringLiteral("Soggiorni 2027"));
        editor->show();
        // cmdPrimo loads page 1 from the file.
        click(editor.get(), "cmdPrimo");
        QCOMPARE(editor->edit(0, PageEditor::Nome)->text(), QStringLiteral("Divano Aurora"));
        QCOMPARE(editor->edit(1, PageEditor::Prezzo)->text(), QStringLiteral("1.490,00"));
        QVERIFY(showsQuarters(editor->photo(0)->image(), Qt::red));
        QVERIFY(showsUprightLamp(editor->photo(1)->image()));
        click(editor.get(), "cmdUltimo");
        QCOMPARE(position(editor.get()), QStringLiteral("2"));
        // Page 2's slot A got the lamp, read back from its saved photo file.
        QVERIFY(showsUprightLamp(editor->photo(0)->image()));
        // Slot B of page 2 never got a photo, yet its picture still measures 312x208.
        QCOMPARE(editor->photo(1)->image().size(), QSize(312, 208));
        editor->close();

        // Delete it after the question; its photos stay behind.
        open.show();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        // The confirmation is answered yes, so the deletion goes ahead.
        m_fake.expectMessage(Kind::Question, OpenTexts::ConfirmDelete, true);
        m_fake.expectMessage(Kind::Information, OpenTexts::Deleted);
        click(&open, "btnElimina");
        QCOMPARE(list->count(), 0);
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("Soggiorni 2027.cat"))));
        // Named after the catalogue, slot letter A and page 1.
        QVERIFY(QFile::exists(folder.file(QStringLiteral("Foto_Arredi/Soggiorni 2027_Foto_A_1.jpg"))));
        open.close();
    }
};

QTEST_MAIN(TestCatalogueJourney)
#include "tst_cataloguejourney.moc"
