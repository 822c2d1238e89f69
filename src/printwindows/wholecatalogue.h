#pragma once

#include "ui/appcontext.h"

#include <QImage>
#include <QString>

class QWidget;

// A whole catalogue sent out from a window (the page editor, the open-catalogue window):
// printed as one job or saved as one PDF file. Each asks whether to end with the index,
// then shows the print or the save dialog and does the work, showing in `window` how far it
// has got for a long catalogue, with "Interrompi" to stop it. What it prints is the
// catalogue's file and its stored slot photos, never what a window holds unsaved.
class WholeCatalogue {
public:
    static inline const QString NoPages = QStringLiteral("Attenzione: il catalogo non contiene ancora nessuna pagina.");
    static inline const QString SaveTitle = QStringLiteral("Salva il catalogo in PDF");
    static inline const QString PdfFilter = QStringLiteral("Documento PDF (*.pdf)|*.pdf");
    static QString pdfFailed(const QString& path);
    static QString pdfWritten(const QString& path);

    // `placeholder` stands for a slot photo that is missing or unreadable.
    WholeCatalogue(const AppContext& context, QWidget* window, const QString& name, const QImage& placeholder);

    void print();
    void savePdf();

private:
    AppContext m_context;
    QWidget* m_window;
    QString m_name;
    QImage m_placeholder;
};
