#pragma once

#include <QString>

// Who makes Velmora, and where to reach them: the start screen's banner, the about and
// credits windows and the user guide all show the same addresses.
namespace Maker {

inline QString name() { return QStringLiteral("Velmora Lab"); }
inline QString webAddress() { return QStringLiteral("https://www.velmora.example"); }
inline QString mailAddress() { return QStringLiteral("info@velmora.example"); }
// Follows the product name in the credits window's caption.
inline QString creditLine() { return QStringLiteral(" - ideato e realizzato da Velmora Lab"); }

} // namespace Maker
