#pragma once

#include "ui/appcontext.h"

#include <QDialog>

// The spreadsheet export: the whole archive in a grid, written on request as
// Archivio_Arredi.xls in the program folder.
class TfrmExpCat_Camere : public QDialog {
    Q_OBJECT
public:
    TfrmExpCat_Camere(const AppContext& context, QWidget* parent);

private:
    AppContext m_ctx;
};
