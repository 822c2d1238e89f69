#pragma once

#include "report/preparedpage.h"

#include <QWidget>

// The prepared pages one under the other, drawn by the page renderer at a zoom where 1.0
// shows a unit (1/96 inch) as one logical pixel.
class PreviewPages : public QWidget {
    Q_OBJECT
public:
    static constexpr int Gap = 24;

    PreviewPages(const QList<PreparedPage>& pages, QWidget* parent);

    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // Top-left corner of page `index` in this widget.
    QPoint pageOrigin(int index) const;
    QSizeF largestPage() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateSize();

    const QList<PreparedPage>& m_pages;
    double m_zoom = 1.0;
};
