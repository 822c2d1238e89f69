#include "picturetarget.h"

#include "core/palette.h"
#include "ui/pictureoffer.h"

#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QWidget>

const QString PictureTarget::PasteText = QStringLiteral("Incolla immagine");

namespace {

// The focus mark: a dotted frame inside the control's edge, drawn over its picture.
class FocusMark : public QWidget {
public:
    explicit FocusMark(QWidget* control)
        : QWidget(control)
    {
        setObjectName(control->objectName() + QStringLiteral("_fuoco"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(control->rect());
        setVisible(control->hasFocus());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Two pens, so the frame shows on a dark photo and on a light one alike.
        p.setPen(QPen(Qt::white, 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
        p.setPen(QPen(Palette::Ink, 2, Qt::DotLine));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

bool offersSomething(const QMimeData* mime) { return mime && (mime->hasUrls() || mime->hasImage()); }

} // namespace

PictureTarget* PictureTarget::install(QWidget* control, Take take)
{
    return new PictureTarget(control, std::move(take));
}

PictureTarget::PictureTarget(QWidget* control, Take take)
    : QObject(control)
    , m_control(control)
    , m_mark(new FocusMark(control))
    , m_paste(new QAction(PasteText, control))
    , m_take(std::move(take))
{
    setObjectName(control->objectName() + QStringLiteral("_destinazione"));
    // A click gives it the focus for a paste; Tab may reach it already.
    control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() | Qt::ClickFocus));
    control->setAcceptDrops(true);
    m_paste->setObjectName(control->objectName() + QStringLiteral("_incolla"));
    m_paste->setShortcut(QKeySequence::Paste);
    m_paste->setShortcutContext(Qt::WidgetShortcut);
    control->addAction(m_paste);
    control->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_paste, &QAction::triggered, this, &PictureTarget::paste);
    control->installEventFilter(this);
}

bool PictureTarget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_control)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        m_mark->show();
        m_mark->raise();
        break;
    case QEvent::FocusOut:
        m_mark->hide();
        break;
    case QEvent::Resize:
        m_mark->setGeometry(m_control->rect());
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (offersSomething(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        drop->acceptProposedAction();
        // The file manager waits until the drop is handled: the picture is read, and any
        // message shown, once the drop has ended.
        QMetaObject::invokeMethod(
            this, [this, offer = PictureOffer::fromMime(drop->mimeData())] { m_take(offer); }, Qt::QueuedConnection);
        return true;
    }
    default:
        break;
    }
    return false;
}

void PictureTarget::paste() { m_take(PictureOffer::fromMime(QGuiApplication::clipboard()->mimeData())); }
