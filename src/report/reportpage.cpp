#include "reportpage.h"

#include <QPageSize>

TReportPage::TReportPage(const QString& name)
    : name(name)
{
}

QSizeF TReportPage::paperSize() const
{
    const QSizeF portrait(Units::fromMm(PaperWidth), Units::fromMm(PaperHeight));
    return Orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

QRectF TReportPage::printableArea() const
{
    const QSizeF paper = paperSize();
    const double left = Units::fromMm(LeftMargin);
    const double top = Units::fromMm(TopMargin);
    return QRectF(left, top, paper.width() - left - Units::fromMm(RightMargin),
                  paper.height() - top - Units::fromMm(BottomMargin));
}

QPageLayout TReportPage::pageLayout() const
{
    const QPageSize size(QSizeF(PaperWidth, PaperHeight), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    // The engine draws the margins itself, from the sheet's corner.
    return QPageLayout(size, Orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}
