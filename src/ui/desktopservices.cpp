#include "desktopservices.h"

QString DesktopServices::caption(Message kind)
{
    switch (kind) {
    case Message::Information:
        return QStringLiteral("Informazione");
    case Message::Warning:
        return QStringLiteral("Attenzione");
    case Message::Error:
        return QStringLiteral("Errore");
    case Message::Question:
    case Message::RiskyQuestion:
        return QStringLiteral("Conferma");
    case Message::Plain:
        break;
    }
    return QStringLiteral("Velmora");
}
