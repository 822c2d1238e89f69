#include "sharedfolder.h"

#include "ui/desktopservices.h"

namespace SharedFolder {

Choice askAboutChange(DesktopServices& desktop, QWidget* parent, RecordMessages::Subject subject)
{
    // Either Yes loses somebody's work, so Enter alone never says it.
    if (desktop.riskyQuestion(parent, RecordMessages::saveOverQuestion(subject)))
        return Choice::SaveOver;
    if (desktop.riskyQuestion(parent, RecordMessages::showTheirsQuestion(subject)))
        return Choice::ShowTheirs;
    return Choice::Cancel;
}

} // namespace SharedFolder
