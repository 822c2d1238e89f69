#include "escapekey.h"

#include <QShortcut>
#include <QWidget>

namespace EscapeKey {

void install(QWidget* window, std::function<void()> cancel)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, std::move(cancel));
}

} // namespace EscapeKey
