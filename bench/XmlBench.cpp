// Reading the twelve language files: our forward-only reader alone, the element tree the localizer
// builds over it, and (when the build found it) a widely used DOM parser as a yardstick.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/xml/XmlReader.h"
#include "game/localization/OstraXML.h"

#if defined(RAVEL_HAVE_PUGIXML)
#include <pugixml.hpp>
#endif

namespace {

// Loads the texts on the first call and returns the same list afterwards. A file that does not
// load is left out, so the list can be shorter than the codes below, or empty.
const std::vector<std::string>& LanguageFiles() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> texts;
        for (const char* code : {"eng", "fr", "es", "de", "it", "ja", "cn", "tw", "ru", "vi", "ko", "pt"})
            if (auto text = ravel::Resources::LoadText(std::string("qzo_") + code)) texts.push_back(std::move(*text));
        return texts;
    }();
    return files;
}

// The bytes of one pass over the loaded files; the benchmarks multiply it by their iterations to
// get throughput.
std::int64_t TotalBytes() {
    std::int64_t bytes = 0;
    for (const std::string& f : LanguageFiles()) bytes += static_cast<std::int64_t>(f.size());
    return bytes;
}

// On false the run is already marked as skipped and the caller must return before its loop. Being
// the first to ask for the files, it also keeps their loading out of the timing.
bool NeedFiles(benchmark::State& state) {
    if (!LanguageFiles().empty()) return true;
    state.SkipWithError("no language files found (set RAVELWICK_ASSETS)");
    return false;
}

void BM_XmlReaderWalk(benchmark::State& state) {
    if (!NeedFiles(state)) return;
    for (auto _ : state) {
        // The count gives the walk a result to hand to DoNotOptimize, so the compiler cannot drop
        // it.
        std::size_t nodes = 0;
        for (const std::string& f : LanguageFiles()) {
            ravel::XmlReader reader(f);
            while (reader.Read()) ++nodes;
        }
        benchmark::DoNotOptimize(nodes);
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_XmlReaderWalk);

// What the localizer does per file: the tree, with every entry's raw text kept.
void BM_OstraXMLParse(benchmark::State& state) {
    if (!NeedFiles(state)) return;
    for (auto _ : state) {
        for (const std::string& f : LanguageFiles()) {
            const ravel::game::OstraXML xml(f);
            benchmark::DoNotOptimize(xml.NumChildren());
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_OstraXMLParse);

// One start tag of many attributes, each checked against the others for a repeat: the reader alone,
// and the element that keeps them.
std::string ManyAttributes(std::int64_t n) {
    std::string text = "<e";
    for (std::int64_t i = 0; i < n; ++i) text += " a" + std::to_string(i) + "=\"v\"";
    return text + "/>";
}

void BM_XmlReaderManyAttributes(benchmark::State& state) {
    const std::string text = ManyAttributes(state.range(0));
    for (auto _ : state) {
        ravel::XmlReader reader(text);
        reader.Read();
        benchmark::DoNotOptimize(reader.Attributes().size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_XmlReaderManyAttributes)->Range(500, 8000)->Complexity()->Unit(benchmark::kMicrosecond);

void BM_OstraXMLManyAttributes(benchmark::State& state) {
    const std::string text = ManyAttributes(state.range(0));
    for (auto _ : state) {
        const ravel::game::OstraXML xml(text);
        benchmark::DoNotOptimize(xml.NumChildren());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OstraXMLManyAttributes)->Range(500, 8000)->Complexity()->Unit(benchmark::kMicrosecond);

#if defined(RAVEL_HAVE_PUGIXML)
void BM_PugixmlParse(benchmark::State& state) {
    if (!NeedFiles(state)) return;
    for (auto _ : state) {
        for (const std::string& f : LanguageFiles()) {
            pugi::xml_document doc;
            const pugi::xml_parse_result result = doc.load_buffer(f.data(), f.size());
            benchmark::DoNotOptimize(result.status);
            benchmark::DoNotOptimize(doc.first_child().first_child());
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_PugixmlParse);
#endif

}  // namespace
