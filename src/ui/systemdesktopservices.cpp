#include "systemdesktopservices.h"

#include "shelltarget.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

bool SystemDesktopServices::message(QWidget* parent, Message kind, const QString& text)
{
    QMessageBox box(parent);
    box.setWindowTitle(caption(kind));
    box.setText(text);
    switch (kind) {
    case Message::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Message::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Message::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case Message::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Message::Plain:
        break;
    }
    if (kind == Message::Question) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("S\u00ec"));
        box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    } else if (kind == Message::Plain) {
        box.setStandardButtons(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    }
    const int answer = box.exec();
    return answer == QMessageBox::Ok || answer == QMessageBox::Yes;
}

QString SystemDesktopServices::openFileName(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, QString(), qtFileFilter(filter));
}

QString SystemDesktopServices::saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                            const QString& proposedName, const QString& defaultSuffix)
{
    QFileDialog dialog(parent, title, QString(), qtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(proposedName);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool SystemDesktopServices::printDialog(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void SystemDesktopServices::open(const QString& command) { QDesktopServices::openUrl(shellTarget(command)); }
