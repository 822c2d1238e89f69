#include "letteredbutton.h"

#include "core/palette.h"
#include "ui/keyboardreach.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

LetteredButton::LetteredButton(QWidget* parent, const QString& objectName, const QString& lettering,
                               const QRect& geometry, QColor colour)
    : QAbstractButton(parent)
    , m_colour(colour)
{
    setObjectName(objectName);
    setText(lettering);
    KeyboardReach::install(this);
    setCursor(Qt::PointingHandCursor);
    if (!geometry.isNull())
        setGeometry(geometry);
}

void LetteredButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor base = isEnabled() ? m_colour : Palette::Disabled;
    if (m_hover && isEnabled())
        base = base.lighter(115);
    if (isDown())
        base = base.darker(115);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(135));
    g.setColorAt(0.5, base);
    g.setColorAt(1, base.darker(120));
    p.setPen(QPen(base.darker(140), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 5, 5);
    KeyboardReach::paintMark(p, this, rect());

    QFont f(QStringLiteral("Verdana"));
    f.setBold(true);
    f.setPixelSize(std::clamp(height() * 2 / 5, 9, 16));
    f.setLetterSpacing(QFont::PercentageSpacing, 104);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignCenter | Qt::TextWordWrap, text().toUpper());
}

void LetteredButton::enterEvent(QEnterEvent* event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void LetteredButton::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void LetteredButton::keyPressEvent(QKeyEvent* event)
{
    if (KeyboardReach::presses(event)) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
