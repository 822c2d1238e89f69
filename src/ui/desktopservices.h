#pragma once

#include <QString>

class QPrinter;
class QWidget;

// Everything that would wait for a person: message boxes, file dialogs, the print dialog,
// and handing a file or address to the desktop. The program installs the real one; tests
// install a scripted fake.
class DesktopServices {
public:
    enum class Message {
        Information,   // OK and Cancel, OK default
        Warning,       // OK and Cancel, OK default
        Error,         // OK and Cancel, OK default
        Question,      // Yes and No, Yes default
        RiskyQuestion, // Yes and No, No default: Yes gives up work the user may want kept
        Plain,         // OK only
    };

    // The answers of a question that may also be called off.
    enum class Answer { Yes, No, Cancel };

    virtual ~DesktopServices() = default;

    // Returns true for OK or Yes.
    virtual bool message(QWidget* parent, Message kind, const QString& text) = 0;

    // A question with the buttons Sì, No and Annulla, Sì the default; Escape and the close
    // box answer Annulla. A desktop that cannot ask answers Annulla, which keeps everything.
    virtual Answer yesNoCancel(QWidget* parent, const QString& text)
    {
        (void)parent;
        (void)text;
        return Answer::Cancel;
    }

    // Filters are written as "description|patterns|description|patterns", patterns
    // separated by ';'. An empty result means the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& proposedName, const QString& defaultSuffix) = 0;

    // Shows the print dialog for `printer`; true when the user confirmed.
    virtual bool printDialog(QWidget* parent, QPrinter& printer) = 0;

    // Opens a file or an address with its associated application. A file path may be
    // wrapped in double quotes; when the desktop cannot open it, the user is told.
    virtual void open(const QString& command) = 0;

    bool information(QWidget* parent, const QString& text) { return message(parent, Message::Information, text); }
    bool warning(QWidget* parent, const QString& text) { return message(parent, Message::Warning, text); }
    bool error(QWidget* parent, const QString& text) { return message(parent, Message::Error, text); }
    bool question(QWidget* parent, const QString& text) { return message(parent, Message::Question, text); }
    bool riskyQuestion(QWidget* parent, const QString& text) { return message(parent, Message::RiskyQuestion, text); }
    void plain(QWidget* parent, const QString& text) { message(parent, Message::Plain, text); }

    // The caption of each kind of box.
    static QString caption(Message kind);
};
