// The XML export over a drawing read from DXF text: an export that succeeds writes a well-formed
// UTF-8 file without characters XML does not allow, the same bytes a second time; one that fails
// leaves the old file as it was.
#include "fuzz/Fuzz.h"
#include "report/export/XMLExportEngine.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "testkit/TestKlase.h"
#include "host/DbDatabase.h"
#include "host/DxfDrawingReader.h"
#include "host/HostAppServices.h"
#include "os/CodePage.h"
#include "xml/Markup.h"

#include <memory>
#include <string>

namespace
{
const char kDeclaration[] = "<?xml version=\"1.0\"?>\r\n";

struct SQuiet : AXMLExportController
{
    bool Progress(int, int) override { return true; }
};

// Two formworks, one with a name to escape, bar positions out of order and a mesh position.
void WriteSeeds()
{
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    fuzz::Check(CDokument::InitDocument(&db), "no document");
    CBaseManager mgr(&db);
    CId a, b;
    if (CDokument* d = CDokument::getW(mgr))
    {
        a = d->GetTekucaOplata();
        auto* o = new COplata;
        o->SetNaziv(L"\u010Celik & <x>");
        b = d->DodajOplatu(mgr, o);
        mgr.closeobj(d);
    }
    CPlanKreiranja plan;
    for (const CId& o : {a, a, a, b})
        plan.DodajPoziciju(o, std::make_unique<CPozicijaSipke>());
    const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
    fuzz::Check((bool)r, "the positions are refused");
    if (TOtvoreno<APozicijaSipke> p{mgr, r.pozicije[0], true}) p->SetRedniBr(7);
    if (TOtvoreno<COplata> o{mgr, a, true})
        std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(new CPozicijaMreze, mgr);
    fuzz::WriteSeed("positions.dxf", Tekst(db));
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Check(RegistrujKlase(), "EntityStore does not set up");
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AcDbDatabase db(false);
    std::wstring why;
    if (DxfDrawingReader(db).read(std::string(reinterpret_cast<const char*>(data), size), &why) != Acad::eOk)
        return 0;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    const std::filesystem::path file = fuzz::Folder() / "export.xml";
    auto run = [&file]
    {
        fuzz::WriteFile(file, "old");
        SQuiet quiet;
        CXMLExportEngine engine(CString(fuzz::Wide(file)), L"P", L"C", L"I", L"D", 16, 16);
        return engine.Export(&quiet);
    };
    const bool ok = run();
    const std::string text = fuzz::ReadFile(file);
    if (!ok)
        fuzz::Check(text == "old", "a failed export changed the file");
    else
    {
        fuzz::Check(text.rfind(kDeclaration, 0) == 0, "the file does not start with the declaration");
        const std::string doc = text.substr(sizeof kDeclaration - 1);
        fuzz::CheckEqual(os::WideToUtf8(os::Utf8ToWide(doc)), doc, "the file is not UTF-8");
        for (unsigned char c : doc)
            fuzz::Check(c >= 0x20 || c == '\t' || c == '\r' || c == '\n', "a control character is written");
        CMarkup xml;
        fuzz::Check(xml.SetDoc(os::Utf8ToWide(doc).c_str()), "the file is not well-formed XML");
        fuzz::Check(xml.FindElem(L"Orders"), "the root is not Orders");
        fuzz::Check(run(), "a second export fails");
        fuzz::CheckEqual(fuzz::ReadFile(file), text, "a second export writes other bytes");
    }
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return 0;
}
