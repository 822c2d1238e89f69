#pragma once

// What the print windows print, handed over by the windows that open them. Plain data
// (texts as their windows show them, untrimmed, and pictures), so the compiler checks what
// each opener gives and the print windows never look into another window.

#include "core/paginacatalogo.h"
#include "core/schedaarredo.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>

// An archive card as the card window shows it, saved or not.
struct CardPrintData {
    // The texts of the fields Nome to Prezzo, by TSchedaArredo::Field.
    std::array<QString, TSchedaArredo::Prezzo + 1> texts;
    // The photo the window shows; null when it shows none.
    QImage photo;
};

// A catalogue page as the page editor shows it, saved or not.
struct CataloguePagePrintData {
    struct Slot {
        TRiquadro texts;
        QImage picture; // null when the slot shows none
    };
    QString catalogue; // the catalogue's name
    QString page;      // the page number, empty for a new page
    std::array<Slot, TPaginaCatalogo::SlotCount> riquadri;
};

// A titled listing of summary lines, in the list's order.
struct SummaryListPrintData {
    QString title;
    QStringList lines;
};
