#pragma once

#include "core/printdata.h"
#include "printwindows/printwindow.h"
#include "report/report.h"

#include <memory>

// What the preview and the print window of a catalogue page share: the page the editor
// hands over, as it shows it, saved or not, and the layout it fills (see
// CataloguePrint::fill). The editor brings its slot pictures to 312 x 208 first, creates the
// window owned by itself, exec()s and deletes it.
class CataloguePageWindow : public PrintWindow {
    Q_OBJECT
public:
    ~CataloguePageWindow() override;

    TReport& repDocumento() { return *m_report; }

protected:
    CataloguePageWindow(const AppContext& context, QWidget* editor, CataloguePagePrintData page, const QString& caption,
                        const QString& action);

    // The layout filled from the page and prepared.
    TReport& filledReport();

private:
    std::unique_ptr<TReport> m_report;
    CataloguePagePrintData m_page;
};
