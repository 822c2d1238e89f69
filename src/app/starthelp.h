#pragma once

#include "ui/helptopic.h"

// The start screen's help: an overview of the whole program, gathering the topics of the
// catalogue and archive windows between its own opening and closing paragraphs.
namespace StartHelp {

HelpTopic topic();

} // namespace StartHelp
