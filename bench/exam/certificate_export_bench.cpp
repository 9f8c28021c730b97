// Export time of the certificate at full size (3508 × 2480): drawing the page, the PNG file,
// the PDF file, and PNG encoding alone at several QImageWriter qualities, each the median of
// five runs. bench/exam/export_speed.sh times ImageMagick's convert on the same pixels.

#include "exam/certificate_export.h"
#include "exam/certificate_fonts.h"
#include "exam/certificate_painter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace ritmora::exam;

namespace {

const ritmora::state::Certificate certificate{"RMR-2026-HZ8V-DDTM",
                                              "Maria da Conceição Araújo",
                                              "PY2XYZ",
                                              "2026-03-05T14:30:00.000Z",
                                              66.0 / 93.0,
                                              0.95,
                                              "0.7.1"};

void drawPage(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(renderCertificate(
            certificate, CertificateAchievement::TrailAndExam, "noite", exportScale));
}

void exportFile(benchmark::State& state) {
    const auto kind = state.range(0) == 0 ? ExportKind::Png : ExportKind::Pdf;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const RenderedFile file =
            renderCertificateFile(certificate, CertificateAchievement::TrailAndExam, "noite", kind);
        bytes = file.file ? file.file->bytes.size() : 0;
    }
    state.counters["MB"] = double(bytes) / 1e6;
    state.SetLabel(kind == ExportKind::Png ? "PNG" : "PDF");
}

// The largest part of the page: the 36 background curves alone.
void drawGuillocheOnly(benchmark::State& state) {
    QImage page(exportWidthPx, exportHeightPx, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        page.fill(Qt::black);
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(exportScale, exportScale);
        drawGuilloche(painter, noiteTheme);
    }
}

// The PNG writer alone on the export's pixels; quality -1 is Qt's default.
void encodePng(benchmark::State& state) {
    QImage page =
        renderCertificate(certificate, CertificateAchievement::TrailAndExam, "noite", exportScale);
    page.convertTo(QImage::Format_RGB32);
    std::int64_t bytes = 0;
    for (auto _ : state) {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(int(state.range(0)));
        writer.write(page);
        bytes = out.size();
    }
    state.counters["MB"] = double(bytes) / 1e6;
}

void median5(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->UseRealTime();
}

} // namespace

BENCHMARK(drawPage)->Apply(median5);
BENCHMARK(drawGuillocheOnly)->Apply(median5);
BENCHMARK(exportFile)->Arg(0)->Arg(1)->Apply(median5);
BENCHMARK(encodePng)->Arg(-1)->Arg(0)->Arg(50)->Arg(75)->Arg(85)->Arg(90)->Arg(100)->Apply(median5);

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    loadCertificateFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
