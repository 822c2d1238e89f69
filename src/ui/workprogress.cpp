#include "workprogress.h"

#include "core/fonts.h"
#include "core/palette.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Events are let through about twenty-five times a second: enough to paint and to catch a
// click on "Interrompi", without slowing the work down.
constexpr int EventsEveryMs = 40;

} // namespace

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

WorkProgress::WorkProgress(QWidget* window, const QString& format, int showFrom)
    : m_window(window)
    , m_format(format)
    , m_showFrom(showFrom)
{
}

WorkProgress::~WorkProgress()
{
    for (const QPointer<QWidget>& widget : std::as_const(m_disabled)) {
        if (widget)
            widget->setEnabled(true);
    }
    if (m_window)
        m_window->removeEventFilter(this);
    delete m_strip;
    m_waitCursor.reset();
}

std::function<bool(int, int)> WorkProgress::callback()
{
    return [this](int done, int total) { return step(done, total); };
}

void WorkProgress::begin(int total)
{
    m_started = true;
    m_waitCursor.emplace();
    m_sinceEvents.start();
    if (!m_window || total < m_showFrom)
        return;
    // While the work runs the window can neither be used nor closed; only the strip answers.
    for (QWidget* child : m_window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isEnabled() && !child->isWindow()) {
            child->setEnabled(false);
            m_disabled.append(child);
        }
    }
    m_window->installEventFilter(this);

    m_strip = new QFrame(m_window);
    m_strip->setObjectName(QStringLiteral("panAvanzamento"));
    m_strip->setFrameShape(QFrame::Box);
    m_strip->setAutoFillBackground(true);
    QPalette palette = m_strip->palette();
    palette.setColor(QPalette::Window, Palette::AliceBlue);
    palette.setColor(QPalette::WindowText, Palette::SteelBlue);
    m_strip->setPalette(palette);
    const QSize size(460, 44);
    m_strip->setGeometry(
        QRect(QPoint((m_window->width() - size.width()) / 2, m_window->height() - size.height() - 12), size));
    auto* layout = new QHBoxLayout(m_strip);
    layout->setContentsMargins(8, 6, 8, 6);
    m_bar = new QProgressBar(m_strip);
    m_bar->setObjectName(QStringLiteral("prgAvanzamento"));
    m_bar->setRange(0, std::max(1, total));
    m_bar->setValue(0);
    m_bar->setTextVisible(true);
    layout->addWidget(m_bar, 1);
    // A plain button: a style sheet would cost more than a quick scan itself.
    auto* stop = new QPushButton(QStringLiteral("Interrompi"), m_strip);
    stop->setObjectName(QStringLiteral("btnInterrompi"));
    stop->setFont(Fonts::verdana(9));
    stop->setCursor(Qt::PointingHandCursor);
    stop->setAutoDefault(false);
    stop->setFixedSize(100, 28);
    layout->addWidget(stop);
    connect(stop, &QPushButton::clicked, this, [this] { m_stopped = true; });
    m_strip->show();
    m_strip->raise();
}

bool WorkProgress::step(int done, int total)
{
    const bool first = !m_started;
    if (first)
        begin(total);
    if (m_bar) {
        m_bar->setRange(0, std::max(1, total));
        m_bar->setValue(std::clamp(done, 0, std::max(1, total)));
        m_bar->setFormat(m_format.arg(done).arg(total));
    }
    if (m_strip && (first || m_sinceEvents.elapsed() >= EventsEveryMs)) {
        QApplication::processEvents();
        m_sinceEvents.restart();
    }
    return !m_stopped;
}

bool WorkProgress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        // Escape and closing would end the window under the work's feet: they stop the work.
        if (event->type() == QEvent::Close) {
            m_stopped = true;
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            m_stopped = true;
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
