/*
 * Shows one photo in a maximised dialog that closes on a left click. A click on the photo closes
 * it through ImageView's clicked signal; a click on the container around it closes it through the
 * event filter. The photo area is sized from the screen once, at construction, and setPhoto scales
 * the picture to that area in device pixels.
 */
#include "zoomwindow.h"

#include "ui/imageview.h"
#include "ui/windowbackground.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace {

// The photo area: the screen less a margin for the window's frame and title.
QSize photoArea(QWidget* parent)
{
    // Without a parent, falls back to the primary screen, and to 1024 by 768 when no screen is
    // known.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(1024, 768);
    // Example: a 1920 by 1080 screen gives an area of 1860 by 990. The max keeps the size at least
    // 1 by 1 on very small screens.
    return {std::max(1, size.width() - 60), std::max(1, size.height() - 90)};
}

} // namespace

ZoomWindow::ZoomWindow(const AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)
    , m_context(context)
{
    setObjectName(QStringLiteral("frmZoom"));
    setWindowTitle(QStringLiteral(" Fai clic sulla foto per chiudere questa finestra"));
    setWindowState(Qt::WindowMaximized);
    setSizeGripEnabled(true);

    const QSize area = photoArea(parent);
    m_panContainer = WindowBackground::install(this, area);
    m_panContainer->setObjectName(QStringLiteral("panContainer"));
    m_panContainer->installEventFilter(this);
    m_panContainer->setCursor(Qt::PointingHandCursor);

    m_imgFoto = new ImageView(m_panContainer, QStringLiteral("imgFoto"), QRect(QPoint(), area));
    m_imgFoto->setClickable(true);
    m_imgFoto->setAccessibleName(QStringLiteral("Foto ingrandita: fare clic per chiudere"));
    connect(m_imgFoto, &ImageView::clicked, this, &QDialog::accept);
}

// Example: at a device pixel ratio of 2, an 1860 by 990 view asks for 3720 by 1980 pixels, so the
// photo stays sharp on high-density screens.
void ZoomWindow::setPhoto(const Photo& photo)
{
    // Decoded for the area it fills, not at the camera's size.
    m_imgFoto->setImage(photo.scaled(m_imgFoto->size() * m_imgFoto->devicePixelRatioF()));
}

bool ZoomWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panContainer && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        accept();
        return true;
    }
    // All other events go on to QDialog's own filtering.
    return QDialog::eventFilter(watched, event);
}
