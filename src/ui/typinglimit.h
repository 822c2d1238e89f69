#pragma once

#include <QValidator>

class QLineEdit;

// A limit on what the user can type into an edit, which, unlike QLineEdit's maximum
// length, never cuts a text the program puts there itself: a page read back from its
// file or an imported card may hold more than the user may type. Over the limit the
// user can still delete, but not add.
class TypingLimit : public QValidator {
    Q_OBJECT
public:
    static TypingLimit* install(QLineEdit* edit, int limit);
    // Puts `text` into an edit with or without a typing limit, whole, with the cursor at
    // its start so that a text longer than the edit shows its beginning.
    static void setText(QLineEdit* edit, const QString& text);

    int limit() const { return m_limit; }

    State validate(QString& input, int& position) const override;

private:
    TypingLimit(QLineEdit* edit, int limit);

    QLineEdit* m_edit;
    int m_limit;
    qsizetype m_length = 0;
    bool m_programText = false;
};
