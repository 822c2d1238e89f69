#include "frmguida.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TfrmGuida::TfrmGuida(const AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_title(new QLabel(this))
    , m_text(new QPlainTextEdit(this))
{
    m_title->setObjectName(QStringLiteral("lblTitolo"));
    m_text->setObjectName(QStringLiteral("txtGuida"));
    m_text->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_text);
}

void TfrmGuida::setTopic(const HelpTopic& topic)
{
    m_title->setText(topic.title);
    m_text->setPlainText(topic.text());
}

void TfrmGuida::showTopic(const AppContext& context, QWidget* parent, const HelpTopic& topic)
{
    TfrmGuida window(context, parent);
    window.setTopic(topic);
    window.exec();
}
