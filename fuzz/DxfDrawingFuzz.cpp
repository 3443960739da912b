// The DXF drawing reader on arbitrary bytes: a file it takes must be written again and read
// back to the same text, and every record it keeps (of a class that cannot read it) must keep
// the bytes of its groups as the input has them, through the save and the second read. The
// proxy graphics its entities carry are drawn, and what they draw must be written and read
// back alike.
#include "host/AcDbEntity.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbProxy.h"
#include "host/DxfDrawingReader.h"
#include "host/DxfDrawingWriter.h"
#include "host/ProxyGraphics.h"
#include "os/CodePage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace
{
using SPair = std::pair<long, std::string_view>;

// The input as code and value lines, split independently of the reader.
std::vector<SPair> Pairs(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (size_t at = 0; at < text.size();)
    {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        at = end + 1;
    }
    std::vector<SPair> pairs;
    for (size_t i = 0; i + 1 < lines.size(); i += 2)
        pairs.push_back({std::strtol(std::string(lines[i]).c_str(), nullptr, 10), lines[i + 1]});
    return pairs;
}

// The groups of each record of the input after its type, by the handle that comes first.
std::multimap<uint64_t, std::vector<SPair>> Records(const std::vector<SPair>& pairs)
{
    std::multimap<uint64_t, std::vector<SPair>> records;
    for (size_t i = 0; i + 1 < pairs.size(); ++i)
    {
        AcDbHandle handle;
        if (pairs[i].first != 0 ||
            !AcDbHandle::fromText(os::Utf8ToWide(std::string(pairs[i + 1].second)).c_str(), handle))
            continue;
        size_t end = i + 1;
        while (end < pairs.size() && pairs[end].first != 0)
            ++end;
        records.insert(
            {handle.value(), std::vector<SPair>(pairs.begin() + (long)i + 1, pairs.begin() + (long)end)});
    }
    return records;
}

const AcDbDxfFiler::CKeptGroups* Kept(AcDbObject* object)
{
    if (auto* proxy = dynamic_cast<AcDbProxyObject*>(object)) return &proxy->keptGroups();
    if (auto* proxy = dynamic_cast<AcDbProxyEntity*>(object)) return &proxy->keptGroups();
    return nullptr;
}

// The kept records of a drawing, by handle: those its reader reported.
std::map<uint64_t, AcDbDxfFiler::CKeptGroups> KeptRecords(AcDbDatabase& db,
                                                          const std::vector<std::wstring>& reports)
{
    std::map<uint64_t, AcDbDxfFiler::CKeptGroups> kept;
    for (const std::wstring& report : reports)
    {
        const size_t space = report.find(L' '), colon = report.find(L": status ");
        AcDbHandle handle;
        AcDbObjectId id;
        AcDbObject* object = nullptr;
        if (space == std::wstring::npos || colon == std::wstring::npos || colon < space ||
            !AcDbHandle::fromText(report.substr(space + 1, colon - space - 1).c_str(), handle) ||
            db.getAcDbObjectId(id, false, handle) != Acad::eOk ||
            acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk)
            continue;
        if (const AcDbDxfFiler::CKeptGroups* groups = Kept(object)) kept[handle.value()] = *groups;
        object->close();
    }
    return kept;
}

bool SameGroups(const AcDbDxfFiler::CKeptGroups& kept, const std::vector<SPair>& read)
{
    if (kept.size() != read.size()) return false;
    for (size_t i = 0; i < read.size(); ++i)
        if (kept.code(i) != read[i].first || kept.value(i) != read[i].second) return false;
    return true;
}
void DrawModelSpace(AcDbDatabase& db)
{
    AcDbBlockTable* blocks = nullptr;
    if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return;
    AcDbBlockTableRecord* model = nullptr;
    const Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    blocks->close();
    if (es != Acad::eOk) return;
    AcDbBlockTableRecordIterator* it = nullptr;
    model->newIterator(it);
    for (it->start(); !it->done(); it->step())
    {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        AcGiWorldDraw wd;
        entity->worldDraw(&wd);
        entity->close();
        const auto& drawn = wd.geometry().primitives();
        if (drawn.empty()) continue;
        const host::SProxyTables tables = host::ProxyTablesOf(&db);
        std::vector<AcGiWorldGeometry::Primitive> again;
        std::wstring why;
        if (!host::ReadProxyGraphics(host::WriteProxyGraphics(drawn, tables), tables, again, why) ||
            again.size() != drawn.size())
        {
            std::fprintf(stderr, "graphics drawn from a file do not read back: %ls\n", why.c_str());
            std::abort();
        }
    }
    delete it;
    model->close();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    AcDbDatabase db(false);
    std::wstring why;
    DxfDrawingReader reader(db);
    if (reader.read(text, &why) != Acad::eOk)
    {
        if (why.rfind(L"line ", 0) != 0) std::abort();
        return 0;
    }
    const std::map<uint64_t, AcDbDxfFiler::CKeptGroups> kept = KeptRecords(db, reader.reports());
    const std::multimap<uint64_t, std::vector<SPair>> records = Records(Pairs(text));
    for (const auto& [handle, groups] : kept)
    {
        bool found = false;
        for (auto [it, end] = records.equal_range(handle); it != end && !found; ++it)
            found = SameGroups(groups, it->second);
        if (!found)
        {
            std::fprintf(stderr, "the kept record %llx is not the one read\n", (unsigned long long)handle);
            std::abort();
        }
    }
    DrawModelSpace(db);
    AcDbDxfFiler out;
    if (DxfDrawingWriter(db).write(out) != Acad::eOk) return 0;
    std::string written = out.toText();
    AcDbDatabase again(false);
    DxfDrawingReader second(again);
    if (second.read(written, &why) != Acad::eOk)
    {
        std::fprintf(stderr, "the written drawing is refused: %ls\n", why.c_str());
        std::abort();
    }
    if (KeptRecords(again, second.reports()) != kept)
    {
        std::fprintf(stderr, "the kept records changed through the save\n");
        std::abort();
    }
    AcDbDxfFiler resaved;
    DxfDrawingWriter(again).write(resaved);
    if (resaved.text() != written) std::abort();
    return 0;
}
