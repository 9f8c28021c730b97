// The interface thread's cost of showing every icon of the family once at 20 pixels in a new
// colour, as when a button turns from its idle to its hover ink:
//
//     QT_QPA_PLATFORM=offscreen build/bench/controls/icon_bench
//
// BM_TintFromMasks: the shape's mask, drawn once, tinted (what Icon does);
// BM_DrawDocumentAnew: the shape's SVG document parsed and rasterised again for the colour, as
// an icon drawn from a document written per colour is.

#include "controls/icon_drawings.h"
#include "controls/icon_masks.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <benchmark/benchmark.h>

namespace {

using ritmora::controls::IconMasks;

constexpr int side = 20;

QColor colourOf(int step) {
    return QColor::fromHsv(step % 360, 160, 240);
}

void BM_TintFromMasks(benchmark::State& state) {
    const QStringList names = ritmora::controls::iconNames();
    int step = 0;
    for (auto _ : state) {
        const QColor colour = colourOf(++step);
        for (const QString& name : names)
            benchmark::DoNotOptimize(IconMasks::tinted(name, side, colour));
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_TintFromMasks)->Unit(benchmark::kMicrosecond);

void BM_DrawDocumentAnew(benchmark::State& state) {
    const QStringList names = ritmora::controls::iconNames();
    int step = 0;
    for (auto _ : state) {
        const QByteArray colour = colourOf(++step).name().toLatin1();
        for (const QString& name : names) {
            QByteArray document = ritmora::controls::iconDocument(name);
            document.replace("#ffffff", colour);
            QSvgRenderer renderer(document);
            QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, side, side));
            painter.end();
            benchmark::DoNotOptimize(image);
        }
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_DrawDocumentAnew)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
