// The drawing settings sheet on a drawing of 256 layers and 100,000 lines: opening it (the entity recount, the
// layer copies, the list filled) and closing it, and applying a new scale to a layer of 50,000 lines; the 2D
// text pages' font list filled 100 times. The sheet runs offscreen, answered by the scripted responder.
#include <benchmark/benchmark.h>

#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CSheet2DDraw.h"
#include "Controls.h"
#include "Dialog.h"
#include "DialogResponder.h"
#include "2D/Dr2dFontList.h"
#include "WinApp.h"

#include <memory>

namespace {

constexpr int kLayers = 256;
constexpr int kLines = 100000;
constexpr int kBigLayerLines = 50000;

// Layer 1 holds half the lines, the other layers share the rest.
std::unique_ptr<CDR2D_Kernel> BigDrawing()
{
    auto drawing = std::make_unique<CDR2D_Kernel>();
    drawing->SetScale(1, 50);
    for (int number = 0; number < kLayers; ++number) {
        auto* layer = new CDR2D_Layer(number, FormatString("レイヤ%d", number), RGB(number, 0, 255 - number));
        layer->m_nScaleNumerator = 1;
        layer->m_nScaleDenominator = 50;
        drawing->AddDrawLayer(layer, 1);
    }
    drawing->SetCurrentLayer(drawing->SerchLayer(1));
    for (int i = 0; i < kLines; ++i) {
        CDR2D_Layer* layer = drawing->SerchLayer(i < kBigLayerLines ? 1 : 2 + i % (kLayers - 2));
        auto* line = new CDR2D_Line(layer);
        const Geo2dPoint start{double(i % 1000), double(i / 1000), 0.0};
        const Geo2dPoint end{double(i % 1000) + 1.0, double(i / 1000), 0.0};
        line->Set(&start, &end, 0, 1);
        line->AddToKernel(drawing.get(), 1);
    }
    return drawing;
}

void OpenDrawingSheet(benchmark::State& state)
{
    std::unique_ptr<CDR2D_Kernel> drawing = BigDrawing();
    CDialogResponder responder;
    for (auto _ : state) {
        responder.Then(37521, [](CDialogDriver& d) {
            auto& sheet = dynamic_cast<CSheet2DDraw&>(d.Dialog());
            sheet.SetActivePage(1);
            d.Click(IDCANCEL);
        });
        CSheet2DDraw sheet(37521);
        sheet.SetDrawing(drawing.get());
        sheet.EditSettings(0);
    }
}
BENCHMARK(OpenDrawingSheet)->Unit(benchmark::kMillisecond);

void ApplyLayerScale(benchmark::State& state)
{
    std::unique_ptr<CDR2D_Kernel> drawing = BigDrawing();
    CDialogResponder responder;
    int denominator = 50;
    for (auto _ : state) {
        denominator = denominator == 50 ? 100 : 50;
        responder.Then(37521, [denominator](CDialogDriver& d) {
            auto& sheet = dynamic_cast<CSheet2DDraw&>(d.Dialog());
            sheet.m_layerPage.m_layers[1]->m_nScaleDenominator = denominator;
            d.Click(IDOK);
        });
        CSheet2DDraw sheet(37521);
        sheet.SetDrawing(drawing.get());
        sheet.EditSettings(0);
    }
}
BENCHMARK(ApplyLayerScale)->Unit(benchmark::kMillisecond);

// The font list of the text attribute dialog, filled 100 times while it is open.
void FillFontList100(benchmark::State& state)
{
    CDialogResponder responder;
    for (auto _ : state) {
        responder.Then(1329, [](CDialogDriver& d) {
            if (auto* list = dynamic_cast<CComboBox*>(d.Dialog().GetDlgItem(4501)))
                for (int i = 0; i < 100; ++i) FillDr2dFontList(*list, false, "ＭＳ 明朝");
            d.Click(IDCANCEL);
        });
        CDialog dialog(1329);
        dialog.DoModal();
    }
    state.counters["fonts"] = double(Dr2dFontFaces(false).size());
}
BENCHMARK(FillFontList100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!AfxWinInit()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
