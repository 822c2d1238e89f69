#pragma once

#include "ui/appcontext.h"

#include <QWidget>

class QLabel;
class QListWidget;

// The open-catalogue window: lists the catalogue files of the program folder, opens the
// chosen one in the page editor or deletes it. Persistent: when the user opens a
// catalogue it emits openRequested(path, name) and closes (the window set then hands the
// catalogue to the editor, shows it and hides this window); any other close emits closed().
class OpenCatalogueWindow : public QWidget {
    Q_OBJECT
public:
    static const QString ListEmpty;
    static const QString SelectToOpen;
    static const QString SelectToDelete;
    static const QString ConfirmDelete;
    static const QString SelectToPrint;
    static const QString SelectToSave;
    static const QString Deleted;
    static const QString DeletedToFolder;
    static const QString DeleteFailed;

    explicit OpenCatalogueWindow(const AppContext& context, QWidget* parent = nullptr);

Q_SIGNALS:
    // The catalogue file's full path and the catalogue's name (the file name without ".cat").
    void openRequested(const QString& path, const QString& name);
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fillList();
    // The chosen line, or empty after the warning for an empty list or no choice.
    QString chosenLine(const QString& noChoiceWarning);
    void imgGuidaClick();
    void btnAnnullaClick();
    void btnApriClick();
    void btnEliminaClick();
    // The chosen catalogue's name, or empty after the warning.
    QString chosenCatalogue(const QString& noChoiceWarning);
    void btnStampaCatalogoClick();
    void btnSalvaPdfClick();

    AppContext m_context;
    QListWidget* m_lstFiles;
    QLabel* m_lblCreati;
    QLabel* m_lblMemory;
    QLabel* m_lblFile;
    QString m_chosenName;
};
