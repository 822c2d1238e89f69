#include "systemdesktopservices.h"

#include "ui/shelltarget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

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
    case Message::RiskyQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case Message::Plain:
        break;
    }
    if (kind == Message::Question || kind == Message::RiskyQuestion) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(kind == Message::Question ? QMessageBox::Yes : QMessageBox::No);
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

DesktopServices::Answer SystemDesktopServices::yesNoCancel(QWidget* parent, const QString& text)
{
    QMessageBox box(parent);
    box.setWindowTitle(caption(Message::Question));
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("S\u00ec"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString SystemDesktopServices::openFileName(QWidget* parent, const QString& title, const QString& filter)
{
    QFileDialog dialog(parent, title, startFolder(filter), qtFileFilter(filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    remember(filter, chosen);
    return chosen;
}

QString SystemDesktopServices::saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                            const QString& proposedName, const QString& defaultSuffix)
{
    QFileDialog dialog(parent, title, startFolder(filter), qtFileFilter(filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(proposedName);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    remember(filter, chosen);
    return chosen;
}

SystemDesktopServices::Kind SystemDesktopServices::kindOf(const QString& filter)
{
    // Pictures when every pattern of the dialog's first entry, the one it opens with, names
    // a picture file; "Tutti i file" further down does not make it a documents dialog.
    static const QStringList pictures = {QStringLiteral("*.jpg"),  QStringLiteral("*.jpeg"), QStringLiteral("*.bmp"),
                                         QStringLiteral("*.png"),  QStringLiteral("*.webp"), QStringLiteral("*.tif"),
                                         QStringLiteral("*.tiff"), QStringLiteral("*.gif"),  QStringLiteral("*.heic"),
                                         QStringLiteral("*.heif"), QStringLiteral("*.avif")};
    const QStringList parts = filter.split(u'|');
    if (parts.size() < 2)
        return Documents;
    const QStringList patterns = parts[1].split(u';', Qt::SkipEmptyParts);
    for (const QString& pattern : patterns) {
        if (!pictures.contains(pattern.trimmed(), Qt::CaseInsensitive))
            return Documents;
    }
    return patterns.isEmpty() ? Documents : Pictures;
}

QString SystemDesktopServices::startFolder(const QString& filter) const
{
    const Kind kind = kindOf(filter);
    if (!m_lastFolder[kind].isEmpty() && QFileInfo(m_lastFolder[kind]).isDir())
        return m_lastFolder[kind];
    const QString usual = QStandardPaths::writableLocation(kind == Pictures ? QStandardPaths::PicturesLocation
                                                                            : QStandardPaths::DocumentsLocation);
    return !usual.isEmpty() && QFileInfo(usual).isDir() ? usual : QDir::homePath();
}

void SystemDesktopServices::remember(const QString& filter, const QString& chosen)
{
    m_lastFolder[kindOf(filter)] = QFileInfo(chosen).absolutePath();
}

bool SystemDesktopServices::printDialog(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void SystemDesktopServices::open(const QString& command)
{
    const QUrl target = shellTarget(command);
    if (QDesktopServices::openUrl(target))
        return;
    // Said in a few words, so that a Sì answered before is not lost without a trace.
    const QString text =
        target.isLocalFile()
            ? QStringLiteral("Attenzione: il sistema non ha un programma per aprire il file %1.")
                  .arg(QDir::toNativeSeparators(target.toLocalFile()))
            : QStringLiteral("Attenzione: il sistema non riesce ad aprire l'indirizzo %1.").arg(target.toString());
    message(QApplication::activeWindow(), Message::Warning, text);
}
