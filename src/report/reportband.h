#pragma once

#include "report/reportobject.h"

// A horizontal strip of the page holding objects placed from its own top-left corner.
// Bands are laid out one under the other by prepareReport; their width is the page's.
class TBand : public TReportObject, public TObjectList {
public:
    using TReportObject::TReportObject;
};

// Printed once, at the top of the first prepared page.
class TReportTitle : public TBand {
public:
    using TBand::TBand;
};

// Printed RowCount times. With AllowSplit a band taller than the room left on the page is
// split between line boundaries and continues at the top of the next page.
class TMasterData : public TBand {
public:
    using TBand::TBand;

    int RowCount = 1;
    bool AllowSplit = false;
};

// Printed once, right after the last printing of the master data band before it; on a
// new page when it does not fit whole on the current one.
class TFooter : public TBand {
public:
    using TBand::TBand;
};
