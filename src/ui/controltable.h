#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QRect>

#include <span>

class StatusLine;

// A window's buttons written as a table: each row a picture button, or a lettered one when
// it has no picture, with the status-line hint it shows and the window's handler of its
// click. In a window without a status line the hint is only what a screen reader names the
// button.
template <typename Window> struct ButtonRow {
    const char* name;
    const char* picture; // resource path; nullptr: lettered with `caption`
    const char* caption;
    QRect geometry;
    const char* hint; // UTF-8; nullptr: none
    void (Window::*click)();
    QColor colour = {}; // a lettered button's plate; invalid: the usual blue
};

// A decorative box of a window's table (a Shape), over which the status line goes blank.
struct BoxRow {
    const char* name; // nullptr: a box nothing refers to
    QRect geometry;
    QColor fill;
    QColor border;
};

namespace ControlTable {

// One button of a row, on `panel`, with its hint; `status` may be null.
QAbstractButton* button(QWidget* panel, StatusLine* status, const char* name, const char* picture, const char* caption,
                        const QRect& geometry, const char* hint, const QColor& colour = {});

// The buttons of `rows`, in their order, each calling its handler on `window` when clicked;
// `status` is null in a window without a status line. Returned in the same order, for a
// window that sets their tab order or connects more to them.
template <typename Window>
QList<QAbstractButton*> buttons(Window* window, QWidget* panel, StatusLine* status,
                                std::span<const ButtonRow<Window>> rows)
{
    QList<QAbstractButton*> made;
    for (const ButtonRow<Window>& row : rows) {
        made.append(button(panel, status, row.name, row.picture, row.caption, row.geometry, row.hint, row.colour));
        QObject::connect(made.back(), &QAbstractButton::clicked, window, row.click);
    }
    return made;
}

// The boxes of `rows`, in their order, from the back.
void boxes(QWidget* panel, StatusLine* status, std::span<const BoxRow> rows);

} // namespace ControlTable
