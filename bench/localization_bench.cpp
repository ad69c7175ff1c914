// Localization: a text lookup in the current language (what every localized label pays on each
// language change and every ZULString read), and the width of a line mixing two scripts (what text
// layout pays per line: cutting it into runs of the faces that draw it). Each beside a hand-written
// floor doing the same work directly.

#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/localized_texts.h"
#include "host/core/engine.h"
#include "host/core/log.h"
#include "host/platform/application.h"
#include "host/platform/resources.h"
#include "host/render/font.h"
#include "localization/zul_localization.h"

namespace {

using OrvaneEngine::Localization::Language;
using OrvaneEngine::Localization::ZULLocalization;

void BM_LocalizedLookup(benchmark::State& state) {
    Host::LogCapture quiet;
    Host::Resources::Clear();
    ZULLocalization::ResetClassState();
    Host::Engine engine;
    Tavrel::RegisterLocalization();
    ZULLocalization::ChangeLanguage(Language::Japanese);
    for (auto _ : state) benchmark::DoNotOptimize(ZULLocalization::GetValueOf(Tavrel::Texts::kPlayAgain));
    ZULLocalization::ResetClassState();
    Host::Resources::Clear();
}
BENCHMARK(BM_LocalizedLookup);

// Floor: the same table as a plain vector of pairs, searched by key, the text copied out.
void BM_LocalizedLookupFloor(benchmark::State& state) {
    const auto& japanese = Tavrel::AllLanguageTexts()[static_cast<std::size_t>(Language::Japanese)];
    std::vector<std::pair<std::string, std::string>> table;
    for (std::size_t i = 0; i < Tavrel::Texts::kAll.size(); ++i)
        table.emplace_back(Tavrel::Texts::kAll[i], std::string(japanese.texts[i]));
    const std::string key = Tavrel::Texts::kPlayAgain;
    for (auto _ : state) {
        auto it = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == key; });
        std::optional<std::string> text =
            it == table.end() ? std::nullopt : std::optional<std::string>(it->second);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_LocalizedLookupFloor);

constexpr const char* kMixedLine = "क्या आपको Tavrel पसंद है?";

void BM_MixedScriptLineWidth(benchmark::State& state) {
    const auto font = Host::Font::Default();
    if (!font || Host::Font::Fallbacks().empty()) {
        state.SkipWithError("fonts missing");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(font->LineWidth(kMixedLine, 24));
}
BENCHMARK(BM_MixedScriptLineWidth);

// Floor: the three runs cut by hand, each measured with its face's handle (script set once).
void BM_MixedScriptLineWidthFloor(benchmark::State& state) {
    const auto font = Host::Font::Default();
    if (!font || Host::Font::Fallbacks().empty()) {
        state.SkipWithError("fonts missing");
        return;
    }
    TTF_Font* latin = font->Handle(24);
    TTF_Font* devanagari = Host::Font::Fallbacks().front()->Handle(24);
    TTF_SetFontScriptName(devanagari, "Deva");
    TTF_SetFontScriptName(latin, "Latn");
    for (auto _ : state) {
        int a = 0, b = 0, c = 0, h = 0;
        TTF_SizeUTF8(devanagari, "क्या आपको ", &a, &h);
        TTF_SizeUTF8(latin, "Tavrel ", &b, &h);
        TTF_SizeUTF8(devanagari, "पसंद है?", &c, &h);
        benchmark::DoNotOptimize(a + b + c);
    }
}
BENCHMARK(BM_MixedScriptLineWidthFloor);

}  // namespace
