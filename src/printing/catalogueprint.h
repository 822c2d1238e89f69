#pragma once

#include <QString>

#include <functional>

class QWidget;
class TReport;

// Filling the catalogue page layout from the page editor's named controls, and the refresh
// of its slot pictures that comes before every preview or print.
namespace CataloguePrint {

// Size every slot picture is brought to before printing (3 : 2).
inline constexpr int SlotPictureWidth = 312;
inline constexpr int SlotPictureHeight = 208;

// Puts into `report` (the catalogue page layout) what `editor` shows: the catalogue name
// `lblNome`, the page number `lblPosizione`, and for each slot A to H the edits
// `txtNome_X`, `txtUM_X`, `txtCaratteristiche_X`, `txtCodice_X`, `txtPrezzo_X` and a copy of
// the picture of `imgFoto_X`; every text trimmed. Then prepares the report.
void fill(TReport& report, const QWidget* editor);

// For each slot A to H: stretches the picture of the editor's `imgFoto_X` over a new
// 312 x 208 picture and writes it as JPEG to `previewFile(slot)` (its folder made when
// missing); then loads each file written back into its slot's picture. Each pass stops at
// its first failure, leaving the later slots as they were; a file that could not be written
// now is never read back, so no slot shows a picture left by an earlier page. Returns false
// on a failure, which the editor passes over in silence.
// The page editor calls it before opening either print window, e.g. with
//     [&](int slot) { return ProgramFolder::slotPreview(ctx.folder, catalogueName, slot); }
bool refreshSlotPictures(QWidget* editor, const std::function<QString(int slot)>& previewFile);

} // namespace CataloguePrint
