#pragma once

#include "core/photo.h"
#include "core/recordcursor.h"
#include "core/recordeditor.h"
#include "core/schedaarredo.h"
#include "ui/appcontext.h"
#include "ui/recordwindow.h"

#include <array>
#include <functional>

class ImageView;
class PictureOffer;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class StatusLine;

// The working window of the furniture archive: one card at a time with its photo, the
// four arrows through the archive, new, duplicate and save, and the buttons that open
// the search, offers, export, attachments, print and help windows. It lives for the whole
// run and is only shown and hidden. It is a view of a record editor, which holds the card
// on show and its position (lblPosizione shows it: empty for a card not yet saved).
class CardWindow : public RecordWindow {
    Q_OBJECT
public:
    explicit CardWindow(const AppContext& context, QWidget* parent = nullptr);

    // Shows card `number` as the navigation does: fields, offer box, attachments, position
    // label and stored photo. The search and offers windows hand their chosen card here.
    void showCard(int number, const TSchedaArredo& card);

protected:
    void startAfresh() override;
    // The card on show as the editor loaded it, into the controls, with its stored photo.
    void showLoaded() override;
    int position() const override;
    RecordOutcome move(RecordCursor::Move move) override;
    RecordMessages::Subject subject() const override { return RecordMessages::Subject::Card; }
    bool isChanged() const override;
    bool saveShown() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdOfferteClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnCaricaFotoClick();
    void btnSalvaFotoClick();
    void btnCancFotoClick();
    void btnZoomFotoClick();

private:
    void build();
    void buildBoxes(QWidget* panel, StatusLine* status);
    void buildPictures(QWidget* panel, StatusLine* status);
    void buildButtons(QWidget* panel, StatusLine* status);
    void buildFields(QWidget* panel, StatusLine* status);
    void clearCard();
    // What the window now shows is the card as loaded: what isChanged() compares with.
    void markUnchanged();
    // Pastes the clipboard into the price field, keeping only what the key filter lets
    // through.
    void pastePrice();
    // The price field's key filter: true when the key is swallowed.
    bool priceKey(const QKeyEvent* key);
    // The price field's menu, at `at` on the screen.
    void priceMenu(const QPoint& at);
    TSchedaArredo cardFromControls() const;
    void showStoredPhoto();
    void storePhoto();
    // `photo` becomes the shown photo; a null one shows the blank picture.
    void showPhoto(const Photo& photo);
    void showBlank();
    // A picture chosen, dropped or pasted becomes the shown photo; one that cannot be shown
    // is refused with a message.
    void takePhoto(const PictureOffer& offer);
    void photoFailed();
    // The shown photo, or the blank picture when it is null.
    Photo shownPhoto() const;
    void priceLeft();

    AppContext m_context;
    // The twelve edits in the order of the card's fields, Nome to Note, then Prezzo.
    std::array<QLineEdit*, TSchedaArredo::Prezzo + 1> m_edits{};
    QLineEdit* m_txtPrezzo = nullptr;
    QCheckBox* m_chkOfferta = nullptr;
    RecordEditor<TSchedaArredo> m_editor;
    // lblFile01..03 then lblDesc01..03, in the order of the card's fields.
    std::array<QLabel*, 6> m_attachments{};
    ImageView* m_imgFoto = nullptr;
    ImageView* m_imgBianco = nullptr;
    // The shown photo with its file's bytes; imgFoto holds it decoded at the size shown.
    // Null while the blank picture is shown.
    Photo m_photo;
    // The card whose stored photo the next save leaves as it is: the photo shown is that
    // very file, or the file could not be read and the blank picture only stands in for it.
    int m_keptCard = 0;
    QLabel* m_panInfo = nullptr;
    // The picture and the offer box as markUnchanged() found them.
    qint64 m_photoShown = 0;
    bool m_offerShown = false;
};
