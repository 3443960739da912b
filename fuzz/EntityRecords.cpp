// The rows of the entity model's records (object, entity, container with id lists, document,
// formwork, bar positions, bars, series, references, symbols, assembly reinforcement, cross
// sections, meshes, BAMTEC areas, stored wizard inputs): row 0 a DXF drawing that holds such
// records, else the DWG record of the kind testkit/UzorciEntiteta.h numbers. A drawing that reads must write,
// read back and write the same text; a DWG record is checked as every stored record is. Assembly
// reinforcement and BAMTEC areas that read also lay out their bars and carpets; dimensions that read draw.
#include "fuzz/Records.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/Propis.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "settings/ZakonPromene.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "testkit/TestWizardData.h"
#include "testkit/UzorciEntiteta.h"
#include "host/AcGiWorldDraw.h"
#include "host/DxfDrawingReader.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace UzorciEntiteta;
using Object = std::unique_ptr<AcDbObject>;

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

// A BAMTEC area that reads lays the bars of every direction and measures its extents.
void LayOutArea(COblastZaPravljenjeBamTecProstiraka& oblast)
{
    CVektor osa;
    oblast.DajOpsegGabaritaUpravnoNaPravac(1, osa);
    oblast.DajOpsegGabaritaUpravnoNaPravac(0, osa);
    // The carpets as read (they may name bars the direction lacks), then formed again.
    auto carpets = [&oblast](int d)
    {
        const CDobijeneSipkePravca& dobijene = oblast.DajPodatkeDobijenihSipaka(d);
        OCArray<CTacka2d> tezista;
        dobijene.DajTezistaBamTecov(tezista);
        fuzz::Check(tezista.GetSize() == dobijene.DajNizDobijenihBamTecov().GetSize(),
                    "a carpet has no centroid");
        for (int i = 0; i < dobijene.DajNizDobijenihBamTecov().GetSize(); ++i)
        {
            int prvi = 0, drugi = 0;
            OCArray<CDuz2d> trake;
            dobijene.DajMasuSipakaBamTeca(i, CPropis::Ugradjeni(),
                                          oblast.DajPodatkePravca(d).DajNizNizkiOsa(), 0.01);
            oblast.OdrediSlobodnePravceZaOdmotavanje(d, i, prvi, drugi, 0.01, CToler::gDefltTol);
            oblast.DajVezneTrakeBamTeca(d, i, 0.01, trake);
            oblast.DajStrElementNumber(d, i, CId(), nullptr);
        }
    };
    for (int d = 0; d < eppBrojPravaca; ++d)
    {
        carpets(d);
        fuzz::Check(oblast.OdrediDobSipkePravca(d, CPropis::Ugradjeni(), 0.01, CToler::gDefltTol),
                    "a direction's bars are not laid");
    }
    fuzz::Check(oblast.OdrediDobSipkeBamTecePravca(eppDonjaZonaPravac1, CPropis::Ugradjeni(), 0.01, nullptr,
                                                   CId(), CToler::gDefltTol),
                "the carpets are not formed");
    carpets(eppDonjaZonaPravac1);
    oblast.OdbaciSuvisnePrepreke(CToler::gDefltTol);
}

void LayOut(Object& object)
{
    // A dimension that reads draws its lines, whatever they hold.
    if (auto* kota = dynamic_cast<CKota*>(object.get()))
    {
        AcGiWorldDraw wd;
        kota->worldDraw(&wd);
    }
    // A specifier that reads lays itself out, draws and measures itself, whatever it holds.
    if (auto* specifikator = dynamic_cast<CSpecifikator*>(object.get()))
    {
        AcGiWorldDraw wd;
        specifikator->worldDraw(&wd);
        CGabarit gabarit;
        specifikator->DajGabarit(gabarit, 1);
        CArray<CPodaciPodoblikaPozicije> redovi;
        specifikator->PopuniPodatkePodoblik(redovi);
    }
    if (auto* oblast = dynamic_cast<COblastZaPravljenjeBamTecProstiraka*>(object.get())) LayOutArea(*oblast);
    auto* montazna = dynamic_cast<CMontaznaArmatura*>(object.get());
    if (!montazna) return;
    std::vector<CDuz> sipke;
    montazna->DajSipke(sipke);
    fuzz::Check(montazna->DajBrojSipaka() == (int)sipke.size(), "the bars and their count differ");
    montazna->DajPribliznuDuzinuSipaka();
    montazna->DajZakonPromeneSipke();
    montazna->DajDuz2dLinijeSerije();
    OCArray<CTacka> tacke;
    montazna->DajTackiceZaCrtanje(tacke);
}

// The ids read name objects of the sample drawing.
void DwgRecord(int kind, const std::string& bytes)
{
    SCrtez c;
    auto image = [&c](const Object& object, bool& ok)
    {
        ok = true;
        return Dwg(object.get(), c.db);
    };
    auto read = [&c](Object& object, const std::string& b) { return CitajDwg(object.get(), c.db, b); };
    fuzz::CheckRecord<Object>(
        bytes, image, read, [kind] { return Object(Napravi(kind)); }, true, LayOut);
}

// The samples' records of one kind. The samples are made once, in the seed mode, and kept to the
// end: their drawings outlive every record that names them.
std::vector<fuzz::SSeed> Seeds(int kind)
{
    static const CUzorci* uzorci = new CUzorci;
    std::vector<fuzz::SSeed> seeds;
    for (const SZapis& z : uzorci->zapisi)
        if (z.vrsta == kind) seeds.push_back({z.ime, z.bajtovi});
    return seeds;
}
} // namespace

std::vector<fuzz::SRecordCase> fuzz::EntityRecords()
{
    fuzz::Check(RegistrujKlase(), "EntityStore does not set up");
    // Stored wizard inputs (kind kWizard) of the test kind are rebuilt, others kept as read.
    static const std::unique_ptr<CRegisterWizardFactory> wizard = RegistrujTestniWizard();
    std::vector<fuzz::SRecordCase> c{{"drawing.dxf", Drawing, [] { return Seeds(0); }}};
    for (int kind = 1; kind < kBrojVrsta; ++kind)
        c.push_back({"kind" + std::to_string(kind) + ".dwg",
                     [kind](const std::string& bytes) { DwgRecord(kind, bytes); },
                     [kind] { return Seeds(kind); }});
    return c;
}
