#pragma once

#include "core/schedaarredo.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// The fixed-width one-line text that stands for a card in the search and offers lists and
// in their printed listing: name, category and producer in 26 columns each, the price in
// 12, then the whole note, with captions between.
namespace SummaryLine {

inline constexpr int NameWidth = 26;
inline constexpr int PriceWidth = 12;

QString build(const QString& nome, const QString& categoria, const QString& produttore, const QString& prezzo,
              const QString& note);
QString of(const TSchedaArredo& card);
// Decodes only the five fields the line shows.
QString ofRecord(QByteArrayView record);

// The order of the lists: letters a to z compare as A to Z, every other character by its
// code; a line that is a prefix of another comes first.
int compare(QStringView a, QStringView b);
inline bool lessThan(QStringView a, QStringView b) { return compare(a, b) < 0; }
// Sorts in list order; equal lines keep the order they came in.
void sort(QStringList& lines);

} // namespace SummaryLine
