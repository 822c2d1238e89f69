#pragma once

#include "archive/schedametatype.h"
#include "storage/schedaarredo.h"
#include "ui/appcontext.h"

#include <QDialog>

// The archive search window: ten criteria, a sorted list of summary lines, a find in the
// list, and the double-clicked card handed to the opener through cardChosen().
class TfrmTrovaCat_Camere : public QDialog {
    Q_OBJECT
public:
    TfrmTrovaCat_Camere(const AppContext& context, QWidget* parent);

    // "cat_camere" or "arredo_a".."arredo_h"; held in the hidden label lblMemory.
    void setMode(const QString& mode);

Q_SIGNALS:
    // Emitted for every card whose summary line equals the chosen one, in file order
    // (the receiver applies each; the last one wins).
    void cardChosen(int number, const TSchedaArredo& card);

private:
    AppContext m_ctx;
};
