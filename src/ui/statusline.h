#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QLabel;
class QWidget;

// The status line at a window's foot: it shows the hint of the control under the mouse,
// goes blank over the background and the decorative boxes, and stays as it is over
// anything else (the edits).
class StatusLine : public QObject {
    Q_OBJECT
public:
    explicit StatusLine(QLabel* text);

    // The hint shown while the mouse is over `control`; also what a screen reader says of
    // it: its description, and its name when it has no caption.
    void hint(QWidget* control, const QString& text);
    // Controls over which the status line goes blank.
    void blank(std::initializer_list<QWidget*> areas);
    void blank(QWidget* area) { blank({area}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_text;
    QHash<QObject*, QString> m_hints;
};
