#include "finetext.h"

namespace FineText {

QFont font(const TFont& f)
{
    QFont q(f.name);
    q.setPixelSize(qMax(1, qRound(f.size * perPoint)));
    q.setBold(f.bold);
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setKerning(false); // widths then add up the same on every device
    // Latin text needs no shaping; without it "ff" and "fi" stay two letters, so a PDF
    // viewer's search finds "offerta" as typed rather than a ligature.
    q.setStyleStrategy(QFont::PreferNoShaping);
    return q;
}

const QFontMetricsF& Measure::metrics(const TFont& f)
{
    const QString key = f.name + u'|' + QString::number(f.size, 'g', 10) + (f.bold ? u'b' : u'r');
    auto it = m_metrics.find(key);
    if (it == m_metrics.end())
        it = m_metrics.emplace(key, QFontMetricsF(font(f))).first;
    return it->second;
}

double Measure::lineHeight(const TFont& f) { return metrics(f).height() / perUnit; }

double Measure::ascent(const TFont& f) { return metrics(f).ascent() / perUnit; }

double Measure::width(const TFont& f, const QString& text) { return metrics(f).horizontalAdvance(text) / perUnit; }

} // namespace FineText
