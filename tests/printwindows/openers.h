#pragma once

// What the card window and the page editor hand to the print windows, built up by control
// name as the tests fill them, with a plain window to own the print window.

#include "core/printdata.h"
#include "printwindows/cardprintwindow.h"

#include <QWidget>

// A card to print, and the window it comes from.
class CardOpener : public QWidget {
public:
    CardOpener() { resize(800, 800); }
    // Sets the text of the field the card window shows in the edit `name` (txtNome ... txtPrezzo).
    void set(const QString& name, const QString& text)
    {
        const qsizetype field = CardPrintWindow::CardFields().indexOf(name);
        Q_ASSERT(field >= 0);
        card.texts[field] = text;
    }

    CardPrintData card;
};

// A catalogue page to print, and the editor it comes from.
class PageOpener : public QWidget {
public:
    PageOpener() { resize(900, 1000); }
    // Sets the text of slot field `name` as the editor names its edits (txtNome_A ... txtPrezzo_H).
    void set(const QString& name, const QString& text)
    {
        static const struct {
            const char* prefix;
            TRiquadro::Field field;
        } fields[] = {{"txtNome_", TRiquadro::Nome},
                      {"txtUM_", TRiquadro::UM},
                      {"txtCaratteristiche_", TRiquadro::Caratteristiche},
                      {"txtCodice_", TRiquadro::Codice},
                      {"txtPrezzo_", TRiquadro::Prezzo}};
        const int slot = name.back().unicode() - u'A';
        Q_ASSERT(slot >= 0 && slot < TPaginaCatalogo::SlotCount);
        for (const auto& f : fields) {
            if (name.chopped(1) == QLatin1String(f.prefix)) {
                page.riquadri[slot].texts[f.field] = text;
                return;
            }
        }
        Q_ASSERT(false);
    }

    CataloguePagePrintData page;
};
