#pragma once

#include <QImage>
#include <QWidget>

// A picture control: shows its picture scaled to fit, proportions kept, centred. The
// picture itself keeps its own pixel size, so what is stored later is never the scaled
// copy on screen.
class ImageView : public QWidget {
    Q_OBJECT
public:
    ImageView(QWidget* parent, const QString& objectName, const QRect& geometry = {});

    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);
    void clear() { setImage(QImage()); }

    // Shows the hand cursor and reports clicks; Tab reaches it, and Space or Enter clicks it.
    void setClickable(bool clickable);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The focus mark comes and goes.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage m_image;
    bool m_clickable = false;
};
