#pragma once

#include "archive/schedametatype.h"
#include "core/cardopener.h"
#include "core/recordmessages.h"
#include "core/schedaarredo.h"
#include "ui/appcontext.h"

#include <QDialog>

#include <memory>

#include <array>

class QLabel;
class QLineEdit;
class QListView;
class QWidget;
class SummaryList;
class SummaryListPrint;

// The archive search window: ten criteria, a sorted list of summary lines, a find in the
// list, and the double-clicked card handed to the opener through cardChosen().
class SearchWindow : public QDialog {
    Q_OBJECT
public:
    static inline const QString& AccessMessage = RecordMessages::Access;

    SearchWindow(const AppContext& context, QWidget* parent);
    ~SearchWindow() override;

    // Who opened the window: a chosen card is handed on only to somebody (the hidden label
    // lblMemory shows the opener's tag).
    void setOpener(const CardOpener& opener);

    // The lines of the list, in list order (what the list print prints).
    const QStringList& lines() const;

Q_SIGNALS:
    // Emitted for every card whose summary line equals the chosen one, in file order
    // (the receiver applies each; the last one wins).
    void cardChosen(int number, const TSchedaArredo& card);

public Q_SLOTS:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnCercaClick();
    void btnStampaClick();
    void openChosen(const QString& trimmedLine);

    void buildCriteriaPanel();
    void buildResultsPanel();

    AppContext m_context;
    QWidget* m_panAvvio = nullptr;
    QWidget* m_panContainer = nullptr;
    std::array<QLineEdit*, 10> m_criteria{};
    QLabel* m_lblMemory = nullptr;
    CardOpener m_opener;
    QLabel* m_lblConta = nullptr;
    QLabel* m_lblAttendere = nullptr;
    QLabel* m_lblTrovate = nullptr;
    QLineEdit* m_txtTrova = nullptr;
    QListView* m_lstRecords = nullptr;
    SummaryList* m_list = nullptr;
    std::unique_ptr<SummaryListPrint> m_listPrint;
};
