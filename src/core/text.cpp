#include "text.h"

namespace {

bool isBlank(QChar c) { return c.unicode() <= 32; }

bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

QChar lowerAZ(QChar c) { return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c; }

template <typename Fold> QString mapped(QStringView text, Fold fold)
{
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = fold(text[i]);
    return out;
}

} // namespace

namespace Text {

QString trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toString();
}

QByteArrayView trimmed(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && isBlank(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isBlank(bytes.back()))
        bytes.chop(1);
    return bytes;
}

QString lowerAZ(QStringView text) { return mapped(text, ::lowerAZ); }

QString upperAZ(QStringView text)
{
    return mapped(text, [](QChar c) { return upperAZ(c); });
}

int compareFolded(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Most characters of two lines compared are the same ones: no folding for them.
        if (a[i] == b[i])
            continue;
        const char16_t x = upperAZ(a[i]).unicode();
        const char16_t y = upperAZ(b[i]).unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace Text
