// Records of the entity model (object, entity, container with id lists, document, formwork)
// on arbitrary bytes. The first byte picks the form: 0 a DXF drawing that holds such records,
// 1 to 5 the DWG record of an object, a container, an entity, a document or a formwork. A drawing that reads
// must write, read back and write the same text; a DWG record that fails must leave its object as it was, one
// that reads must write back, read again and write the same bytes.
#include "fuzz/Fuzz.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/tests/TestKlase.h"
#include "host/DxfDrawingReader.h"
#include "host/DxfDrawingWriter.h"

#include <cstdint>
#include <memory>
#include <string>

namespace
{
std::string Crtez(AcDbDatabase& db)
{
    AcDbDxfFiler out;
    DxfDrawingWriter(db).write(out);
    return out.toText();
}

void Drawing(const std::string& text)
{
    AcDbDatabase db(false);
    std::wstring why;
    if (DxfDrawingReader(db).read(text, &why) != Acad::eOk) return;
    const std::string written = Crtez(db);
    AcDbDatabase again(false);
    fuzz::Check(DxfDrawingReader(again).read(written, &why) == Acad::eOk, "the written drawing is refused");
    fuzz::CheckEqual(Crtez(again), written, "the drawing read back writes other text");
}

AcDbObject* Make(int kind)
{
    if (kind == 1) return new CTestObjekat;
    if (kind == 2) return new CTestKontejner;
    if (kind == 4) return new CDokument;
    if (kind == 5) return new COplata;
    return new CTestEntitet;
}

std::string Dwg(const AcDbObject* object, AcDbDatabase& db)
{
    AcDbDwgFiler filer;
    filer.setDatabase(&db);
    object->dwgOutFields(&filer);
    return std::string(filer.bytes().begin(), filer.bytes().end());
}

bool Read(AcDbObject* object, AcDbDatabase& db, const std::string& bytes)
{
    AcDbDwgFiler filer(std::vector<BYTE>(bytes.begin(), bytes.end()));
    filer.setDatabase(&db);
    return object->dwgInFields(&filer) == Acad::eOk;
}

// The ids read name objects of the sample drawing.
void DwgRecord(int kind, const std::string& bytes)
{
    SCrtez c;
    std::unique_ptr<AcDbObject> object(Make(kind));
    const std::string before = Dwg(object.get(), c.db);
    if (!Read(object.get(), c.db, bytes))
    {
        fuzz::CheckEqual(Dwg(object.get(), c.db), before, "a failed read changed the object");
        return;
    }
    const std::string written = Dwg(object.get(), c.db);
    std::unique_ptr<AcDbObject> again(Make(kind));
    fuzz::Check(Read(again.get(), c.db, written), "what was read and written does not read back");
    fuzz::CheckEqual(Dwg(again.get(), c.db), written, "what was read back writes other bytes");
}

void WriteSeeds()
{
    SCrtez c;
    fuzz::WriteSeed("drawing.dxf", std::string(1, '\0') + Crtez(c.db));
    CBaseManager mgr(&c.db);
    for (auto [kind, id, name] :
         {std::tuple{1, c.objekat, "object.dwg"}, std::tuple{2, c.kontejner, "container.dwg"},
          std::tuple{3, c.prvi, "entity.dwg"}})
    {
        AcDbObject* object = id.GetObjectId().object();
        fuzz::WriteSeed(name, std::string(1, (char)kind) + Dwg(object, c.db));
    }
    AcDbDatabase db;
    CDokument::InitDocument(&db);
    CId id;
    CBaseManager uDokumentu(&db);
    CDokument::exists(uDokumentu, id);
    CDokument* dokument = CDokument::getW(uDokumentu);
    dokument->DodajOplatu(uDokumentu, new COplata);
    uDokumentu.closeobj(dokument);
    fuzz::WriteSeed("document.dxf", std::string(1, '\0') + Crtez(db));
    AcDbObject* object = id.GetObjectId().object();
    fuzz::WriteSeed("document.dwg", std::string(1, (char)4) + Dwg(object, db));
    COplata oplata;
    oplata.SetNaziv(L"Oplata");
    oplata.SetImeGrupe(L"G1");
    fuzz::WriteSeed("formwork.dwg", std::string(1, (char)5) + Dwg(&oplata, db));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Check(RegistrujKlase(), "EntityStore does not set up");
    if (!fuzz::SeedFolder().empty())
    {
        WriteSeeds();
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    int kind = data[0] % 6;
    fuzz::gCase = kind == 0 ? "drawing" : "dwg record";
    if (kind == 0)
        Drawing(rest);
    else
        DwgRecord(kind, rest);
    return 0;
}
