#include "windowbackground.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

WindowBackground::WindowBackground(QWidget* window, QSize panelSize, QColor top, QColor bottom)
    : QWidget(window)
    , m_panel(new QWidget(this))
    , m_top(top)
    , m_bottom(bottom)
{
    setObjectName(QStringLiteral("bkgWindow"));
    m_panel->setObjectName(QStringLiteral("panel"));
    m_panel->setFixedSize(panelSize);
    setMinimumSize(panelSize);
}

QWidget* WindowBackground::install(QWidget* window, QSize panelSize, QColor top, QColor bottom)
{
    auto* background = new WindowBackground(window, panelSize, top, bottom);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(background);
    return background->panel();
}

void WindowBackground::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, m_top);
    g.setColorAt(1, m_bottom);
    p.fillRect(rect(), g);
}

void WindowBackground::resizeEvent(QResizeEvent*)
{
    m_panel->move(std::max(0, (width() - m_panel->width()) / 2), std::max(0, (height() - m_panel->height()) / 2));
}
