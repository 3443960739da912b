// Records of the entity model (object, entity, container with id lists, document, formwork,
// bar positions, bars, series, references, symbols, assembly reinforcement, cross sections,
// meshes) on arbitrary bytes. The first byte picks the form: 0 a DXF drawing that holds such
// records, else the DWG record of the kind testkit/UzorciEntiteta.h numbers. A drawing that reads
// must write, read back and write the same text; a DWG record that fails must leave its object as it was, one
// that reads must write back, read again and write the same bytes. Assembly reinforcement that reads
// also lays out its bars.
#include "fuzz/Fuzz.h"
#include "entitystore/MontaznaArmatura.h"
#include "settings/ZakonPromene.h"
#include "geometryzvx/primitives/Duz.h"
#include "testkit/UzorciEntiteta.h"
#include "host/DxfDrawingReader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{
void Drawing(const std::string& text)
{
    AcDbDatabase db(false);
    std::wstring why;
    if (DxfDrawingReader(db).read(text, &why) != Acad::eOk) return;
    const std::string written = Tekst(db);
    AcDbDatabase again(false);
    fuzz::Check(DxfDrawingReader(again).read(written, &why) == Acad::eOk, "the written drawing is refused");
    fuzz::CheckEqual(Tekst(again), written, "the drawing read back writes other text");
}

using namespace UzorciEntiteta;

// The ids read name objects of the sample drawing.
void DwgRecord(int kind, const std::string& bytes)
{
    SCrtez c;
    std::unique_ptr<AcDbObject> object(Napravi(kind));
    const std::string before = Dwg(object.get(), c.db);
    if (!CitajDwg(object.get(), c.db, bytes))
    {
        fuzz::CheckEqual(Dwg(object.get(), c.db), before, "a failed read changed the object");
        return;
    }
    const std::string written = Dwg(object.get(), c.db);
    if (auto* montazna = dynamic_cast<CMontaznaArmatura*>(object.get()))
    {
        std::vector<CDuz> sipke;
        montazna->DajSipke(sipke);
        fuzz::Check(montazna->DajBrojSipaka() == (int)sipke.size(), "the bars and their count differ");
        montazna->DajPribliznuDuzinuSipaka();
        montazna->DajZakonPromeneSipke();
        montazna->DajDuz2dLinijeSerije();
        OCArray<CTacka> tacke;
        montazna->DajTackiceZaCrtanje(tacke);
    }
    std::unique_ptr<AcDbObject> again(Napravi(kind));
    fuzz::Check(CitajDwg(again.get(), c.db, written), "what was read and written does not read back");
    fuzz::CheckEqual(Dwg(again.get(), c.db), written, "what was read back writes other bytes");
}

// scripts/fuzz.sh --seeds also makes positions.dxf the example script's drawing with bar positions.
void WriteSeeds()
{
    CUzorci uzorci;
    for (const SZapis& z : uzorci.zapisi)
        fuzz::WriteSeed(z.ime, std::string(1, (char)z.vrsta) + z.bajtovi);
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
    int kind = data[0] % kBrojVrsta;
    fuzz::gCase = kind == 0 ? "drawing" : "dwg record";
    if (kind == 0)
        Drawing(rest);
    else
        DwgRecord(kind, rest);
    return 0;
}
