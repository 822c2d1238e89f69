#pragma once

#include "report/report.h"

#include <memory>

// The program's print layouts, each a fresh copy in its design state. Every layout is
// A4 with 10 mm margins; its report page is page(1), page(0) being an empty data page.
namespace Layouts {

// "Scheda Articolo": one archive card on a portrait sheet.
std::unique_ptr<TReport> card();
// "Riepilogo dati": a listing of summary lines on landscape sheets (title, lines, stamp bands).
std::unique_ptr<TReport> summaryList();
// "Catalogo Arredi": one catalogue page, eight boxes A to H, on a portrait sheet.
std::unique_ptr<TReport> cataloguePage();
// "Indice degli articoli": the item names of a whole catalogue with their pages, on as many
// portrait sheets as they need.
std::unique_ptr<TReport> catalogueIndex();

// A layout object as its table gives it: millimetres from the top-left corner of what holds
// it, a font size in points.
struct ObjectDef {
    enum Kind { Memo, Shape, Picture };
    const char* name;
    Kind kind;
    double left, top, width, height;
    double fontSize = 0;
    bool bold = false;
    QColor colour = Qt::black; // memo text, or shape outline
    QColor fill = {};
    THAlign hAlign = THAlign::Left;
    TVAlign vAlign = TVAlign::Top;
    const char* text = "";
};
// Adds the object `def` describes; memos are single-line Arial unless changed afterwards.
TReportObject* add(TObjectList& list, const ObjectDef& def);

} // namespace Layouts
