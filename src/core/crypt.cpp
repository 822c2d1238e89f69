/*
 * Turns text into hexadecimal and back with a byte stream: each character's low byte is XORed with
 * the high byte of a 16-bit key, then the key advances from the scrambled byte. Both directions
 * must walk the text from its start with the same starting key.
 */
#include "crypt.h"

#include <cstdint>

namespace {

constexpr std::uint16_t StartKey = 9157;
constexpr std::uint16_t Multiplier = 38461;
constexpr std::uint16_t Addend = 40927;

// The key is advanced from the scrambled byte, not the plain one, so unscramble() can advance it
// from the byte it has just read.
std::uint16_t advance(std::uint16_t key, std::uint8_t scrambled)
{
    // Unsigned 16-bit arithmetic: every step wraps modulo 65536.
    return std::uint16_t((std::uint32_t(scrambled) + key) * Multiplier + Addend);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

namespace Crypt {

QString scramble(QStringView text)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    QString hex;
    hex.reserve(text.size() * 2);
    std::uint16_t key = StartKey;
    for (QChar c : text) {
        // With the start key, the first mask is 9157 >> 8 = 35 (0x23), so 'A' (0x41) becomes 0x62,
        // written "62".
        const auto b = std::uint8_t((c.unicode() & 0xFF) ^ (key >> 8));
        hex.append(QLatin1Char(digits[b >> 4]));
        hex.append(QLatin1Char(digits[b & 0x0F]));
        key = advance(key, b);
    }
    return hex;
}

std::optional<QString> unscramble(QStringView hex)
{
    // An empty string gives an empty text.
    const qsizetype pairs = hex.size() / 2;
    QString text;
    text.reserve(pairs);
    std::uint16_t key = StartKey;
    for (qsizetype i = 0; i < pairs; ++i) {
        const int high = hexDigit(hex[2 * i]);
        const int low = hexDigit(hex[2 * i + 1]);
        // One bad digit rejects the whole string; no partial text is returned.
        if (high < 0 || low < 0)
            return std::nullopt;
        const auto b = std::uint8_t(high * 16 + low);
        text.append(QChar(char16_t(b ^ (key >> 8))));
        key = advance(key, b);
    }
    return text;
}

} // namespace Crypt
