#pragma once

#include "report/finetext.h"
#include "report/preparedpage.h"
#include "report/reportpage.h"

// Lays one page design out into prepared pages: the page's own objects on every sheet, the
// report title once at the top of the first, each master data band RowCount times (split
// between lines when it may be and does not fit), each footer after its master band.
class PageBuilder {
public:
    PageBuilder(const TReportPage& page, FineText::Measure& measure);

    QList<PreparedPage> build();

private:
    // Items of a band or of the page, in its own coordinates, with the vertical extent
    // each occupies; a line of text is never cut between two sheets.
    struct Content {
        double height = 0;
        QList<PreparedItem> items;
        QList<std::pair<double, double>> extents; // per item
        QList<std::pair<double, double>> lines;   // text lines, sorted by top
        double tallestLine = 0;
    };
    struct Piece {
        double from;
        double to;
        int page;
        double y; // top of the piece within the printable area
    };

    Content contentOf(const TObjectList& objects, double height) const;
    void addMemo(Content& content, const TMemoView& memo) const;
    void newPage();
    void place(const Content& content, bool allowSplit);
    double cutBefore(const Content& content, double limit) const;
    void distribute(const Content& content, const QList<Piece>& pieces);

    const TReportPage& m_page;
    FineText::Measure& m_measure;
    QRectF m_area;
    Content m_pageObjects;
    QList<PreparedPage> m_pages;
    double m_y = 0;
};
