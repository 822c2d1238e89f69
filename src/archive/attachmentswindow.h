#pragma once

#include "core/cardopener.h"
#include "ui/appcontext.h"

#include <QDialog>
#include <QList>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The attachments of one card: three rows of a file name and its description. Browsing
// copies the chosen file into Documenti_Allegati at once; the names and descriptions go
// back to the opener only through "Applica e chiudi" (the dialog is then accepted), and
// reach the archive when the card is saved.
class AttachmentsWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int Rows = 3;
    // "Apri" on a name that cannot name a file of the attachment folder (one with folder
    // parts, "." or "..").
    static const QString UnusableNameMessage;
    // Drops of several files at once, or of a folder, on a row.
    static const QString SeveralFilesMessage;
    static const QString FolderMessage;

    AttachmentsWindow(const AppContext& context, QWidget* parent);

    // Who opened the window: only for the card window does "Applica" apply the rows (the
    // hidden label lblMemory shows the opener's tag).
    void setOpener(const CardOpener& opener);
    void setAttachment(int row, const QString& fileName, const QString& description);
    // The row's texts, trimmed.
    QString fileName(int row) const;
    QString description(int row) const;

private Q_SLOTS:
    void btnSfogliaClick(int row);
    void btnApriClick(int row);
    void imgCancellaClick(int row);
    void btnApplicaClick();
    void btnAnnullaClick();

private:
    // One row's controls, connected; returns them in tab order.
    QList<QWidget*> buildRow(QWidget* panel, int i);
    // The file `chosen` (by "Sfoglia..." or dropped on the row) named in `row` and copied
    // into the attachment folder.
    void attach(int row, const QString& chosen);
    // "Annulla" and "Applica e chiudi"; returned in tab order.
    QList<QWidget*> buildActions(QWidget* panel);

    struct Row {
        QLineEdit* file;
        QLineEdit* description;
        QPushButton* open;
    };

    AppContext m_context;
    QLabel* m_lblMemory;
    CardOpener m_opener;
    std::array<Row, Rows> m_rows{};
};
