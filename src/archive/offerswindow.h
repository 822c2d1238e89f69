#pragma once

#include "archive/schedametatype.h"
#include "core/schedaarredo.h"
#include "ui/appcontext.h"

#include <QDialog>

#include <memory>

class QListView;
class SummaryList;
class SummaryListPrint;

// The offers summary: the summary lines of every card on offer, a find in the list, and
// the double-clicked card handed to the opener through cardChosen().
class OffersWindow : public QDialog {
    Q_OBJECT
public:
    OffersWindow(const AppContext& context, QWidget* parent);
    ~OffersWindow() override;

    // The lines of the list, in list order (what the list print prints).
    const QStringList& lines() const;

Q_SIGNALS:
    // Emitted for every card whose summary line equals the chosen one, in file order.
    void cardChosen(int number, const TSchedaArredo& card);

public Q_SLOTS:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildList();
    void btnStampaClick();
    void openChosen(const QString& trimmedLine);

    AppContext m_context;
    QListView* m_lstRecords = nullptr;
    SummaryList* m_list = nullptr;
    std::unique_ptr<SummaryListPrint> m_listPrint;
};
