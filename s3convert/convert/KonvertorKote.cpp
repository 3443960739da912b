/*
 * Turns legacy labels into CKota dimensions along two routes. KonvertujKotu takes a label that is
 * an entity of its own and looks up the new counterparts of the entities it names, in the drawing
 * or still in the creation plan. NapraviKotuEntiteta takes a label that a slab series, a mesh in
 * section or a spiral bar carried itself and returns it unattached, together with its point;
 * DodajKotuEntiteta attaches it once the new entity has an id, and stores it. The second route
 * builds the dimension in the legacy entity's own coordinates and applies the entity matrix last,
 * while KonvertujKotu transforms each point separately.
 */
#include "s3convert/convert/KonvertorKote.h"

#include "s3convert/Mesh/MrezaUPreseku.h"
#include "s3convert/convert/KonverzijaBaze.h"
#include "s3convert/convert/KonvertorGeometrije.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/KotaSipke.h"
#include "s3convert/DbSys/SpecifikatorBase.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/GePoly/DrawKota.h"
#include "s3convert/Series/SerijaUPloci.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/Id.h"
#include "entitystore/Instanca.h"
#include "entitystore/Referenca.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>

namespace
{
// The document's default style name of the class.
CString PodrazumevaniStil(CBaseManager& mgr, int klasa)
{
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return CString();
    const CString stil = d->GetStilKoteR().DajDefaultNazivStila(klasa, 0);
    // The name is taken into a local string first, because the settings are reached through the
    // document and must not be read after it is closed.
    mgr.closeobj(d);
    return stil;
}

// The dimension style class of an instance; false for another entity or one without a class.
bool Klasa(const S4Entity* e, EKlasaStilaKotiranja& klasa)
{
    // dynamic_cast gives null for a null pointer too, so an id that opened no entity simply has no
    // class.
    const auto* instanca = dynamic_cast<const AInstanca*>(e);
    return instanca && instanca->KlasaStilaKotiranja(&klasa);
}
} // namespace

SKonvertovanaKota KonvertujKotu(const ClKotaSipke& stara, CBaseManager& mgr, const CPlanKreiranja& plan,
                                const MapaIdova& entiteti)
{
    SKonvertovanaKota rezultat;
    rezultat.tacka = AcGePoint3d(stara.GetKotaPoint()).transformBy(stara.GetMatrix());
    std::vector<CId> postojeci;
    bool imaKlasu = false;
    EKlasaStilaKotiranja prva{};
    // The first entity with a class fixes the class of the whole dimension. With classes 0, 6, 0
    // in segment order the first and third are accepted and the second is left out.
    auto prihvati = [&](bool ima, EKlasaStilaKotiranja klasa)
    {
        if (!ima || (imaKlasu && klasa != prva)) return false;
        if (!imaKlasu) prva = klasa, imaKlasu = true;
        return true;
    };
    for (const AcDbObjectId& id : stara.GetSegments())
    {
        EKlasaStilaKotiranja klasa{};
        int indeks = -1;
        CId novi;
        // The plan is asked first: a planned entity has no new id yet, so only its index can be
        // handed back. An id that neither lookup finds is skipped.
        if (entiteti.LookupPlan(CId(id), indeks))
        {
            const bool ima = Klasa(plan.Entitet(indeks), klasa);
            if (prihvati(ima, klasa)) rezultat.planirani.push_back(indeks);
        }
        else if (entiteti.Lookup(CId(id), novi) && !novi.IsNull())
        {
            const S4Entity* e = mgr.getentR(novi);
            const bool ima = Klasa(e, klasa);
            // Klasa has already copied the class out, so the entity is closed before the decision
            // and does not stay open on either outcome.
            if (e) mgr.closeent(e);
            if (prihvati(ima, klasa)) postojeci.push_back(novi);
        }
    }
    // Nothing was accepted, so planirani is empty as well; the caller gets the point with a null
    // kota.
    if (!imaKlasu) return rezultat;
    auto kota = std::make_unique<CKota>();
    kota->SetKlasaStilaKotiranja(prva);
    kota->SetStilKotiranja(PodrazumevaniStil(mgr, prva));
    // Position and direction are moved one by one and no transformBy on the whole dimension
    // follows; adding one would apply the matrix twice.
    kota->SetPolozajTeksta(AcGePoint3d(stara.GetTekstPoint()).transformBy(stara.GetMatrix()));
    kota->SetPravacTeksta(AcGeVector3d(stara.GetSmer()).transformBy(stara.GetMatrix()));
    for (const CId& id : postojeci)
        kota->AddEntity(id, rezultat.tacka);
    rezultat.kota = std::move(kota);
    return rezultat;
}

namespace
{
// A slab series' label at its label point; in the new label style the text stands where the
// legacy layout put a centred label, measured against one standing on the point.
SNovaKota KotaSerijeUPloci(const ClSerijaUPloci& s, CBaseManager& mgr)
{
    SNovaKota rezultat;
    AcGePoint3d polozaj = s.GetTackaOznake();
    const AcGeVector3d pravac = s.GetSmerOznake();
    // A zero vector cannot be normalised, so a label without a direction keeps its plain label
    // point.
    if (s.GetNoviStilOznake() && !pravac.isZeroLength())
    {
        // Only the matrix M of each call is used: it carries the origin to where the text would
        // stand, first with the middle alignment, then with the end one. If these places were
        // (3,0,0) and (5,0,0), the text would shift by (-2,0,0).
        AcGePoint3d tacke[2];
        for (int i = 0; i < 2; ++i)
        {
            // These are passed by address, so they are built afresh in each round and the second
            // measurement cannot start from values changed by the first.
            AcGePoint3d sidro = AcGePoint3d(s.GetTackaOznake()).transformBy(s.GetMatrix());
            AcGeVector3d smer = pravac.normal(), z(0, 0, 1);
            AcGeMatrix3d M;
            s3poly::DrawDimensionText(nullptr, 1, L"S3TS1", 1, 2, L"xxTT", L"S3TS2", 2,
                                      ClS3App::GetDrawingScale(), s3poly::GetSystemCharset(), 0,
                                      i == 0 ? s3poly::kKotaMiddle : s3poly::kKotaEnd, &sidro, &smer, &z,
                                      true, nullptr, &M);
            tacke[i] = AcGePoint3d().transformBy(M);
        }
        polozaj += tacke[0] - tacke[1];
    }
    auto kota = std::make_unique<CKota>();
    kota->SetPolozajTeksta(polozaj);
    kota->SetPravacTeksta(pravac);
    kota->SetKlasaStilaKotiranja((EKlasaStilaKotiranja)1);
    kota->SetStilKotiranja(PodrazumevaniStil(mgr, 1));
    kota->transformBy(s.GetMatrix());
    if (!s.layerId().isNull()) kota->setLayer(s.layerId());
    // The attachment point stays at the label point itself; the shift above moves only the text.
    rezultat.tacka = AcGePoint3d(s.GetTackaOznake()).transformBy(s.GetMatrix());
    rezultat.kota = std::move(kota);
    return rezultat;
}

// A mesh in section: class 6 attached where its label parameter (clamped to its ends) falls on
// the converted trace, its text at the label point along the label direction.
SNovaKota KotaMrezeUPreseku(const ClMrezaUPreseku& mreza, CBaseManager& mgr)
{
    SNovaKota rezultat;
    s3poly::ClGePolyline3d oblik;
    mreza.GetStoredGeometry(oblik);
    CKonvertovanaGeometrija geometrija(oblik);
    if (!geometrija.Uspela()) return rezultat;
    // A working copy, because PoliLinearizuj changes the geometry. linija refers into g, so it is
    // taken only after that step.
    CGeometrijaSipke g = geometrija.GetGeometrija();
    g.PoliLinearizuj();
    const CPoliLinija3d& linija = g.GetPoliLinija3d();
    const double duzina = linija.Duzina();
    int segment = 0;
    double u = 0;
    // A fraction of 1.3 becomes 1.0 and lands on the end of the trace; -0.2 becomes 0.0 and lands
    // on its start.
    const double t = std::clamp(mreza.GetLabelFraction(), 0.0, 1.0);
    const AcGePoint3d sidro = linija.GetTackuOdParam(t, duzina, segment, u, CToler::gDefltTol).GetAcGePoint();
    auto kota = std::make_unique<CKota>();
    // The label point is taken back through the inverse matrix because the transformBy below moves
    // the whole dimension; the two cancel and the text ends at the label point.
    kota->SetPolozajTeksta(AcGePoint3d(mreza.GetLabelPoint()).transformBy(mreza.GetMatrix().inverse()));
    kota->SetPravacTeksta(mreza.GetLabelDirection());
    kota->SetKlasaStilaKotiranja((EKlasaStilaKotiranja)6);
    kota->SetStilKotiranja(PodrazumevaniStil(mgr, 6));
    kota->transformBy(mreza.GetMatrix());
    if (!mreza.layerId().isNull()) kota->setLayer(mreza.layerId());
    rezultat.tacka = AcGePoint3d(sidro).transformBy(mreza.GetMatrix());
    rezultat.kota = std::move(kota);
    return rezultat;
}
} // namespace

SNovaKota NapraviKotuEntiteta(const S3DbEntity& stara, CBaseManager& mgr)
{
    // Slab series and meshes are settled before the spiral test and do not reach it, even when
    // their own conversion gives no label.
    if (const auto* serija = ClSerijaUPloci::cast(&stara)) return KotaSerijeUPloci(*serija, mgr);
    if (const auto* mreza = dynamic_cast<const ClMrezaUPreseku*>(&stara))
        return KotaMrezeUPreseku(*mreza, mgr);
    SNovaKota rezultat;
    const auto* sipka = dynamic_cast<const ClInstancaBase*>(&stara);
    if (!sipka || dynamic_cast<const ClSpecifikatorBase*>(&stara)) return rezultat;
    s3poly::ClGePolyline3d oblik;
    sipka->GetStoredGeometry(oblik);
    const CKonvertovanaGeometrija geometrija(oblik);
    if (!geometrija.Uspela() || geometrija.GetGeometrija().GetTip() != tgsSpirala) return rezultat;
    const CGeometrijaSipke& g = geometrija.GetGeometrija();
    const AcGePoint3d sredina = g.GetSredinuOseSpirale().GetAcGePoint();
    auto kota = std::make_unique<CKota>();
    // The offset is added before the matrix is applied, so it turns with the bar.
    kota->SetPolozajTeksta(sredina + sipka->GetPomakOznake());
    kota->SetPravacTeksta(g.GetKrajOseSpirale().GetAcGePoint() - g.GetPocetakOseSpirale().GetAcGePoint());
    kota->SetKlasaStilaKotiranja((EKlasaStilaKotiranja)0);
    kota->SetStilKotiranja(PodrazumevaniStil(mgr, 0));
    kota->transformBy(sipka->GetMatrix());
    if (!stara.layerId().isNull()) kota->setLayer(stara.layerId());
    // The attachment point lies on the new bar, which the entity matrix placed too.
    rezultat.tacka = AcGePoint3d(sredina).transformBy(sipka->GetMatrix());
    rezultat.kota = std::move(kota);
    return rezultat;
}

bool DodajKotuEntiteta(SNovaKota& kota, const CId& entitet, CBaseManager& mgr, const wchar_t* blok)
{
    // The dimension leaves the struct here whatever the outcome, so a second call with the same
    // struct finds nothing to add and returns true.
    std::unique_ptr<CKota> nova = std::move(kota.kota);
    if (!nova || entitet.IsNull()) return true;
    nova->AddEntity(entitet, kota.tacka);
    CId id;
    CKota* dodata = nova.get();
    // On failure the unique_ptr still owns the dimension and deletes it. After success it has to
    // let go, since the manager then holds the object.
    if (!mgr.addent(id, dodata, blok)) return false;
    nova.release();
    // The link is made while the added dimension is still open, so this has to stay ahead of
    // closeent.
    dodata->ManageLinkToEntity(&mgr, true);
    mgr.closeent(dodata);
    return !id.IsNull();
}
