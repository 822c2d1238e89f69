#pragma once

#include "ui/appcontext.h"

#include <QDialog>

// The about window: what Velmora is, who makes it, and a link that starts a new mail to
// the maker. Created for one use by the start screen.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(const AppContext& context, QWidget* parent);

    // Opens a fresh about window, modally over `parent`, and discards it.
    static void showModal(const AppContext& context, QWidget* parent);

    // What the mail link hands to the desktop.
    static QString mailCommand();

protected:
    void showEvent(QShowEvent* event) override;
};
