#pragma once

#include "ui/appcontext.h"

#include <QDialog>

class ExportGridModel;
class QLabel;
class QTableView;

// The spreadsheet export: the whole archive in a grid, written on request as
// Archivio_Arredi.xls in the program folder.
class ExportWindow : public QDialog {
    Q_OBJECT
public:
    static const QString AskExport;
    static const QString AskOpen;
    static const QString FailureMessage;
    static const QString DesignStatus;

    ExportWindow(const AppContext& context, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildGrid(QWidget* p);
    void fillGrid();
    void cmdEsportaClick();
    void cmdGuidaClick();

    AppContext m_context;
    ExportGridModel* m_model = nullptr;
    QTableView* m_grdRecords = nullptr;
    QLabel* m_panInfo = nullptr;
    bool m_filled = false;
};
