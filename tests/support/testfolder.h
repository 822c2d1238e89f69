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
// True when the colours are within `tolerance` per channel (JPEG is lossy).
bool near(QColor a, QColor b, int tolerance = 40);

} // namespace TestImages
