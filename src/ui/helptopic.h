#pragma once

#include <QString>
#include <QStringList>

// One page of the context help: its title and its paragraphs, in order.
struct HelpTopic {
    QString title;
    QStringList paragraphs;

    // The paragraphs joined as the help window shows them.
    QString text() const { return paragraphs.join(QStringLiteral("\r\n\r\n")); }
};
