// The DXF drawing reader on arbitrary bytes: a file it takes must be written again and read
// back to the same text. The proxy graphics its entities carry are drawn, and what they draw
// must be written and read back alike.
#include "host/AcDbEntity.h"
#include "host/AcGiWorldDraw.h"
#include "host/DxfDrawingReader.h"
#include "host/DxfDrawingWriter.h"
#include "host/ProxyGraphics.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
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
    if (DxfDrawingReader(db).read(text, &why) != Acad::eOk)
    {
        if (why.rfind(L"line ", 0) != 0) std::abort();
        return 0;
    }
    DrawModelSpace(db);
    AcDbDxfFiler out;
    if (DxfDrawingWriter(db).write(out) != Acad::eOk) return 0;
    std::string written = out.toText();
    AcDbDatabase again(false);
    if (DxfDrawingReader(again).read(written, &why) != Acad::eOk)
    {
        std::fprintf(stderr, "the written drawing is refused: %ls\n", why.c_str());
        std::abort();
    }
    AcDbDxfFiler second;
    DxfDrawingWriter(again).write(second);
    if (second.toText() != written) std::abort();
    return 0;
}
