/*
 * Builds the maximised start screen. Picture buttons come from a table, and three app boxes each
 * hold a picture and a text button that emit the same navigation signal. The screen also handles
 * the info, help, web site, credits, backup and restore actions. The constructor calls share() on
 * the folder's use object, and the same object is later passed to BackupJobs::restore. On the
 * first show only, the screen reads the mount table and warns if the folder's mount lacks record
 * locks. A close from the frame becomes exitRequested.
 */
#include "startscreen.h"

#include "app/aboutwindow.h"
#include "app/backupjobs.h"
#include "app/backupmessages.h"
#include "app/splashscreen.h"
#include "app/starthelp.h"
#include "core/mountcheck.h"
#include "core/palette.h"
#include "ui/controltable.h"
#include "ui/desktopservices.h"
#include "ui/helpwindow.h"
#include "ui/maker.h"
#include "ui/shape.h"
#include "ui/svgpicture.h"
#include "ui/windowbackground.h"
#include "ui/workprogress.h"

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

// One app box. Its picture sits at x + 11 and its text button at x + 32. `signal` is the member
// signal that both buttons emit.
struct AppEntry {
    const char* picture;
    const char* pictureName;
    const char* buttonName;
    const char* lettering;
    const char* boxName;
    int x; // left of the app's box
    void (StartScreen::*signal)();
};

// The boxes are 329 apart (8, 337, 666). Each box is 320 wide.
const AppEntry entries[] = {
    {":/app/start_archive.svg", "imgApp01", "btnApp01", "Archivio beni di arredo", "bkgApp06", 8,
     &StartScreen::archiveRequested},
    {":/app/start_create.svg", "imgApp02", "btnApp02", "Crea nuovo catalogo", "bkgApp08", 337,
     &StartScreen::createCatalogueRequested},
    {":/app/start_open.svg", "imgApp03", "btnApp03", "Apri catalogo esistente", "bkgApp10", 666,
     &StartScreen::openCatalogueRequested},
};

} // namespace

StartScreen::StartScreen(const AppContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_use(context.folder)
{
    // Called before anything else in the window is built.
    m_use.share();
    setObjectName(QStringLiteral("StartScreen"));
    setWindowTitle(QStringLiteral(" Velmora"));
    setWindowState(Qt::WindowMaximized);
    QWidget* panel = WindowBackground::install(this, QSize(995, 692));

    // The picture buttons, in the order they are made: each named for a screen reader by
    // its hint, as the window has no status line.
    // clang-format off
    static const ButtonRow<StartScreen> pictures[] = {
        {"imgInfo", ":/app/start_info.svg", nullptr, {16, 16, 30, 30}, "Informazioni su Velmora",
         &StartScreen::imgInfoClick},
        {"imgCopia", ":/app/start_backup.svg", nullptr, {876, 16, 29, 28}, "Copia di sicurezza",
         &StartScreen::imgCopiaClick},
        {"imgRipristina", ":/app/start_restore.svg", nullptr, {913, 16, 29, 28}, "Ripristina",
         &StartScreen::imgRipristinaClick},
        {"imgGuida", ":/ui/guida.svg", nullptr, {950, 16, 29, 28}, "Guida", &StartScreen::imgGuidaClick},
        {"imgSito", ":/app/start_web.svg", nullptr, {17, 626, 961, 22}, "Sito web", &StartScreen::imgSitoClick},
        {"imgCrediti", ":/app/start_credits.svg", nullptr, {16, 658, 23, 22}, "Crediti",
         &StartScreen::imgCreditiClick},
        {"imgEsci", ":/app/start_exit.svg", nullptr, {958, 662, 17, 18}, "Esci", &StartScreen::exitRequested},
    };
    // clang-format on
    const std::span<const ButtonRow<StartScreen>> rows(pictures);

    (new Shape(panel, QRect(8, 8, 978, 114), Qt::white, Palette::BoxBorder))->named(QStringLiteral("shpNomeApp"));
    // Row 0, the info button, made before the title picture.
    ControlTable::buttons<StartScreen>(this, panel, nullptr, rows.subspan(0, 1));
    new SvgPicture(panel, QStringLiteral("icoTitoloApp"), QStringLiteral(":/app/start_title.svg"),
                   QRect(84, 26, 818, 56));
    // Rows 1 to 3: backup, restore and help, at the top right.
    ControlTable::buttons<StartScreen>(this, panel, nullptr, rows.subspan(1, 3));
    new SvgPicture(panel, QStringLiteral("imgSottotitolo"), QStringLiteral(":/app/start_subtitle.svg"),
                   QRect(17, 88, 961, 22));

    for (const AppEntry& entry : entries) {
        (new Shape(panel, QRect(entry.x, 128, 320, 480), Qt::white, Palette::BoxBorder))
            ->named(QString::fromLatin1(entry.boxName));
        auto* photo = ControlTable::button(panel, nullptr, entry.pictureName, entry.picture, nullptr,
                                           QRect(entry.x + 11, 150, 298, 388), entry.lettering);
        auto* button = ControlTable::button(panel, nullptr, entry.buttonName, nullptr, entry.lettering,
                                            QRect(entry.x + 32, 544, 258, 45), nullptr);
        // The picture and the text button emit the same signal, so both open the same app.
        connect(photo, &QAbstractButton::clicked, this, entry.signal);
        connect(button, &QAbstractButton::clicked, this, entry.signal);
    }

    (new Shape(panel, QRect(8, 616, 978, 70), Qt::white, Palette::BoxBorder))->named(QStringLiteral("shpCalce"));
    // Rows 4 onward: web site, credits and exit. The exit row emits exitRequested directly through
    // its member pointer.
    ControlTable::buttons<StartScreen>(this, panel, nullptr, rows.subspan(4));
}

// Accepting alone would not end the program, because main turns off quitting on the last window
// closed. The signal is left to whoever handles the exit.
void StartScreen::closeEvent(QCloseEvent* event)
{
    event->accept();
    Q_EMIT exitRequested();
}

// Depends only on its two arguments. It returns an empty string when MountCheck finds no risk;
// otherwise %1 names the mount option MountCheck reports.
QString StartScreen::shareWarning(const QString& folder, const QByteArray& mountinfo)
{
    if (MountCheck::forFolder(folder, mountinfo) == MountCheck::Risk::None)
        return {};
    return QStringLiteral(
               "Attenzione: la cartella dei dati si trova su una condivisione di rete montata senza i blocchi "
               "dei record (opzione %1).\n\nFinché il montaggio non viene corretto, più postazioni non "
               "devono usare questa cartella contemporaneamente: i salvataggi di una potrebbero cancellare "
               "quelli di un'altra senza alcun avviso.")
        .arg(MountCheck::option(folder, mountinfo));
}

void StartScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Returning to this screen from another window shows it again, but the check and any warning
    // happen only once.
    if (m_shareChecked)
        return;
    m_shareChecked = true;
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    // An unreadable mount table gives no warning at all.
    if (!table.open(QIODevice::ReadOnly))
        return;
    // canonicalFilePath resolves links so the real mount is matched. It returns an empty string
    // for a missing folder, and then the path is used as given.
    const QString resolved = QFileInfo(m_context.folder).canonicalFilePath();
    const QString warning = shareWarning(resolved.isEmpty() ? m_context.folder : resolved, table.readAll());
    // Once the window is on the screen, so the box has it behind.
    if (!warning.isEmpty())
        QTimer::singleShot(0, this, [this, warning] { m_context.desktop->warning(this, warning); });
}

void StartScreen::imgInfoClick()
{
    AboutWindow about(m_context, this);
    about.exec();
}

void StartScreen::imgGuidaClick() { HelpWindow::showTopic(m_context, this, StartHelp::topic()); }

void StartScreen::imgSitoClick() { m_context.desktop->open(Maker::webAddress()); }

void StartScreen::imgCreditiClick()
{
    SplashScreen credits(m_context, this);
    credits.exec();
}

namespace {

// The progress strip counts megabytes, so folders of any size fit its numbers.
int megabytes(qint64 bytes) { return int((bytes + (1 << 20) - 1) >> 20); }

} // namespace

void StartScreen::imgCopiaClick()
{
    // The proposed name goes in the home folder and carries today's date in year-month-day form.
    const QString proposed = QDir::home().filePath(
        QStringLiteral("Velmora-copia-%1.zip").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    const QString zip = m_context.desktop->saveFileName(this, QStringLiteral("Copia di sicurezza"),
                                                        QStringLiteral("Copia di sicurezza (*.zip)|*.zip"), proposed,
                                                        QStringLiteral("zip"));
    // An empty name means the user cancelled the dialog.
    if (zip.isEmpty())
        return;
    BackupOutcome outcome;
    {
        // This block closes the progress display before the result box opens.
        WorkProgress work(this, BackupMessages::progressFormat(), 20);
        outcome = BackupJobs::backUp(m_context.folder, zip, [&work](qint64 done, qint64 total) {
            // Each callback returns work.step's result to the job. Sizes are rounded up to
            // megabytes: 1 byte gives 1, 1048576 gives 1 and 1048577 gives 2.
            return work.step(megabytes(done), megabytes(total));
        });
    }
    // A BackupOutcome that converts to true means success; on failure the outcome itself chooses
    // the error text.
    if (outcome)
        m_context.desktop->information(this, BackupMessages::backupDone());
    else
        m_context.desktop->error(this, BackupMessages::backupFailed(outcome));
}

void StartScreen::imgRipristinaClick()
{
    const QString zip = m_context.desktop->openFileName(this, QStringLiteral("Ripristina"),
                                                        QStringLiteral("Copia di sicurezza (*.zip)|*.zip"));
    // Nothing is touched unless a file was chosen and the risky question was confirmed.
    if (zip.isEmpty() || !m_context.desktop->riskyQuestion(this, BackupMessages::restoreQuestion(zip)))
        return;
    BackupOutcome outcome;
    // Filled by the restore and shown in both the success and the failure message.
    QString keptAs;
    {
        WorkProgress work(this, BackupMessages::progressFormat(), 20);
        outcome = BackupJobs::restore(
            m_context.folder, zip, &m_use,
            [&work](qint64 done, qint64 total) { return work.step(megabytes(done), megabytes(total)); }, &keptAs);
    }
    if (outcome)
        m_context.desktop->information(this, BackupMessages::restoreDone(keptAs));
    else
        m_context.desktop->error(this, BackupMessages::restoreFailed(outcome, keptAs));
}
