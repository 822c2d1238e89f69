/*
 * Maps the font names the layouts use onto installed substitutes and builds those fonts by name.
 * Fonts resolved after installSubstitutions() runs use the substitutes.
 */
#include "fonts.h"

#include <QStringList>

namespace Fonts {

void installSubstitutions()
{
    // The condensed face comes first; the regular face is the fallback when it is missing.
    const QStringList narrow = {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Verdana"), narrow);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), narrow);
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono")});
}

QFont verdana(int pointSize, bool bold)
{
    QFont f(QStringLiteral("Verdana"), pointSize);
    f.setBold(bold);
    return f;
}

QFont verdanaPixels(int pixels, bool bold)
{
    QFont f(QStringLiteral("Verdana"));
    // A pixel size replaces the default point size, so the text keeps the same pixel height
    // whatever the screen's resolution.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QFont tahoma(int pointSize, bool bold)
{
    QFont f(QStringLiteral("Tahoma"), pointSize);
    f.setBold(bold);
    return f;
}

} // namespace Fonts
