#include "recordsave.h"

#include "ui/desktopservices.h"

namespace RecordSave {

void report(DesktopServices& desktop, QWidget* parent, const RecordOutcome& outcome)
{
    if (outcome.message.isEmpty())
        return;
    if (outcome.isFailure())
        desktop.error(parent, outcome.message);
    else if (outcome.kind == RecordOutcome::Incomplete)
        desktop.warning(parent, outcome.message);
    else
        desktop.information(parent, outcome.message);
}

} // namespace RecordSave
