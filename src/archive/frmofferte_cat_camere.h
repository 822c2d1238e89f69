#pragma once

#include "archive/schedametatype.h"
#include "storage/schedaarredo.h"
#include "ui/appcontext.h"

#include <QDialog>

// The offers summary: the summary lines of every card on offer, a find in the list, and
// the double-clicked card handed to the opener through cardChosen().
class TfrmOfferte_Cat_Camere : public QDialog {
    Q_OBJECT
public:
    TfrmOfferte_Cat_Camere(const AppContext& context, QWidget* parent);

Q_SIGNALS:
    // Emitted for every card whose summary line equals the chosen one, in file order.
    void cardChosen(int number, const TSchedaArredo& card);

private:
    AppContext m_ctx;
};
