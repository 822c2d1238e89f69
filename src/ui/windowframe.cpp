#include "windowframe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

// The Motif window manager hints, which X window managers read for the functions and the
// decorations a window wants.
enum : uint32_t {
    HintsFunctions = 1u << 0,
    HintsDecorations = 1u << 1,
    FunctionMove = 1u << 2,
    DecorBorder = 1u << 1,
    DecorTitle = 1u << 3,
};

// Qt asks for moving and resizing for a title bar without buttons; a fixed window asks
// for moving only, and for a border and a title.
void askForMovingOnly(QWidget* window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // Asked of the X server once: the name stands for the same atom for the whole run.
    static const xcb_atom_t atom = [connection] {
        static constexpr char name[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof(name) - 1, name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return found;
    }();
    if (atom == XCB_ATOM_NONE)
        return;
    const std::array<uint32_t, 5> hints = {HintsFunctions | HintsDecorations, FunctionMove, DecorBorder | DecorTitle, 0,
                                           0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom, atom, 32,
                        hints.size(), hints.data());
    xcb_flush(connection);
}

// Sets the hints after Qt has written its own, when the native window is made, and before
// the window is mapped, when the window manager reads them.
class FixedBorder : public QObject {
public:
    explicit FixedBorder(QWidget* window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            askForMovingOnly(static_cast<QWidget*>(watched));
        return false;
    }
};

QMargins frameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

} // namespace

void WindowFrame::fixBorder(QWidget* window) { new FixedBorder(window); }

void WindowFrame::centre(QWidget* window, const QRect& area, const QWidget* framedLike)
{
    QMargins margins = frameMargins(window);
    const bool framed = !margins.isNull();
    if (!framed && framedLike)
        margins = frameMargins(framedLike);
    QRect frame(QPoint(), window->size().grownBy(margins));
    frame.moveCenter(area.center());
    // A window not framed yet is placed by its client area; the frame comes around it.
    window->move(framed ? frame.topLeft() : frame.topLeft() + QPoint(margins.left(), margins.top()));
}

void WindowFrame::centreOnOwner(QWidget* window, const QWidget* owner)
{
    if (!owner)
        return;
    const QWidget* ownerWindow = owner->window();
    centre(window, ownerWindow->frameGeometry(), ownerWindow);
}

void WindowFrame::centreOnScreen(QWidget* window)
{
    if (QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen())
        centre(window, screen->availableGeometry(), nullptr);
}
