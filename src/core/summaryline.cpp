#include "summaryline.h"

#include "core/fieldlayout.h"
#include "core/text.h"

#include <algorithm>

namespace {

const QString CatCaption = QStringLiteral("  Cat. ");
const QString ProdCaption = QStringLiteral("  Prod. ");
const QString PriceCaption = QStringLiteral("  Prezzo: \u20AC ");
const QString NoteCaption = QStringLiteral("  Note: ");

void appendColumn(QString& line, const QString& text, int width)
{
    const QString value = Text::trimmed(text);
    const qsizetype shown = std::min<qsizetype>(value.size(), width);
    line.append(QStringView(value).first(shown));
    line.append(QString(width - shown, u' '));
}

} // namespace

namespace SummaryLine {

QString build(const QString& nome, const QString& categoria, const QString& produttore, const QString& prezzo,
              const QString& note)
{
    const QString noteText = Text::trimmed(note);
    QString line;
    line.reserve(125 + noteText.size());
    appendColumn(line, nome, NameWidth);
    line.append(CatCaption);
    appendColumn(line, categoria, NameWidth);
    line.append(ProdCaption);
    appendColumn(line, produttore, NameWidth);
    line.append(PriceCaption);
    appendColumn(line, prezzo, PriceWidth);
    line.append(NoteCaption);
    line.append(noteText);
    return line;
}

QString of(const TSchedaArredo& card)
{
    using F = TSchedaArredo;
    return build(card[F::Nome], card[F::Categoria], card[F::Produttore], card[F::Prezzo], card[F::Note]);
}

QString ofRecord(QByteArrayView record)
{
    using F = TSchedaArredo;
    const auto field = [record](F::Field f) { return FieldLayout::read(record, F::fieldDef(f)); };
    return build(field(F::Nome), field(F::Categoria), field(F::Produttore), field(F::Prezzo), field(F::Note));
}

int compare(QStringView a, QStringView b) { return Text::compareFolded(a, b); }

void sort(QStringList& lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) { return lessThan(a, b); });
}

} // namespace SummaryLine
