// Open and save of large DXF drawings beside the bounds of the work they cannot avoid (not part
// of the tests):
//   cmake --build build --target gfx_bench && build/bin/gfx_bench --benchmark_filter=Dxf
// The drawing is scripts/demo-positions.dxf with its bar copied 10 000 (and 100 000) times; the
// bars are read and written by a class of this program that keeps every value of the record,
// as a module's class does. DxfParseBound reads the file and parses every code and number in
// place; DxfFormatBound formats the same values and writes them. Open should stay within 5x of
// the first, save within 2x of the second, and an open drawing should hold at most 3 KiB a bar.
// DxfOpenSaveCustom and DxfOpenSaveLines compare 20 000 bars with 20 000 lines (within 3x).
#include "host/AcDbLine.h"
#include "host/DbDatabase.h"
#include "host/DxfDrawingReader.h"
#include "host/DxfDrawingWriter.h"
#include "host/DxfFiler.h"
#include "os/CodePage.h"
#include "os/Files.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// A record of a module's class: the common groups, then every value in order.
class CBenchBar : public AcDbEntity
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CBenchBar)

    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override
    {
        if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer)) return es;
        resbuf rb;
        m_values.reserve(filer->groupsLeft());
        while (filer->readResBuf(&rb) == Acad::eOk)
        {
            SValue v{rb.restype, 0};
            switch (AcDbDxfFiler::valueKind(rb.restype))
            {
            case RTREAL:
                v.number = rb.resval.rreal;
                break;
            case RTSHORT:
                v.number = rb.resval.rint;
                break;
            case RTLONG:
                v.number = rb.resval.rlong;
                break;
            case RTSTR:
                v.number = (double)m_texts.size();
                m_texts += rb.resval.rstring;
                m_texts += L'\0';
                break;
            default:
                return Acad::eInvalidDxfCode;
            }
            m_values.push_back(v);
        }
        filer->resetFilerStatus();
        m_values.shrink_to_fit();
        m_texts.shrink_to_fit();
        return Acad::eOk;
    }
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override
    {
        AcDbEntity::dxfOutFields(filer);
        for (const SValue& v : m_values)
            switch (AcDbDxfFiler::valueKind(v.code))
            {
            case RTREAL:
                filer->writeDouble(v.code, v.number);
                break;
            case RTSHORT:
                filer->writeInt16(v.code, (Adesk::Int16)v.number);
                break;
            case RTLONG:
                filer->writeInt32(v.code, (Adesk::Int32)v.number);
                break;
            default:
                filer->writeString(v.code, m_texts.c_str() + (size_t)v.number);
            }
        return filer->filerStatus();
    }

private:
    struct SValue
    {
        short code;
        double number; // of a text, where it begins in the texts
    };
    std::vector<SValue> m_values;
    std::wstring m_texts; // each ended by a null
};

ACRX_DXF_DEFINE_MEMBERS(CBenchBar, AcDbEntity, 0, L"S4SIPKA", L"Stavrix7")

struct SClassOnce
{
    SClassOnce() { CBenchBar::rxInit(); }
};

// The folder of the drawings, removed with what it holds as the program ends.
std::string Folder()
{
    static const struct SFolder
    {
        std::string path = "/tmp/stv_dxf_bench_XXXXXX";
        SFolder()
        {
            if (!mkdtemp(path.data())) std::abort();
        }
        ~SFolder()
        {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } folder;
    return folder.path;
}

std::string ReadAll(const std::string& path)
{
    std::string text;
    if (FILE* f = fopen(path.c_str(), "rb"))
    {
        fseek(f, 0, SEEK_END);
        text.resize((size_t)ftell(f));
        fseek(f, 0, SEEK_SET);
        text.resize(fread(text.data(), 1, text.size(), f));
        fclose(f);
    }
    return text;
}

void WriteAll(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The demo drawing with its bar copied: each copy under a new handle, after the bar, without
// the graphics it carries (a module's class draws its bars again at the save).
std::string BarDrawing(int bars)
{
    const std::string demo = ReadAll(STV_SOURCE_DIR "/scripts/demo-positions.dxf");
    const size_t begin = demo.find("  0\nS4SIPKA\n");
    const size_t end = demo.find("  0\n", begin + 4);
    if (begin == std::string::npos || end == std::string::npos) std::abort();
    std::string bar;
    std::istringstream lines(demo.substr(begin, end - begin));
    for (std::string code, value; std::getline(lines, code) && std::getline(lines, value);)
        if (code != " 92" && code != "310") bar += code + "\n" + value + "\n";
    const size_t handle = bar.find("  5\n") + 4;
    const size_t handleEnd = bar.find('\n', handle);
    std::string copies;
    copies.reserve(bar.size() * (size_t)bars + 16);
    char hex[16];
    for (int i = 0; i < bars; ++i)
    {
        snprintf(hex, sizeof hex, "%X", 0x100000 + i);
        copies.append(bar, 0, handle);
        copies += hex;
        copies.append(bar, handleEnd);
    }
    return demo.substr(0, end) + copies + demo.substr(end);
}

std::string LineDrawing(int lines)
{
    AcDbDatabase db;
    AcDbBlockTable* blocks = nullptr;
    db.getBlockTable(blocks, AcDb::kForRead);
    AcDbBlockTableRecord* model = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
    for (int i = 0; i < lines; ++i)
    {
        auto* line =
            new AcDbLine(AcGePoint3d(i * 0.25, 1.0 / (i + 1), 0), AcGePoint3d(i * 0.5 + 3, 7.125, 0));
        AcDbObjectId id;
        model->appendAcDbEntity(id, line);
        line->close();
    }
    model->close();
    const std::string path = Folder() + "/lines.dxf";
    std::wstring why;
    db.dxfOut(os::Utf8ToWide(path).c_str(), &why);
    return ReadAll(path);
}

// The file of a drawing, made once.
std::string DrawingFile(const std::string& kind, int count)
{
    static std::map<std::string, std::string> made;
    const std::string name = kind + std::to_string(count);
    auto it = made.find(name);
    if (it != made.end()) return it->second;
    const std::string path = Folder() + "/" + name + ".dxf";
    WriteAll(path, kind == "bars" ? BarDrawing(count) : LineDrawing(count));
    return made[name] = path;
}

size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

bool Open(const std::string& path, AcDbDatabase& db)
{
    std::wstring why;
    return DxfDrawingReader(db).readFile(os::Utf8ToWide(path).c_str(), &why) == Acad::eOk;
}

bool Save(const AcDbDatabase& db, const std::string& path)
{
    std::wstring why;
    return DxfDrawingWriter(db).write(os::Utf8ToWide(path).c_str(), &why) == Acad::eOk;
}

// The file read whole into one buffer, every line found in place, every code and number of the
// groups parsed.
void DxfParseBound(benchmark::State& state)
{
    const std::string path = DrawingFile("bars", (int)state.range(0));
    double sum = 0;
    for (auto _ : state)
    {
        std::string text = ReadAll(path);
        char* at = text.data();
        char* const end = text.data() + text.size();
        while (at < end)
        {
            char* code = at;
            char* newline = (char*)memchr(at, '\n', (size_t)(end - at));
            if (!newline) break;
            *newline = 0;
            char* value = newline + 1;
            char* valueEnd = (char*)memchr(value, '\n', (size_t)(end - value));
            if (!valueEnd) valueEnd = end;
            *valueEnd = 0;
            const short c = (short)strtol(code, nullptr, 10);
            const int kind = AcDbDxfFiler::valueKind(c);
            if (kind == RTREAL || kind == RT3DPOINT)
                sum += strtod(value, nullptr);
            else if (kind == RTSHORT || kind == RTLONG)
                sum += (double)strtol(value, nullptr, 10);
            at = valueEnd + 1;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["bytes"] = (double)ReadAll(path).size();
}

void DxfOpen(benchmark::State& state)
{
    static SClassOnce classes;
    const int bars = (int)state.range(0);
    const std::string path = DrawingFile("bars", bars);
    double perBar = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        const size_t before = HeapInUse();
        state.ResumeTiming();
        auto* db = new AcDbDatabase(false);
        if (!Open(path, *db)) state.SkipWithError("the drawing is refused");
        state.PauseTiming();
        perBar = (double)(HeapInUse() - before) / bars;
        delete db;
        state.ResumeTiming();
    }
    state.counters["heap_per_bar"] = perBar;
}

// The groups of the drawing as values, formatted and written as the save writes them.
void DxfFormatBound(benchmark::State& state)
{
    struct SGroupValue
    {
        short code;
        int kind;
        double number;
        std::string text;
    };
    std::vector<SGroupValue> values;
    {
        std::vector<AcDbDxfFiler::SGroup> groups;
        std::string why;
        AcDbDxfFiler::fromText(ReadAll(DrawingFile("bars", (int)state.range(0))), groups, why);
        for (const AcDbDxfFiler::SGroup& g : groups)
        {
            const int kind = AcDbDxfFiler::valueKind(g.code);
            if (kind == RT3DPOINT)
                for (int k = 0; k < g.dimensions; ++k)
                    values.push_back({(short)(g.code + 10 * k), RTREAL, g.real[k], ""});
            else if (kind == RTREAL)
                values.push_back({g.code, kind, g.real[0], ""});
            else if (kind == RTSHORT || kind == RTLONG)
                values.push_back({g.code, kind, (double)g.integer, ""});
            else if (kind == -1)
            {
                std::string hex;
                char buf[3];
                for (BYTE b : g.binary)
                {
                    snprintf(buf, sizeof buf, "%02X", b);
                    hex += buf;
                }
                values.push_back({g.code, kind, 0, hex});
            }
            else
                values.push_back({g.code, kind, 0, os::WideToUtf8(g.text)});
        }
    }
    const std::wstring path = os::Utf8ToWide(Folder() + "/bound.dxf");
    for (auto _ : state)
    {
        std::string out;
        char buf[32];
        for (const SGroupValue& v : values)
        {
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v.code);
            out.append(3 > end - buf ? (size_t)(3 - (end - buf)) : 0, ' ').append(buf, end) += '\n';
            if (v.kind == RTREAL)
                end = std::to_chars(buf, buf + sizeof buf, v.number).ptr;
            else if (v.kind == RTSHORT || v.kind == RTLONG)
                end = std::to_chars(buf, buf + sizeof buf, (int64_t)v.number).ptr;
            else
            {
                out.append(v.text) += '\n';
                continue;
            }
            out.append(buf, end) += '\n';
        }
        os::CTempFile file;
        if (!file.Create(path.c_str()) || fwrite(out.data(), 1, out.size(), file.Stream()) != out.size() ||
            !file.Commit())
            state.SkipWithError("the file cannot be written");
    }
}

void DxfSave(benchmark::State& state)
{
    static SClassOnce classes;
    AcDbDatabase db(false);
    if (!Open(DrawingFile("bars", (int)state.range(0)), db)) state.SkipWithError("the drawing is refused");
    const std::string path = Folder() + "/saved.dxf";
    for (auto _ : state)
        if (!Save(db, path)) state.SkipWithError("the drawing is not saved");
    state.counters["bytes"] = (double)ReadAll(path).size();
}

void OpenSave(benchmark::State& state, const std::string& kind)
{
    static SClassOnce classes;
    const std::string path = DrawingFile(kind, (int)state.range(0));
    const std::string saved = Folder() + "/" + kind + "-saved.dxf";
    for (auto _ : state)
    {
        AcDbDatabase db(false);
        if (!Open(path, db) || !Save(db, saved)) state.SkipWithError("open or save fails");
    }
    state.counters["bytes"] = (double)ReadAll(path).size();
}

void DxfOpenSaveCustom(benchmark::State& state)
{
    OpenSave(state, "bars");
}

void DxfOpenSaveLines(benchmark::State& state)
{
    OpenSave(state, "lines");
}
} // namespace

BENCHMARK(DxfParseBound)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(DxfOpen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(DxfFormatBound)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(DxfSave)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(DxfOpenSaveCustom)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(DxfOpenSaveLines)->Arg(20000)->Unit(benchmark::kMillisecond);
