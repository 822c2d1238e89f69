#pragma once

#include "ui/desktopservices.h"

// Desktop services for windows that are only drawn or measured, never used: every box is
// answered No or Cancel, every dialog cancelled, nothing is opened, and no person is asked.
class QuietDesktopServices : public DesktopServices {
public:
    bool message(QWidget*, Message, const QString&) override { return false; }
    Answer yesNoCancel(QWidget*, const QString&) override { return Answer::Cancel; }
    QString openFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    bool printDialog(QWidget*, QPrinter&) override { return false; }
    void open(const QString&) override {}
};
