#pragma once

#include "ui/desktopservices.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A strict stand-in for the desktop: every box and dialog must be scripted in advance,
// in order. A box that arrives unscripted or differs from the script is recorded as a
// failure (and answered No/Cancel/empty so the test never hangs); an answer left unused
// is a failure too. Call verify() in cleanup().
class FakeDesktopServices : public DesktopServices {
public:
    struct Call {
        QString kind; // "information", "warning", "error", "question", "yes-no-cancel", "plain", "open-file",
                      // "save-file", "print"
        QString title;
        QString text;
    };

    // Scripting, in the order the boxes and dialogs will appear.
    void expectMessage(Message kind, const QString& text, bool answer = true);
    // `whileShown` runs while the box is up, before it is answered: what happens
    // elsewhere (another workstation, say) while the user reads the box.
    void expectMessage(Message kind, const QString& text, bool answer, std::function<void()> whileShown);
    // A question with Sì, No and Annulla; `whileShown` as above.
    void expectYesNoCancel(const QString& text, Answer answer, std::function<void()> whileShown = {});
    void expectOpenFile(const QString& result, const QString& title = {});
    void expectSaveFile(const QString& result, const QString& title = {});
    // `configure` may point the printer at a PDF file before the dialog "confirms".
    void expectPrintDialog(bool accept, std::function<void(QPrinter&)> configure = {});

    // Every call made, scripted or not, in order.
    QList<Call> calls;
    // Every command handed to open().
    QStringList opened;
    // Details of the last dialogs, for checks beyond the title.
    QString lastFilter;
    QString lastProposedName;
    QString lastDefaultSuffix;

    // Empty when the script was followed exactly and used up; resets the fake.
    QStringList verify();

    bool message(QWidget* parent, Message kind, const QString& text) override;
    Answer yesNoCancel(QWidget* parent, const QString& text) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter, const QString& proposedName,
                         const QString& defaultSuffix) override;
    bool printDialog(QWidget* parent, QPrinter& printer) override;
    void open(const QString& command) override;

    static QString kindName(Message kind);

private:
    struct Expected {
        QString kind;
        QString text; // for dialogs: the title, empty = any
        bool answer = true;
        Answer choice = Answer::Cancel;
        QString result;
        std::function<void(QPrinter&)> configure;
        std::function<void()> whileShown;
    };
    const Expected* take(const QString& kind, const QString& text, bool matchText);

    QList<Expected> m_script;
    Expected m_current;
    QStringList m_errors;
};

// Fails the current test when the fake's script was not followed exactly.
#define VERIFY_DESKTOP(fake)                                                                                           \
    do {                                                                                                               \
        const QStringList desktopErrors = (fake).verify();                                                             \
        QVERIFY2(desktopErrors.isEmpty(), qPrintable(desktopErrors.join(QStringLiteral("\n"))));                       \
    } while (false)
