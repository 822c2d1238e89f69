#pragma once

#include "report/reportband.h"

#include <QPageLayout>
#include <QSizeF>

// One page design of a report: paper, margins, the objects placed straight on the printable
// area (printed on every prepared page, behind the bands) and the bands.
class TReportPage : public TObjectList {
public:
    explicit TReportPage(const QString& name);

    QString name;
    // Paper in millimetres, as held in portrait; Orientation turns it.
    double PaperWidth = 210.0;
    double PaperHeight = 297.0;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    double LeftMargin = 10.0;
    double RightMargin = 10.0;
    double TopMargin = 10.0;
    double BottomMargin = 10.0;

    template <class T> T* addBand(const QString& name)
    {
        auto band = std::make_unique<T>(name);
        T* raw = band.get();
        m_bands.push_back(std::move(band));
        return raw;
    }
    const std::vector<std::unique_ptr<TBand>>& bands() const { return m_bands; }

    // Sheet and printable area in units, the orientation applied.
    QSizeF paperSize() const;
    QRectF printableArea() const;
    QPageLayout pageLayout() const;

private:
    std::vector<std::unique_ptr<TBand>> m_bands;
};
