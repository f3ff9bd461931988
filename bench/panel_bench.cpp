// Filling the output panel with a solution of 100,000 lines, against setting
// the same text into a bare QPlainTextEdit: the panel's own settings (no line
// wrapping, both scroll bars, its colours) should cost next to nothing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>

#include "app/main_window.h"

namespace jelk {
namespace {

constexpr int kPanelLines = 100'000;

// The lines of a worked product, repeated up to the panel's line count.
QString HundredThousandLines() {
  const SolveOutcome outcome = SolveEquation(u"x=12345678\u00B787654321", SolveOptions());
  const std::vector<Text> lines = outcome.Lines();
  QString text;
  for (int k = 0; k < kPanelLines; ++k) {
    if (k > 0) text += u'\n';
    text += QString::fromStdU16String(lines[k % lines.size()]);
  }
  return text;
}

void Fill(benchmark::State& state, QPlainTextEdit* panel, const QString& text) {
  for (auto _ : state) {
    panel->setPlainText(text);
    QCoreApplication::processEvents();
  }
  state.counters["lines"] = panel->blockCount();
}

void BM_FillWindowPanel(benchmark::State& state) {
  TForm1 form;
  form.show();
  Fill(state, form.panel, HundredThousandLines());
}
BENCHMARK(BM_FillWindowPanel)->Unit(benchmark::kMillisecond);

void BM_FillBarePlainTextEdit(benchmark::State& state) {
  QPlainTextEdit bare;
  bare.resize(835, 633);
  bare.show();
  Fill(state, &bare, HundredThousandLines());
}
BENCHMARK(BM_FillBarePlainTextEdit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jelk

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
