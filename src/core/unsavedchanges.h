#pragma once

#include "core/paginacatalogo.h"
#include "core/recordeditor.h"
#include "core/recordmessages.h"
#include "core/schedaarredo.h"

#include <QString>

// Whether a record window holds work its file does not, so that leaving the record would
// lose it, and the question the user is asked before that happens.
namespace UnsavedChanges {

// "Le modifiche alla scheda corrente non sono state salvate. Salvarle ora?", or "alla
// pagina corrente" for a catalogue page.
QString question(RecordMessages::Subject subject);

// What a fresh window shows for a new record: a card with the price "0,00" and not on
// offer, a page of empty slots.
template <class Record> Record blank();
template <> TSchedaArredo blank<TSchedaArredo>();
template <> TPaginaCatalogo blank<TPaginaCatalogo>();

// True when `shown`, the record as the window's controls hold it, differs from the record
// as the file held it when it was shown or saved, compared as the file would keep it
// (trimmed and cut to its fields); for a new record, when it differs from a blank one.
// `picturesChanged` says whether a picture shown with the record is not the one shown
// with it at that moment.
template <class Record> bool isChanged(const RecordEditor<Record>& editor, const Record& shown, bool picturesChanged)
{
    if (picturesChanged)
        return true;
    const Record kept = Record::decode(shown.encode());
    if (editor.isNew())
        return kept != Record::decode(blank<Record>().encode());
    return kept != editor.loaded();
}

} // namespace UnsavedChanges
