#pragma once

#include "core/paginacatalogo.h"
#include "core/schedaarredo.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace benchmark {
class State;
}

// Synthetic data for the benchmarks: archives, catalogues and photos that look like a
// furniture seller's own (Italian names, categories, producers, measures, prices, a few
// accented words, some cards on offer), generated from a seed so every run measures the
// same bytes.
//
// Everything is a pure function of (index, seed): card(i) is the card stored at number
// i + 1 of writeArchive(folder, count) for any count > i, so a benchmark can tell which
// card to expect without reading the file.
//
// Program folders are written with a trailing '/', as the program's own code expects;
// functions taking a folder accept it with or without one.
namespace Synthetic {

constexpr quint32 DefaultSeed = 20240517;

// A 12-megapixel camera photo, as users load them into cards and slots.
constexpr QSize CameraPhoto{4000, 3000};
// The size of the pictures the page editor stores for its slots.
constexpr QSize SlotPhoto{312, 208};

// --- Archive -------------------------------------------------------------------------

// Card `index` (0-based; card number index + 1) of the archive made from `seed`.
// About one card in six is on offer ("Sì"), the others "No"; a few fields carry
// accented words ("città", "perché", "Sì"); roughly one card in ten has attachments.
TSchedaArredo card(int index, quint32 seed = DefaultSeed);

// The bytes of an archive of `count` cards, records encoded with TSchedaArredo::encode.
QByteArray archiveBytes(int count, quint32 seed = DefaultSeed);

// Writes `Catalogo_Camere.pro` with `count` cards into `folder` (created if missing),
// replacing any archive there; returns the archive's path. 100,000 cards (350 MB) take
// a second or two. Throws StorageError when the file cannot be written.
QString writeArchive(const QString& folder, int count, quint32 seed = DefaultSeed);

// A program folder holding an archive of `count` cards made with DefaultSeed, written
// once per process (on first use) under a temporary folder removed at exit. Benchmarks
// that only read the archive share it instead of writing 350 MB each. Ends with '/'.
QString sharedArchiveFolder(int count);

// The reference of the figures that scan an archive: reading the bytes of the shared
// archive of `cards` cards in the timed loop.
void readSharedArchive(benchmark::State& state, int cards);

// A fresh empty folder under the process's temporary folder, removed at exit; ends
// with '/'. `name` must be a plain folder name, unique within the run.
QString scratchFolder(const QString& name);

// --- Catalogues ----------------------------------------------------------------------

// Page `index` (0-based; page number index + 1) of a catalogue made from `seed`: all
// eight slots filled with a code, name, two description lines and a price "€ 1.290,00".
TPaginaCatalogo page(int index, quint32 seed = DefaultSeed);

// Writes a catalogue file of `pages` pages at `path` (a full ".cat" path), replacing
// any file there; returns `path`. Throws StorageError when it cannot be written.
QString writeCatalogue(const QString& path, int pages, quint32 seed = DefaultSeed);

// --- Photos --------------------------------------------------------------------------

// A flat furniture picture of `size` (a floor, a wall, a sofa or a table, a lamp, a
// window) whose colours and proportions depend on `seed`; compresses like a real photo
// rather than like a blank page.
QImage photo(QSize size, quint32 seed = DefaultSeed);

// photo(size, seed) saved as a JPEG at `path` (folder created if missing), `quality`
// 0..100 as QImageWriter takes it. Returns false when the file cannot be written.
bool writeJpeg(const QString& path, QSize size, quint32 seed = DefaultSeed, int quality = 85);

// Stored card photos `Catalogo/Camera_<n>.jpg` for cards first..last (1-based) in a
// program folder. Returns false on the first photo that cannot be written.
bool writeCardPhotos(const QString& folder, int first, int last, QSize size = {640, 480}, quint32 seed = DefaultSeed);

// Slot photos `Foto_Arredi/<catalogue>_Foto_<X>_<n>.jpg` (312 x 208, as the page editor
// stores them) for all eight slots of pages first..last of a catalogue in a program folder.
bool writeSlotPhotos(const QString& folder, const QString& catalogueName, int first, int last,
                     quint32 seed = DefaultSeed);

} // namespace Synthetic
