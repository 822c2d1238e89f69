#pragma once

#include "ui/helptopic.h"

// The context help of the export window.
namespace ExportHelp {

HelpTopic topic();

} // namespace ExportHelp
