#pragma once

#include "core/schedaarredo.h"

#include <QMetaType>

// Cards travel by value in the signals of the search and offers windows.
Q_DECLARE_METATYPE(TSchedaArredo)
