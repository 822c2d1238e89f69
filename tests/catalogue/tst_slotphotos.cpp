/*
 * Tests the eight slot photos of the page editor. Pictures reach a slot through the fake open-file
 * dialog, by a drop or by a paste, and are held in memory until the page is saved. The save then
 * writes one 312 x 208 JPEG per slot and page under Foto_Arredi, while preview and print first
 * refresh the eight per-slot preview files. Each test starts with a fresh folder and an editor on
 * an empty Camere catalogue. Pictures are mostly built by TestImages::quarters with four coloured
 * quarters, so sampling those colours checks placement, scaling, orientation and transparency.
 * Failure cases check that a slot falls back to the placeholder or keeps the picture it had: an
 * unwritable path, a file-size limit standing in for a full disk, and refused drops.
 */
#include "catalogue/pageeditor.h"
#include "catalogue/slotphotos.h"
#include "core/cataloguefile.h"
#include "core/slotphotostore.h"
#include "ui/imageview.h"
#include "ui/pictureoffer.h"
#include "ui/picturetarget.h"

#include "cataloguetexts.h"
#include "fakedesktopservices.h"
#include "filesizelimit.h"
#include "heifpictures.h"
#include "modalwatcher.h"
#include "pdfprobe.h"
#include "picturedrop.h"
#include "picturefiles.h"
#include "printprobe.h"
#include "printwindows/pageprintwindow.h"
#include "testfolder.h"

#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QtTest>

using Kind = DesktopServices::Message;

namespace {

} // namespace

// The slot photos, driven through the page editor: choosing, saving, showing, refreshing.
class TestSlotPhotos : public QObject {
    Q_OBJECT

private:
    FakeDesktopServices m_fake;
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<PageEditor> m_editor;

    // The name carries the slot letter and the page number: slot A of page 2 is
    // Foto_Arredi/Camere_Foto_A_2.jpg.
    QString photoFile(QChar slot, int page) const
    {
        return m_folder->file(QStringLiteral("Foto_Arredi/Camere_Foto_%1_%2.jpg").arg(slot).arg(page));
    }
    // Previews carry only the slot letter, so every refresh rewrites the same eight files whatever
    // page is shown.
    QString previewFile(QChar slot) const
    {
        return m_folder->file(QStringLiteral("Foto_Arredi/Camere_Anteprima_%1.jpg").arg(slot));
    }
    QImage shown(int slot) const { return m_editor->photo(slot)->image(); }
    // Exact comparison, so this holds only for the unscaled placeholder. Once it has been fitted
    // to 312 x 208, looksLikePlaceholder is used instead.
    bool isPlaceholder(int slot) const { return shown(slot) == SlotPhotos::placeholder(); }
    void click(const QString& name) { QTest::mouseClick(m_editor->findChild<QWidget*>(name), Qt::LeftButton); }

    // A picture file outside the program folder, as a user picks it.
    QString picture(const QString& name, QSize size, QColor topLeft = Qt::red)
    {
        const QString path = m_folder->file(QStringLiteral("Immagini/") + name);
        TestImages::save(TestImages::quarters(size, topLeft), path);
        return path;
    }
    // Chooses `file` for `slot` in the open dialog; a `refusal` is the message expected.
    void choose(int slot, const QString& file, const QString& refusal = {})
    {
        // The dialog answer is queued before the click because the click opens the dialog. An
        // empty file answers it as cancelled, and a refusal is queued after it because the warning
        // follows the returned file.
        m_fake.expectOpenFile(file, PageEditor::PhotoDialogTitle);
        if (!refusal.isEmpty())
            m_fake.expectMessage(Kind::Warning, refusal);
        QTest::mouseClick(m_editor->photo(slot), Qt::LeftButton);
    }
    void fillSlotA()
    {
        // Types "Voce 0", "Voce 1" and so on into every edit of slot A, so the page has text to
        // save.
        for (int e = 0; e < PageEditor::EditCount; ++e)
            QTest::keyClicks(m_editor->edit(0, PageEditor::Edit(e)), QStringLiteral("Voce %1").arg(e));
    }
    void save()
    {
        // An empty position label marks a page not yet in the catalogue; its save is answered with
        // Inserted rather than Updated.
        const bool isNew = m_editor->findChild<QLabel*>(QStringLiteral("lblPosizione"))->text().isEmpty();
        m_fake.expectMessage(Kind::Information, isNew ? PageTexts::Inserted : PageTexts::Updated);
        click(QStringLiteral("cmdSalva"));
    }
    void writePages(int count)
    {
        // Appends blank pages, so a page saved later is numbered after them and its photo files
        // carry that number.
        CatalogueFile file(m_folder->file(QStringLiteral("Camere.cat")));
        TPaginaCatalogo page;
        for (int n = 0; n < count; ++n)
            file.append(page);
    }
    // The four quarters of a stored picture, for pictures made by TestImages::quarters.
    static void verifyQuarters(const QImage& image, QColor topLeft = Qt::red)
    {
        // Each sample point lies well inside its quarter of the 312 x 208 picture, so JPEG
        // blurring along the borders between quarters does not matter.
        QCOMPARE(image.size(), QSize(312, 208));
        QVERIFY(TestImages::near(image.pixelColor(60, 40), topLeft));
        QVERIFY(TestImages::near(image.pixelColor(250, 40), Qt::green));
        QVERIFY(TestImages::near(image.pixelColor(60, 170), Qt::blue));
        QVERIFY(TestImages::near(image.pixelColor(250, 170), Qt::yellow));
    }
    static bool looksLikePlaceholder(const QImage& image)
    {
        // The placeholder is compared after the same fitting the store applies, at four points
        // with tolerance 24, because the stored copy has passed through JPEG.
        const QImage expected = SlotPhotoStore::fitted(SlotPhotos::placeholder());
        for (QPoint p : {QPoint(10, 10), QPoint(156, 150), QPoint(300, 200), QPoint(48, 120)}) {
            if (!TestImages::near(image.pixelColor(p), expected.pixelColor(p), 24))
                return false;
        }
        return image.size() == QSize(312, 208);
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        m_editor = std::make_unique<PageEditor>(AppContext{&m_fake, m_folder->path()});
        m_editor->openCatalogue(m_folder->file(QStringLiteral("Camere.cat")), QStringLiteral("Camere"));
        m_editor->show();
    }

    void cleanup()
    {
        m_editor.reset();
        m_folder.reset();
        VERIFY_DESKTOP(m_fake);
    }

    void placeholderIsOurPicture()
    {
        // 156 x 104 is exactly half of 312 x 208, so fitting the placeholder into a slot doubles
        // it.
        QCOMPARE(SlotPhotos::placeholder().size(), QSize(156, 104));
        QVERIFY(!SlotPhotos::placeholder().hasAlphaChannel());
        for (int slot = 0; slot < 8; ++slot)
            QVERIFY(isPlaceholder(slot));
        // The blank picture of imgBianco holds the very same image.
        QCOMPARE(m_editor->findChild<ImageView*>(QStringLiteral("imgBianco"))->image(), SlotPhotos::placeholder());
    }

    void choosingAPhoto_data()
    {
        QTest::addColumn<QString>("file"); // "" cancels
        QTest::addColumn<QSize>("expected");
        // The last two rows expect 64 x 48, the size of the picture slot C held before the second
        // choice.
        QTest::newRow("JPEG keeps its size") << "sala.jpg" << QSize(800, 600);
        QTest::newRow("bitmap keeps its size") << "letto.bmp" << QSize(300, 500);
        // Refused with a message; the slot keeps the picture it had.
        QTest::newRow("not a picture") << "appunti.jpg" << QSize(64, 48);
        QTest::newRow("cancelled") << "" << QSize(64, 48);
    }

    void choosingAPhoto()
    {
        QFETCH(QString, file);
        QFETCH(QSize, expected);
        // Slot C already holds a picture the user chose earlier.
        choose(2, picture(QStringLiteral("prima.jpg"), {64, 48}));
        QString path;
        QString refusal;
        if (file == u"appunti.jpg") {
            path = m_folder->file(QStringLiteral("Immagini/appunti.jpg"));
            // A text file with a picture extension, so the refusal rests on the contents and not
            // on the name.
            m_folder->write(QStringLiteral("Immagini/appunti.jpg"), "Misure da ricontrollare");
            refusal = PictureOffer::NotAPicture;
        } else if (!file.isEmpty()) {
            path = picture(file, expected);
        }
        choose(2, path, refusal);
        // The fake records the filter the dialog was opened with.
        QCOMPARE(m_fake.lastFilter, PictureOffer::DialogFilter);
        QCOMPARE(shown(2).size(), expected);
        // Nothing reaches the program folder until the page is saved.
        QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("Foto_Arredi"))));
    }

    void savingWritesEightStoredPhotos()
    {
        // With one page already present, the saved page is page 2 and its files end in _2. The
        // last check confirms that nothing was written for page 1.
        writePages(1);
        choose(0, picture(QStringLiteral("divano.jpg"), {800, 600}));
        choose(1, picture(QStringLiteral("tavolo.bmp"), {600, 400}, Qt::magenta));
        fillSlotA();
        save();
        // All eight files are written even though only A and B were chosen; the other six carry
        // the fitted placeholder.
        for (int slot = 0; slot < 8; ++slot) {
            const QChar x = TPaginaCatalogo::slotLetter(slot);
            const QImage stored(photoFile(x, 2));
            QCOMPARE(stored.size(), QSize(312, 208));
            QCOMPARE(QImageReader(photoFile(x, 2)).format(), QByteArray("jpeg"));
            QCOMPARE(QImage(previewFile(x)).size(), QSize(312, 208));
            // After the save the slots show the stored renditions.
            QCOMPARE(shown(slot).size(), QSize(312, 208));
            if (slot >= 2)
                QVERIFY2(looksLikePlaceholder(stored), qPrintable(QString(x)));
        }
        verifyQuarters(QImage(photoFile(u'A', 2)));
        verifyQuarters(QImage(photoFile(u'B', 2)), Qt::magenta);
        verifyQuarters(shown(1), Qt::magenta);
        QVERIFY(!QFile::exists(photoFile(u'A', 1)));
    }

    // A photo keeps its proportions in its slot file, in the slot after the save and on the
    // printed sheet: the whole picture as large as it fits, white around it.
    void slotPhotosKeepTheirProportions_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("where"); // the picture's place in the 312 x 208 slot picture
        // Worked sizes: 2000 x 3000 is bounded by height, giving 208 high and 208*2000/3000 = 138
        // wide, centred at (312-138)/2 = 87. For 1600 x 900, 312*900/1600 = 175 high at top 16. A
        // square gives 208 at left 52.
        QTest::newRow("portrait lamp") << QSize(2000, 3000) << QRect(87, 0, 138, 208);
        QTest::newRow("landscape 16:9") << QSize(1600, 900) << QRect(0, 16, 312, 175);
        QTest::newRow("square") << QSize(1000, 1000) << QRect(52, 0, 208, 208);
    }
    void slotPhotosKeepTheirProportions()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, where);
        choose(0, picture(QStringLiteral("lampada.jpg"), size));
        fillSlotA();
        save();

        // The middles of the picture's quarters, and of the white bands beside or above it.
        const auto at = [&where](double x, double y) {
            return QPointF(where.left() + where.width() * x, where.top() + where.height() * y);
        };
        const QList<std::pair<QPointF, QColor>> samples = {
            {at(0.25, 0.25), Qt::red},    {at(0.75, 0.25), Qt::green}, {at(0.25, 0.75), Qt::blue},
            {at(0.75, 0.75), Qt::yellow}, {at(0.5, 0.5), QColor()},
        };
        QList<QPointF> white;
        // A band is sampled at its middle only when it is wider than 8 pixels. For portrait that
        // is x = 43.5 and 268.5; for landscape it is y = 8 and 200.
        if (where.left() > 8)
            white << QPointF(where.left() / 2.0, 104) << QPointF(312 - where.left() / 2.0, 104);
        if (where.top() > 8)
            white << QPointF(156, where.top() / 2.0) << QPointF(156, 208 - where.top() / 2.0);
        // Some white point must be checked unless the picture fills the whole slot.
        QVERIFY(!white.isEmpty() || where.size() == QSize(312, 208));
        const auto check = [&](const std::function<QColor(QPointF)>& colourAt, const char* what) {
            for (const auto& [point, colour] : samples) {
                if (colour.isValid())
                    QVERIFY2(TestImages::near(colourAt(point), colour), what);
            }
            for (const QPointF& point : white)
                QVERIFY2(TestImages::near(colourAt(point), Qt::white, 6), what);
        };
        const QImage stored(photoFile(u'A', 1));
        QCOMPARE(stored.size(), QSize(312, 208));
        check([&](QPointF p) { return stored.pixelColor(p.toPoint()); }, "slot file");
        QCOMPARE(shown(0).size(), QSize(312, 208));
        check([&](QPointF p) { return shown(0).pixelColor(p.toPoint()); }, "slot after the save");

        const QString pdf = m_folder->file(QStringLiteral("pagina.pdf"));
        // The watcher acts only on the print window: it queues an accepted print dialog that
        // writes a PDF, then presses the window's print button. Other modal windows are ignored.
        ModalWatcher watcher([&](QWidget* modal) {
            if (!qobject_cast<PagePrintWindow*>(modal))
                return;
            m_fake.expectPrintDialog(true, [pdf](QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
            });
            QTest::mouseClick(modal->findChild<QWidget*>(QStringLiteral("btnStampa")), Qt::LeftButton);
        });
        click(QStringLiteral("cmdStampa"));
        QCOMPARE(watcher.count(), 1);
        // The first page of the PDF is rasterised at 150 dots per inch.
        const QImage sheet = PdfProbe::raster(pdf, 0, 150);
        QVERIFY(!sheet.isNull());
        // Slot A's 3:2 picture prints 42 x 28 mm at 12.5, 17 mm.
        check(
            [&](QPointF p) { return PrintProbe::colourAt(sheet, 150, 12.5 + p.x() * 42 / 312, 17 + p.y() * 28 / 208); },
            "printed sheet");
    }

    void showingAPageLoadsItsPhotos()
    {
        choose(0, picture(QStringLiteral("divano.jpg"), {400, 300}));
        choose(1, picture(QStringLiteral("lampada.jpg"), {400, 300}, Qt::cyan));
        fillSlotA();
        save();
        // A new page clears the slots to the placeholder. Going back with cmdPrimo therefore has
        // to reload the photos from their stored files.
        click(QStringLiteral("cmdNuovo"));
        QVERIFY(isPlaceholder(0) && isPlaceholder(1));

        click(QStringLiteral("cmdPrimo"));
        verifyQuarters(shown(0));
        verifyQuarters(shown(1), Qt::cyan);

        // A photo file removed by hand gives its slot the placeholder.
        QVERIFY(QFile::remove(photoFile(u'B', 1)));
        // Leaving page 1 and coming back forces the reload from disk after the file's removal.
        click(QStringLiteral("cmdNuovo"));
        click(QStringLiteral("cmdPrimo"));
        verifyQuarters(shown(0));
        QVERIFY(isPlaceholder(1));
    }

    void pagesWithoutPhotoFilesShowThePlaceholder()
    {
        // A catalogue copied in without its pictures, and an unreadable picture file.
        writePages(2);
        // Slot D of page 2 gets a file holding text instead of a picture.
        m_folder->write(QStringLiteral("Foto_Arredi/Camere_Foto_D_2.jpg"), "non è una foto");
        // cmdUltimo shows page 2, the one with the unreadable file.
        click(QStringLiteral("cmdUltimo"));
        for (int slot = 0; slot < 8; ++slot)
            QVERIFY(isPlaceholder(slot));
    }

    void unsavedChoiceLeavesNoFile()
    {
        writePages(2);
        click(QStringLiteral("cmdPrimo"));
        choose(2, picture(QStringLiteral("poltrona.jpg"), {300, 200}));
        // Asked about the chosen picture, the user drops it.
        m_fake.expectYesNoCancel(
            QStringLiteral("Le modifiche alla pagina corrente non sono state salvate. Salvarle ora?"),
            DesktopServices::Answer::No);
        // Answering No drops the chosen picture, and page 2, which has no photo files, shows the
        // placeholder.
        click(QStringLiteral("cmdAvanti"));
        QVERIFY(isPlaceholder(2));
        QVERIFY(QDir(m_folder->file(QStringLiteral("Foto_Arredi"))).isEmpty());
        // Page 1 shows the placeholder again because the chosen picture was never saved.
        click(QStringLiteral("cmdIndietro"));
        QVERIFY(isPlaceholder(2));
    }

    void photoFolderOutOfReachIsSilent()
    {
        // A file stands where the photo folder should be made.
        m_folder->write(QStringLiteral("Foto_Arredi"), "x");
        choose(0, picture(QStringLiteral("divano.jpg"), {400, 300}));
        fillSlotA();
        save();
        // The page is still saved: position 1 and a 5000-byte catalogue, one page. Only the
        // Inserted message queued by save is expected, and with no stored renditions every slot
        // shows the placeholder.
        QCOMPARE(m_editor->findChild<QLabel*>(QStringLiteral("lblPosizione"))->text(), QStringLiteral("1"));
        QCOMPARE(QFileInfo(m_folder->file(QStringLiteral("Camere.cat"))).size(), 5000);
        for (int slot = 0; slot < 8; ++slot)
            QVERIFY(isPlaceholder(slot));
    }

    void oneUnwritablePhotoFileGetsThePlaceholder()
    {
        // A directory at slot B's file path keeps that one file from being written, while A and C
        // still are.
        QDir().mkpath(photoFile(u'B', 1));
        choose(0, picture(QStringLiteral("divano.jpg"), {400, 300}));
        choose(1, picture(QStringLiteral("lampada.jpg"), {400, 300}, Qt::cyan));
        choose(2, picture(QStringLiteral("tavolo.jpg"), {400, 300}, Qt::magenta));
        fillSlotA();
        save();
        verifyQuarters(QImage(photoFile(u'A', 1)));
        verifyQuarters(QImage(photoFile(u'C', 1)), Qt::magenta);
        QVERIFY(looksLikePlaceholder(QImage(previewFile(u'B'))));
        QVERIFY(looksLikePlaceholder(shown(1)));
    }

    void previewAndPrintRefreshTheSlotsFirst_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("preview") << "cmdAnteprima"
                                 << "PagePreviewWindow";
        QTest::newRow("print") << "cmdStampa"
                               << "PagePrintWindow";
    }

    void previewAndPrintRefreshTheSlotsFirst()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        choose(3, picture(QStringLiteral("armadio.jpg"), {1200, 600}, Qt::darkRed));
        QSize seenInSlot;
        // Records slot D's size at the moment the window opens, proving the refresh ran before it.
        ModalWatcher watcher([&](QWidget*) { seenInSlot = shown(3).size(); });
        click(button);
        QCOMPARE(watcher.seen(), window);
        // The window opened on pictures already brought to 312 x 208.
        QCOMPARE(seenInSlot, QSize(312, 208));
        verifyQuarters(shown(3), Qt::darkRed);
        for (int slot = 0; slot < 8; ++slot)
            QCOMPARE(QImage(previewFile(TPaginaCatalogo::slotLetter(slot))).size(), QSize(312, 208));
        // The refresh writes only preview files; with the page unsaved, no photo file exists for
        // it.
        QVERIFY(!QFile::exists(photoFile(u'D', 1)));
    }

    // A picture with see-through parts: the left half transparent, the right half blue.
    void transparentAreasComeOutWhite()
    {
        QImage see(400, 300, QImage::Format_ARGB32);
        see.fill(Qt::transparent);
        for (int y = 0; y < 300; ++y) {
            for (int x = 200; x < 400; ++x)
                see.setPixel(x, y, qRgba(0, 0, 255, 255));
        }
        const QString path = m_folder->file(QStringLiteral("Immagini/vetrina.bmp"));
        // The check that follows confirms the BMP is read back with alpha, so the test really
        // exercises transparency.
        m_folder->write(QStringLiteral("Immagini/vetrina.bmp"), TestImages::bmpWithAlpha(see));
        QVERIFY(QImage(path).hasAlphaChannel());

        const auto verifyWhiteAndBlue = [](const QImage& image) {
            QVERIFY(TestImages::near(image.pixelColor(image.width() / 4, image.height() / 2), Qt::white, 8));
            QVERIFY(TestImages::near(image.pixelColor(image.width() * 3 / 4, image.height() / 2), Qt::blue));
        };
        choose(0, path);
        verifyWhiteAndBlue(shown(0));
        fillSlotA();
        save();
        verifyWhiteAndBlue(QImage(photoFile(u'A', 1)));
        verifyWhiteAndBlue(QImage(previewFile(u'A')));
        verifyWhiteAndBlue(shown(0));
    }

    // A 48-MP phone photo taken upright: held at the size the slot needs, standing upright.
    void cameraPhotosAreHeldSmallAndUpright()
    {
        const QString path = m_folder->file(QStringLiteral("Immagini/IMG_0002.jpg"));
        m_folder->write(QStringLiteral("Immagini/IMG_0002.jpg"),
                        TestImages::withOrientation(TestImages::largeJpeg({8000, 6000}), 6));
        choose(1, path);
        const QImage held = shown(1);
        // Orientation 6 stands the 8000 x 6000 picture upright as 6000 x 8000, which is then
        // scaled down within HeldBound, keeping its proportions.
        QCOMPARE(held.size(), QSize(6000, 8000).scaled(SlotPhotoStore::HeldBound, Qt::KeepAspectRatio));
        // Turned right: the stored bottom left is now top left, and so on round.
        const int w = held.width(), h = held.height();
        const QPoint corners[] = {{5, 5}, {w - 5, 5}, {5, h - 5}, {w - 5, h - 5}};
        const int greys[] = {TestImages::LargeGreys[2], TestImages::LargeGreys[0], TestImages::LargeGreys[3],
                             TestImages::LargeGreys[1]};
        for (int i = 0; i < 4; ++i)
            QVERIFY(qAbs(qGray(held.pixel(corners[i])) - greys[i]) < 8);
    }

    // Stored pictures below and above a 16 KiB write buffer, the disk full 100 bytes short.
    void fullDiskKeepsTheEarlierSlotPhoto_data()
    {
        QTest::addColumn<int>("step");
        // Noise is set on every step-th row: step 1 fills all rows and gives a stored form over
        // 16384 bytes, while step 26 touches 8 rows and stays under it, as the check below
        // asserts.
        QTest::newRow("small picture") << 26;
        QTest::newRow("large picture") << 1;
    }
    void fullDiskKeepsTheEarlierSlotPhoto()
    {
        QFETCH(int, step);
        writePages(1);
        click(QStringLiteral("cmdPrimo"));
        const QByteArray old = TestImages::jpeg(TestImages::quarters({312, 208}, Qt::black));
        // An earlier stored photo for slot A of page 1; a failed save must leave its bytes
        // untouched.
        m_folder->write(QStringLiteral("Foto_Arredi/Camere_Foto_A_1.jpg"), old);
        QImage noisy = TestImages::quarters({312, 208});
        for (int y = 0; y < 208; y += step) {
            for (int x = 0; x < 312; x += 2)
                noisy.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
        }
        const QString path = m_folder->file(QStringLiteral("Immagini/rumore.bmp"));
        QVERIFY(TestImages::save(noisy, path));
        choose(0, path);
        fillSlotA();
        // The size of the JPEG the save would write for slot A.
        const qsizetype bytes = SlotPhotoStore::storedForm(shown(0)).size();
        // The page (5000 bytes, overwritten in place) fits; slot A's new picture does not.
        QVERIFY(bytes - 100 > 5000);
        QVERIFY2(step == 1 ? bytes > 16384 : bytes < 16384, qPrintable(QString::number(bytes)));
        {
            ModalWatcher watcher({});
            // Limits file size to 100 bytes less than that JPEG while in scope: the 5000-byte page
            // still fits, the new photo does not.
            const FileSizeLimit full(rlim_t(bytes - 100));
            save();
        }
        QCOMPARE(m_folder->read(QStringLiteral("Foto_Arredi/Camere_Foto_A_1.jpg")), old);
        const QStringList left = QDir(m_folder->file(QStringLiteral("Foto_Arredi")))
                                     .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        // No leftover file whose name contains .velmora may stay behind after the failed write.
        QVERIFY2(left.filter(QStringLiteral(".velmora")).isEmpty(), qPrintable(left.join(u' ')));
    }

    void refreshStopsAtItsFirstFailure_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("slot C's file cannot be made") << false;
        QTest::newRow("disk full from the first file") << true;
    }

    void refreshStopsAtItsFirstFailure()
    {
        QFETCH(bool, diskFull);
        // Old previews of an earlier page lie in the folder.
        for (int slot = 0; slot < 8; ++slot)
            TestImages::save(TestImages::quarters({312, 208}, Qt::black),
                             previewFile(TPaginaCatalogo::slotLetter(slot)));
        if (!diskFull) {
            // A directory in place of C's preview file makes slot C the first slot that fails.
            QFile::remove(previewFile(u'C'));
            QDir().mkpath(previewFile(u'C'));
        }
        choose(0, picture(QStringLiteral("divano.jpg"), {800, 600}));
        choose(5, picture(QStringLiteral("credenza.jpg"), {800, 600}, Qt::cyan));
        {
            ModalWatcher watcher({});
            // 512 bytes are too few for any preview file, so the refresh fails on slot A;
            // RLIM_INFINITY sets no limit.
            FileSizeLimit limit(diskFull ? 512 : RLIM_INFINITY);
            click(QStringLiteral("cmdAnteprima"));
        }
        // With a full disk slot A keeps its unrefreshed 800 x 600 picture. Otherwise A, before C,
        // is refreshed to 312 x 208, C fails, and the refresh stops before F.
        QCOMPARE(shown(0).size(), diskFull ? QSize(800, 600) : QSize(312, 208));
        QVERIFY(isPlaceholder(2));
        // Slot F keeps its own picture, never the stale file of an earlier refresh.
        QCOMPARE(shown(5).size(), QSize(800, 600));
    }

    // Every format reaches a slot by a drop and by the paste, as from the dialog: held at
    // its own size, transparent areas white, and saved into the slot's photo file.
    void everyFormatDroppedOrPasted_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("pasted");
        for (const char* format : {"jpeg", "bmp", "png", "webp", "tiff", "gif", "heic", "avif"}) {
            QTest::addRow("%s dropped", format) << QByteArray(format) << false;
            QTest::addRow("%s pasted", format) << QByteArray(format) << true;
        }
    }
    void everyFormatDroppedOrPasted()
    {
        QFETCH(QByteArray, format);
        QFETCH(bool, pasted);
        QImage picture = TestImages::quarters({240, 160}).convertToFormat(QImage::Format_ARGB32);
        // JPEG and BMP are expected to lose alpha, so only the other formats get a transparent
        // strip along the left half of the top row.
        const bool keepsAlpha = format != "jpeg" && format != "bmp";
        if (keepsAlpha) {
            for (int x = 0; x < 120; ++x)
                picture.setPixel(x, 0, qRgba(255, 0, 0, 0));
        }
        const QByteArray bytes = PictureFiles::encode(picture, format);
        const QString file = m_folder->file(QStringLiteral("Immagini/foto.") + QString::fromLatin1(format));
        m_folder->write(QStringLiteral("Immagini/foto.") + QString::fromLatin1(format), bytes);
        ImageView* view = m_editor->photo(3);
        if (pasted)
            PictureDrop::paste(view, PictureDrop::data(QStringLiteral("image/") + QString::fromLatin1(format), bytes));
        else
            QVERIFY(PictureDrop::drop(view, PictureDrop::files({file})));
        QCOMPARE(shown(3).size(), QSize(240, 160));
        QVERIFY(!shown(3).hasAlphaChannel());
        // Pixel (20, 0) lies in that strip: white where the format kept the transparency, the
        // underlying red where it did not.
        QVERIFY(TestImages::near(shown(3).pixelColor(20, 0), keepsAlpha ? QColor(Qt::white) : QColor(Qt::red), 16));
        QVERIFY(TestImages::near(shown(3).pixelColor(20, 20), Qt::red));
        QVERIFY(TestImages::near(shown(3).pixelColor(220, 140), Qt::yellow));

        fillSlotA();
        save();
        const QImage stored(photoFile(u'D', 1));
        QCOMPARE(stored.size(), QSize(312, 208));
        QVERIFY(TestImages::near(stored.pixelColor(60, 60), Qt::red));
        QVERIFY(TestImages::near(stored.pixelColor(250, 170), Qt::yellow));
    }

    // A phone's HEIC, held sideways, goes into a slot upright.
    void phoneHeicStandsUprightInASlot()
    {
        HeifPictures::Options options;
        options.orientation = 8;
        options.exifOrientation = 8;
        m_folder->write(QStringLiteral("Immagini/IMG_0002.HEIC"),
                        HeifPictures::encode(TestImages::quarters({300, 200}), options));
        choose(1, m_folder->file(QStringLiteral("Immagini/IMG_0002.HEIC")));
        // The 300 x 200 picture comes out 200 x 300, with the green top-right quarter now at top
        // left and the blue bottom-left quarter at bottom right.
        QCOMPARE(shown(1).size(), QSize(200, 300));
        QVERIFY(TestImages::near(shown(1).pixelColor(10, 10), Qt::green));
        QVERIFY(TestImages::near(shown(1).pixelColor(190, 290), Qt::blue));
    }

    // What a slot refuses leaves it as it was, with a short message.
    void refusedDropsAndPastesLeaveTheSlot_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("two files dropped") << "two" << PictureOffer::SeveralFiles;
        QTest::newRow("a folder dropped") << "folder" << PictureOffer::FolderOffered;
        QTest::newRow("a document dropped") << "document" << PictureOffer::NotAPicture;
        QTest::newRow("a HEIC claiming 100000 x 100000 dropped") << "huge" << PictureOffer::TooLarge;
        QTest::newRow("nothing to paste") << "text" << PictureOffer::NothingToPaste;
    }
    void refusedDropsAndPastesLeaveTheSlot()
    {
        QFETCH(QString, what);
        QFETCH(QString, refusal);
        choose(5, picture(QStringLiteral("prima.jpg"), {64, 48}));
        const QImage before = shown(5);
        const QString note = m_folder->file(QStringLiteral("Immagini/misure.txt"));
        m_folder->write(QStringLiteral("Immagini/misure.txt"), "Larghezza 180 cm");
        const QString huge = m_folder->file(QStringLiteral("Immagini/enorme.heic"));
        // The HEIC content is 64 x 48, but its header claims 100000 x 100000.
        m_folder->write(QStringLiteral("Immagini/enorme.heic"),
                        HeifPictures::claiming(HeifPictures::encode(TestImages::quarters({64, 48})), 100000, 100000));
        m_fake.expectMessage(Kind::Warning, refusal);
        ImageView* view = m_editor->photo(5);
        if (what == u"text") {
            auto* mime = new QMimeData;
            mime->setText(QStringLiteral("Poltrona"));
            PictureDrop::paste(view, mime);
        } else {
            // The default list holds one picture; each case then extends or replaces it.
            QStringList files{picture(QStringLiteral("seconda.png"), {32, 24})};
            if (what == u"two")
                files << note;
            else if (what == u"folder")
                files = QStringList{m_folder->file(QStringLiteral("Immagini"))};
            else if (what == u"document")
                files = QStringList{note};
            else
                files = QStringList{huge};
            QVERIFY(PictureDrop::drop(view, PictureDrop::files(files)));
        }
        // An exact comparison: the refused offer changed no pixel of the earlier picture.
        QCOMPARE(shown(5), before);
    }

    // Every slot picture takes the focus when clicked, shows a frame, and pastes with
    // Ctrl+V or its menu's entry.
    void everySlotTakesThePaste()
    {
        QApplication::clipboard()->setImage(TestImages::quarters({90, 60}, Qt::magenta));
        for (int slot = 0; slot < SlotPhotos::SlotCount; ++slot) {
            ImageView* view = m_editor->photo(slot);
            // Each slot carries exactly one action, the paste entry.
            QCOMPARE(view->actions().size(), 1);
            QCOMPARE(view->actions().constFirst()->text(), PictureTarget::PasteText);
            view->actions().constFirst()->trigger();
            QCOMPARE(shown(slot).size(), QSize(90, 60));
        }
        // A click opens the dialog and gives the picture the focus, shown by its frame.
        m_editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
        // The dialog is cancelled; the click alone must still give the picture the focus.
        choose(7, QString());
        QVERIFY(m_editor->photo(7)->hasFocus());
        // The frame is a child named with slot 7's letter, H.
        QVERIFY(m_editor->photo(7)->findChild<QWidget*>(QStringLiteral("imgFoto_H_fuoco"))->isVisible());
    }
};

QTEST_MAIN(TestSlotPhotos)
#include "tst_slotphotos.moc"
