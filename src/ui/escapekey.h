#pragma once

#include <functional>

class QWidget;

// Escape in a small window does what its cancel button does. Dialogs get this from Qt; the
// persistent small windows, which are plain windows, get it here.
namespace EscapeKey {

void install(QWidget* window, std::function<void()> cancel);

} // namespace EscapeKey
