#pragma once

#include "ui/helptopic.h"

// The help of the spreadsheet export window.
namespace ExportHelp {

HelpTopic topic();

} // namespace ExportHelp
