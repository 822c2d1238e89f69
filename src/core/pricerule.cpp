/*
 * Filters the keys and pasted text the price field takes, and rewrites the text left in the field
 * into a rounded amount once the user leaves it.
 */
#include "pricerule.h"

#include "core/formats.h"
#include "core/text.h"

#include <Qt>

#include <cmath>

namespace PriceRule {

bool takes(QChar c) { return c == u',' || (c >= u'0' && c <= u'9'); }

QString pasted(const QString& text)
{
    QString kept;
    for (const QChar c : text) {
        if (takes(c))
            kept += c;
    }
    return kept;
}

KeyAction keyAction(int key, const QString& text)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyAction::Leave;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return KeyAction::Pass;
    default:
        // Any other key passes only when it types exactly one digit or comma; keys that type
        // nothing, such as Up or Down, are swallowed.
        return text.size() == 1 && takes(text[0]) ? KeyAction::Pass : KeyAction::Swallow;
    }
}

QString normalised(const QString& typed)
{
    const QString trimmed = Text::trimmed(typed);
    double value = 0;
    if (trimmed.isEmpty() || !Formats::parseNumber(trimmed, &value) || !std::isfinite(value))
        return Empty;
    // Four decimals at most, halves going up.
    const double rounded = std::trunc(value * 10000 + 0.5) / 10000;
    QString text = Formats::number(rounded);
    const qsizetype comma = text.indexOf(u',');
    // Pads to two decimals: "12" becomes "12,00", and "12,5", its comma two from the end, becomes
    // "12,50".
    if (comma < 0)
        text += QStringLiteral(",00");
    else if (text.size() - comma == 2)
        text += u'0';
    return text;
}

} // namespace PriceRule
