#include "summaryline.h"

#include "core/fieldlayout.h"
#include "core/text.h"

#include "core/cp1252.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

namespace {

const QString CatCaption = QStringLiteral("  Cat. ");
const QString ProdCaption = QStringLiteral("  Prod. ");
const QString PriceCaption = QStringLiteral("  Prezzo: \u20AC ");
const QString NoteCaption = QStringLiteral("  Note: ");
constexpr qsizetype Unbounded = std::numeric_limits<qsizetype>::max();

void appendColumn(QString& line, const QString& text, int width)
{
    const QString value = Text::trimmed(text);
    const qsizetype shown = std::min<qsizetype>(value.size(), width);
    line.append(QStringView(value).first(shown));
    line.append(QString(width - shown, u' '));
}

// The five columns of a line as build() lays them out: where each starts and how wide it is
// (the last runs to the end of the line), and the caption before each one after the first.
struct Column {
    const QString* caption;
    qsizetype width;
};
const std::array<Column, 5> Columns = {{
    {nullptr, SummaryLine::NameWidth},
    {&CatCaption, SummaryLine::NameWidth},
    {&ProdCaption, SummaryLine::NameWidth},
    {&PriceCaption, SummaryLine::PriceWidth},
    {&NoteCaption, Unbounded},
}};

using ColumnRanks = std::array<int, Columns.size()>;

// The columns of `line`; nothing when it is not laid out as build() lays lines out.
std::optional<std::array<QStringView, Columns.size()>> columnsOf(QStringView line)
{
    std::array<QStringView, Columns.size()> texts;
    qsizetype at = 0;
    for (size_t c = 0; c < Columns.size(); ++c) {
        if (const QString* caption = Columns[c].caption) {
            if (!line.sliced(std::min(at, line.size())).startsWith(*caption))
                return std::nullopt;
            at += caption->size();
        }
        const qsizetype width = Columns[c].width == Unbounded ? line.size() - at : Columns[c].width;
        if (at + width > line.size())
            return std::nullopt;
        texts[c] = line.sliced(at, width);
        at += width;
    }
    return texts;
}

// For every line, the rank of each of its columns among that column's texts in list order
// (texts that compare equal rank equal); nothing when a line is not a summary line.
std::optional<std::vector<ColumnRanks>> rankColumns(const QStringList& lines)
{
    std::vector<ColumnRanks> ranks(size_t(lines.size()));
    std::array<QHash<QStringView, int>, Columns.size()> distinct;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto texts = columnsOf(lines[i]);
        if (!texts)
            return std::nullopt;
        for (size_t c = 0; c < Columns.size(); ++c) {
            auto known = distinct[c].constFind((*texts)[c]);
            if (known == distinct[c].cend())
                known = distinct[c].insert((*texts)[c], int(distinct[c].size()));
            ranks[size_t(i)][c] = known.value();
        }
    }
    for (size_t c = 0; c < Columns.size(); ++c) {
        std::vector<QStringView> texts(size_t(distinct[c].size()));
        for (auto it = distinct[c].cbegin(); it != distinct[c].cend(); ++it)
            texts[size_t(it.value())] = it.key();
        std::vector<int> byOrder(texts.size());
        std::iota(byOrder.begin(), byOrder.end(), 0);
        std::sort(byOrder.begin(), byOrder.end(),
                  [&](int a, int b) { return SummaryLine::lessThan(texts[a], texts[b]); });
        std::vector<int> rankOf(texts.size());
        int rank = 0;
        for (size_t k = 0; k < byOrder.size(); ++k) {
            if (k > 0 && SummaryLine::compare(texts[byOrder[k - 1]], texts[byOrder[k]]) != 0)
                ++rank;
            rankOf[size_t(byOrder[k])] = rank;
        }
        for (ColumnRanks& line : ranks)
            line[c] = rankOf[size_t(line[c])];
    }
    return ranks;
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
    // As build() lays out the decoded fields, straight from the stored bytes into one
    // string: a scan makes a line for every card of the archive.
    using F = TSchedaArredo;
    QString line;
    line.reserve(125 + 255);
    const auto append = [&](F::Field f, qsizetype width) {
        const QByteArrayView text = Text::trimmed(FieldLayout::rawBytes(record, F::fieldDef(f)));
        const qsizetype shown = std::min(text.size(), width);
        Cp1252::appendDecoded(line, text.first(shown));
        if (width > shown && width != Unbounded)
            line.append(QString(width - shown, u' '));
    };
    append(F::Nome, NameWidth);
    line.append(CatCaption);
    append(F::Categoria, NameWidth);
    line.append(ProdCaption);
    append(F::Produttore, NameWidth);
    line.append(PriceCaption);
    append(F::Prezzo, PriceWidth);
    line.append(NoteCaption);
    append(F::Note, Unbounded);
    return line;
}

int compare(QStringView a, QStringView b) { return Text::compareFolded(a, b); }

void sort(QStringList& lines)
{
    // A line's columns have fixed widths between fixed captions, so lines compare as the
    // tuples of their columns do. Each distinct column text is ranked once; the lines are
    // then sorted by their ranks, which costs a few integer comparisons where comparing
    // the texts would read through the long columns that many cards share.
    const std::optional<std::vector<ColumnRanks>> ranks = rankColumns(lines);
    std::vector<qsizetype> order(size_t(lines.size()));
    std::iota(order.begin(), order.end(), 0);
    if (ranks) {
        std::stable_sort(order.begin(), order.end(),
                         [&](qsizetype a, qsizetype b) { return (*ranks)[a] < (*ranks)[b]; });
    } else {
        std::stable_sort(order.begin(), order.end(),
                         [&](qsizetype a, qsizetype b) { return lessThan(lines[a], lines[b]); });
    }
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const qsizetype i : order)
        sorted.append(std::move(lines[i]));
    lines = std::move(sorted);
}

} // namespace SummaryLine
