#pragma once

#include <QColor>
#include <QWidget>

// A decorative rectangle: a flat or vertical-gradient fill with an optional border.
// Windows use it for their boxes, bands and backgrounds.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent, const QRect& geometry = {}, QColor fill = Qt::white, QColor border = {});

    // A vertical gradient from `top` to `bottom` in place of the flat fill.
    Shape* gradient(QColor top, QColor bottom);
    Shape* named(const QString& objectName);
    void setBorder(QColor border, int width = 1);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_fill;
    QColor m_gradientEnd;
    QColor m_border;
    int m_borderWidth = 1;
};
