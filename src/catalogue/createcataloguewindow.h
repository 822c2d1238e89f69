#pragma once

#include "ui/appcontext.h"

#include <QWidget>

class QLabel;
class QLineEdit;

// The create-catalogue window: the user types a name and the window creates the empty
// catalogue file "<name>.cat" in the program folder. Persistent: shown and hidden by the
// window set, it emits closed() when it closes, whichever way.
class CreateCatalogueWindow : public QWidget {
    Q_OBJECT
public:
    static const QString NameMissing;
    static const QString NameTaken;
    static const QString NameRefused;
    static const QString CreateFailed;
    static const QString Created;

    explicit CreateCatalogueWindow(const AppContext& context, QWidget* parent = nullptr);

    // The characters the name field swallows while typing.
    static bool isRefusedKey(QChar c);

Q_SIGNALS:
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void imgGuidaClick();
    void btnAnnullaClick();
    void btnApplicaClick();

    AppContext m_context;
    QLineEdit* m_txtFile;
    QLabel* m_lblFile;
};
