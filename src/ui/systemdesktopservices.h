#pragma once

#include "desktopservices.h"

// The real desktop: Qt's message boxes, file dialogs and print dialog, and the desktop's
// opener for files and addresses.
class SystemDesktopServices : public DesktopServices {
public:
    bool message(QWidget* parent, Message kind, const QString& text) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter, const QString& proposedName,
                         const QString& defaultSuffix) override;
    bool printDialog(QWidget* parent, QPrinter& printer) override;
    void open(const QString& command) override;
};
