#include "core/summaryline.h"
#include "printwindows/cardprintwindow.h"
#include "printwindows/reporthost.h"
#include "printwindows/summarylistprint.h"
#include "report/pagerenderer.h"
#include "ui/quietdesktopservices.h"

#include "ratio.h"
#include "synthetic.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPrinter>

namespace {

QStringList summaryLines(int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines.append(SummaryLine::of(Synthetic::card(i)));
    SummaryLine::sort(lines);
    return lines;
}

// Lays the listing out and writes every sheet into an in-memory PDF, as printing does.
void printList(benchmark::State& state, int count)
{
    QuietDesktopServices desktop;
    QWidget window;
    SummaryListPrint print({&desktop, {}}, &window);
    const QStringList lines = summaryLines(count);
    const int sheets = 1 + (count + 2) / 56; // about 56 lines a sheet
    for (auto _ : state) {
        print.prepare({SummaryListPrint::SearchTitle, lines}, QDateTime::currentDateTime());
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        if (!PageRenderer::writePdf(print.repRiepilogo().preparedPages(), &pdf) ||
            std::abs(int(print.repRiepilogo().preparedPages().size()) - sheets) > 1) {
            state.SkipWithError("the listing did not print as expected");
            break;
        }
        benchmark::DoNotOptimize(pdf.data().constData());
    }
}

const Ratio::Pair summaryList{
    "Report.SummaryList",
    "preparing and printing a listing of 10,000 summary lines / of 1,000 lines",
    12.0,
    [](benchmark::State& state) { printList(state, 1000); },
    [](benchmark::State& state) { printList(state, 10000); },
};

// A filled card with a 12-megapixel camera photo, as the card window hands it over.
CardPrintData cardToPrint()
{
    const TSchedaArredo card = Synthetic::card(0);
    CardPrintData data;
    std::copy_n(card.fields.begin(), data.texts.size(), data.texts.begin());
    data.photo = Synthetic::photo(Synthetic::CameraPhoto);
    return data;
}

void BM_CardPrintPdfSize(benchmark::State& state)
{
    QuietDesktopServices desktop;
    QWidget cardWindow;
    CardPrintWindow window({&desktop, {}}, &cardWindow, cardToPrint());
    window.show();
    const QString pdf = Synthetic::scratchFolder(QStringLiteral("report-card")) + QStringLiteral("scheda.pdf");
    qint64 size = 0;
    for (auto _ : state) {
        window.fill(QDateTime::currentDateTime());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        if (!ReportHost::printOn(window.repDocumento(), printer)) {
            state.SkipWithError("the card did not print");
            break;
        }
        size = QFileInfo(pdf).size();
    }
    state.counters["pdf_MB"] = double(size) / (1024 * 1024);
    if (size > 2 * 1024 * 1024)
        state.SkipWithError("the card's PDF is over 2 MB");
}
BENCHMARK(BM_CardPrintPdfSize)->Unit(benchmark::kMillisecond);

} // namespace
