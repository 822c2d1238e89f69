#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

class QSvgRenderer;

// A fixed picture drawn from an SVG of the resources, filling its rectangle: crisp at any
// screen scale. For the headers and decorations of the windows; clickable pictures are
// PictureButtons.
class SvgPicture : public QWidget {
    Q_OBJECT
public:
    SvgPicture(QWidget* parent, const QString& objectName, const QString& picture, const QRect& geometry = {});

    QString picture() const { return m_picture; }
    bool isValid() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_picture;
    QSvgRenderer* m_renderer;
};
