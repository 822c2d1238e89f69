#pragma once

class QRect;
class QWidget;

// How the program's windows sit on the desktop.
namespace WindowFrame {

// A window with a fixed single border and no buttons in its title bar: it keeps its
// caption and asks the window manager for moving only (no resizing, minimising,
// maximising or closing from the frame). Call once, before the window is first shown; the
// window's flags and fixed size are the caller's.
void fixBorder(QWidget* window);

// Moves `window` so that its frame is centred on `area` (global coordinates). A window not
// framed yet is taken to get the same frame as `framedLike` (its owner, usually).
void centre(QWidget* window, const QRect& area, const QWidget* framedLike);
// Centred on the window that `owner` belongs to.
void centreOnOwner(QWidget* window, const QWidget* owner);
// Centred on the free part of its screen.
void centreOnScreen(QWidget* window);

} // namespace WindowFrame
