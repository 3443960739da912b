/*
 * Rebuilds legacy mesh positions, tiled meshes and meshes in section as new objects in memory. The
 * position has to be converted first, because both kinds of mesh read sizes or overlaps from it,
 * already in metres. KonvertujMrezu converts the area through KonvertujUPovrsinu2d and
 * KonvertujUPoliLiniju2d, sets the reference sheet and the tiling data, and then runs the tiling.
 * KonvertujEntitetMreze picks the converter by entity type and tells which list the result belongs
 * to. The manager is used only to read the document's settings; adding the results to the drawing
 * is left to the caller.
 */
#include "s3convert/convert/KonvertorMreze.h"

#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "s3convert/Mesh/Mreza.h"
#include "s3convert/Mesh/MrezaUPreseku.h"
#include "s3convert/Mesh/PozicijaMreze.h"
#include "s3convert/convert/KonvGreske.h"
#include "s3convert/convert/KonvertorGeometrije.h"

#include <cmath>
#include <vector>

namespace
{
CKarakteristikeMreze Karakteristike(const TipskaMreza& t)
{
    // Two scales meet here: a D1 of 8 becomes 0.008, an E1 of 15 becomes 0.15.
    CKarakteristikeMreze k(t.GetNaziv(), t.GetB() * 0.01, t.GetL() * 0.01, t.GetDuzina7() * 0.01,
                           t.GetDuzina8() * 0.01);
    k.SetSipke1(t.GetD1() * 0.001, t.GetE1() * 0.01);
    k.SetSipke2(t.GetD2() * 0.001, t.GetE2() * 0.01);
    k.SetTezina(t.GetTezina());
    return k;
}
} // namespace

std::unique_ptr<CPozicijaMreze> KonvertujPozicijuMreze(const ClPozicijaMrezeBase& stara,
                                                       CKonvGreske& izvestaj)
{
    const auto* p = dynamic_cast<const ClPozicijaMreze*>(&stara);
    if (!p) return nullptr;
    const std::vector<ClTipMreze> tipovi = p->GetMeshTypes();
    if (tipovi.empty() || tipovi.size() > 3) return nullptr;
    auto nova = std::make_unique<CPozicijaMreze>();
    nova->SetRedniBroj(p->GetNumber());
    nova->SetDodataKolicina(p->GetDodataKolicina());
    // The sizes first: an overlap is taken only below its size. A size below the new position's
    // default overlap is taken once its own overlap is in.
    const double mere[4] = {p->GetB() * 0.01, p->GetL() * 0.01, p->GetDB() * 0.01, p->GetDL() * 0.01};
    // Suppose the new position began with an overlap of 0.3, and the legacy one has a size of 0.25
    // with an overlap of 0.1: the first round refuses 0.25 but takes 0.1, and the second then
    // takes 0.25.
    for (int krug = 0; krug < 2; ++krug)
    {
        nova->SetB(mere[0]);
        nova->SetL(mere[1]);
        nova->SetDB(mere[2]);
        nova->SetDL(mere[3]);
    }
    // The values are read back to find out which ones were refused. One difference is enough for
    // the report, so the loop stops there and a position is not reported twice for its sizes.
    const double uzete[4] = {nova->GetB(), nova->GetL(), nova->GetDB(), nova->GetDL()};
    for (int i = 0; i < 4; ++i)
        if (std::fabs(uzete[i] - mere[i]) > 1e-12)
        {
            izvestaj.Dodaj(CId(p->objectId()), ekgNepotpuno);
            break;
        }
    const CKarakteristikeMreze k1 = Karakteristike(tipovi[0].GetTip());
    nova->SetKarakteristikeMreze1(k1);
    nova->SetKolicina1(tipovi[0].GetKolicina());
    if (tipovi.size() >= 2)
    {
        const CKarakteristikeMreze k2 = Karakteristike(tipovi[1].GetTip());
        nova->SetKarakteristikeMreze2(&k2);
        nova->SetKolicina2(tipovi[1].GetKolicina());
    }
    if (tipovi.size() >= 3)
    {
        const CKarakteristikeMreze k3 = Karakteristike(tipovi[2].GetTip());
        nova->SetKarakteristikeMreze3(&k3);
        nova->SetKolicina3(tipovi[2].GetKolicina());
    }
    return nova;
}

bool KonvertujUPoliLiniju2d(const s3kernel::PolyLine& stara, CPoliLinija2d& nova)
{
    try
    {
        s3kernel::PolyLineLine duz;
        s3kernel::PolyLineArc luk;
        // A polyline of n points has n - 1 segments; with a single point the loop does not run and
        // the result is true with nova untouched. After a failure nova may still hold the segments
        // added before it, so it should not be used then.
        for (int i = 0; i < stara.GetCount() - 1; ++i)
        {
            const int vrsta = stara.GetNextSegment(i, duz, luk);
            if (vrsta == 1)
            {
                if (!nova.DodajSegment(
                        CDuz2d(CTacka2d(duz.start.x, duz.start.y), CTacka2d(duz.end.x, duz.end.y)),
                        CToler::gDefltTol, false))
                    return false;
            }
            else if (vrsta == 2)
            {
                s3kernel::KernelPoint a, b, c;
                luk.GetStartPoint(a);
                luk.GetMidPoint(b);
                luk.GetEndPoint(c);
                int greska = 0;
                // The middle point tells which of the two arcs between the end points is meant.
                // When no arc can be made of the three points, greska is set and the whole
                // polyline is given up.
                const CLuk2d l(CTacka2d(a.x, a.y), CTacka2d(b.x, b.y), CTacka2d(c.x, c.y), greska);
                if (greska || !nova.DodajSegment(l, CToler::gDefltTol, false)) return false;
            }
            else
                return false;
        }
    }
    catch (const char*)
    {
        // The kernel signals a polyline it cannot walk by throwing a string; here that becomes the
        // same false as any other refusal.
        return false;
    }
    return true;
}

bool KonvertujUPovrsinu2d(const s3kernel::EntPov& stara, CPovrsina2d& nova)
{
    CPoliLinija2d kontura;
    if (!KonvertujUPoliLiniju2d(stara.Outline(), kontura)) return false;
    CPovrsina2d oblast;
    if (!oblast.SetKontura(kontura, CToler::gDefltTol)) return false;
    OCArray<CPoliLinija2d> rupe;
    for (int i = 0; i < stara.Holes().GetSize(); ++i)
    {
        CPoliLinija2d rupa;
        if (!KonvertujUPoliLiniju2d(stara.Holes().ElementAt(i), rupa)) return false;
        rupe.Add(rupa);
    }
    OCArray<CPovrsina2d> delovi;
    // A hole that cuts right across the outline leaves two pieces: nova gets the first, but the
    // count of 2 makes the result false. When no piece is left, nova stays as it was.
    CPovrsina2d::DodajRupe(oblast, rupe, delovi, CToler::gDefltTol);
    if (delovi.GetSize() > 0) nova = delovi[0];
    return delovi.GetSize() == 1;
}

std::unique_ptr<CMreza> KonvertujMrezu(const ClMreza& stara, CBaseManager& mgr,
                                       const CPozicijaMreze& pozicija, const CId& idPozicije)
{
    CString stil;
    // Metres per drawing unit; without a document one unit counts as one metre.
    double m = 1.0;
    if (const CDokument* dokument = CDokument::getR(mgr))
    {
        stil = dokument->GetStilKoteR().DajDefaultNazivStila(6, 0);
        m = dokument->GetKolikoJeMetaraACADUnit();
        mgr.closeobj(dokument);
    }
    // Lengths below are divided by m. The negated comparison turns away NaN as well as zero and
    // negative values.
    if (!(m > 0)) return nullptr;
    // The overlaps stay in metres while the tolerance goes into drawing units: 5 cm with m = 0.01
    // gives 0.05 / 0.01 = 5.
    const double db = stara.GetDB() * 0.01, dl = stara.GetDL() * 0.01, toler = stara.GetToler() * 0.01 / m;
    const double g = stara.GetDoubleOption();
    const int ugao = stara.GetIntOptionB();
    CTransform t(stara.GetTransform()), tInv(stara.GetTransform());
    // Inverted only to find out whether it can be; the area is placed with t itself.
    if (!tInv.InvertujTransformaciju()) return nullptr;
    CTransform cInv(stara.GetMatrix());
    if (!cInv.InvertujTransformaciju()) return nullptr;

    // The area as it lies in the mesh plane.
    CPovrsina2d povrsina;
    if (!KonvertujUPovrsinu2d(stara.GetArea(), povrsina)) return nullptr;

    const double B = pozicija.GetB(), L = pozicija.GetL();
    // Corner modes 1 and 2 step back along B, modes 2 and 3 along L, so mode 2 does both and mode
    // 0 neither. An overlap of 0.2 m with m = 0.01 is a step of 20 units.
    const double pomakB = (ugao == 1 || ugao == 2) ? -db / m : 0.0;
    const double pomakL = (ugao == 2 || ugao == 3) ? -dl / m : 0.0;
    const double c = std::cos(g), s = std::sin(g);
    const AcGePoint3d o = stara.GetLocalOrigin();
    CReferentnaTabla ref;
    // The step back follows the turned axes of the sheet. With g at 90 degrees, pomakB = -20 and
    // pomakL = -30, the point becomes (o.x + 30, o.y - 20).
    ref.SetRefTacka(CTacka2d(o.x + c * pomakB - s * pomakL, o.y + s * pomakB + c * pomakL));
    // The two perpendicular vectors carry the sheet size as their length, in drawing units: a B of
    // 2.15 m with m = 0.01 gives 215.
    ref.SetOrijentacija(CVektor(c * B / m, s * B / m, 0));
    ref.SetUpravan(CVektor(-s * L / m, c * L / m, 0));

    auto nova = std::make_unique<CMreza>();
    nova->SetStilKotiranja(stil);
    nova->SetAuto(stara.GetAuto());
    nova->SetCikCak(stara.GetCikCak());
    nova->SetObostrano(stara.GetObostrano());
    CTransform u_svet = t;
    // The inverse matrix goes in because the transformBy at the end applies the matrix to the
    // whole mesh; without it the matrix would come on top of t.
    u_svet.DodajTransform(cInv);
    nova->SetOblast(CPoplocanaOblast(CPovrsina3d(povrsina, u_svet)));
    nova->SetRefTabla(ref);
    CPodaciPoplocavanja podaci;
    podaci.SetAutoPop(stara.GetAuto() ? 1 : 0);
    podaci.SetCikCakPop(stara.GetCikCak() ? 1 : 0);
    podaci.SetToler(toler);
    podaci.SetDB(db);
    podaci.SetDL(dl);
    nova->SetPoplocavanje(podaci);
    nova->SetDijagonal(stara.GetIntOptionA() ? 1 : 0);

    const double korak = 0.05;
    // The tiling works on the mesh it is given, so the area, the reference sheet and the tiling
    // data have to be set before this call.
    CPoplocavanje(*nova, pozicija, m, korak).Poplocaj(nullptr, nullptr, nullptr);
    // The parent is set just while the cutting indices are generated and cleared right after, so
    // the returned mesh does not yet belong to a position.
    nova->SetParent(idPozicije);
    nova->GenerisiIndexeSecenja();
    nova->SetParent(CId());
    nova->transformBy(stara.GetMatrix());
    return nova;
}

std::unique_ptr<CMrezaUPreseku> KonvertujMrezuUPreseku(const ClMrezaUPreseku& stara,
                                                       const CPozicijaMreze& pozicija)
{
    s3poly::ClGePolyline3d trag;
    stara.GetGeometry(trag);
    const CKonvertovanaGeometrija geometrija(trag);
    if (!geometrija.Uspela()) return nullptr;
    auto nova = std::make_unique<CMrezaUPreseku>();
    nova->SetGeometriju(geometrija.GetGeometrija());
    nova->SetSpecifikacija(0);
    nova->SetPrikazZaobljen(stara.GetPrikazZaobljen());
    nova->SetPrikazSaDebljinom(stara.GetPrikazSaDebljinom());
    nova->SetVidljiv(stara.IsVisible());
    // The current data is fetched, changed and stored back, so the fields other than the two
    // overlaps keep their values.
    CPodaciPoplocavanja podaci = nova->GetPodatkePoplocavanja();
    podaci.SetDB(pozicija.GetDB());
    podaci.SetDL(pozicija.GetDL());
    nova->SetPodatkePoplocavanja(podaci);
    nova->transformBy(stara.GetMatrix());
    return nova;
}

std::unique_ptr<S4Entity> KonvertujEntitetMreze(const AcDbEntity& stari, CBaseManager& mgr,
                                                const CPozicijaMreze& pozicija, int& lista)
{
    if (const auto* mreza = dynamic_cast<const ClMreza*>(&stari))
    {
        // The list number is set before the conversion and stays set when that gives null, so the
        // caller has to test the pointer first. For an entity of another type it is left
        // untouched.
        lista = 0;
        return KonvertujMrezu(*mreza, mgr, pozicija, CId());
    }
    if (const auto* uPreseku = dynamic_cast<const ClMrezaUPreseku*>(&stari))
    {
        lista = 1;
        return KonvertujMrezuUPreseku(*uPreseku, pozicija);
    }
    return nullptr;
}
