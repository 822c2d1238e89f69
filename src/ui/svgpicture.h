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

    // The SVG `resource` drawn onto a new picture of `size` over `background`: stretched to
    // fill it, or with its own proportions kept and centred. Opaque backgrounds give a
    // picture without transparency (what photos and paper are).
    static QImage image(const QString& resource, QSize size, const QColor& background,
                        Qt::AspectRatioMode proportions = Qt::IgnoreAspectRatio);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_picture;
    QSvgRenderer* m_renderer;
};
