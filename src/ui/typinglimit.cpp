#include "typinglimit.h"

#include <QLineEdit>

TypingLimit::TypingLimit(QLineEdit* edit, int limit)
    : QValidator(edit)
    , m_edit(edit)
    , m_limit(limit)
    , m_length(edit->text().size())
{
    setObjectName(QStringLiteral("typingLimit"));
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_length = text.size(); });
}

TypingLimit* TypingLimit::install(QLineEdit* edit, int limit)
{
    auto* validator = new TypingLimit(edit, limit);
    edit->setValidator(validator);
    return validator;
}

void TypingLimit::setText(QLineEdit* edit, const QString& text)
{
    auto* limit = qobject_cast<TypingLimit*>(const_cast<QValidator*>(edit->validator()));
    if (limit)
        limit->m_programText = true;
    edit->setText(text);
    edit->setCursorPosition(0);
    if (limit)
        limit->m_programText = false;
}

QValidator::State TypingLimit::validate(QString& input, int& position) const
{
    // The new text is checked against the one it replaces: what was typed or pasted sits
    // just before the cursor, and its part past the limit is dropped.
    const qsizetype allowed = std::max<qsizetype>(m_limit, m_length);
    if (m_programText || input.size() <= allowed)
        return Acceptable;
    const qsizetype excess = std::min<qsizetype>(input.size() - allowed, position);
    input.remove(position - excess, excess);
    position -= int(excess);
    return Acceptable;
}
