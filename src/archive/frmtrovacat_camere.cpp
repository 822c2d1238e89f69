/*
 * Constructs the dialog and keeps a copy of the given application context.
 */
#include "frmtrovacat_camere.h"

TfrmTrovaCat_Camere::TfrmTrovaCat_Camere(const AppContext& context, QWidget* parent)
    : QDialog(parent), m_ctx(context)
{
}

void TfrmTrovaCat_Camere::setMode(const QString& mode)
{
    Q_UNUSED(mode);
}
