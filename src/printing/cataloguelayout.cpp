#include "core/palette.h"
#include "core/svgimage.h"
#include "printing/layouts.h"

using namespace ReportColours;

namespace Layouts {

namespace {

constexpr double BoxStep = 33.0; // mm from one box to the next

// Rectangles of boxes A to H.
const char* const BoxShapes[8] = {"Shape19", "Shape1", "Shape2", "Shape3", "Shape4", "Shape5", "Shape6", "Shape7"};

void addBoxShape(TReportPage& page, int box)
{
    add(page, {BoxShapes[box], ObjectDef::Shape, 1.0, 6.0 + BoxStep * box, 188.0, 30.0, 0, false, claGainsboro,
               box % 2 == 0 ? claAliceblue : claIvory});
}

void addBoxContents(TReportPage& page, int box, const QImage& sample)
{
    const QByteArray x(1, char('A' + box));
    const double dy = BoxStep * box;
    const QByteArray foto = "imgFoto_" + x, nome = "txtNome_" + x, um = "txtUM_" + x, car = "txtCaratteristiche_" + x,
                     cod = "txtCodice_" + x, prezzo = "txtPrezzo_" + x;
    // clang-format off
    auto* photo = static_cast<TPictureView*>(
        add(page, {foto.constData(), ObjectDef::Picture, 2.0, 7.0 + dy, 43.0, 28.0, 0, false, {}, {}, THAlign::Center}));
    photo->setPicture(sample);
    add(page, {nome.constData(), ObjectDef::Memo, 48.4, 7.0 + dy, 139.0, 7.0, 16, true, claBrown, {}, THAlign::Left,
               TVAlign::Center, "NOME PRODOTTO"});
    add(page, {um.constData(), ObjectDef::Memo, 48.4, 16.0 + dy, 139.0, 4.0, 10, false, claBlack, {}, THAlign::Left,
               TVAlign::Center, "ASPETTO ESTERIORE DEL BENE"});
    add(page, {car.constData(), ObjectDef::Memo, 48.4, 22.0 + dy, 139.0, 4.0, 10, false, claBlack, {}, THAlign::Left,
               TVAlign::Center, "CARATTERISTICHE DEL PRODOTTO"});
    add(page, {cod.constData(), ObjectDef::Memo, 48.4, 28.0 + dy, 89.0, 7.0, 12, true, claNavy, {}, THAlign::Left,
               TVAlign::Center, "CODICE XYZ"});
    add(page, {prezzo.constData(), ObjectDef::Memo, 141.0, 27.8 + dy, 45.4, 7.0, 12, true, claBlack, {}, THAlign::Right,
               TVAlign::Center, "0,00"});
    // clang-format on
}

} // namespace

std::unique_ptr<TReport> cataloguePage()
{
    auto report = std::make_unique<TReport>(QStringLiteral("Catalogo Arredi"));
    report->addPage(QStringLiteral("Page1"));
    TReportPage* page = report->addPage(QStringLiteral("Page2"));
    const QImage sample = SvgImage::render(QStringLiteral(":/printing/foto_campione.svg"), {312, 208}, Qt::white);

    // Drawing order: box A with the catalogue name and page number among its objects, then
    // the rectangles of B to H, then their photos and texts.
    addBoxShape(*page, 0);
    // clang-format off
    add(*page, {"txtNome", ObjectDef::Memo, 1.0, 0.6, 188.0, 4.0, 8, false, claBlack, {}, THAlign::Left, TVAlign::Top,
                "NOME CATALOGO"});
    addBoxContents(*page, 0, sample);
    add(*page, {"txtPagina", ObjectDef::Memo, 0.0, 273.0, 190.0, 4.0, 8, false, claBlack, {}, THAlign::Center,
                TVAlign::Center, "Pagina"});
    // clang-format on
    for (int box = 1; box < 8; ++box)
        addBoxShape(*page, box);
    for (int box = 1; box < 8; ++box)
        addBoxContents(*page, box, sample);
    return report;
}

} // namespace Layouts
