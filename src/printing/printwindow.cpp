#include "printwindow.h"

#include "ui/fonts.h"
#include "ui/shape.h"
#include "ui/windowbackground.h"

#include <QPushButton>

PrintWindow::PrintWindow(const AppContext& context, QWidget* owner, const QString& caption, const QString& action)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_context(context)
    , m_owner(owner)
    , m_panel(WindowBackground::install(this, ClientSize, QColor(0x42, 0x7A, 0xA8), Qt::white))
{
    setWindowTitle(caption);
    setFixedSize(ClientSize);
    setModal(true);

    (new Shape(m_panel, {18, 18, 326, 215}, Qt::white))->named(QStringLiteral("shpSfondo"));

    const QString style = QStringLiteral(
        "QPushButton { background: #F0F8FF; color: #1F4E79; border: 1px solid #1F4E79; border-radius: 5px; }"
        "QPushButton:hover { background: #E0E9F1; }"
        "QPushButton:focus { border: 2px solid #4682B4; }"
        "QPushButton:pressed { background: #B0C4DE; }");
    const auto makeButton = [&](const char* name, const QString& text, QPoint at) {
        auto* button = new QPushButton(text, m_panel);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(QRect(at, QSize(145, 28)));
        button->setFont(Fonts::verdana(9));
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoDefault(false);
        button->setStyleSheet(style);
        return button;
    };
    QPushButton* annulla = makeButton("btnAnnulla", QStringLiteral("Annulla"), {18, 243});
    QPushButton* stampa = makeButton("btnStampa", action, {200, 243});
    setTabOrder(annulla, stampa);
    annulla->setFocus();

    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(stampa, &QPushButton::clicked, this, [this] {
        btnStampaClick();
        accept();
    });
}

void PrintWindow::showEvent(QShowEvent* event)
{
    if (m_owner) {
        const QRect owner = m_owner->window()->geometry();
        move(owner.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(event);
}
