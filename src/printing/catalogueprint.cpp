#include "catalogueprint.h"

#include "printing/printsource.h"
#include "report/report.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace CataloguePrint {

void fill(TReport& report, const QWidget* editor)
{
    report.Pages(1)->Orientation = QPageLayout::Portrait;
    const QString catalogue = PrintSource::text(editor, QStringLiteral("lblNome"));
    for (int slot = 0; slot < 8; ++slot) {
        const QString x(QChar(u'A' + slot));
        const QString photo = QStringLiteral("imgFoto_") + x;
        report.find<TPictureView>(photo)->setPicture(PrintSource::image(editor, photo));
        report.find<TMemoView>(QStringLiteral("txtNome"))->setText(catalogue);
        for (const char* field : {"txtNome_", "txtUM_", "txtCaratteristiche_", "txtCodice_", "txtPrezzo_"}) {
            const QString name = QString::fromLatin1(field) + x;
            report.find<TMemoView>(name)->setText(PrintSource::text(editor, name));
        }
    }
    report.find<TMemoView>(QStringLiteral("txtPagina"))
        ->setText(PrintSource::text(editor, QStringLiteral("lblPosizione")));
    report.PrepareReport(true);
}

bool refreshSlotPictures(QWidget* editor, const std::function<QString(int slot)>& previewFile)
{
    int written = 0;
    for (; written < 8; ++written) {
        const QString name = QStringLiteral("imgFoto_") + QChar(u'A' + written);
        const QImage source = PrintSource::image(editor, name);
        // Cleared, then the whole source stretched over the whole picture. JPEG keeps no
        // transparency, so what stays clear is saved white.
        QImage target(SlotPictureWidth, SlotPictureHeight, QImage::Format_RGB32);
        target.fill(Qt::white);
        if (!source.isNull()) {
            QPainter painter(&target);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target.rect(), source);
        }
        const QString file = previewFile(written);
        if (file.isEmpty() || !QDir().mkpath(QFileInfo(file).absolutePath()) || !target.save(file, "JPG", 90))
            break;
    }
    // Only files written just now are read back: an older file left by an earlier refresh
    // would put another page's picture into the slot.
    for (int slot = 0; slot < written; ++slot) {
        const QImage picture = QImageReader(previewFile(slot)).read();
        if (picture.isNull() || !PrintSource::setImage(editor, QStringLiteral("imgFoto_") + QChar(u'A' + slot), picture))
            return false;
    }
    return written == 8;
}

} // namespace CataloguePrint
