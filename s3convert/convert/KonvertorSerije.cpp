/*
 * Computes the distribution line, and where needed the area, of a legacy series and builds the
 * matching new series entity from them. KonvertujGeometrijuSerije is the common step:
 * KonvertujSeriju uses it for the series itself, GeometrijaPrveSerije for the series that stands
 * for a variable position. The latter also records that series' placement in a MapaTransformacija,
 * which KonvertujSeriju reads to place specified series relative to their position.
 * KonvertujSerijuUPlanu runs the two in that order, so the map is filled before it is read.
 */
#include "s3convert/convert/KonvertorSerije.h"

#include "s3convert/convert/KonvGreske.h"
#include "s3convert/convert/KonvertorGeometrije.h"
#include "s3convert/convert/KonverzijaBaze.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "host/Arx.h"
#include "s3convert/DbSys/SegSer.h"
#include "s3convert/DbSys/Serija.h"
#include "s3convert/Series/SerijaUPloci.h"
#include "s3convert/Series/SerijaUzengija.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PodaciReprezentaZaSeriju.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"

namespace
{
using s3poly::ClGePolyline3d;

CTacka Tacka(const AcGePoint3d& p)
{
    return CTacka(p.x, p.y, p.z);
}

CDuz Duz(const AcGeLineSeg3d& s)
{
    return CDuz(Tacka(s.startPoint()), Tacka(s.endPoint()));
}

bool GeometrijaPloce(const ClSerijaUPloci& s, COblastSerije& oblast, bool& imaOblast, CLinijaSerije& linija,
                     bool& imaLiniju, CKonvGreske& izvestaj)
{
    std::vector<ClSegSer> segmenti;
    s.GetSegments(segmenti);
    // The bar lines are empty exactly when the stretches have no positive total length, because
    // RelativnePozicijeSipki then returns no places.
    const SLinijeSipki l = LinijeSipkiPloce(s);
    // Stretches of no length place no bars.
    if (l.sve.empty()) return false;
    ClGePolyline3d poli, oblik;
    s.GetGeometrija(poli);
    s.GetOblikReprezenta(oblik);
    // Parent kind 1 needs no area: the line is built straight from the distribution polyline, and
    // imaOblast keeps the false set by the caller. The other kinds need the area first, since
    // their line is computed within it.
    if (s.GetParentKind() == 1)
    {
        imaLiniju = NapraviLinijuSerijeUPloci(poli, s.GetKrug(), s.GetRadijalno(), s.GetUgao(), oblik,
                                              l.reprezent, segmenti, linija);
        return imaLiniju;
    }
    int priblizno = 0;
    imaOblast =
        NapraviOblastSerije(l.prva, l.srednja, l.poslednja, oblast, s.GetSopstveniOblik(), &l.sve, priblizno);
    if (!imaOblast) return false;
    // An approximate area is still used; it is only recorded, and the conversion goes on to the
    // line.
    if (priblizno) izvestaj.Dodaj(CId(s.objectId()), ekgPriblizno);
    imaLiniju = NapraviLinijuSerijeUOblasti(oblast, poli, oblik, l.reprezent, segmenti, linija);
    // If the line fails here, imaOblast stays true while the answer is false, so callers must not
    // take the area flag as success.
    return imaLiniju;
}
} // namespace

SLinijeSipki LinijeSipkiPloce(const ClSerijaUPloci& s)
{
    // The parameter given to GetSegmentSipke runs from 0 at the first bar to 1 at the last, the
    // same fractions that RelativnePozicijeSipki returns. The segment b is passed to call after
    // call, so each result is turned into a CDuz before the next one.
    SLinijeSipki l;
    std::vector<ClSegSer> segmenti;
    s.GetSegments(segmenti);
    AcGeLineSeg3d b;
    for (double t : RelativnePozicijeSipki(segmenti))
        l.sve.push_back(Duz(s.GetSegmentSipke(b, t)));
    l.prva = Duz(s.GetSegmentSipke(b, 0));
    l.poslednja = Duz(s.GetSegmentSipke(b, 1));
    l.reprezent = Duz(s.GetSegmentReprezenta(b));
    // The area is built from three bar lines, so the middle one should differ from both ends. A
    // representative lying on the first or last bar would give the same line twice; the bar at 0.5
    // replaces it.
    const bool naKraju =
        l.reprezent.IsEqual(l.prva, CToler::gDefltTol) || l.reprezent.IsEqual(l.poslednja, CToler::gDefltTol);
    l.srednja = naKraju ? Duz(s.GetSegmentSipke(b, 0.5)) : l.reprezent;
    return l;
}

bool MapaTransformacija::Lookup(const CId& pozicija, CTransform& out) const
{
    const auto it = m_stavke.find(pozicija);
    if (it == m_stavke.end()) return false;
    out = it->second;
    return true;
}

bool DajTransformPozicije(const MapaTransformacija& mapa, const CId& pozicija, CTransform& out)
{
    return mapa.Lookup(pozicija, out);
}

std::vector<double> RelativnePozicijeSipki(const std::vector<ClSegSer>& segmenti)
{
    double S = 0;
    for (const ClSegSer& z : segmenti)
        S += z.m_dDuzina;
    std::vector<double> t;
    // Written as a negation so that a NaN total is refused along with zero and negative ones; the
    // divisions by S below depend on it.
    if (!(S > 0)) return t;
    double s = 0;
    for (const ClSegSer& z : segmenti)
    {
        // Stretches of length 2 with 3 bars and length 2 with 1 bar have S = 4: the first gives 0,
        // 0.25 and 0.5, the second 0.5 again for the shared boundary. A single bar needs its own
        // branch because m_nBroj - 1 would be a zero divisor; a count below one also takes that
        // branch and gives one place.
        if (z.m_nBroj > 1)
            for (int k = 0; k < z.m_nBroj; ++k)
                t.push_back(s / S + k * (1.0 / (z.m_nBroj - 1)) * (z.m_dDuzina / S));
        else
            t.push_back(s / S);
        s += z.m_dDuzina;
    }
    return t;
}

bool KonvertujGeometrijuSerije(const ClSerija& serija, COblastSerije& oblast, bool& imaOblast,
                               CLinijaSerije& linija, bool& imaLiniju, CKonvGreske& izvestaj)
{
    // Both flags are cleared first, so a return on a kind that is not handled leaves them false.
    imaOblast = imaLiniju = false;
    const int tip = serija.GetTipSerije();
    const auto* uzengija = ClSerijaUzengija::cast(&serija);
    // The type number alone is not enough: the reference point and the circle flag come from the
    // stirrup class, so the cast must succeed too. Anything else goes on to the slab test at the
    // end.
    if ((tip == 1 || tip == 2) && uzengija)
    {
        ClGePolyline3d poli;
        serija.GetGeometrija(poli);
        std::vector<ClSegSer> segmenti;
        serija.GetSegments(segmenti);
        AcGePoint3d p;
        const CTacka tacka = Tacka(uzengija->GetRefTackuKotneLinije(p));
        // Type 2 leaves the area untouched and reports a line only. If the dot cast fails, the
        // series is treated as one-sided.
        if (tip == 2)
        {
            const auto* tackice = ClSerijaTackica::cast(&serija);
            imaLiniju = NapraviLinijuSerijeTackica(tackice ? tackice->GetObostrano() : 0, poli,
                                                   uzengija->GetKrug(), segmenti, tacka, linija);
            return imaLiniju;
        }
        // Both builders fill the area and the line together, so one result sets both flags, also
        // for parent kind 1.
        const bool uspeh =
            serija.GetParentKind() == 1
                ? NapraviLinijuSerijeUzengija(poli, uzengija->GetKrug(), segmenti, tacka, oblast, linija)
                : NapraviLinijuIzOblastiUzengija(poli, segmenti, tacka, oblast, linija);
        imaOblast = imaLiniju = uspeh;
        return uspeh;
    }
    const auto* ploca = ClSerijaUPloci::cast(&serija);
    return ploca && GeometrijaPloce(*ploca, oblast, imaOblast, linija, imaLiniju, izvestaj);
}

namespace
{
// The placement of a slab series under a constant position: where its representative bar
// crosses the line; false when it does not.
bool KonstantnaPloca(const ClSerijaUPloci& s, const CLinijaSerije& linija, CKonstSerijaUosnovi& nova)
{
    ClGePolyline3d sopstveni, oblik;
    int prati = 0;
    s.GetOblikSipke(sopstveni, prati);
    s.GetOblikReprezenta(oblik);
    CKonvertovanaGeometrija reprezent(oblik);
    if (!reprezent.Uspela()) return false;
    // The transform to the canonical position is inverted, so T leads from the canonical position
    // to where the bar lies. It is taken before PoliLinearizuj changes the geometry, which the
    // crossing test then reads as a polyline.
    CTransform T;
    reprezent.GetGeometrija().GetTransformacijuUkanonskiPolozaj(T, CToler::gDefltTol);
    T.InvertujTransformaciju();
    reprezent.GetGeometrija().PoliLinearizuj();
    double ugao = 0, p = 0, tLS = 0, tSipka = 0;
    CDuz presecena;
    int poX = 0, obrnuto = 0;
    if (!linija.ProveriPresekSaSipkom_NadjiUgao(reprezent.GetGeometrija().GetPoliLinija3d(), T, -1, ugao, p,
                                                presecena, tLS, tSipka, poX, obrnuto, CToler::gDefltTol))
        return false;
    nova.SetPunPrikaz(s.GetPunPrikaz());
    nova.SetReprPoX(poX);
    nova.SetObrnutoKanonskoZ(obrnuto);
    // The computed crossing p serves as start, middle and end parameter at first; the legacy start
    // and end may replace it further down.
    nova.SetParamPresekRepPoc(p);
    nova.SetParamPresekRepSred(p);
    nova.SetParamPresekRepKraj(p);
    if (s.GetSopstveniOblik())
    {
        // When the series' own bar shape cannot be converted, the series is still built, just
        // without its own representative data.
        const CKonvertovanaGeometrija svoj(sopstveni);
        if (svoj.Uspela())
            nova.SetPodatkeReprezenta(CPodaciReprezentaZaSeriju(svoj.GetGeometrija(), 0, 0, 0, 0));
    }
    if (poX)
    {
        // The legacy start and end are taken only if the line accepts them together with p for the
        // length of the crossing segment. Otherwise the three stay equal to p. The middle one
        // remains p in either case, so the representative keeps the crossing just computed.
        double sred = 0, poc = 0, kraj = 0;
        s.GetParametrePreseka(sred, poc, kraj);
        if (linija.MoguBitiParametriPresekaReprezenta(poc, p, kraj, presecena.Duzina(), CToler::gDefltTol))
        {
            nova.SetParamPresekRepPoc(poc);
            nova.SetParamPresekRepKraj(kraj);
        }
    }
    return true;
}

// A slab series under a variable position: its place in the area where its distribution line
// meets the representative bar.
void PromenljivaPloca(const ClSerijaUPloci& s, const CLinijaSerije& linija, const COblastSerije& oblast,
                      CPromSerijaUosnovi& nova)
{
    nova.SetPunPrikaz(s.GetPunPrikaz());
    nova.SetParamSipke(linija.GetParamPresekaLS());
    ClGePolyline3d poli;
    s.GetGeometrija(poli);
    CKonvertovanaGeometrija raspodela(poli);
    AcGeLineSeg3d b;
    const CDuz reprezent = Duz(s.GetSegmentReprezenta(b));
    // -1 stands for no meeting point. It lies outside the range tested below, so the parameter is
    // then not set and the new series keeps the value it was built with.
    double t = -1;
    if (raspodela.Uspela())
    {
        raspodela.GetGeometrija().PoliLinearizuj();
        OCArray<CTacka> tacke;
        if (raspodela.GetGeometrija().GetPoliLinija3d().PresecaDuz(reprezent, &tacke, CToler::gDefltTol) &&
            tacke.GetSize() > 0)
            t = oblast.GetParamLSodTacke(tacke[0], CToler::gDefltTol);
    }
    // With several crossings the first point decides. A parameter outside 0 to 1 is off the line
    // and is dropped, which does not fail the series.
    if (t >= 0 && t <= 1) nova.SetParamLS(t);
    nova.SetReprezent(0);
}
} // namespace

std::unique_ptr<ASerija> KonvertujSeriju(const ClSerija& stara, const APozicijaSipke& pozicija,
                                         const MapaTransformacija& transformacije, CBaseManager& mgr,
                                         CKonvGreske& izvestaj)
{
    COblastSerije oblast;
    CLinijaSerije linija;
    bool imaOblast = false, imaLiniju = false;
    // Geometry comes before any entity is made, so a series that cannot be computed returns null
    // with nothing to undo.
    if (!KonvertujGeometrijuSerije(stara, oblast, imaOblast, linija, imaLiniju, izvestaj)) return nullptr;
    const bool konstantna = pozicija.Konstantna() != 0;
    std::unique_ptr<ASerija> nova;
    if (const auto* ploca = ClSerijaUPloci::cast(&stara))
    {
        if (konstantna)
        {
            auto k = std::make_unique<CKonstSerijaUosnovi>();
            if (!KonstantnaPloca(*ploca, linija, *k)) return nullptr;
            nova = std::move(k);
        }
        else
        {
            auto v = std::make_unique<CPromSerijaUosnovi>();
            PromenljivaPloca(*ploca, linija, oblast, *v);
            nova = std::move(v);
        }
        nova->SetObostrano(ploca->GetObostrano());
    }
    else if (const auto* tackice = ClSerijaTackica::cast(&stara))
    {
        if (konstantna)
        {
            auto k = std::make_unique<CKonstSerijaUpoprecnomPreseku>();
            k->SetCrtajKotnuLiniju(stara.GetCrtajKotnuLiniju());
            nova = std::move(k);
        }
        else
        {
            auto v = std::make_unique<CPromSerijaUpoprecnomPreseku>();
            v->SetCrtajKotnuLiniju(stara.GetCrtajKotnuLiniju());
            v->SetOriginalna(stara.GetSpecifikacija());
            nova = std::move(v);
        }
        // Two-sidedness needs both legacy flags: a two-sided dot series whose bars are not the
        // same bar becomes one-sided.
        nova->SetObostrano(tackice->GetObostrano() && tackice->GetIstaSipka() ? 1 : 0);
    }
    else if (ClSerijaUzengija::cast(&stara))
    {
        if (konstantna)
        {
            auto k = std::make_unique<CKonstSerijaUpoduznomPreseku>();
            k->SetCrtajKotnuLiniju(stara.GetCrtajKotnuLiniju());
            nova = std::move(k);
        }
        else
            nova = std::make_unique<CPromSerijaUpoduznomPreseku>();
        nova->SetObostrano(0);
    }
    else
        return nullptr;

    // The area, the angle and the relative placement belong to variable series alone; a constant
    // one gets just the line and the common properties below.
    if (auto* prom = dynamic_cast<APromSerija*>(nova.get()))
    {
        prom->SetOriginalna(stara.GetSpecifikacija());
        prom->SetOblastSerije(oblast);
        if (const auto* var = dynamic_cast<const CVarPozicijaSipke*>(&pozicija))
            prom->SetUgao(var->GetUgao());
        if (ClSerijaUPloci::cast(&stara) && imaLiniju) prom->SetOkoYose(linija.GetRadijalno() == 0);
        CTransform T;
        // The stored placement of the position's series is inverted and combined with this series'
        // own. For the very series that supplied the map entry the two cancel out, so it stays put
        // apart from rounding, and other specified series move by their difference from it.
        // Without a map entry this step is left out.
        if (stara.GetSpecifikacija() && DajTransformPozicije(transformacije, CId(stara.GetParentId()), T))
        {
            T.InvertujTransformaciju();
            ClGePolyline3d poli;
            stara.GetGeometrija(poli);
            T.DodajTransform(CTransform(poli.GetLCS()));
            nova->transformBy(T.GetAcGeMatrix3d());
        }
    }
    // The line is set after the relative placement, so that step cannot move it; the area was set
    // before it. Changing this order changes what the transform acts on.
    nova->SetLinijaSerije(linija);
    EKlasaStilaKotiranja klasa{};
    CString stil;
    // The style name stays empty when the series kind has no dimension style class or the document
    // cannot be read.
    if (nova->KlasaStilaKotiranja(&klasa))
        if (const CDokument* d = CDokument::getR(mgr))
        {
            stil = d->GetStilKoteR().DajDefaultNazivStila(klasa, 0);
            mgr.closeobj(d);
        }
    nova->SetStilKotiranja(stil);
    // The legacy name is carried over as the comment; the zeroed buffer makes it empty if GetNaziv
    // writes nothing.
    wchar_t naziv[64] = {};
    stara.GetNaziv(naziv);
    nova->SetKomentar(CString(naziv));
    nova->SetSpecifikacija(stara.GetSpecifikacija());
    nova->SetPrikazZaobljen(stara.GetPrikazZaobljen());
    nova->SetPrikazSaDebljinom(stara.GetPrikazSaDebljinom());
    nova->SetVidljiv(stara.IsVisible());
    // A null layer id is not passed on, so the new entity keeps the layer it already has.
    if (!stara.layerId().isNull()) nova->setLayer(stara.layerId());
    // The legacy entity's matrix comes last, on top of the relative placement and with the
    // geometry already in the entity.
    nova->transformBy(stara.GetMatrix());
    return nova;
}

bool GeometrijaPrveSerije(const ClVarPozicijaSipke& pozicija, COblastSerije& oblast, bool& imaOblast,
                          CLinijaSerije& linija, bool& imaLiniju, int& tip,
                          MapaTransformacija& transformacije, CKonvGreske& izvestaj)
{
    bool ucestvovala = false, uspela = false;
    imaOblast = imaLiniju = false;
    for (const AcDbObjectId& id : pozicija.GetSerije().Ids())
    {
        AcDbObject* o = nullptr;
        // A series that cannot be opened is skipped and does not count as taking part.
        if (acdbOpenObject(o, id, AcDb::kForRead) != Acad::eOk) continue;
        const ClSerija* s = ClSerija::cast(o);
        if (s && s->GetSpecifikacija())
        {
            ucestvovala = true;
            uspela = KonvertujGeometrijuSerije(*s, oblast, imaOblast, linija, imaLiniju, izvestaj);
            ClGePolyline3d poli;
            s->GetGeometrija(poli);
            // The placement is stored even if the geometry failed. A later series overwrites it,
            // so the entry always belongs to the last series tried, the same one that tip and
            // uspela describe.
            transformacije.SetAt(CId(pozicija.objectId()), CTransform(poli.GetLCS()));
            tip = s->GetTipSerije();
        }
        o->close();
        // Either flag ends the search. A slab series with an area but no line stops it too, and
        // the function then answers false although imaOblast is true. The object is closed before
        // the break, so no path leaves it open.
        if (imaOblast || imaLiniju) break;
    }
    return ucestvovala && uspela;
}

std::unique_ptr<ASerija> KonvertujSerijuUPlanu(const ClSerija& stara, const CPlanKreiranja& plan,
                                               const MapaIdova& pozicije, CBaseManager& mgr,
                                               CKonvGreske& izvestaj)
{
    int indeks = -1;
    // The position is read from the plan by index; a parent without a planned position ends the
    // conversion before anything is opened.
    const APozicijaSipke* pozicija =
        pozicije.LookupPlan(CId(stara.GetParentId()), indeks) ? plan.Pozicija(indeks) : nullptr;
    if (!pozicija) return nullptr;
    MapaTransformacija transformacije;
    AcDbObject* o = nullptr;
    if (acdbOpenObject(o, stara.GetParentId(), AcDb::kForRead) == Acad::eOk)
    {
        // For a constant position the map stays empty, and KonvertujSeriju then applies no
        // relative placement.
        if (const auto* var = ClVarPozicijaSipke::cast(o))
        {
            COblastSerije oblast;
            CLinijaSerije linija;
            bool imaOblast = false, imaLiniju = false;
            int tip = 0;
            // Only the map entry is wanted from this call; the geometry is thrown away. Its
            // reports go to a separate collector, because KonvertujSeriju computes the series
            // again and would record the same approximation twice in izvestaj.
            CKonvGreske uzgred;
            GeometrijaPrveSerije(*var, oblast, imaOblast, linija, imaLiniju, tip, transformacije, uzgred);
        }
        o->close();
    }
    return KonvertujSeriju(stara, *pozicija, transformacije, mgr, izvestaj);
}
