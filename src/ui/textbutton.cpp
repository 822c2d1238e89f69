#include "textbutton.h"

#include "core/fonts.h"

QPushButton* textButton(QWidget* parent, const QString& objectName, const QString& caption, const QRect& geometry,
                        int pointSize)
{
    static const QString style = QStringLiteral(
        "QPushButton { background: #F0F8FF; color: #1F4E79; border: 1px solid #1F4E79; border-radius: 5px; }"
        "QPushButton:hover { background: #E0E9F1; }"
        "QPushButton:focus { border: 2px solid #4682B4; }"
        "QPushButton:pressed { background: #B0C4DE; }"
        "QPushButton:disabled { color: #9AA8B5; border-color: #9AA8B5; }");
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setGeometry(geometry);
    button->setFont(Fonts::verdana(pointSize));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    button->setStyleSheet(style);
    return button;
}
