#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Template objects of a printed layout. Positions and sizes are in units of 1/96 inch,
// measured from the top-left corner of the printable area (or of the band that holds the
// object). Font sizes are in points.
namespace Units {
constexpr double perInch = 96.0;
constexpr double perMm = perInch / 25.4;
constexpr double fromMm(double mm) { return mm * perMm; }
constexpr double toMm(double units) { return units / perMm; }
} // namespace Units

struct TFont {
    QString name = QStringLiteral("Arial");
    double size = 10.0; // points
    bool bold = false;
    QColor color = Qt::black;
};

enum class THAlign { Left, Center, Right };
enum class TVAlign { Top, Center, Bottom };

class TReportObject {
public:
    explicit TReportObject(const QString& name);
    virtual ~TReportObject();
    TReportObject(const TReportObject&) = delete;
    TReportObject& operator=(const TReportObject&) = delete;

    QString name;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    QRectF rect() const { return QRectF(left, top, width, height); }
    void setBounds(double left, double top, double width, double height);
};

// A text box. Its text is a list of lines printed exactly as set: nothing in it is ever
// evaluated, so square brackets and the like print as typed. Text never leaves the box.
class TMemoView : public TReportObject {
public:
    using TReportObject::TReportObject;

    TFont font;
    THAlign hAlign = THAlign::Left;
    TVAlign vAlign = TVAlign::Top;
    bool wordWrap = true;
    QColor color; // fill; none when invalid
    QStringList memo;
    // Distance between the tops of two lines; 0 takes the font's own line height.
    double linePitch = 0;

    // Replaces the lines with `text` split at its line breaks.
    void setText(const QString& text);
    QString text() const { return memo.join(u'\n'); }
};

// A picture scaled to fit its box with its proportions kept; at the box's top-left corner,
// or centred. It keeps its own copy of the picture it is given.
class TPictureView : public TReportObject {
public:
    using TReportObject::TReportObject;

    bool center = false;
    QImage picture;

    void setPicture(const QImage& image) { picture = image; }

    // The part of the box the scaled picture covers.
    QRectF pictureRect() const;

    // The picture as it is sent to a device: opaque (over white) and reduced to about
    // PrintDpi for the size it prints at, so a large photo keeps a printout small.
    static constexpr double PrintDpi = 300.0;
    QImage printCopy() const;

private:
    mutable QImage m_printCopy;
    mutable qint64 m_printKey = 0;
    mutable QSize m_printSize;
};

// A rectangle: filled with color (none when invalid), outlined one unit wide.
class TShapeView : public TReportObject {
public:
    using TReportObject::TReportObject;

    QColor color;
    QColor frameColor = Qt::black;
};

// A list of template objects in drawing order; it owns them.
class TObjectList {
public:
    template <class T> T* add(const QString& name)
    {
        auto object = std::make_unique<T>(name);
        T* raw = object.get();
        m_objects.push_back(std::move(object));
        return raw;
    }
    const std::vector<std::unique_ptr<TReportObject>>& objects() const { return m_objects; }

private:
    std::vector<std::unique_ptr<TReportObject>> m_objects;
};
