#pragma once

#include "core/printdata.h"
#include "printwindows/printwindow.h"
#include "report/report.h"

#include <QDateTime>

class ImageView;

// Prints the card the archive card window shows, saved or not, on one A4 sheet through the
// print dialog: the texts trimmed, the photo or, when there is none, a large euro sign. The
// card window hands over what it shows, creates it owned by itself, exec()s and deletes it.
class CardPrintWindow : public PrintWindow {
    Q_OBJECT
public:
    CardPrintWindow(const AppContext& context, QWidget* cardWindow, CardPrintData card);
    ~CardPrintWindow() override;

    // The memos filled from the card's texts Nome to Prezzo, in that order; each has the name
    // of the card window's edit it shows.
    static const QStringList& CardFields();

    TReport& repDocumento() { return *m_report; }

    // Fills the template from the card, stamped with `when`, and prepares it.
    void fill(const QDateTime& when);

protected:
    void btnStampaClick() override;

private:
    std::unique_ptr<TReport> m_report;
    CardPrintData m_card;
    ImageView* m_imgLogo;
    ImageView* m_imgTemp;
};
