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
    for (int slot = 0; slot < 8; ++slot) {
        const QString name = QStringLiteral("imgFoto_") + QChar(u'A' + slot);
        const QImage source = PrintSource::image(editor, name);
        QImage target(SlotPictureWidth, SlotPictureHeight, QImage::Format_ARGB32);
        target.fill(Qt::transparent);
        if (!source.isNull()) {
            QPainter painter(&target);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target.rect(), source);
        }
        const QString file = previewFile(slot);
        if (file.isEmpty() || !QDir().mkpath(QFileInfo(file).absolutePath()))
            return false;
        // JPEG has no transparency: what was left clear comes out white.
        QImage opaque(target.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(0, 0, target);
        if (!opaque.save(file, "JPG", 90))
            return false;
    }
    for (int slot = 0; slot < 8; ++slot) {
        QImageReader reader(previewFile(slot));
        const QImage picture = reader.read();
        if (picture.isNull() ||
            !PrintSource::setImage(editor, QStringLiteral("imgFoto_") + QChar(u'A' + slot), picture))
            return false;
    }
    return true;
}

} // namespace CataloguePrint
