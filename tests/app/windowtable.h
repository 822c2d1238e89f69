#pragma once

#include "app/frmavvio.h"
#include "app/frmcambiapassword.h"
#include "app/frminfo.h"
#include "app/frmpassword.h"
#include "app/frmsplash.h"
#include "archive/frmallegacartella.h"
#include "archive/frmcat_camere.h"
#include "archive/frmexpcat_camere.h"
#include "archive/frmofferte_cat_camere.h"
#include "archive/frmtrovacat_camere.h"
#include "archive/frmzoom.h"
#include "catalogue/frmapricatalogo.h"
#include "catalogue/frmcreacatalogo.h"
#include "catalogue/frmlistinoprezzi.h"
#include "printwindows/frmanteprimaprodotto.h"
#include "printwindows/frmstampacat_camere.h"
#include "printwindows/frmstampacatalogo.h"
#include "printwindows/frmstampaprodotto.h"
#include "ui/frmguida.h"

#include <QList>

#include <functional>

// Every window of the program, made as its opener makes it, for tests that look at all of
// them alike; `fixedBorder` marks those with a fixed single border and no title-bar buttons.
namespace WindowTable {

struct Entry {
    const char* name;
    bool fixedBorder;
    std::function<QWidget*(const AppContext&, QWidget* owner)> make;
};

template <typename Window> Entry persistent(const char* name, bool fixedBorder)
{
    return {name, fixedBorder, [](const AppContext& c, QWidget*) -> QWidget* { return new Window(c); }};
}

template <typename Window> Entry dialog(const char* name, bool fixedBorder)
{
    return {name, fixedBorder, [](const AppContext& c, QWidget* owner) -> QWidget* { return new Window(c, owner); }};
}

// A print window, given an empty card or page to print.
template <typename Window, typename Data> Entry printDialog(const char* name)
{
    return {name, true, [](const AppContext& c, QWidget* owner) -> QWidget* { return new Window(c, owner, Data{}); }};
}

inline const QList<Entry>& all()
{
    static const QList<Entry> windows = {
        persistent<TfrmPassword>("TfrmPassword", true),
        persistent<TfrmCambiaPassword>("TfrmCambiaPassword", true),
        persistent<TfrmAvvio>("TfrmAvvio", false),
        dialog<TfrmInfo>("TfrmInfo", true),
        dialog<TfrmSplash>("TfrmSplash", true),
        dialog<TfrmGuida>("TfrmGuida", true),
        persistent<TfrmCat_Camere>("TfrmCat_Camere", false),
        dialog<TfrmAllegaCartella>("TfrmAllegaCartella", true),
        dialog<TfrmTrovaCat_Camere>("TfrmTrovaCat_Camere", true),
        dialog<TfrmOfferte_Cat_Camere>("TfrmOfferte_Cat_Camere", true),
        dialog<TfrmExpCat_Camere>("TfrmExpCat_Camere", true),
        dialog<TfrmZoom>("TfrmZoom", false),
        persistent<TfrmCreaCatalogo>("TfrmCreaCatalogo", false),
        persistent<TfrmApriCatalogo>("TfrmApriCatalogo", false),
        persistent<TfrmListinoPrezzi>("TfrmListinoPrezzi", false),
        printDialog<TfrmStampaCat_Camere, CardPrintData>("TfrmStampaCat_Camere"),
        printDialog<TfrmStampaProdotto, CataloguePagePrintData>("TfrmStampaProdotto"),
        printDialog<TfrmAnteprimaProdotto, CataloguePagePrintData>("TfrmAnteprimaProdotto"),
        {"TfrmStampaCatalogo", true,
         [](const AppContext& c, QWidget* owner) -> QWidget* {
             return new TfrmStampaCatalogo(c, owner, TfrmStampaCatalogo::Output::Pdf, 3);
         }},
    };
    return windows;
}

} // namespace WindowTable
