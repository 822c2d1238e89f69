#pragma once

#include "printing/printwindow.h"
#include "report/report.h"

#include <QDateTime>

class ImageView;

// Prints the card the archive card window shows, saved or not, on one A4 sheet through the
// print dialog. It reads the card window's edits (`txtNome` ... `txtNote`, `txtPrezzo`) when
// "Stampa" is pressed, and its photo `imgFoto` when it is shown. Create it owned by the card
// window, exec() it, delete it.
class TfrmStampaCat_Camere : public PrintWindow {
    Q_OBJECT
public:
    TfrmStampaCat_Camere(const AppContext& context, QWidget* cardWindow);
    ~TfrmStampaCat_Camere() override;

    // The memos filled from the card window's edits of the same names, in filling order.
    static const QStringList& CardFields();

    TReport& repDocumento() { return *m_report; }

    // Fills the template from the card window, stamped with `when`, and prepares it.
    void fill(const QDateTime& when);

protected:
    void showEvent(QShowEvent* event) override;
    void btnStampaClick() override;

private:
    std::unique_ptr<TReport> m_report;
    QWidget* m_cardWindow;
    ImageView* m_imgLogo;
    ImageView* m_imgTemp;
};
