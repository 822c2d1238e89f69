#include "reportobject.h"

#include <QPainter>
#include <QtMath>

TReportObject::TReportObject(const QString& name)
    : name(name)
{
}

TReportObject::~TReportObject() = default;

void TReportObject::setBounds(double left, double top, double width, double height)
{
    this->left = left;
    this->top = top;
    this->width = width;
    this->height = height;
}

void TMemoView::setText(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    memo = t.split(u'\n');
}

QRectF TPictureView::pictureRect() const
{
    if (picture.isNull() || width <= 0 || height <= 0)
        return {};
    const double scale = std::min(width / picture.width(), height / picture.height());
    const double w = picture.width() * scale;
    const double h = picture.height() * scale;
    if (!center)
        return QRectF(left, top, w, h);
    return QRectF(left + (width - w) / 2, top + (height - h) / 2, w, h);
}

QImage TPictureView::printCopy() const
{
    const QRectF target = pictureRect();
    if (target.isEmpty())
        return {};
    const QSize limit(qMax(1, qCeil(target.width() / Units::perInch * PrintDpi)),
                      qMax(1, qCeil(target.height() / Units::perInch * PrintDpi)));
    if (m_printKey == picture.cacheKey() && m_printSize == limit && !m_printCopy.isNull())
        return m_printCopy;

    QImage copy = picture;
    if (copy.width() > limit.width() || copy.height() > limit.height())
        copy = copy.scaled(limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (copy.hasAlphaChannel()) {
        QImage opaque(copy.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter p(&opaque);
        p.drawImage(0, 0, copy);
        p.end();
        copy = opaque;
    }
    m_printCopy = copy;
    m_printKey = picture.cacheKey();
    m_printSize = limit;
    return copy;
}
