/*
 * Constructs the dialog and keeps a copy of the given application context.
 */
#include "frmexpcat_camere.h"

TfrmExpCat_Camere::TfrmExpCat_Camere(const AppContext& context, QWidget* parent)
    : QDialog(parent), m_ctx(context)
{
}
