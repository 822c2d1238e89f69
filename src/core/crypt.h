#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The scrambling of the stored password: a byte-wise stream with a 16-bit running key
// that advances with each scrambled byte. Only the low 8 bits of each character take
// part, so characters above code 255 do not survive a round trip.
namespace Crypt {

// Text to upper-case hexadecimal, two digits per character.
QString scramble(QStringView text);

// Hexadecimal (either case) back to text; a last odd digit is ignored. Nothing when a
// pair holds a character that is not a hexadecimal digit.
std::optional<QString> unscramble(QStringView hex);

} // namespace Crypt
