#pragma once

#include "ui/appcontext.h"
#include "ui/helptopic.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;

// The help window: one topic, its title above a scrolling text, and a link to the user
// guide in the program folder. Created for one use by the window whose help button was
// pressed.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(const AppContext& context, QWidget* parent);

    void setTopic(const HelpTopic& topic);

    // Opens a fresh help window on `topic`, modally over `parent`, and discards it.
    static void showTopic(const AppContext& context, QWidget* parent, const HelpTopic& topic);

    // What the guide link hands to the desktop: the guide's path, quoted.
    static QString guideCommand(const QString& programFolder);

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppContext m_context;
    QLabel* m_title;
    QPlainTextEdit* m_text;
};
