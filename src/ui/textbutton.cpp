#include "textbutton.h"

#include "core/fonts.h"
#include "core/palette.h"

QPushButton* textButton(QWidget* parent, const QString& objectName, const QString& caption, const QRect& geometry,
                        int pointSize)
{
    using namespace Palette;
    static const QString style =
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %2; border-radius: 5px; }"
                       "QPushButton:hover { background: %3; }"
                       "QPushButton:focus { border: 2px solid %4; }"
                       "QPushButton:pressed { background: %5; }"
                       "QPushButton:disabled { color: %6; border-color: %6; }")
            .arg(css(AliceBlue), css(Ink), css(LightBox), css(SteelBlue), css(LightSteelBlue), css(Disabled));
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setGeometry(geometry);
    button->setFont(Fonts::verdana(pointSize));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    button->setStyleSheet(style);
    return button;
}
