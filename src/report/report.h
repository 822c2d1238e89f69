#pragma once

#include "report/preparedpage.h"
#include "report/reportpage.h"

#include <QList>
#include <QString>

#include <functional>

class DesktopServices;
class QPrinter;
class QWidget;

// Buttons a preview window may offer. This preview draws print, zoom, full screen and close;
// the other names are accepted in a layout's options and offer nothing.
enum TPreviewButton {
    pbPrint = 0x1,
    pbLoad = 0x2,
    pbSave = 0x4,
    pbExport = 0x8,
    pbZoom = 0x10,
    pbFullScreen = 0x20,
    pbOutline = 0x40,
    pbThumbnails = 0x80,
    pbPageSetup = 0x100,
    pbEdit = 0x200,
    pbNavigator = 0x400,
    pbClose = 0x800,
};

struct TPreviewOptions {
    int Buttons = pbPrint | pbZoom | pbFullScreen | pbClose;
    double Zoom = 1.0;
    bool AllowEdit = false; // prepared pages are never editable here
};

struct TPrintOptions {
    QString Printer = QStringLiteral("Default"); // the system's default printer
};

// A report: named page designs filled by object name, laid out by PrepareReport into
// prepared pages, then previewed (ShowReport) or printed through the print dialog (Print).
// Nothing is ever evaluated: texts print as set.
class TReport {
public:
    explicit TReport(const QString& name);
    ~TReport();
    TReport(const TReport&) = delete;
    TReport& operator=(const TReport&) = delete;

    QString Name; // caption of the preview and title of the print job
    TPreviewOptions PreviewOptions;
    TPrintOptions PrintOptions;
    bool ShowProgress = false; // pages are prepared without a progress window
    // Told the number of sheets printed and the number to print, before the first sheet and
    // after each one; answering false stops the print and cancels the job.
    std::function<bool(int printed, int sheets)> OnPrintProgress;

    TReportPage* addPage(const QString& name);
    TReportPage* Pages(int index) const;
    int PagesCount() const { return int(m_pages.size()); }

    // The object of that name anywhere in the report, bands included; letter case ignored.
    TReportObject* FindObject(const QString& name) const;
    template <class T> T* find(const QString& name) const { return dynamic_cast<T*>(FindObject(name)); }

    // Lays every page design out with the current texts, pictures and heights. With
    // `clearLastReport` the pages prepared before are discarded, otherwise added to.
    bool PrepareReport(bool clearLastReport = true);
    const QList<PreparedPage>& preparedPages() const { return m_prepared; }

    // Where the preview and the print dialog come from, and the window they belong to.
    void setHost(DesktopServices* desktop, QWidget* window);

    // Shows the prepared pages (prepared now if there are none) in the modal preview window.
    void ShowReport(bool clearLastReport = true);
    // Shows the print dialog and, on confirmation, prints the prepared pages on the chosen
    // printer. False when cancelled or when the printer could not be opened.
    bool Print(QWidget* dialogParent = nullptr);
    // Prints the prepared pages on a printer already set up, honouring its page range and copies.
    // Each sheet gets the paper and orientation of its page, whatever paper the printer had.
    // False when the printer fails or the print is stopped.
    bool printOn(QPrinter& printer) const;

private:
    std::vector<std::unique_ptr<TReportPage>> m_pages;
    QList<PreparedPage> m_prepared;
    DesktopServices* m_desktop = nullptr;
    QWidget* m_window = nullptr;
};
