/*
 * Lists each window of the program as an entry with a name, a fixed-border flag and a factory that
 * builds it from an AppContext and an owner widget. persistent, dialog and printDialog make
 * entries for the three constructor shapes the windows have; one window with a wider constructor
 * is written out by hand. all keeps the list in a function-local static, built on its first call,
 * so every caller sees the same order and tests can refer to an entry by its index.
 */
#pragma once

#include "app/aboutwindow.h"
#include "app/loginwindow.h"
#include "app/passwordchangewindow.h"
#include "app/splashscreen.h"
#include "app/startscreen.h"
#include "archive/attachmentswindow.h"
#include "archive/cardwindow.h"
#include "archive/exportwindow.h"
#include "archive/offerswindow.h"
#include "archive/searchwindow.h"
#include "archive/zoomwindow.h"
#include "catalogue/createcataloguewindow.h"
#include "catalogue/opencataloguewindow.h"
#include "catalogue/pageeditor.h"
#include "printwindows/cardprintwindow.h"
#include "printwindows/catalogueprintwindow.h"
#include "printwindows/pagepreviewwindow.h"
#include "printwindows/pageprintwindow.h"
#include "ui/helpwindow.h"

#include <QList>

#include <functional>

// Every window of the program, made as its opener makes it, for tests that look at all of
// them alike; `fixedBorder` marks those with a fixed single border and no title-bar buttons.
namespace WindowTable {

// make returns a new window on each call; the caller owns it.
struct Entry {
    const char* name;
    bool fixedBorder;
    std::function<QWidget*(const AppContext&, QWidget* owner)> make;
};

// For windows built from the context alone; the owner argument is ignored, so the window is given
// no parent.
template <typename Window> Entry persistent(const char* name, bool fixedBorder)
{
    return {name, fixedBorder, [](const AppContext& c, QWidget*) -> QWidget* { return new Window(c); }};
}

// For windows whose constructor takes the owner as its second argument.
template <typename Window> Entry dialog(const char* name, bool fixedBorder)
{
    return {name, fixedBorder, [](const AppContext& c, QWidget* owner) -> QWidget* { return new Window(c, owner); }};
}

// A print window, given an empty card or page to print.
template <typename Window, typename Data> Entry printDialog(const char* name)
{
    // Every print window is marked as having a fixed border.
    return {name, true, [](const AppContext& c, QWidget* owner) -> QWidget* { return new Window(c, owner, Data{}); }};
}

inline const QList<Entry>& all()
{
    // Tests keep indexes into this list, so the order matters to them, while lookups by name find
    // entries wherever they are.
    static const QList<Entry> windows = {
        persistent<LoginWindow>("LoginWindow", true),
        persistent<PasswordChangeWindow>("PasswordChangeWindow", true),
        persistent<StartScreen>("StartScreen", false),
        dialog<AboutWindow>("AboutWindow", true),
        dialog<SplashScreen>("SplashScreen", true),
        dialog<HelpWindow>("HelpWindow", true),
        persistent<CardWindow>("CardWindow", false),
        dialog<AttachmentsWindow>("AttachmentsWindow", true),
        dialog<SearchWindow>("SearchWindow", true),
        dialog<OffersWindow>("OffersWindow", true),
        dialog<ExportWindow>("ExportWindow", true),
        dialog<ZoomWindow>("ZoomWindow", false),
        persistent<CreateCatalogueWindow>("CreateCatalogueWindow", false),
        persistent<OpenCatalogueWindow>("OpenCatalogueWindow", false),
        persistent<PageEditor>("PageEditor", false),
        printDialog<CardPrintWindow, CardPrintData>("CardPrintWindow"),
        printDialog<PagePrintWindow, CataloguePagePrintData>("PagePrintWindow"),
        printDialog<PagePreviewWindow, CataloguePagePrintData>("PagePreviewWindow"),
        {"CataloguePrintWindow", true,
         [](const AppContext& c, QWidget* owner) -> QWidget* {
             // Written out because this constructor also takes an output kind and a number, here
             // Pdf and 3.
             return new CataloguePrintWindow(c, owner, CataloguePrintWindow::Output::Pdf, 3);
         }},
    };
    return windows;
}

} // namespace WindowTable
