// RTF report tables: bar schedules of n positions with a bar sketch in every row, and of n rows of
// texts only, each written whole into a new file; one sketch drawn, recorded again and written as
// a picture. Counters: the time and the bytes per row, the time per sketch.
#include "report/Rtf/RtfTabela.h"
#include "report/model/Izvestaj.h"
#include "report/ui/RtfSketchPicture.h"
#include "testkit/ScratchFolder.h"
#include "gfx/CDC.h"
#include "gfx/CFont.h"
#include "gfx/Gdi.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{
// A bar schedule row: texts of its first contents and, in the picture column, its sketch.
class CRedSaSkicom : public ARed
{
public:
    // The row borrows the sketch and does not delete it. The sketches live in a static vector, so
    // they outlast every table built here.
    CRedSaSkicom(int n, ClKarikiranaSipka* sketch) : m_nBroj(n), m_pSketch(sketch) {}
    int GetTableType() const override { return eSpecifikacijaSipke; }
    // The clone shares the sketch pointer with its source.
    ARed* Clone() const override { return new CRedSaSkicom(*this); }
    bool IsEqual(const ARed&) const override { return false; }
    double GetHeight(const CReportSettings&, CGfxContext*) const override { return 0; }
    CString GetText(const CFormatKolone& column, const SSnipCell*) const override
    {
        CString t;
        // The row number and the content number make the text, so row 7 gives "7.3" in the column
        // of content 3.
        t.Format(L"%d.%d", m_nBroj, column.m_pSadrzaj->Sadrzaj());
        return t;
    }
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone& column) override
    {
        // Only the column with content 1 has a picture. With a null m_pSketch the same table
        // becomes a table of texts only.
        return column.m_pSadrzaj->Sadrzaj() == 1 ? m_pSketch : nullptr;
    }

private:
    int m_nBroj;
    ClKarikiranaSipka* m_pSketch;
};

// Twenty laid-out sketches of bars with hooks, the rows take them in turn.
std::vector<ClKarikiranaSipka>& Sketches()
{
    // Built on the first call and kept. The benchmarks make that call before their timed loops, so
    // the laying out does not count in their results.
    static std::vector<ClKarikiranaSipka> sketches = []
    {
        std::vector<ClKarikiranaSipka> s(20);
        CDC dc;
        dc.Attach(gfx::CreateSurfaceDC(800, 600));
        LOGFONTW lf{};
        lf.lfHeight = -12;
        wcscpy(lf.lfFaceName, L"Arial");
        CFont font;
        font.CreateFontIndirect(&lf);
        // The font goes into the context before the loop, because Layout is given this context for
        // each sketch.
        dc.SelectObject(&font);
        for (size_t k = 0; k < s.size(); ++k)
        {
            // Each sketch gets slightly different legs. With k = 3 the points are (0, 33), (0, 0),
            // (253, 0), (303, 45) and (456, 45).
            const double d = (double)k;
            ClGePolyline3d p;
            for (const AcGePoint3d& t :
                 {AcGePoint3d(0, 30 + d, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(250 + d, 0, 0),
                  AcGePoint3d(300 + d, 45, 0), AcGePoint3d(450 + 2 * d, 45, 0)})
                p.AppendPoint(t);
            s[k].SetPolyline(p, 1, 1, 0, 0, 135 * std::numbers::pi / 180, 12, 0, 1);
            s[k].Layout(&dc, 250, 1.0, nullptr, 2, 0, 0, 0, 1, 1, 0);
        }
        return s;
    }();
    return sketches;
}

CTabela Schedule(int rows, bool sketches)
{
    CTabela t;
    const int perChapter = 50;
    // 120 rows give chapters of 50, 50 and 20 rows, titled from "Oplata 1" to "Oplata 3".
    for (int r = 0; r < rows; r += perChapter)
    {
        CPoglavlje p;
        p.m_strTitle.Format(L"Oplata %d", r / perChapter + 1);
        // The index runs on across the chapters, so a row number occurs once in the whole table
        // and the sketch changes with every row, repeating after twenty.
        for (int i = r; i < rows && i < r + perChapter; ++i)
            p.m_rows.Add(
                new CRedSaSkicom(i, sketches ? &Sketches()[(size_t)i % Sketches().size()] : nullptr));
        t.m_chapters.Add(p);
    }
    return t;
}

CFormatTabele Format()
{
    CFormatTabele f;
    f.m_strNaslov = L"Specifikacija";
    const double widths[] = {0.012, 0.05, 0.012, 0.012, 0.015, 0.015, 0.02};
    for (int c = 0; c < 7; ++c)
    {
        CFormatKolone k(eSpecifikacijaSipke);
        // The content number equals the column index, so content 1, the picture column, gets the
        // width 0.05. BM_RtfSketchPicture asks for the same width.
        k.m_pSadrzaj->PostaviSadrzaj(c);
        k.m_dSirina = widths[c];
        f.m_Kolone.Add(k);
    }
    return f;
}

void WriteTables(benchmark::State& state, bool sketches)
{
    // The picture function is a global pointer, so it is set before any table is written.
    g_pfnRtfSketchPicture = &RtfSketchPicture;
    // The negated comparison also catches a width that is not a number. Reading the first sketch
    // here also builds them all outside the timing.
    if (sketches && !(Sketches()[0].GetWidth() > 0))
    {
        state.SkipWithError("a sketch has no layout");
        return;
    }
    CScratchFolder folder;
    const std::filesystem::path path = folder.Path() / "t.rtf";
    const int rows = (int)state.range(0);
    // The table and its format are made once, so the loop times the opening, the writing and the
    // closing of the file.
    CTabela table = Schedule(rows, sketches);
    const CFormatTabele format = Format();
    std::uintmax_t bytes = 0;
    for (auto _ : state)
    {
        std::unique_ptr<CRtfWriter> w(CRtfWriter::Open(path.wstring().c_str()));
        CRtfTabela writer(&table, &format, 0.18, nullptr);
        if (!writer.WriteTable(*w, nullptr, nullptr, 0)) state.SkipWithError("the table was not written");
        w->Close();
        // Asking for the file size is work of the benchmark, not of the writer, and is kept out of
        // the time. It follows Close so that the file is complete.
        state.PauseTiming();
        bytes = std::filesystem::file_size(path);
        state.ResumeTiming();
    }
    // The rate is rows times iterations per second, and kInvert turns it into seconds per row: 10
    // iterations of 1000 rows in 2 s give 0.0002 s.
    state.counters["s_per_row"] = benchmark::Counter(
        (double)rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["bytes_per_row"] = (double)bytes / rows;
    state.SetComplexityN(rows);
}

void BM_RtfTableSketches(benchmark::State& state)
{
    WriteTables(state, true);
}
BENCHMARK(BM_RtfTableSketches)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_RtfTableRows(benchmark::State& state)
{
    WriteTables(state, false);
}
BENCHMARK(BM_RtfTableRows)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The peer of the text rows: the bytes the table writer wrote, written again as a plain
// formatted write does it, each control word, brace, line break and text its own fwrite and
// each number formatted with snprintf, into a file of its own; the same bytes, checked once.
void BM_RtfTableRowsPlain(benchmark::State& state)
{
    g_pfnRtfSketchPicture = &RtfSketchPicture;
    CScratchFolder folder;
    const std::filesystem::path written = folder.Path() / "t.rtf", plain = folder.Path() / "p.rtf";
    const int rows = (int)state.range(0);
    {
        // The writer is closed and the table freed at the end of this block, before the file is
        // read back.
        CTabela table = Schedule(rows, false);
        const CFormatTabele format = Format();
        std::unique_ptr<CRtfWriter> w(CRtfWriter::Open(written.wstring().c_str()));
        CRtfTabela writer(&table, &format, 0.18, nullptr);
        if (!writer.WriteTable(*w, nullptr, nullptr, 0)) state.SkipWithError("the table was not written");
        w->Close();
    }
    std::string text;
    {
        // Binary mode keeps each \r\n as two bytes, which the byte comparison below needs.
        std::ifstream in(written, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The pieces: a literal (first, length) or, with a length of 0, the number at first.
    struct SPiece
    {
        size_t first;
        size_t length;
        // Used only when the length is 0.
        long value;
    };
    std::vector<SPiece> pieces;
    for (size_t i = 0; i < text.size();)
    {
        const char c = text[i];
        // A minus belongs to the number only between a letter and a digit at the start of a piece,
        // as after a control word: "\li-240" gives the literal "\li" and the number -240. Inside a
        // text the minus stays with the text before it.
        const bool sign = c == '-' && i + 1 < text.size() && std::isdigit((unsigned char)text[i + 1]) &&
                          i > 0 && std::isalpha((unsigned char)text[i - 1]);
        if (std::isdigit((unsigned char)c) || sign)
        {
            size_t end = i + 1;
            while (end < text.size() && std::isdigit((unsigned char)text[end]))
                ++end;
            const size_t digits = sign ? i + 1 : i;
            // A number printed with %ld loses its leading zeros, so "05" stays a literal while "5"
            // and a single "0" become numbers.
            if (text[digits] == '0' && end - digits > 1)
                pieces.push_back({i, end - i, 0});
            else
                pieces.push_back({i, 0, std::stol(text.substr(i, end - i))});
            i = end;
            continue;
        }
        // A piece takes at least one byte, so the walk moves on even at a lone backslash or brace.
        // Together the pieces cover the text without gaps or overlaps.
        size_t end = i + 1;
        if (c == '\\')
            while (end < text.size() && std::isalpha((unsigned char)text[end]))
                ++end;
        else if (c == '\r' && end < text.size() && text[end] == '\n')
            ++end;
        else if (c != '{' && c != '}')
            while (end < text.size() && !std::strchr("\\{}\r0123456789", text[end]))
                ++end;
        pieces.push_back({i, end - i, 0});
        i = end;
    }
    auto write = [&]
    {
        // Opening with "wb" empties the file, so each call writes the whole content again.
        std::FILE* f = std::fopen(plain.c_str(), "wb");
        if (!f) return false;
        // The longest 64-bit number takes 20 characters with its sign, plus the terminating zero.
        char number[24];
        for (const SPiece& p : pieces)
            if (p.length)
                std::fwrite(text.data() + p.first, 1, p.length, f);
            else
                std::fwrite(number, 1, (size_t)std::snprintf(number, sizeof number, "%ld", p.value), f);
        // Closing writes out what is still buffered, so a late write error can show up here.
        return std::fclose(f) == 0;
    };
    // The size is asked only after a successful write, since file_size throws when the file does
    // not exist.
    if (!write() || std::filesystem::file_size(plain) != text.size())
        state.SkipWithError("the plain write differs");
    else
    {
        std::ifstream in(plain, std::ios::binary);
        if (std::string(std::istreambuf_iterator<char>(in), {}) != text)
            state.SkipWithError("the plain write differs");
    }
    // After an earlier SkipWithError this loop makes no iterations, so no return is needed above.
    for (auto _ : state)
        if (!write()) state.SkipWithError("the plain write failed");
    // Each piece is one fwrite call, so this is also the number of calls per row.
    state.counters["pieces_per_row"] = (double)pieces.size() / rows;
    state.counters["bytes_per_row"] = (double)text.size() / rows;
    state.SetComplexityN(rows);
}
BENCHMARK(BM_RtfTableRowsPlain)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One sketch drawn at up to 2048 pixels, recorded again and written as hexadecimal.
void BM_RtfSketchPicture(benchmark::State& state)
{
    CScratchFolder folder;
    // The writer stays open through the loop, so its opening is not timed and the pictures follow
    // each other in one file.
    std::unique_ptr<CRtfWriter> w(CRtfWriter::Open((folder.Path() / "p.rtf").wstring().c_str()));
    ClKarikiranaSipka& sketch = Sketches()[3];
    size_t size = 0;
    for (auto _ : state)
    {
        // Declared inside the loop so that each picture starts from an empty array.
        OCArray<unsigned char> bytes;
        double height = 0;
        // The picture is written only if it was drawn, with the height that the drawing returned.
        if (!RtfSketchPicture(&sketch, nullptr, 0.05, 100, bytes, height) ||
            !w->EmfPicture(bytes, 0.05, height))
            state.SkipWithError("no picture");
        size = (size_t)bytes.GetSize();
    }
    state.counters["metafile_bytes"] = (double)size;
}
BENCHMARK(BM_RtfSketchPicture)->Unit(benchmark::kMillisecond);
} // namespace
