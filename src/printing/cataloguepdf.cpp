#include "cataloguepdf.h"

#include "core/safefiledevice.h"

#include <QPdfWriter>

namespace CataloguePdf {

namespace {

class PdfSheets : public SheetDevice {
public:
    explicit PdfSheets(QPdfWriter& writer)
        : m_writer(writer)
    {
    }
    QPagedPaintDevice& device() override { return m_writer; }

private:
    QPdfWriter& m_writer;
};

} // namespace

Result write(CatalogueSheets& sheets, const QString& path, const std::function<bool(int done, int total)>& progress)
{
    SafeFileDevice file(path);
    if (file.failed())
        return {Outcome::Failed, QStringLiteral("Cannot create a new file beside %1").arg(path)};
    bool stopped = false;
    const auto told = [&](int done, int total) {
        stopped = progress && !progress(done, total);
        return !stopped;
    };
    bool drawn = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(sheets.source().name());
        writer.setCreator(QStringLiteral("Velmora"));
        writer.setResolution(1200);
        PdfSheets device(writer);
        drawn = sheets.printOn(device, {}, told);
    }
    if (stopped)
        return {Outcome::Stopped, {}};
    if (!drawn)
        return {Outcome::Failed, QStringLiteral("Cannot draw the sheets of %1").arg(path)};
    const SafeFile::Result committed = file.commit();
    if (!committed)
        return {Outcome::Failed, committed.error};
    return {Outcome::Written, {}};
}

} // namespace CataloguePdf
