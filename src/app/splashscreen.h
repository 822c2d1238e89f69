#pragma once

#include "ui/appcontext.h"

#include <QDialog>

// The credits window: the credits picture and a link to the maker's web site. Created for
// one use by the start screen.
class SplashScreen : public QDialog {
    Q_OBJECT
public:
    SplashScreen(const AppContext& context, QWidget* parent);

    // Opens a fresh credits window, modally over `parent`, and discards it.
    static void showModal(const AppContext& context, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};
