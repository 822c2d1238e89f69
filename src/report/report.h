#pragma once

#include "report/preparedpage.h"
#include "report/reportpage.h"

#include <QList>
#include <QString>

#include <climits>
#include <functional>

class QPagedPaintDevice;
class QPageLayout;

// Buttons a preview window may offer.
enum TPreviewButton {
    pbPrint = 0x1,
    pbZoom = 0x2,
    pbFullScreen = 0x4,
    pbClose = 0x8,
};

// How the preview window shows the prepared pages; they are never editable there.
struct TPreviewOptions {
    int buttons = pbPrint | pbZoom | pbFullScreen | pbClose;
    double zoom = 1.0;
};

// Where printed sheets go: a paged paint device (a printer, a PDF writer), with what is
// particular to it.
class SheetDevice {
public:
    virtual ~SheetDevice() = default;
    virtual QPagedPaintDevice& device() = 0;
    // Gives the next sheet the paper and orientation of `layout` (no margins: the pages carry
    // their own), drawn from the sheet's corner.
    virtual void putSheet(const QPageLayout& layout);
    // The print is being stopped, the painter still open: nothing drawn so far may reach the
    // paper.
    virtual void abort() {}
};

// Which prepared pages to print, counted from 1 and both included, and how many times.
struct SheetRange {
    int first = 1;
    int last = INT_MAX;
    int copies = 1;
};

// A report: named page designs filled by object name, laid out by prepareReport() into
// prepared pages, then drawn on any paged device (printOn); the preview window and the
// print dialog live with the windows (ReportHost). Nothing is ever evaluated: texts print
// as set.
class TReport {
public:
    explicit TReport(const QString& name);
    ~TReport();
    TReport(const TReport&) = delete;
    TReport& operator=(const TReport&) = delete;

    QString name; // caption of the preview and title of the print job
    TPreviewOptions previewOptions;
    // Told the number of sheets printed and the number to print, before the first sheet and
    // after each one; answering false stops the print and cancels the job.
    std::function<bool(int printed, int sheets)> onPrintProgress;

    TReportPage* addPage(const QString& name);
    TReportPage* page(int index) const;

    // The object of that name anywhere in the report, bands included; letter case ignored.
    TReportObject* findObject(const QString& name) const;
    template <class T> T* find(const QString& name) const { return dynamic_cast<T*>(findObject(name)); }

    // Lays every page design out with the current texts, pictures and heights. With
    // `clearLastReport` the pages prepared before are discarded, otherwise added to.
    bool prepareReport(bool clearLastReport = true);
    const QList<PreparedPage>& preparedPages() const { return m_prepared; }

    // Prints the prepared pages of `range` on `sheets`, telling onPrintProgress. Each sheet
    // gets the paper and orientation of its page, whatever paper the device had. False when
    // the range holds no page, the device fails or the print is stopped.
    bool printOn(SheetDevice& sheets, SheetRange range = {}) const;

private:
    std::vector<std::unique_ptr<TReportPage>> m_pages;
    QList<PreparedPage> m_prepared;
};
