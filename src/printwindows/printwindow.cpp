/*
 * Builds the frame shared by the print windows: a fixed-size modal dialog with a white board on
 * its background panel, an "Annulla" button that rejects, and an action button that calls the
 * subclass's btnStampaClick() and only then accepts. The window therefore closes only after its
 * work has returned.
 */
#include "printwindow.h"

#include "core/fonts.h"
#include "core/palette.h"
#include "ui/shape.h"
#include "ui/textbutton.h"
#include "ui/windowbackground.h"
#include "ui/windowframe.h"

#include <QPushButton>

PrintWindow::PrintWindow(const AppContext& context, QWidget* owner, const QString& caption, const QString& action)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_context(context)
    , m_owner(owner)
    , m_panel(WindowBackground::install(this, ClientSize, Palette::WindowTop, Qt::white))
{
    setWindowTitle(caption);
    setFixedSize(ClientSize);
    WindowFrame::fixBorder(this);
    setModal(true);

    (new Shape(m_panel, {18, 18, 326, 215}, Qt::white))->named(QStringLiteral("shpSfondo"));

    QPushButton* annulla =
        textButton(m_panel, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), QRect(18, 243, 145, 28));
    QPushButton* stampa = textButton(m_panel, QStringLiteral("btnStampa"), action, QRect(200, 243, 145, 28));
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
    // Centred each time it is shown, before the base class shows it, so it follows wherever the
    // owner has since moved.
    WindowFrame::centreOnOwner(this, m_owner);
    QDialog::showEvent(event);
}
