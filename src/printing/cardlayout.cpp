#include "core/palette.h"
#include "core/svgimage.h"
#include "printing/layouts.h"

#include <QHash>

using namespace ReportColours;

namespace Layouts {

namespace {

ObjectDef memo(const char* name, double l, double t, double w, double h, double size, const char* text = "",
               THAlign hAlign = THAlign::Left, TVAlign vAlign = TVAlign::Top)
{
    return {name, ObjectDef::Memo, l, t, w, h, size, false, claBlack, {}, hAlign, vAlign, text};
}

ObjectDef shape(const char* name, double l, double t, double w, double h, QColor fill = {})
{
    return {name, ObjectDef::Shape, l, t, w, h, 0, false, claBlack, fill};
}

// The card from the top of the sheet down.
const QList<ObjectDef>& cardObjects()
{
    static const QList<ObjectDef> objects = {
        shape("shpNumFatt", 1.0, 1.0, 188.0, 10.0, claLightsteelblue),
        memo("txtNome", 3.0, 3.2, 184.0, 6.0, 12, "Nome articolo", THAlign::Center, TVAlign::Center),
        {"imgLogo", ObjectDef::Picture, 1.0, 14.0, 188.0, 112.0, 0, false, {}, {}, THAlign::Center},
        shape("Shape10", 49.0, 131.0, 92.0, 8.0),
        memo("titImporto", 68.0, 132.8, 20.8, 5.0, 11, "Prezzo:"),
        {"imgEuro", ObjectDef::Picture, 91.0, 132.8, 5.0, 5.0},
        memo("txtPrezzo", 98.0, 132.8, 40.8, 5.0, 11, "0,00"),
        memo("Memo7", 1.0, 145.0, 74.0, 4.0, 8, "CATEGORIA:"),
        memo("Memo8", 97.0, 145.0, 86.0, 4.0, 8, "PRODUTTORE:"),
        shape("Shape8", 1.0, 150.0, 92.0, 6.0),
        shape("Shape9", 97.0, 150.0, 92.0, 6.0),
        memo("txtCategoria", 2.0, 151.0, 89.6, 4.0, 8),
        memo("txtProduttore", 98.0, 151.0, 89.6, 4.0, 8),
        memo("Memo6", 1.0, 159.0, 188.0, 4.0, 8, "COMPOSIZIONE:"),
        shape("Shape7", 1.0, 164.0, 188.0, 6.0),
        memo("txtComposizione", 2.0, 165.0, 185.6, 4.0, 8),
        memo("Memo5", 1.0, 173.0, 188.0, 4.0, 8, "VERSIONI DISPONIBILI:"),
        shape("Shape5", 1.0, 178.0, 188.0, 6.0),
        memo("txtVersioni", 2.0, 179.0, 185.6, 4.0, 8),
        memo("Memo4", 1.0, 187.0, 188.0, 4.0, 8, "MATERIALI:"),
        shape("Shape4", 1.0, 192.0, 188.0, 6.0),
        memo("txtMateriali", 2.0, 193.0, 185.6, 4.0, 8),
        memo("Memo3", 1.0, 201.0, 188.0, 4.0, 8, "MISURE:"),
        shape("Shape3", 1.0, 206.0, 188.0, 6.0),
        memo("txtMisure", 2.0, 207.0, 185.6, 4.0, 8),
        memo("Memo2", 1.0, 215.0, 188.0, 4.0, 8, "TEMPI DI CONSEGNA:"),
        shape("Shape2", 1.0, 220.0, 188.0, 6.0),
        memo("txtTempi", 2.0, 221.0, 185.6, 4.0, 8),
        memo("Memo1", 1.0, 229.0, 188.0, 4.0, 8, "SERVIZI INCLUSI:"),
        shape("Shape1", 1.0, 234.0, 188.0, 6.0),
        memo("txtServizi", 2.0, 235.0, 185.6, 4.0, 8),
        memo("txtCliente", 1.0, 243.0, 188.0, 4.0, 8, "SPESE ACCESSORIE:"),
        shape("Shape6", 1.0, 248.0, 188.0, 6.0),
        memo("txtSpese", 2.0, 249.0, 185.6, 4.0, 8),
        shape("Shape15", 1.0, 257.0, 188.0, 5.8, claLavender),
        memo("titRaccomandazioni", 2.0, 258.0, 185.8, 4.2, 9, "NOTE:", THAlign::Center),
        shape("Shape16", 1.0, 263.0, 188.0, 6.0),
        memo("txtNote", 2.0, 264.0, 185.9, 4.0, 8),
        shape("Shape23", 1.0, 270.0, 188.0, 5.8, claGold),
        memo("txtCalce", 2.0, 271.0, 185.8, 4.2, 8, "Data e ora stampa", THAlign::Center),
    };
    return objects;
}

// The order the template stores, and draws, its objects in.
const char* const DrawingOrder[] = {
    "Shape10",         "imgLogo",     "shpNumFatt",   "txtNome",
    "txtCliente",      "Shape6",      "Shape15",      "titRaccomandazioni",
    "Shape16",         "txtNote",     "Shape23",      "txtCalce",
    "txtSpese",        "imgEuro",     "titImporto",   "txtPrezzo",
    "Memo1",           "Shape1",      "Memo2",        "Shape2",
    "Memo3",           "Shape3",      "Memo4",        "Shape4",
    "Memo5",           "Shape5",      "Memo6",        "Shape7",
    "Memo7",           "Shape8",      "Memo8",        "Shape9",
    "txtComposizione", "txtVersioni", "txtMateriali", "txtMisure",
    "txtTempi",        "txtServizi",  "txtCategoria", "txtProduttore",
};

} // namespace

std::unique_ptr<TReport> card()
{
    auto report = std::make_unique<TReport>(QStringLiteral("Scheda Articolo"));
    report->addPage(QStringLiteral("Page1"));
    TReportPage* page = report->addPage(QStringLiteral("Page2"));

    QHash<QString, const ObjectDef*> byName;
    for (const ObjectDef& def : cardObjects())
        byName.insert(QString::fromLatin1(def.name), &def);
    Q_ASSERT(byName.size() == int(std::size(DrawingOrder)));
    for (const char* name : DrawingOrder)
        add(*page, *byName.value(QString::fromLatin1(name)));

    // A small euro sign ahead of the price, drawn for 5 mm at print resolution.
    report->find<TPictureView>(QStringLiteral("imgEuro"))
        ->setPicture(SvgImage::render(QStringLiteral(":/printing/euro.svg"), {60, 60}, Qt::white));
    return report;
}

} // namespace Layouts
