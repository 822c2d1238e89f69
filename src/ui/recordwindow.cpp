#include "recordwindow.h"

#include "ui/controltable.h"
#include "ui/recordsave.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>

RecordWindow::RecordWindow(DesktopServices* desktop, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_desktop(desktop)
{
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

void RecordWindow::showFirst() { showMoved(move(RecordCursor::Move::First)); }

void RecordWindow::showPrevious() { showMoved(move(RecordCursor::Move::Previous)); }

void RecordWindow::showNext() { showMoved(move(RecordCursor::Move::Next)); }

void RecordWindow::showLast() { showMoved(move(RecordCursor::Move::Last)); }

void RecordWindow::showEvent(QShowEvent* event)
{
    // A window brought back from the task bar keeps its record; every opening starts afresh.
    if (!event->spontaneous())
        startAfresh();
    QWidget::showEvent(event);
}

void RecordWindow::closeEvent(QCloseEvent* event)
{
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
