#pragma once

#include <QString>

// Who opened the search or the attachments window, which decides what becomes of the card
// chosen there: the card window shows it, a slot of the page editor takes it, and a window
// opened by nobody in particular only closes. The hidden label lblMemory of those windows
// shows it as its tag: "cat_camere", or "arredo_a" to "arredo_h".
class CardOpener {
public:
    // Nobody: a chosen card goes nowhere.
    CardOpener() = default;
    static CardOpener cardWindow() { return CardOpener(CardWindow, -1); }
    // Slot `slot` (0 to 7, A to H) of the page editor.
    static CardOpener pageSlot(int slot);
    // The opener a tag names, blanks around it ignored; nobody for any other text.
    static CardOpener fromTag(const QString& tag);

    bool isCardWindow() const { return m_kind == CardWindow; }
    bool isPageSlot() const { return m_kind == PageSlot; }
    bool isSomebody() const { return m_kind != Nobody; }
    int slot() const { return m_slot; }
    QString tag() const;

private:
    enum Kind { Nobody, CardWindow, PageSlot };
    CardOpener(Kind kind, int slot)
        : m_kind(kind)
        , m_slot(slot)
    {
    }

    Kind m_kind = Nobody;
    int m_slot = -1;
};
