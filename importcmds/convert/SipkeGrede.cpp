// The bars of an imported beam as a creation plan: positions, bars, representative bars, equal
// bars merged and end marks, all on the planned objects before the one commit.
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "importcmds/convert/OplataZaImport.h"
#include "importcmds/convert/PozicijaUvoza.h"
#include "importcmds/convert/SidrenjeSipke.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "settings/AcadLayers.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace
{
CVektor Preslikaj(CTransform const& t, CVektor const& v)
{
    return SlikaVektora(t, v);
}

CTacka Preslikaj(CTransform const& t, CTacka p)
{
    p.Transformisi(t);
    return p;
}

CPoliLinija3d Preslikaj(CTransform const& t, CPoliLinija3d p)
{
    p.Transformisi(t);
    return p;
}

// The projection onto XY with its arcs, z 0.
CPoliLinija3d Projekcija(CPoliLinija3d const& p, CToler const& tol)
{
    CPoliLinija2d p2d;
    p.GetProjektovanuPoli2dSaLukovima(p2d, tol);
    return CPoliLinija3d(p2d, tol);
}

void Pomeri(CPoliLinija3d& p, CVektor const& v)
{
    CTransform t;
    t.Transliraj(v);
    p.Transformisi(t);
}

CVektor Pravac(CPoliLinija3d const& p, CToler const& tol)
{
    return CVektor(p.GetCvor(0), p.GetCvor(1)).Normal(tol);
}

// Whether the reference point lies opposite the turn of a hook at the start of p.
bool NasuprotKuke(CPoliLinija3d const& p, CVektor const& normala, CTacka const& tacka)
{
    const CVektor ka = CGeometrijaSipke::GetVektorKaKuki(p, normala, 1, 1);
    return CVektor::SkalarniProizvod(tacka - p.GetCvor(0), ka) < 0;
}

// A position of the formwork the run gives bars to: planned (plan index) or of the drawing.
struct SPozicija
{
    int plan = -1;
    CId id;
    int kuka[2] = {0, 0};
    // The entities by the x of their first node, for the search of an equal drawn bar.
    std::multimap<double, size_t> poPocetku;
};

// A planned bar or representative bar with what the merge and the end marks read.
struct SEntitet
{
    std::unique_ptr<ASipka> sipka;
    bool reprezent = false;
    size_t pozicija = 0;
    // In drawing coordinates.
    CPoliLinija3d poli;
    CVektor normala;
    CTacka referentna;
    CGabarit gabarit;
};

class CPlaner
{
public:
    CPlaner(CPodaciZaImport const& podaci, COplata const& oplata, CId const& idOplate, CTransform const& T,
            CToler const& tol, CToler const& radna, CPlanKreiranja& plan, CPropis const& propis)
        : m_podaci(podaci), m_oplata(oplata), m_idOplate(idOplate), m_T(T), m_tol(tol), m_radna(radna),
          m_plan(plan), m_propis(propis)
    {
    }
    void Sipka(CExportovanaSipka const& b, CBaseManager& mgr);
    void KrajnjeOznake(double w);
    void UPlan();

private:
    // The index of a position equal to p, the map M from its geometry onto p's and whether it
    // runs the other way; the drawing's positions first, then those planned.
    bool NadjiJednaku(CBaseManager& mgr, APozicijaSipke const& p, size_t& indeks, CTransform& M,
                      int& obrnuta);
    CPoliLinija3d const* GeometrijaPlanirane(size_t indeks) const;

    CPodaciZaImport const& m_podaci;
    COplata const& m_oplata;
    CId m_idOplate;
    CTransform const& m_T;
    CToler const& m_tol;
    CToler const& m_radna;
    CPlanKreiranja& m_plan;
    CPropis const& m_propis;
    std::vector<SPozicija> m_pozicije;
    std::vector<SEntitet> m_entiteti;
    // Positions by the developed length of their geometry, for the equality search.
    std::multimap<double, size_t> m_poDuzini;
    std::map<int, size_t> m_izCrteza;
    int m_novih = 0;
};

bool CPlaner::NadjiJednaku(CBaseManager& mgr, APozicijaSipke const& p, size_t& indeks, CTransform& M,
                           int& obrnuta)
{
    obrnuta = 0;
    const int i = m_oplata.NadjiJednakuPozicijuSipke(&p, &M, &obrnuta, m_radna);
    if (i >= 0)
    {
        std::unique_ptr<AObjectIdArray> niz{m_oplata.ObjectArrayR(0)};
        if (!niz) return false;
        const CId id = niz->DajId(i);
        if (auto it = m_izCrteza.find(i); it != m_izCrteza.end())
        {
            indeks = it->second;
            return true;
        }
        TOtvoreno<const APozicijaSipke> x{mgr, id};
        if (!x) return false;
        SPozicija s;
        s.id = id;
        s.kuka[0] = x->GetTipKuke(1);
        s.kuka[1] = x->GetTipKuke(2);
        indeks = m_pozicije.size();
        m_pozicije.push_back(std::move(s));
        m_izCrteza[i] = indeks;
        return true;
    }
    // Rigidly equal geometries have equal lengths; the window allows the tolerance per node.
    // The first equal one in plan order, as the formwork's list would give it.
    const CPoliLinija3d& g = p.GetGeometrijuSipke().GetPoliLinija3d();
    const double duzina = g.Duzina();
    const double prozor = (g.BrojCvorova() + 1) * 2.0 * m_radna.GetTackaToler();
    bool nadjena = false;
    for (auto it = m_poDuzini.lower_bound(duzina - prozor);
         it != m_poDuzini.end() && it->first <= duzina + prozor; ++it)
    {
        if (nadjena && it->second > indeks) continue;
        const APozicijaSipke* x = m_plan.Pozicija(m_pozicije[it->second].plan);
        CTransform Mx;
        int ox = 0;
        if (x && p.JednakaSa(x, &Mx, &ox, m_radna, 1))
        {
            nadjena = true;
            indeks = it->second;
            M = Mx;
            obrnuta = ox;
        }
    }
    return nadjena;
}

void CPlaner::Sipka(CExportovanaSipka const& b, CBaseManager& mgr)
{
    const CToler& tol = m_tol;
    const CPodaciZaImport& d = m_podaci;
    // The grade and shaping item of the bar's numbers.
    CString celik, oblArm;
    NadjiCelikIOblikovanje(b.m_dPrecnik, b.m_dCelik, celik, oblArm);
    const CCelikItem* gradja = m_propis.GetCelik(celik);
    // A regulation without grades or items names none: the bar is not made with empty names.
    if (celik.IsEmpty() || oblArm.IsEmpty() || !gradja) return;
    // The first representation: anchorages cut to length around the axis.
    SPutanjeSipke p;
    if (!DajPutanjeSipke(d, b, celik, oblArm, tol, p)) return;
    int drugi = p.drugi;
    CPoliLinija3d& P = p.P;
    CPoliLinija3d A2, R;
    // The second representation: its own anchorages and axis, or the first one's flattened.
    if (drugi)
    {
        if (p.S.BrojSegmenata() > 0 && !d.m_bSidrenjeDrugogPrikaza)
        {
            CPoliLinija3d s = Projekcija(p.S, tol);
            if (s.BrojSegmenata() > 0) R = s;
        }
        else if (d.m_bSidrenjeDrugogPrikaza && b.m_sidrenjePocetak2.m_nizSegmenata.GetSize() > 0)
        {
            DajSidrenjeSipke(d, b.m_sidrenjePocetak2, celik, oblArm, R, tol);
            R.Obrni();
        }
        b.DajOsu(A2, tol, 1);
        if (A2.BrojSegmenata() == 0 && !d.m_bSidrenjeDrugogPrikaza) A2 = p.A;
        if (A2.BrojSegmenata() > 0)
        {
            if (R.BrojSegmenata() > 0)
            {
                Pomeri(R, CVektor(R.GetCvor(R.BrojCvorova() - 1), A2.GetCvor(0)));
                R.DodajNaKraj(A2, tol);
            }
            else
                R = A2;
        }
        if (p.E.BrojSegmenata() > 0 && !d.m_bSidrenjeDrugogPrikaza)
        {
            CPoliLinija3d e = Projekcija(p.E, tol);
            if (e.BrojSegmenata() > 0)
            {
                if (R.BrojSegmenata() > 0)
                {
                    Pomeri(e, CVektor(e.GetCvor(0), R.GetCvor(R.BrojCvorova() - 1)));
                    R.DodajNaKraj(e, tol);
                }
                else
                    R = e;
            }
        }
        if (d.m_bSidrenjeDrugogPrikaza && b.m_sidrenjeKraj2.m_nizSegmenata.GetSize() > 0)
        {
            CPoliLinija3d e2;
            DajSidrenjeSipke(d, b.m_sidrenjeKraj2, celik, oblArm, e2, tol);
            if (e2.BrojSegmenata() > 0)
            {
                if (R.BrojSegmenata() > 0)
                    R.DodajNaKraj(e2, tol);
                else
                    R = e2;
            }
        }
        if (R.BrojSegmenata() > 0)
        {
            R.Peglanje(tol);
            R.Transformisi(m_T);
            R.IzbaciPreklopljeneSegmente(tol);
        }
        else
            drugi = 0;
    }
    // A second representation congruent with the bar is none.
    P.Peglanje(tol);
    P.Transformisi(m_T);
    CTransform M;
    if (drugi && !d.m_bPosebanDrugiPrikaz && CPoliLinija3d::Podudarne(R, P, M, tol)) drugi = 0;
    // A straight bar whose second representation is its own axis moved.
    if (drugi && d.m_bSidrenjeDrugogPrikaza && P.DaLiJeLinija(tol))
    {
        CPoliLinija3d A = p.A;
        A.Peglanje(tol);
        A.Transformisi(m_T);
        A2.Transformisi(m_T);
        const bool zatvorenSegment = A.BrojSegmenata() == 1 && A.GetCvor(0) == A.GetCvor(1);
        if (A.BrojSegmenata() > 0 && !zatvorenSegment)
        {
            if (CPoliLinija3d::Podudarne(A, A2, M, tol))
            {
                P.Transformisi(M);
                drugi = 0;
            }
        }
        else if (CPoliLinija3d::Podudarne(P, R, M, tol))
        {
            P = R;
            drugi = 0;
        }
    }
    if (P.BrojSegmenata() == 0) return;
    // The canonical position.
    CTransform C;
    P.GetTransformacijuUkanonskiPolozaj(C, CToler::gDefltTol, nullptr);
    CTacka H = Preslikaj(m_T, b.m_tackaKuke);
    if (drugi && d.m_bSidrenjeDrugogPrikaza)
    {
        P.Transformisi(C);
        H.Transformisi(C);
        C.SetJed();
    }
    CTransform Ci = C;
    if (!Ci.InvertujTransformaciju()) return;
    const CPoliLinija3d Pc = Preslikaj(C, P);
    // The hooks of the position, turned away from the reference point.
    const int h0 = gradja->GetKuka() ? etkKuka : etkSlobodan;
    int kuka = h0;
    CGeometrijaSipke geometrija;
    geometrija.SetPoliLinija3d(Pc, tol);
    if (Pc.DaLiJeLinija(tol))
    {
        const CVektor N = Preslikaj(C, CVektor::zVektor);
        if (N.Ortogonalan(Pravac(Pc, tol), tol))
        {
            geometrija.SetNormala(N, tol);
            if (gradja->GetKuka() && NasuprotKuke(Pc, N, Preslikaj(C, H))) kuka = etkKukaObrnuta;
        }
    }
    // The position, ordinal 1 while it is compared.
    auto pozicija = std::make_unique<CPozicijaSipke>();
    pozicija->SetGeometrijuSipke(geometrija);
    pozicija->SetRedniBr(1);
    pozicija->SetUzengija(0);
    pozicija->SetStrCelik(celik);
    pozicija->SetStrOblArm(oblArm);
    pozicija->SetTipKuke(1, kuka);
    pozicija->SetTipKuke(2, kuka);
    if (d.m_bPosebanDrugiPrikaz && Preslikaj(Ci, CVektor::zVektor).Kolinearan(CVektor::zVektor, tol))
        pozicija->SetStvoriteljskuTr(Ci);
    // The bar or the representative bar.
    SEntitet e;
    if (drugi)
    {
        auto r = std::make_unique<CReprezent>();
        CGeometrijaSipke gr;
        gr.SetPoliLinija3d(R, tol);
        int kukaR = h0;
        if (R.DaLiJeLinija(tol) && CVektor::zVektor.Ortogonalan(Pravac(R, tol), tol))
        {
            gr.SetNormala(CVektor::zVektor, tol);
            e.normala = CVektor::zVektor;
            // The first representation's point, as the bar's.
            if (gradja->GetKuka() && NasuprotKuke(R, CVektor::zVektor, Preslikaj(m_T, b.m_tackaKuke)))
                kukaR = etkKukaObrnuta;
        }
        r->SetPodatkeReprezenta(gr, kukaR, kukaR);
        r->SetKomentar(CString());
        r->SetKolicina(b.m_nKolicina);
        r->SetSpecifikacija(1);
        e.sipka = std::move(r);
        e.reprezent = true;
        e.poli = R;
        e.referentna = Preslikaj(m_T, b.m_tackaKuke2);
    }
    else
    {
        auto s = std::make_unique<CSipka>();
        s->SetTipPokazivaca(1, tpBezSimbola);
        s->SetTipPokazivaca(2, tpBezSimbola);
        s->SetKomentar(CString());
        s->SetKolicina(b.m_nKolicina);
        s->SetObostrano(0);
        s->SetSpecifikacija(1);
        s->SetPrikazZaobljen(0);
        s->SetTransform(Ci);
        e.sipka = std::move(s);
        e.referentna = H;
    }
    // An equal position takes the bar, its equal drawn bar the quantity.
    size_t q = 0;
    int obrnuta = 0;
    if (NadjiJednaku(mgr, *pozicija, q, M, obrnuta))
    {
        CPoliLinija3d Pp = P;
        if (obrnuta) Pp.Obrni();
        const CPoliLinija3d& nacrtana = drugi ? R : Pp;
        // The first equal one in list order among those whose first node is near.
        const double x = nacrtana.GetCvor(0).GetX(), d = 2 * CToler::gDefltTol.GetTackaToler();
        const std::multimap<double, size_t>& poPocetku = m_pozicije[q].poPocetku;
        SEntitet* jednak = nullptr;
        for (auto it = poPocetku.lower_bound(x - d); it != poPocetku.end() && it->first <= x + d; ++it)
        {
            SEntitet& f = m_entiteti[it->second];
            if (f.reprezent == (drugi != 0) && f.poli == nacrtana &&
                (!jednak || it->second < size_t(jednak - m_entiteti.data())))
                jednak = &f;
        }
        if (jednak)
        {
            jednak->sipka->SetKolicina(jednak->sipka->GetKolicina() + b.m_nKolicina);
            return;
        }
        if (!drugi)
        {
            // Drawn from the equal position's geometry: M takes it onto this bar's.
            CTransform t = M;
            t.DodajTransform(Ci);
            static_cast<ASipka&>(*e.sipka).SetTransform(t);
        }
    }
    else
    {
        if (!m_oplata.ImaMestaZaPozicije(m_novih + 1)) return;
        SPozicija s;
        s.kuka[0] = s.kuka[1] = kuka;
        const double duzina = Pc.Duzina();
        s.plan = m_plan.DodajPoziciju(m_idOplate, std::move(pozicija));
        ++m_novih;
        q = m_pozicije.size();
        m_pozicije.push_back(std::move(s));
        m_poDuzini.emplace(duzina, q);
    }
    // Into its position, with its reference point.
    if (!drugi)
    {
        e.poli = P;
        if (const CPoliLinija3d* g = GeometrijaPlanirane(q))
            e.poli = Preslikaj(static_cast<ASipka&>(*e.sipka).GetTransform(), *g);
        if (geometrija.GetNormala().Duzina() > 0)
            e.normala = Preslikaj(static_cast<ASipka&>(*e.sipka).GetTransform(), geometrija.GetNormala());
    }
    e.pozicija = q;
    e.gabarit = e.poli.GetGabarit();
    m_pozicije[q].poPocetku.emplace(e.poli.GetCvor(0).GetX(), m_entiteti.size());
    m_entiteti.push_back(std::move(e));
}

CPoliLinija3d const* CPlaner::GeometrijaPlanirane(size_t indeks) const
{
    const SPozicija& s = m_pozicije[indeks];
    if (s.plan < 0) return nullptr;
    const APozicijaSipke* x = m_plan.Pozicija(s.plan);
    return x ? &x->GetGeometrijuSipke().GetPoliLinija3d() : nullptr;
}

void CPlaner::KrajnjeOznake(double w)
{
    // The entities by the low x of their extents; a pair whose x ranges are apart is never
    // looked at.
    std::vector<size_t> poX(m_entiteti.size());
    double najsire = 0.0;
    for (size_t i = 0; i < poX.size(); ++i)
    {
        poX[i] = i;
        const CGabarit& g = m_entiteti[i].gabarit;
        najsire = std::max(najsire, g.GetMaxTeme().GetX() - g.GetMinTeme().GetX());
    }
    std::sort(
        poX.begin(), poX.end(),
        [&](size_t a, size_t b)
        { return m_entiteti[a].gabarit.GetMinTeme().GetX() < m_entiteti[b].gabarit.GetMinTeme().GetX(); });
    std::vector<double> minX(poX.size());
    for (size_t i = 0; i < poX.size(); ++i)
        minX[i] = m_entiteti[poX[i]].gabarit.GetMinTeme().GetX();

    for (SEntitet& e : m_entiteti)
    {
        const SPozicija& x = m_pozicije[e.pozicija];
        if (x.kuka[0] && x.kuka[1]) continue;
        CGabarit sira = e.gabarit;
        sira.Prosiri(w);
        bool pocetak = x.kuka[0] == 0, kraj = x.kuka[1] == 0;
        int K = 0, L = 0;
        // The side of the reference point: the same for both ends.
        int oznaka = 1;
        if (e.poli.DaLiJeLinija(m_tol) && NasuprotKuke(e.poli, e.normala, e.referentna)) oznaka = 2;
        const double od = sira.GetMinTeme().GetX() - najsire, doX = sira.GetMaxTeme().GetX();
        for (auto it = std::lower_bound(minX.begin(), minX.end(), od);
             it != minX.end() && *it <= doX && (pocetak || kraj); ++it)
        {
            const SEntitet& f = m_entiteti[poX[size_t(it - minX.begin())]];
            if (&f == &e || CGabarit::Disjunktni(f.gabarit, sira, m_tol)) continue;
            if (pocetak && CPoliLinija3d::TrebaPokazivac(e.poli, f.poli, 1, w, m_tol))
            {
                pocetak = false;
                K = oznaka;
            }
            if (kraj && CPoliLinija3d::TrebaPokazivac(e.poli, f.poli, 0, w, m_tol))
            {
                kraj = false;
                L = oznaka;
            }
        }
        if (K) e.sipka->SetTipPokazivaca(1, K);
        if (L) e.sipka->SetTipPokazivaca(2, L);
    }
}

void CPlaner::UPlan()
{
    const CId lejer(StandardniLejerId(eslGrafika));
    for (SEntitet& e : m_entiteti)
    {
        const SPozicija& q = m_pozicije[e.pozicija];
        if (q.plan >= 0)
            m_plan.DodajEntitet(q.plan, 0, std::move(e.sipka), lejer);
        else
            m_plan.DodajEntitet(q.id, 0, std::move(e.sipka), lejer);
    }
    m_entiteti.clear();
}
} // namespace

bool CPodaciZaImport::MaterijalizujSipke(CId const& oplata, CTransform const& T, CToler const& tol,
                                         CPlanKreiranja& plan) const
{
    CBaseManager mgr;
    const CDokument* dok = CDokument::getR(mgr);
    if (!dok) return false;
    bool procitana = false;
    {
        TOtvoreno<const COplata> o{mgr, oplata};
        if (o)
        {
            // Equal positions and end marks within 5 mm.
            const double metara = dok->GetKolikoJeMetaraACADUnit();
            const double w = 0.005 / (metara > 0 ? metara : 1.0);
            CToler radna(CToler::gDefltTol);
            radna.SetTackaToler(w);
            CPlaner planer(*this, *o, oplata, T, tol, radna, plan, dok->GetPropis());
            for (int i = 0; i < m_nizSipki.GetSize(); ++i)
                planer.Sipka(m_nizSipki[i], mgr);
            planer.KrajnjeOznake(w);
            planer.UPlan();
            procitana = true;
        }
    }
    mgr.closeobj(dok);
    return procitana;
}

void CPodaciZaImport::MaterijalizujSipke(CId const& oplata, CTransform const& T, CToler const& tol) const
{
    CPlanKreiranja plan;
    if (MaterijalizujSipke(oplata, T, tol, plan))
    {
        CBaseManager mgr;
        plan.Primeni(mgr);
    }
    CBaseManager mgr;
    if (CDokument* dok = CDokument::getW(mgr))
    {
        dok->SetTekucaOplata(oplata);
        mgr.closeobj(dok);
    }
}
