/*
 * Supplies the filter and prompts for picking entities and turns a picked entity into 3D
 * polylines. Each object builds its own resbuf list, hands it out through Filter and releases it
 * when destroyed. The conversion is static and uses none of that: PretvoriUPoliLinije opens the
 * entity by id and passes it to Pretvori, which finds its kind by casting. Host curves are
 * converted directly or rebuilt from their vertices, while bars, series and meshes go through
 * helpers that append an outline.
 */
#include "command/formworks/SelectionConditionPomocneLinije.h"

#include "command/core/Misc.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/Id.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDb3dPolyline.h"
#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbLine.h"
#include "host/AcDbMline.h"
#include "host/AcDbPolyline.h"
#include "host/ResBuf.h"

#include <memory>
#include <vector>

void (*CSelectionConditionPomocneLinije::fnPokreniIzvestajOplate)(CId const&, int) = nullptr;

namespace
{
// DXF names, to be kept in step with the casts in Pretvori. POLYLINE also lets through 2D
// polylines of the old kind, for which Pretvori gives 0.
constexpr const wchar_t* kImena[] = {L"LINE",
                                     L"LWPOLYLINE",
                                     L"ARC",
                                     L"CIRCLE",
                                     L"MLINE",
                                     L"POLYLINE",
                                     L"S4SIPKA",
                                     L"S4REPREZENT",
                                     L"S4KONSTSERIJAOSNOVA",
                                     L"S4KONSTSERIJAPODUZNIPRESEK",
                                     L"S4KONSTSERIJAPOPRECNIPRESEK",
                                     L"S4PROMSERIJAOSNOVA",
                                     L"S4PROMSERIJAPODUZNIPRESEK",
                                     L"S4PROMSERIJAPOPRECNIPRESEK",
                                     L"S4MREZA",
                                     L"S4MREZAUPRESEKU"};

// Builds the chain "<or", one RTDXF0 node for each name, "or>", so that an entity passes if it
// matches a single name. Group code -4 marks the operators. The caller owns the list and frees it
// with acutRelRb.
resbuf* NapraviFilter()
{
    resbuf* filter = acutBuildList(-4, L"<or", 0);
    resbuf* kraj = filter;
    for (const wchar_t* ime : kImena)
        kraj = kraj->rbnext = acutBuildList(RTDXF0, ime, 0);
    kraj->rbnext = acutBuildList(-4, L"or>", 0);
    return filter;
}

// Drops a polyline without segments, so the helpers can pass on a result that stayed empty.
void DodajLinije(OCArray<CPoliLinija3d>& out, CPoliLinija3d& p)
{
    if (p.BrojSegmenata() > 0) out.Add(p);
}

// The outline of a bar geometry by its kind.
void DodajGeometrijuSipke(OCArray<CPoliLinija3d>& out, CGeometrijaSipke const& g)
{
    const CToler& tol = CToler::gDefltTol;
    // A kind not listed here appends nothing.
    switch (g.GetTip())
    {
    case tgsPoli:
        out.Add(g.GetPoliLinija3d());
        return;
    case tgsKrug:
    {
        // The circle is made of two half arcs, each through three points. With centre (0,0,0), p
        // at (2,0,0) and normal along z, t has length 2 along y and suprotna is (-2,0,0), so the
        // arcs pass through (0,2,0) and (0,-2,0).
        const CTacka c = g.GetCentarKruga(), p = g.GetTackaNaKrugu();
        const CVektor v = p - c;
        CVektor t = v * g.GetNormalaKruga();
        t.Normalizuj(tol);
        t = t * g.GetPoluprecnikKruga();
        const CTacka suprotna = p - v * 2.0;
        int err1 = 0, err2 = 0;
        const CLuk prvi(p, c + t, suprotna, err1), drugi(suprotna, c - t, p, err2);
        CPoliLinija3d krug;
        // A half that could not be built is left out and the other is still added.
        if (!err1) krug.DodajSegment(prvi, TPL_BILO_KOJI, 1, tol);
        if (!err2) krug.DodajSegment(drugi, TPL_BILO_KOJI, 1, tol);
        DodajLinije(out, krug);
        return;
    }
    case tgsSpirala:
    {
        // The spiral is reduced to a rectangle around its axis. For an axis from (0,0,0) to
        // (10,0,0), a normal along z and radius 2, w is 2 long along y, and the corners lie at x 0
        // and 10, y 2 and -2.
        const CTacka a = g.GetPocetakOseSpirale(), b = g.GetKrajOseSpirale();
        CVektor w = (b - a) * g.GetNormalaSpirale();
        w.Normalizuj(tol);
        w = w * g.GetPoluprecnikOsnoveSpirale();
        CPoliLinija3d pravougaonik;
        pravougaonik.DodajSegment(CDuz(a - w, a + w), TPL_BILO_KOJI, 1, tol);
        pravougaonik.DodajSegment(CDuz(a + w, b + w), TPL_BILO_KOJI, 1, tol);
        pravougaonik.DodajSegment(CDuz(b + w, b - w), TPL_BILO_KOJI, 1, tol);
        pravougaonik.DodajSegment(CDuz(b - w, a - w), TPL_BILO_KOJI, 1, tol);
        DodajLinije(out, pravougaonik);
        return;
    }
    }
}

// The frame of a series line in a section, placed by the series.
void DodajOkvir(OCArray<CPoliLinija3d>& out, ASerija const& serija, CToler const& tol)
{
    CPoliLinija3d p;
    serija.GetLinijaSerije().GetOkvirZaUnosSegmenataPodele(p, tol);
    // The frame is in the series' own coordinates until this step, so it must come before the
    // polyline is added.
    p.Transformisi(serija.GetTransformSkal());
    DodajLinije(out, p);
}

// The outline of a series by its kind.
void DodajObrisSerije(OCArray<CPoliLinija3d>& out, ASerija const& serija, CToler const& tol)
{
    const CLinijaSerije& linija = serija.GetLinijaSerije();
    CPoliLinija3d p;
    if (const CKonstSerijaUosnovi* k = CKonstSerijaUosnovi::cast(&serija))
    {
        linija.GetOblast(k->GetParamPresekRepPoc(), k->GetParamPresekRepSred(), k->GetParamPresekRepKraj(),
                         k->GetDuzinaReprezenta(), p, tol);
        DodajLinije(out, p);
        return;
    }
    if (CKonstSerijaUpoduznomPreseku::cast(&serija))
    {
        DodajOkvir(out, serija, tol);
        return;
    }
    if (const APromSerija* prom = APromSerija::cast(&serija))
    {
        if (prom->GetOriginalna())
        {
            // An original series takes its area from its parent position, opened for reading in
            // the series' own database. If the parent is no such position, p stays empty and
            // DodajLinije drops it.
            CBaseManager mgr(serija.database());
            auto* pozicija = dynamic_cast<const CVarPozicijaSipke*>(mgr.getobjR(serija.GetParent()));
            if (pozicija) pozicija->GetOblastSerije().GetKaoPoli3d(p, tol);
            mgr.closeobj(pozicija);
        }
        else
            prom->GetOblastSerije().GetKaoPoli3d(p, tol);
        p.Transformisi(serija.GetTransformSkal());
        DodajLinije(out, p);
        return;
    }
    // The two cross-section kinds: without a height the line's drawing as it stands.
    if (linija.GetDuzinaVisine() != 0.0)
    {
        DodajOkvir(out, serija, tol);
        return;
    }
    linija.GetGeometrijuZaCrtanje(p, tol);
    DodajLinije(out, p);
}

// Consecutive vertices joined by lines, zero-length ones skipped, never closed: 1 and the
// polyline appended when every segment was taken, else 0 and nothing.
int DodajTemena(OCArray<CPoliLinija3d>& out, std::vector<CTacka> const& temena, CToler const& tol)
{
    // Collected locally and added at the end, so a refused segment leaves out untouched.
    CPoliLinija3d p;
    for (size_t i = 1; i < temena.size(); ++i)
    {
        // Vertices A, A, B give the single segment A-B. If all coincide, no segment arises and the
        // result is still 1, with nothing appended.
        if (temena[i - 1].IsEqual(temena[i], tol)) continue;
        if (!p.DodajSegment(CDuz(temena[i - 1], temena[i]), TPL_BILO_KOJI, 0, tol)) return 0;
    }
    if (p.BrojSegmenata() > 0) out.Add(p);
    return 1;
}

// The first cast that succeeds decides, since each branch returns. The host branches append only
// after the whole curve has been converted. The entity stays open; closing it is left to the
// caller.
int Pretvori(OCArray<CPoliLinija3d>& out, AcDbEntity const* e)
{
    const CToler& tol = CToler::gDefltTol;
    if (const AcDbLine* linija = AcDbLine::cast(e))
    {
        out.Add(CPoliLinija3d(*linija));
        return 1;
    }
    if (const AcDbPolyline* poli = AcDbPolyline::cast(e))
    {
        out.Add(CPoliLinija3d(*poli));
        return 1;
    }
    if (const AcDbArc* hostLuk = AcDbArc::cast(e))
    {
        int err = 0;
        const CLuk luk(CMisc::DbArcToGeArc(hostLuk), err);
        CPoliLinija3d p;
        if (err || !p.DodajSegment(luk, TPL_BILO_KOJI, 0, tol)) return 0;
        out.Add(p);
        return 1;
    }
    if (const AcDbCircle* krug = AcDbCircle::cast(e))
    {
        // The start point is found by going one radius from the centre in an arbitrary direction
        // square to the normal. It lies on the circle only if u has unit length; a null u gives 0.
        const CVektor n(krug->normal());
        const CVektor u = n.GetProizvoljnuNormalu(tol);
        if (u.IsNull(tol)) return 0;
        const CTacka c(krug->center());
        CPoliLinija3d p;
        if (!p.NapraviKrug(c, c + u * krug->radius(), n, tol)) return 0;
        out.Add(p);
        return 1;
    }
    if (const AcDb3dPolyline* poli3d = AcDb3dPolyline::cast(e))
    {
        // Only the plain kind is taken; curve-fitted 3D polylines are refused.
        if (poli3d->polyType() != AcDb::k3dSimplePoly) return 0;
        std::vector<CTacka> temena;
        // The iterator is allocated for the caller, who has to delete it; the unique_ptr does so
        // on the early return as well.
        const std::unique_ptr<AcDbObjectIterator> it(poli3d->vertexIterator());
        for (; !it->done(); it->step())
        {
            AcDb3dPolylineVertex* teme = nullptr;
            // One vertex that cannot be opened abandons the whole polyline, so its neighbours are
            // not joined across the gap.
            if (acdbOpenObject(teme, it->objectId(), AcDb::kForRead) != Acad::eOk) return 0;
            temena.push_back(CTacka(teme->position()));
            teme->close();
        }
        return DodajTemena(out, temena, tol);
    }
    if (const AcDbMline* mline = AcDbMline::cast(e))
    {
        // These are the vertices of the multiline itself, not of its parallel elements.
        std::vector<CTacka> temena;
        for (int i = 0; i < mline->numVertices(); ++i)
            temena.push_back(CTacka(mline->vertexAt(i)));
        return DodajTemena(out, temena, tol);
    }
    if (const ASipka* sipka = ASipka::cast(e))
    {
        // Placed as the bar and the representative bar draw themselves.
        CGeometrijaSipke g = sipka->GetGeometrijuSipke();
        g.Transformisi(sipka->GetTransform());
        DodajGeometrijuSipke(out, g);
        return 0;
    }
    if (const ASerija* serija = ASerija::cast(e))
    {
        DodajObrisSerije(out, *serija, tol);
        return 0;
    }
    if (const CMrezaUPreseku* presek = CMrezaUPreseku::cast(e))
    {
        DodajGeometrijuSipke(out, presek->GetGeometriju());
        return 0;
    }
    if (const CMreza* mreza = CMreza::cast(e))
    {
        const CPovrsina3d& povrsina = mreza->GetOblast().GetPovrsinaPO();
        // Starts at -1, one before the first hole: with two holes the calls are for -1, 0 and 1,
        // one contour more than there are holes.
        for (int i = -1; i < povrsina.GetPovrsina2d().BrojRupa(); ++i)
        {
            CPoliLinija3d p;
            povrsina.GetKaoPoli3d(i, p, tol);
            DodajLinije(out, p);
        }
        return 0;
    }
    return 0;
}
} // namespace

CSelectionConditionPomocneLinije::CSelectionConditionPomocneLinije()
    : m_pFilter(NapraviFilter()),
      m_strSelektovanje(CString(gPyLang.Do(ZA_PREVOD(L"Selektovanje objekata"))) + L": "),
      m_strDeselektovanje(CString(gPyLang.Do(ZA_PREVOD(L"Deselektovanje objekata"))) + L": ")
{
    // Must follow the initialisation of both strings, because m_poruke points into them.
    Postavi();
}

// Builds its own filter instead of copying the pointer, since each destructor frees its list and a
// shared one would be freed twice.
CSelectionConditionPomocneLinije::CSelectionConditionPomocneLinije(const CSelectionConditionPomocneLinije& o)
    : ASelectionCondition(), m_pFilter(NapraviFilter()), m_strSelektovanje(o.m_strSelektovanje),
      m_strDeselektovanje(o.m_strDeselektovanje)
{
    Postavi();
}

CSelectionConditionPomocneLinije&
CSelectionConditionPomocneLinije::operator=(const CSelectionConditionPomocneLinije& o)
{
    // The filter is left alone: every object's list has the same contents, and each keeps its own.
    if (this == &o) return *this;
    m_strSelektovanje = o.m_strSelektovanje;
    m_strDeselektovanje = o.m_strDeselektovanje;
    // The assignments may have replaced the string buffers, so the old pointers can no longer be
    // used.
    Postavi();
    return *this;
}

CSelectionConditionPomocneLinije::~CSelectionConditionPomocneLinije()
{
    acutRelRb(m_pFilter);
}

void CSelectionConditionPomocneLinije::Postavi()
{
    // Borrowed pointers into the two strings, valid only until a string changes or is destroyed;
    // call this after every change to them.
    m_poruke[0] = m_strSelektovanje;
    m_poruke[1] = m_strDeselektovanje;
}

int CSelectionConditionPomocneLinije::PretvoriUPoliLinije(OCArray<CPoliLinija3d>& out, CId const& id)
{
    AcDbEntity* e = nullptr;
    if (acdbOpenAcDbEntity(e, id.GetObjectId(), AcDb::kForRead) != Acad::eOk || !e) return 0;
    // Pretvori has many returns and does not close the entity, so the result is kept until the
    // close below has run.
    const int rezultat = Pretvori(out, e);
    e->close();
    return rezultat;
}
