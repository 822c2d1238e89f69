#pragma once

#include <QDialog>

class QLabel;
class ReportHost;
class QMenu;
class QScrollArea;
class TReport;
class PreviewPages;

// The modal preview of a report's prepared pages: maximised, captioned with the report's
// name, at the zoom of its options, with the buttons its options ask for among print, zoom,
// full screen and close. Pages are shown, never edited; print goes through the host's
// print dialog, so what prints is what is shown.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    PreviewWindow(TReport& report, const ReportHost& host, QWidget* parent);

    double zoom() const;
    void setZoom(double zoom);
    // Zooms so that a whole page, or the page's width, fits the window.
    void fitPage();
    void fitWidth();

    QMenu* zoomMenu() const { return m_zoomMenu; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The strip of the buttons `wanted` (TPreviewButton flags) and the zoom shown.
    QWidget* buildToolbar(int wanted);
    void buildZoomMenu();
    QWidget* buildPageArea();
    void toggleFullScreen();

    TReport& m_report;
    const ReportHost& m_host;
    QScrollArea* m_scroll;
    PreviewPages* m_pages;
    QLabel* m_zoomLabel;
    QMenu* m_zoomMenu;
};
