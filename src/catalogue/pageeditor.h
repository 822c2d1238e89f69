#pragma once

#include "catalogue/slotphotos.h"
#include "core/paginacatalogo.h"
#include "core/printdata.h"
#include "core/recordcursor.h"
#include "core/recordeditor.h"
#include "core/schedaarredo.h"
#include "ui/appcontext.h"
#include "ui/recordwindow.h"

#include <array>
#include <functional>
#include <memory>

class ImageView;
class PictureOffer;
class QLabel;
class QLineEdit;
class StatusLine;

// The catalogue page editor: one page of one catalogue at a time, eight slots A to H with
// a photo and five texts each. The user walks through the saved pages, clears the page
// for a new one, fills slots by hand or from the archive, saves (appending a new page or
// overwriting the page on show) and previews or prints it. It is a view of a record editor
// over the catalogue file, which holds the page on show and its number; the hidden labels
// lblFile, lblNome and lblRecord only show the catalogue's path and name and the last card
// imported, and lblPosizione the page number (empty for a new page). Persistent: emits closed().
class PageEditor : public RecordWindow {
    Q_OBJECT
public:
    static const QString PhotoDialogTitle;

    // The slot edits in screen and focus order.
    enum Edit { Nome, UM, Caratteristiche, Codice, Prezzo, EditCount };

    explicit PageEditor(const AppContext& context, QWidget* parent = nullptr);
    ~PageEditor() override;

    // Hands the editor the catalogue to work on, before it is shown (and cleared).
    void openCatalogue(const QString& path, const QString& name);

    // Puts archive card `number` into `slot` (0 to 7): its texts, the price after "€ ",
    // and its stored photo at its own size. Nothing is saved.
    void importCard(int slot, int number, const TSchedaArredo& card);

    QLineEdit* edit(int slot, Edit which) const { return m_slots[slot].edits[which]; }
    ImageView* photo(int slot) const { return m_slots[slot].photo; }

protected:
    void startAfresh() override;
    // The page on show as the editor loaded it, into the edits, with its slot photos.
    void showLoaded() override;
    int position() const override;
    RecordOutcome move(RecordCursor::Move move) override;
    RecordMessages::Subject subject() const override { return RecordMessages::Subject::Page; }
    bool isChanged() const override;
    bool saveShown() override;

private:
    struct Slot {
        ImageView* photo = nullptr;
        std::array<QLineEdit*, EditCount> edits{};
    };

    void buildToolbar(QWidget* panel);
    void buildSlots(QWidget* panel);

    QString catalogueName() const;

    void clearPage();
    void cmdNuovoClick();
    // What the slots now show is the page as loaded: what isChanged() compares with.
    void markUnchanged();
    bool slotPicturesChanged() const;
    TPaginaCatalogo pageFromEdits() const;
    // The page as the editor shows it, for the print windows.
    CataloguePagePrintData printData() const;
    void cmdSalvaClick();
    void choosePhoto(int slot);
    // A picture chosen, dropped or pasted goes into the slot; one that cannot be shown is
    // refused with a message.
    void takePhoto(int slot, const PictureOffer& offer);
    void importFromArchive(int slot);
    void refreshForPrint();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    // The whole catalogue as its file holds it, printed or saved as one PDF.
    void cmdStampaCatalogoClick();
    void cmdSalvaPdfClick();
    void cmdGuidaClick();
    void cmdEsciClick();

    AppContext m_context;
    std::array<Slot, TPaginaCatalogo::SlotCount> m_slots;
    std::unique_ptr<SlotPhotos> m_photos;
    QLabel* m_lblFile = nullptr;
    QLabel* m_lblNome = nullptr;
    QLabel* m_lblPosizione = nullptr;
    RecordEditor<TPaginaCatalogo> m_editor;
    QString m_catalogueName;
    QLabel* m_lblRecord = nullptr;
    QLabel* m_panInfo = nullptr;
    StatusLine* m_status = nullptr;
    ImageView* m_imgBianco = nullptr;
    // The slot pictures as markUnchanged() found them.
    std::array<qint64, TPaginaCatalogo::SlotCount> m_picturesShown{};
};
