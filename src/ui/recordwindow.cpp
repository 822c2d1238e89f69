#include "recordwindow.h"

#include "core/unsavedchanges.h"
#include "ui/controltable.h"
#include "ui/desktopservices.h"
#include "ui/recordsave.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSessionManager>
#include <QShortcut>
#include <QShowEvent>

RecordWindow::RecordWindow(DesktopServices* desktop, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_desktop(desktop)
{
    addKeys();
    // The desktop session ending while the window is on show: the user may keep it going.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
            if (!isVisible() || !isChanged() || !manager.allowsInteraction())
                return;
            if (!mayLeave())
                manager.cancel();
            manager.release();
        });
    }
}

void RecordWindow::addKeys()
{
    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_S), [this] { saveShown(); }},
        {QKeySequence(Qt::Key_PageUp), [this] { goTo(RecordCursor::Move::Previous); }},
        {QKeySequence(Qt::Key_PageDown), [this] { goTo(RecordCursor::Move::Next); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { goTo(RecordCursor::Move::First); }},
        {QKeySequence(Qt::CTRL | Qt::Key_End), [this] { goTo(RecordCursor::Move::Last); }},
    };
    for (const auto& [sequence, action] : keys) {
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    }
}

bool RecordWindow::mayLeave()
{
    if (!isChanged())
        return true;
    switch (m_desktop->yesNoCancel(this, UnsavedChanges::question(subject()))) {
    case DesktopServices::Answer::Yes:
        return saveShown();
    case DesktopServices::Answer::No:
        return true;
    case DesktopServices::Answer::Cancel:
        break;
    }
    return false;
}

void RecordWindow::goTo(RecordCursor::Move move)
{
    if (mayLeave())
        showMoved(this->move(move));
}

QLabel* RecordWindow::buildNavigation(QWidget* panel, StatusLine* status, const std::array<int, 4>& x,
                                      const QRect& label, const QFont& font)
{
    const ButtonRow<RecordWindow> arrows[] = {
        {"cmdPrimo",
         ":/ui/primo.svg",
         nullptr,
         {x[0], 26, 37, 39},
         "Visualizza la prima scheda in archivio.",
         &RecordWindow::showFirst},
        {"cmdIndietro",
         ":/ui/indietro.svg",
         nullptr,
         {x[1], 26, 37, 39},
         "Visualizza la scheda precedente in archivio.",
         &RecordWindow::showPrevious},
        {"cmdAvanti",
         ":/ui/avanti.svg",
         nullptr,
         {x[2], 26, 37, 39},
         "Visualizza la scheda successiva in archivio.",
         &RecordWindow::showNext},
        {"cmdUltimo",
         ":/ui/ultimo.svg",
         nullptr,
         {x[3], 26, 37, 39},
         "Visualizza l'ultima scheda in archivio.",
         &RecordWindow::showLast},
    };
    ControlTable::buttons<RecordWindow>(this, panel, status, arrows);
    m_positionLabel = new QLabel(panel);
    m_positionLabel->setObjectName(QStringLiteral("lblPosizione"));
    m_positionLabel->setGeometry(label);
    m_positionLabel->setFont(font);
    m_positionLabel->setAlignment(Qt::AlignCenter);
    return m_positionLabel;
}

void RecordWindow::showFirst() { goTo(RecordCursor::Move::First); }

void RecordWindow::showPrevious() { goTo(RecordCursor::Move::Previous); }

void RecordWindow::showNext() { goTo(RecordCursor::Move::Next); }

void RecordWindow::showLast() { goTo(RecordCursor::Move::Last); }

void RecordWindow::showEvent(QShowEvent* event)
{
    // A window brought back from the task bar keeps its record; every opening starts afresh.
    if (!event->spontaneous())
        startAfresh();
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->installEventFilter(this);
    QWidget::showEvent(event);
}

bool RecordWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_Home || key->key() == Qt::Key_End)) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RecordWindow::closeEvent(QCloseEvent* event)
{
    if (!mayLeave()) {
        event->ignore();
        return;
    }
    Q_EMIT closed();
    event->accept();
}

void RecordWindow::showPosition()
{
    const int shown = position();
    m_positionLabel->setText(shown > 0 ? QString::number(shown) : QString());
}

void RecordWindow::showMoved(const RecordOutcome& outcome)
{
    if (outcome.kind == RecordOutcome::Shown)
        showLoaded();
    else
        showPosition();
    report(outcome);
}

void RecordWindow::report(const RecordOutcome& outcome) { RecordSave::report(*m_desktop, this, outcome); }
