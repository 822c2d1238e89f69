#pragma once

#include <QAbstractButton>
#include <QRect>

#include <span>

class StatusLine;

// A window's buttons written as a table: each row a picture button, or a lettered one when
// it has no picture, with the status-line hint it shows and the window's handler of its
// click.
template <typename Window>
struct ButtonRow {
    const char* name;
    const char* picture; // resource path; nullptr: lettered with `caption`
    const char* caption;
    QRect geometry;
    const char* hint; // UTF-8
    void (Window::*click)();
};

namespace ButtonTable {

// One button of a row, on `panel`, with its hint.
QAbstractButton* make(QWidget* panel, StatusLine* status, const char* name, const char* picture, const char* caption,
                      const QRect& geometry, const char* hint);

// The buttons of `rows`, in their order, each calling its handler on `window` when clicked.
template <typename Window>
void build(Window* window, QWidget* panel, StatusLine* status, std::span<const ButtonRow<Window>> rows)
{
    for (const ButtonRow<Window>& row : rows) {
        QAbstractButton* button = make(panel, status, row.name, row.picture, row.caption, row.geometry, row.hint);
        QObject::connect(button, &QAbstractButton::clicked, window, row.click);
    }
}

} // namespace ButtonTable
