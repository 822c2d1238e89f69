#include "previewwindow.h"

#include "core/palette.h"
#include "printwindows/previewpages.h"
#include "printwindows/reporthost.h"
#include "report/report.h"
#include "ui/picturebutton.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

PreviewWindow::PreviewWindow(TReport& report, const ReportHost& host, QWidget* parent)
    : QDialog(parent)
    , m_report(report)
    , m_host(host)
    , m_scroll(new QScrollArea(this))
    , m_pages(new PreviewPages(report.preparedPages(), m_scroll))
    , m_zoomLabel(new QLabel(this))
    , m_zoomMenu(new QMenu(this))
{
    setObjectName(QStringLiteral("frmAnteprima"));
    setWindowTitle(report.name);
    setModal(true);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);

    buildZoomMenu();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildToolbar(report.previewOptions.buttons));
    layout->addWidget(buildPageArea(), 1);

    setZoom(report.previewOptions.zoom);
}

QWidget* PreviewWindow::buildToolbar(int wanted)
{
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("panPulsanti"));
    toolbar->setAutoFillBackground(true);
    QPalette palette = toolbar->palette();
    palette.setColor(QPalette::Window, Palette::AliceBlue);
    toolbar->setPalette(palette);
    auto* buttons = new QHBoxLayout(toolbar);
    buttons->setContentsMargins(8, 4, 8, 4);
    buttons->setSpacing(6);

    const auto addButton = [&](int flag, const char* name, const char* picture, const QString& tip) {
        if (!(wanted & flag))
            return static_cast<PictureButton*>(nullptr);
        auto* button = new PictureButton(toolbar, QString::fromLatin1(name), QString::fromLatin1(picture));
        button->setFixedSize(40, 40);
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        buttons->addWidget(button);
        return button;
    };
    if (auto* b = addButton(pbPrint, "pbPrint", ":/printing/print.svg", QStringLiteral("Stampa")))
        connect(b, &QAbstractButton::clicked, this, [this] { m_host.Print(m_report, this); });
    if (auto* b = addButton(pbZoom, "pbZoom", ":/printing/zoom.svg", QStringLiteral("Zoom"))) {
        connect(b, &QAbstractButton::clicked, this,
                [this, b] { m_zoomMenu->popup(b->mapToGlobal(QPoint(0, b->height()))); });
    }
    if (auto* b =
            addButton(pbFullScreen, "pbFullScreen", ":/printing/fullscreen.svg", QStringLiteral("Schermo intero")))
        connect(b, &QAbstractButton::clicked, this, &PreviewWindow::toggleFullScreen);
    m_zoomLabel->setObjectName(QStringLiteral("lblZoom"));
    m_zoomLabel->setMinimumWidth(60);
    m_zoomLabel->setStyleSheet(Palette::textStyle(Palette::Ink) + QStringLiteral(" font-weight: bold;"));
    buttons->addWidget(m_zoomLabel);
    buttons->addStretch();
    if (auto* b = addButton(pbClose, "pbClose", ":/printing/close.svg", QStringLiteral("Chiudi")))
        connect(b, &QAbstractButton::clicked, this, &QDialog::accept);
    return toolbar;
}

void PreviewWindow::buildZoomMenu()
{
    m_zoomMenu->setObjectName(QStringLiteral("mnuZoom"));
    for (int percent : {50, 75, 100, 150, 200, 300})
        m_zoomMenu->addAction(QStringLiteral("%1%").arg(percent), this, [this, percent] { setZoom(percent / 100.0); });
    m_zoomMenu->addSeparator();
    m_zoomMenu->addAction(QStringLiteral("Larghezza pagina"), this, &PreviewWindow::fitWidth);
    m_zoomMenu->addAction(QStringLiteral("Pagina intera"), this, &PreviewWindow::fitPage);
}

QWidget* PreviewWindow::buildPageArea()
{
    m_scroll->setObjectName(QStringLiteral("scrPagine"));
    m_scroll->setWidget(m_pages);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setBackgroundRole(QPalette::Base);
    QPalette palette = m_scroll->palette();
    palette.setColor(QPalette::Base, Palette::LightBox);
    m_scroll->setPalette(palette);
    return m_scroll;
}

double PreviewWindow::zoom() const { return m_pages->zoom(); }

void PreviewWindow::setZoom(double zoom)
{
    m_pages->setZoom(zoom);
    m_zoomLabel->setText(QStringLiteral("%1%").arg(qRound(m_pages->zoom() * 100)));
}

void PreviewWindow::fitWidth()
{
    const QSizeF page = m_pages->largestPage();
    if (page.width() > 0)
        setZoom((m_scroll->viewport()->width() - 2.0 * PreviewPages::Gap) / page.width());
}

void PreviewWindow::fitPage()
{
    const QSizeF page = m_pages->largestPage();
    if (page.width() > 0 && page.height() > 0) {
        const QSize room = m_scroll->viewport()->size() - QSize(2 * PreviewPages::Gap, 2 * PreviewPages::Gap);
        setZoom(std::min(room.width() / page.width(), room.height() / page.height()));
    }
}

void PreviewWindow::toggleFullScreen()
{
    if (isFullScreen())
        showMaximized();
    else
        showFullScreen();
}

void PreviewWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape first leaves full screen; only in the window it closes the preview.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isFullScreen())
        toggleFullScreen();
    else if (event->key() == Qt::Key_Plus)
        setZoom(zoom() * 1.25);
    else if (event->key() == Qt::Key_Minus)
        setZoom(zoom() / 1.25);
    else
        QDialog::keyPressEvent(event);
}
