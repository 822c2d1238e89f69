#pragma once

#include "ui/helptopic.h"

#include <QStringList>

// The help of the archive card window. Its paragraphs also belong to the start screen's
// overview, which closes the last one with a full stop.
namespace ArchiveHelp {

QStringList paragraphs(bool closingFullStop);
HelpTopic topic();

} // namespace ArchiveHelp
