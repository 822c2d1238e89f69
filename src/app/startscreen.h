#pragma once

#include "core/backup/folderuse.h"
#include "ui/appcontext.h"

#include <QWidget>

// The start screen: the hub from which the user reaches the archive, the creation of a
// catalogue and the opening of an existing one, and to which every working window returns.
// The window set does the navigation; this window only says where the user wants to go.
class StartScreen : public QWidget {
    Q_OBJECT
public:
    explicit StartScreen(const AppContext& context, QWidget* parent = nullptr);

    // The warning shown once per start when the program folder is on a share mounted without
    // record locks, from the text of a mount table; empty when the share keeps them.
    static QString shareWarning(const QString& folder, const QByteArray& mountinfo);

Q_SIGNALS:
    void archiveRequested();
    void createCatalogueRequested();
    void openCatalogueRequested();
    // The close box or the exit icon: the program ends, without a question.
    void exitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void imgInfoClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgCreditiClick();
    void imgCopiaClick();
    void imgRipristinaClick();

    AppContext m_context;
    // This program's use of the folder, for as long as it runs; a restore turns it into the
    // sole use.
    FolderUse m_use;
    bool m_shareChecked = false;
};
