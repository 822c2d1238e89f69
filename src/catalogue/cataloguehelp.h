#pragma once

#include "ui/helptopic.h"

// The help topics of the catalogue windows. Their paragraphs also belong to the start
// screen's overview.
namespace CatalogueHelp {

// The create-catalogue and open-catalogue windows share this topic.
HelpTopic filesTopic();
// The catalogue page editor.
HelpTopic pagesTopic();

} // namespace CatalogueHelp
