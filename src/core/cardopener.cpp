/*
 * Converts an opener to the tag text its windows keep and back again; a malformed tag or a slot
 * out of range gives the nobody opener.
 */
#include "cardopener.h"

#include "core/paginacatalogo.h"
#include "core/text.h"

namespace {

const QString CardWindowTag = QStringLiteral("cat_camere");
const QString SlotTagPrefix = QStringLiteral("arredo_");

} // namespace

CardOpener CardOpener::pageSlot(int slot)
{
    if (slot < 0 || slot >= TPaginaCatalogo::SlotCount)
        return {};
    return CardOpener(PageSlot, slot);
}

CardOpener CardOpener::fromTag(const QString& tag)
{
    const QString trimmed = Text::trimmed(tag);
    if (trimmed == CardWindowTag)
        return cardWindow();
    // Only the exact prefix followed by one lower-case letter is accepted: "arredo_c" gives slot
    // 2, while "arredo_C" or "arredo_i" gives nobody.
    if (trimmed.size() == SlotTagPrefix.size() + 1 && trimmed.startsWith(SlotTagPrefix)) {
        const QChar letter = trimmed.back();
        if (letter >= u'a' && letter <= u'h')
            return pageSlot(letter.unicode() - u'a');
    }
    return {};
}

QString CardOpener::tag() const
{
    switch (m_kind) {
    case CardWindow:
        return CardWindowTag;
    case PageSlot:
        // Lower-cased, because fromTag reads back only lower-case letters.
        return SlotTagPrefix + TPaginaCatalogo::slotLetter(m_slot).toLower();
    case Nobody:
        break;
    }
    return {};
}
