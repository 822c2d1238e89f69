#pragma once

#include "core/recordcursor.h"
#include "core/recordmessages.h"
#include "core/recordoutcome.h"

#include <QWidget>

#include <array>

class DesktopServices;
class QLabel;
class StatusLine;

// What the card window and the page editor share as windows over a record editor: they live
// for the whole run and are only shown and hidden, start from a new record each time they
// are opened, tell the window set when the user leaves them, and show the record the
// editor holds with its position and what each step came to. Before the record on show is
// left in any way while it holds unsaved work, the user is asked whether to save it. The
// keys: Ctrl+S saves, Page Up and Page Down go to the previous and next record, Ctrl+Home
// and Ctrl+End to the first and last.
class RecordWindow : public QWidget {
    Q_OBJECT
public:
    RecordWindow(DesktopServices* desktop, QWidget* parent, Qt::WindowFlags flags = {});

Q_SIGNALS:
    // The user left the window (exit button or close box); the window is hidden.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Keeps Ctrl+Home and Ctrl+End for the window: an edit would take them for itself.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // A new record in empty controls.
    virtual void startAfresh() = 0;
    // The record the editor holds, into the controls.
    virtual void showLoaded() = 0;
    // The number of the record on show; 0 for a new one.
    virtual int position() const = 0;
    // An arrow's move of the record editor.
    virtual RecordOutcome move(RecordCursor::Move move) = 0;
    // What the window shows: a card or a page.
    virtual RecordMessages::Subject subject() const = 0;
    // Whether the controls hold work the file does not (UnsavedChanges::isChanged).
    virtual bool isChanged() const = 0;
    // Saves the record on show as the save button does; true when it was written.
    virtual bool saveShown() = 0;

    // Before the record on show is left: when it holds unsaved work, asks whether to save
    // it. True when the window may go on: nothing to save, the user's No, or Sì with a save
    // that succeeded; false for Annulla or a save that failed, the record staying as it is.
    bool mayLeave();

    // The four arrows (first, previous, next, last) in the toolbar at `x` each, with their
    // hints, each showing the record it leads to, and the label lblPosizione between them,
    // which shows the position.
    QLabel* buildNavigation(QWidget* panel, StatusLine* status, const std::array<int, 4>& x, const QRect& label,
                            const QFont& font);

    // The position in its label: empty for a new record.
    void showPosition();
    // After an arrow: the record it led to, or the position as it now is, then the message.
    void showMoved(const RecordOutcome& outcome);
    void report(const RecordOutcome& outcome);

private:
    void showFirst();
    void showPrevious();
    void showNext();
    void showLast();
    // An arrow or its key: leaves the record on show only as mayLeave() allows.
    void goTo(RecordCursor::Move move);
    void addKeys();

    DesktopServices* m_desktop;
    QLabel* m_positionLabel = nullptr;
};
