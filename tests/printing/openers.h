/*
 * Two plain widgets play the card window and the page editor for print-window tests. Each builds
 * line edits and ImageView photos under the object names the print windows look up, and set()
 * finds an edit by that name and fills it. CardOpener has twelve named edits and one photo.
 * PageOpener has two labels and, for each of eight slots lettered A to H, five edits and a photo
 * whose names end in the slot's letter.
 */
#pragma once

// Stand-ins for the windows that open the print windows: plain widgets carrying the named
// controls the print windows read.

#include "ui/imageview.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

// The card window's fields, photo and position label.
class CardOpener : public QWidget {
public:
    CardOpener()
    {
        auto* layout = new QVBoxLayout(this);
        // The twelve object names the card print window looks up, one edit for each.
        for (const char* name : {"txtNome", "txtCategoria", "txtProduttore", "txtComposizione", "txtVersioni",
                                 "txtMateriali", "txtMisure", "txtTempi", "txtServizi", "txtSpese", "txtNote",
                                 "txtPrezzo"}) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QString::fromLatin1(name));
            layout->addWidget(edit);
        }
        // A single photo view with a fixed 567 × 378 pixel size.
        photo = new ImageView(this, QStringLiteral("imgFoto"));
        photo->setFixedSize(567, 378);
        layout->addWidget(photo);
        resize(800, 800);
    }
    // The name must be one of the object names created in the constructor.
    void set(const QString& name, const QString& text) { findChild<QLineEdit*>(name)->setText(text); }

    ImageView* photo;
};

// The page editor's catalogue name, page number, and slots A to H.
class PageOpener : public QWidget {
public:
    PageOpener()
    {
        auto* layout = new QVBoxLayout(this);
        nome = new QLabel(this);
        nome->setObjectName(QStringLiteral("lblNome"));
        posizione = new QLabel(this);
        posizione->setObjectName(QStringLiteral("lblPosizione"));
        layout->addWidget(nome);
        layout->addWidget(posizione);
        for (int slot = 0; slot < 8; ++slot) {
            // Slot 0 is A and slot 7 is H; each of the slot's controls takes the letter as a
            // suffix, so slot 2 gives txtNome_C.
            const QString x(QChar(u'A' + slot));
            for (const char* field : {"txtNome_", "txtUM_", "txtCaratteristiche_", "txtCodice_", "txtPrezzo_"}) {
                auto* edit = new QLineEdit(this);
                edit->setObjectName(QString::fromLatin1(field) + x);
                layout->addWidget(edit);
            }
            // Each slot's photo view is a fixed 100 × 66 pixels and is named after its slot
            // letter.
            photos[slot] = new ImageView(this, QStringLiteral("imgFoto_") + x);
            photos[slot]->setFixedSize(100, 66);
            layout->addWidget(photos[slot]);
        }
        resize(900, 1000);
    }
    void set(const QString& name, const QString& text) { findChild<QLineEdit*>(name)->setText(text); }

    QLabel* nome;
    QLabel* posizione;
    ImageView* photos[8];
};
