#pragma once

#include "report/report.h"

class QPrinter;

// A printer as the print draws on it: each sheet gets the paper of its page, drawn from the
// sheet's corner, and a stopped print is taken back from the queue.
class PrinterSheets : public SheetDevice {
public:
    explicit PrinterSheets(QPrinter& printer);

    QPagedPaintDevice& device() override;
    void putSheet(const QPageLayout& layout) override;
    void abort() override;

    bool aborted() const { return m_aborted; }
    // The sheets the user chose in the print dialog, and the copies the driver cannot make
    // itself.
    SheetRange range() const;
    // A stopped print to a PDF file cannot take its sheets back: the file goes, since the
    // sheets written before the stop would make a complete-looking document.
    void discardStoppedFile() const;

private:
    QPrinter& m_printer;
    bool m_aborted = false;
};
