#include "archive/cardwindow.h"
#include "core/archivefile.h"
#include "core/cardphoto.h"
#include "core/programfolder.h"
#include "ui/desktopservices.h"
#include "ui/imageview.h"

#include "disksync.h"
#include "peakmemory.h"
#include "ratio.h"
#include "synthetic.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>

#include <memory>
#include <unistd.h>

namespace {

// The card window must never wait for a person here: any box or dialog is a failure, except
// the information box of a save and the open-file dialog when a file to pick is set.
class NoDesktop : public DesktopServices {
public:
    bool message(QWidget*, Message kind, const QString&) override
    {
        if (kind != Message::Information || !acceptInformation)
            failed = true;
        return false;
    }
    QString openFileName(QWidget*, const QString&, const QString&) override
    {
        failed = failed || pick.isEmpty();
        return pick;
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, const QString&) override
    {
        return failed = true, QString();
    }
    bool printDialog(QWidget*, QPrinter&) override { return failed = true, false; }
    void open(const QString&) override { failed = true; }

    bool failed = false;
    bool acceptInformation = false;
    QString pick;
};

struct Window {
    NoDesktop desktop;
    std::unique_ptr<CardWindow> window;

    explicit Window(const QString& folder)
        : window(std::make_unique<CardWindow>(AppContext{&desktop, folder}))
    {
        window->show();
        QApplication::processEvents();
    }
    void click(const char* name) { window->findChild<QAbstractButton*>(QLatin1String(name))->click(); }
    QString position() const { return window->findChild<QLabel*>(QStringLiteral("lblPosizione"))->text(); }
    ImageView* photo() const { return window->findChild<ImageView*>(QStringLiteral("imgFoto")); }
};

// A program folder with one card whose stored photo is a 12-megapixel camera picture.
QString photoFolder()
{
    static const QString folder = [] {
        const QString f = Synthetic::scratchFolder(QStringLiteral("cardwindow-photo"));
        ArchiveFile(f).append(Synthetic::card(0));
        Synthetic::writeJpeg(ProgramFolder::cardPhoto(f, 1), Synthetic::CameraPhoto);
        return f;
    }();
    return folder;
}

const Ratio::Pair showPhoto{
    "CardWindow.ShowCardWithPhoto",
    "showing card 1 with its 12-megapixel photo, painted / decoding that photo alone",
    1.5,
    [](benchmark::State& state) {
        const QString path = ProgramFolder::cardPhoto(photoFolder(), 1);
        for (auto _ : state) {
            QImageReader reader(path);
            const QImage image = reader.read();
            benchmark::DoNotOptimize(image.constBits());
            if (image.size() != Synthetic::CameraPhoto) {
                state.SkipWithError("the photo did not decode");
                break;
            }
        }
    },
    [](benchmark::State& state) {
        Window w(photoFolder());
        for (auto _ : state) {
            w.click("cmdNuovo");
            w.click("cmdPrimo");
            w.photo()->repaint();
            if (w.photo()->image().size() !=
                    Synthetic::CameraPhoto.scaled(CardPhoto::ShownBound, Qt::KeepAspectRatio) ||
                w.desktop.failed) {
                state.SkipWithError("card 1 was not shown with its photo");
                break;
            }
        }
    },
};

// --- A 48-megapixel phone photo ---------------------------------------------------------

constexpr QSize PhonePhoto{8000, 6000};

// A program folder with one card whose stored photo is a 48-megapixel JPEG, and a copy of
// that photo outside it, as the user picks it.
QString phoneFolder()
{
    static const QString folder = [] {
        const QString f = Synthetic::scratchFolder(QStringLiteral("cardwindow-phone"));
        ArchiveFile(f).append(Synthetic::card(0));
        Synthetic::writeJpeg(ProgramFolder::cardPhoto(f, 1), PhonePhoto);
        QFile::copy(ProgramFolder::cardPhoto(f, 1), f + QStringLiteral("IMG_0048.jpg"));
        return f;
    }();
    return folder;
}

void decodeWhole(benchmark::State& state, const QString& path, QSize size)
{
    for (auto _ : state) {
        QImageReader reader(path);
        reader.setAllocationLimit(0);
        const QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
        if (image.size() != size) {
            state.SkipWithError("the photo did not decode");
            break;
        }
    }
}

const Ratio::Pair showPhonePhoto{
    "CardWindow.ShowCardWith48MPPhoto",
    "showing card 1 with its 48-megapixel photo, painted / decoding that photo alone at full size",
    0.5,
    [](benchmark::State& state) { decodeWhole(state, ProgramFolder::cardPhoto(phoneFolder(), 1), PhonePhoto); },
    [](benchmark::State& state) {
        Window w(phoneFolder());
        peakMegabytes(true);
        for (auto _ : state) {
            w.click("cmdNuovo");
            w.click("cmdPrimo");
            w.photo()->repaint();
            if (w.photo()->image().size() != PhonePhoto.scaled(CardPhoto::ShownBound, Qt::KeepAspectRatio) ||
                w.desktop.failed) {
                state.SkipWithError("card 1 was not shown with its photo");
                break;
            }
        }
        // The whole process: the program, its window and the photo on show.
        const qint64 peak = peakMegabytes(false);
        state.counters["peak_MB"] = double(peak);
        if (peak > 300)
            state.SkipWithError("more than 300 MB resident at the peak");
    },
};

// Copies the photo the user picked into the photo folder, as the store would, optionally
// syncing the copy to the disk.
void copyPhoto(benchmark::State& state, bool sync)
{
    const QString source = phoneFolder() + QStringLiteral("IMG_0048.jpg");
    const QString target = Synthetic::scratchFolder(QStringLiteral("cardwindow-copy")) + QStringLiteral("copia.jpg");
    for (auto _ : state) {
        QFile in(source);
        QFile out(target);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(in.readAll()) != in.size() || !out.flush() || (sync && ::fsync(out.handle()) != 0)) {
            state.SkipWithError("the copy failed");
            break;
        }
    }
}

// Saves card 1 with the 48-megapixel photo freshly picked: the record, then the photo.
void storePhonePhoto(benchmark::State& state)
{
    const QString source = phoneFolder() + QStringLiteral("IMG_0048.jpg");
    const QString folder = Synthetic::scratchFolder(QStringLiteral("cardwindow-store"));
    ArchiveFile(folder).append(Synthetic::card(0));
    Window w(folder);
    w.desktop.acceptInformation = true;
    w.desktop.pick = source;
    w.click("cmdPrimo");
    const qint64 size = QFileInfo(source).size();
    for (auto _ : state) {
        state.PauseTiming();
        w.click("btnCaricaFoto");
        state.ResumeTiming();
        w.click("cmdSalva");
        if (QFileInfo(ProgramFolder::cardPhoto(folder, 1)).size() != size || w.desktop.failed) {
            state.SkipWithError("the photo was not stored whole");
            break;
        }
    }
}

// The work of the save itself, syncing held off: the disk's own time is the next figure.
const Ratio::Pair storePhone{
    "CardWindow.Store48MPPhoto",
    "saving card 1 with a photo picked from a 48-megapixel JPEG, unsynced / copying that file",
    1.2,
    [](benchmark::State& state) { copyPhoto(state, false); },
    [](benchmark::State& state) {
        const DiskSync::Skipped unsynced;
        storePhonePhoto(state);
    },
};

// Wall time, with the disk: the save syncs the record, the photo and its folder before it
// reports success. Shown beside the checked figure above, against the same copy unsynced,
// so the time the syncing adds is in plain view.
const Ratio::Pair storePhoneSynced{
    "CardWindow.Store48MPPhotoSynced",
    "the same save, synced to the disk / copying that file without syncing (wall time)",
    Ratio::ShownOnly,
    [](benchmark::State& state) { copyPhoto(state, false); },
    storePhonePhoto,
    Ratio::Clock::Real,
};

// What one sync costs on this disk: the copy synced against the copy unsynced.
const Ratio::Pair syncCost{
    "CardWindow.SyncCost",
    "copying the 48-megapixel JPEG and syncing it / copying it without syncing (wall time)",
    Ratio::ShownOnly,
    [](benchmark::State& state) { copyPhoto(state, false); },
    [](benchmark::State& state) { copyPhoto(state, true); },
    Ratio::Clock::Real,
};

// Walks back and forth over the last cards of an archive of `cards` cards, through a
// program folder of its own that links to the shared archive (the window makes its photo
// folder there). Several cards are walked so the figure does not hang on the texts of one.
void navigate(benchmark::State& state, int cards)
{
    const QString folder = Synthetic::scratchFolder(QStringLiteral("cardwindow-nav-%1").arg(cards));
    QFile::link(Synthetic::sharedArchiveFolder(cards) + ArchiveFile::FileName, folder + ArchiveFile::FileName);
    Window w(folder);
    w.click("cmdUltimo");
    const QString last = QString::number(cards);
    constexpr int steps = 25;
    for (auto _ : state) {
        for (int i = 0; i < steps; ++i)
            w.click("cmdIndietro");
        for (int i = 0; i < steps; ++i)
            w.click("cmdAvanti");
        if (w.position() != last || w.desktop.failed) {
            state.SkipWithError("the walk did not come back to the last card");
            break;
        }
    }
}

const Ratio::Pair navigation{
    "CardWindow.Navigate",
    "25 times previous, 25 times next at the end of an archive of 100,000 cards / of 1,000 cards",
    1.5,
    [](benchmark::State& state) { navigate(state, 1'000); },
    [](benchmark::State& state) { navigate(state, 100'000); },
};

} // namespace
