#include "reportobject.h"

#include <QPainter>
#include <QtMath>

TReportObject::TReportObject(const QString& name)
    : Name(name)
{
}

TReportObject::~TReportObject() = default;

void TReportObject::setBounds(double left, double top, double width, double height)
{
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

void TMemoView::setText(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    Memo = t.split(u'\n');
}

QRectF TPictureView::pictureRect() const
{
    if (Picture.isNull() || Width <= 0 || Height <= 0)
        return {};
    const double scale = std::min(Width / Picture.width(), Height / Picture.height());
    const double w = Picture.width() * scale;
    const double h = Picture.height() * scale;
    if (!Center)
        return QRectF(Left, Top, w, h);
    return QRectF(Left + (Width - w) / 2, Top + (Height - h) / 2, w, h);
}

QImage TPictureView::printCopy() const
{
    const QRectF target = pictureRect();
    if (target.isEmpty())
        return {};
    const QSize limit(qMax(1, qCeil(target.width() / Units::perInch * PrintDpi)),
                      qMax(1, qCeil(target.height() / Units::perInch * PrintDpi)));
    if (m_printKey == Picture.cacheKey() && m_printSize == limit && !m_printCopy.isNull())
        return m_printCopy;

    QImage copy = Picture;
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
    m_printKey = Picture.cacheKey();
    m_printSize = limit;
    return copy;
}
