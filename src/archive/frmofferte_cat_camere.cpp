#include "frmofferte_cat_camere.h"

TfrmOfferte_Cat_Camere::TfrmOfferte_Cat_Camere(const AppContext& context, QWidget* parent)
    : QDialog(parent), m_ctx(context)
{
}
