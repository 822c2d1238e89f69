#pragma once

#include "ui/desktopservices.h"

// The real desktop: Qt's message boxes, file dialogs and print dialog, and the desktop's
// opener for files and addresses, which says so when the desktop cannot open one.
//
// The file dialogs are Qt's own, so they speak the program's Italian whatever the desktop's
// language. A dialog for pictures opens in the folder where the last picture was chosen in
// this run, at first in the user's Pictures folder; a dialog for any other file likewise in
// the last folder used for one, at first in Documents.
class SystemDesktopServices : public DesktopServices {
public:
    bool message(QWidget* parent, Message kind, const QString& text) override;
    Answer yesNoCancel(QWidget* parent, const QString& text) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter, const QString& proposedName,
                         const QString& defaultSuffix) override;
    bool printDialog(QWidget* parent, QPrinter& printer) override;
    void open(const QString& command) override;

    // Where a dialog with `filter` opens now.
    QString startFolder(const QString& filter) const;

private:
    enum Kind { Pictures, Documents };
    static Kind kindOf(const QString& filter);
    void remember(const QString& filter, const QString& chosen);

    QString m_lastFolder[2];
};
