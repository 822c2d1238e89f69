#pragma once

#include "core/archivefile.h"
#include "core/cataloguefile.h"
#include "core/paginacatalogo.h"
#include "core/recordmessages.h"
#include "core/schedaarredo.h"

#include <QString>

#include <optional>

// What the record editor knows of each kind of record it edits: the file that holds them,
// how the user names them, and what one must hold before it is saved.
template <class Record> struct RecordKind;

// A field a record lacks to be saved, and what the user is told.
struct MissingField {
    int field;
    QString message;
};

// Archive cards, in the archive of the program folder the editor is given.
template <> struct RecordKind<TSchedaArredo> {
    using File = ArchiveFile;
    static constexpr RecordMessages::Subject Subject = RecordMessages::Subject::Card;
    // The card's name, then its price.
    static std::optional<MissingField> missing(const TSchedaArredo& card);
};

// Catalogue pages, in the catalogue file whose path the editor is given.
template <> struct RecordKind<TPaginaCatalogo> {
    using File = CatalogueFile;
    static constexpr RecordMessages::Subject Subject = RecordMessages::Subject::Page;
    // The first empty field of slot A, in the order the editor shows them.
    static std::optional<MissingField> missing(const TPaginaCatalogo& page);
};
