#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// A fresh program folder for one test, removed afterwards. path() ends with '/'.
class TestFolder {
public:
    TestFolder() { Q_ASSERT(m_dir.isValid()); }
    QString path() const { return m_dir.path() + u'/'; }
    QString file(const QString& name) const { return path() + name; }

    QByteArray read(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
};

namespace TestImages {

// A picture with distinct colours in its four quarters, so orientation and stretching show.
QImage quarters(QSize size, QColor topLeft = Qt::red, QColor topRight = Qt::green, QColor bottomLeft = Qt::blue,
                QColor bottomRight = Qt::yellow);
// Writes `image` to `path` in the format its suffix names (jpg, bmp, png).
bool save(const QImage& image, const QString& path);
// `image` encoded as JPEG.
QByteArray jpeg(const QImage& image, int quality = 90);
// A camera-sized JPEG of `size` in four grey quarters (dark to light: top left, top right,
// bottom left, bottom right), made without holding more than one byte a pixel in memory.
QByteArray largeJpeg(QSize size);
// The grey levels of largeJpeg's quarters.
constexpr int LargeGreys[4] = {30, 100, 170, 240};
// `jpeg` with an EXIF block whose orientation mark is `orientation` (1 to 8), as a phone
// writes when it was held upright or sideways.
QByteArray withOrientation(const QByteArray& jpeg, int orientation);
// `image` as a 32-bit bitmap file that keeps its alpha channel (a version 4 header with
// an alpha mask), as image editors write pictures with transparent areas.
QByteArray bmpWithAlpha(const QImage& image);
// True when the colours are within `tolerance` per channel (JPEG is lossy).
bool near(QColor a, QColor b, int tolerance = 40);

} // namespace TestImages
