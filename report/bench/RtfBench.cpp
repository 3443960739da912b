// The RTF export's writing: report texts of n characters, mostly ASCII with letters beyond it
// and host codes, and documents of n rows, each a scope with a text and a paragraph, with a
// section break every 50 rows.
#include "report/Rtf/RtfDocument.h"
#include "testkit/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{
std::wstring ReportText(int n)
{
    static const std::wstring piece = L"Poz 12 \u0160ipka %%c12 L=3.25 m \u017Eica\t";
    std::wstring text;
    while ((int)text.size() < n)
        text += piece;
    text.resize(n);
    return text;
}

void BM_RtfUnicodeText(benchmark::State& state)
{
    CScratchFolder folder;
    const std::wstring text = ReportText((int)state.range(0));
    std::unique_ptr<CRtfWriter> w(CRtfWriter::Open((folder.Path() / "t.rtf").wstring().c_str()));
    for (auto _ : state)
        benchmark::DoNotOptimize(w->UnicodeText(text.c_str()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RtfUnicodeText)->RangeMultiplier(8)->Range(64, 64 << 9)->Complexity();

// A cell text as the tables write it.
class CTekst : public CRtfObject
{
public:
    explicit CTekst(const std::wstring& text) : m_text(text) {}
    bool Write(CRtfWriter& writer) override { return writer.UnicodeText(m_text.c_str()); }
    int GetMaxLength() override { return (int)m_text.size() * 16; }

private:
    const std::wstring& m_text;
};

void BM_RtfDocumentRows(benchmark::State& state)
{
    CScratchFolder folder;
    const std::wstring text = ReportText(40);
    const std::wstring path = (folder.Path() / "d.rtf").wstring();
    for (auto _ : state)
    {
        std::unique_ptr<CRtfDocument> d(CRtfDocument::Create(path.c_str()));
        for (int i = 0; i < state.range(0); ++i)
        {
            if (i > 0 && i % 50 == 0) d->Add(CRtfSection(d.get(), 1, 2));
            CRtfAttributeScope scope(*d, i % 4);
            d->Add(CRtfBold(i % 2 == 0)).Add(CTekst(text));
            d->Add(CRtfNewLine());
            scope.End();
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RtfDocumentRows)->RangeMultiplier(8)->Range(8, 8 << 9)->Complexity();
} // namespace
