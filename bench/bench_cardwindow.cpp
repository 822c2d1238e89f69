#include "ratio.h"
#include "synthetic.h"

#include "archive/cardphoto.h"
#include "archive/frmcat_camere.h"
#include "storage/archivefile.h"
#include "storage/programfolder.h"
#include "ui/desktopservices.h"
#include "ui/imageview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QLabel>

#include <memory>

namespace {

// The card window must never wait for a person here: any box or dialog is a failure.
class NoDesktop : public DesktopServices {
public:
    bool message(QWidget*, Message, const QString&) override { return failed = true, false; }
    QString openFileName(QWidget*, const QString&, const QString&) override { return failed = true, QString(); }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, const QString&) override
    {
        return failed = true, QString();
    }
    bool printDialog(QWidget*, QPrinter&) override { return failed = true, false; }
    void open(const QString&) override { failed = true; }

    bool failed = false;
};

struct Window {
    NoDesktop desktop;
    std::unique_ptr<TfrmCat_Camere> window;

    explicit Window(const QString& folder)
        : window(std::make_unique<TfrmCat_Camere>(AppContext{&desktop, folder}))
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
            if (w.photo()->image().size() != Synthetic::CameraPhoto || w.desktop.failed) {
                state.SkipWithError("card 1 was not shown with its photo");
                break;
            }
        }
    },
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
