// The pieces of a mesh area, the start corner of its sheets, and its meshes and mesh positions
// planned as the formwork's lists would take them one by one.
#include "importcmds/convert/OblastZaMreze.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/IndeksiSecenja.h"
#include "entitystore/Mreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Segment2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "host/Arx.h"
#include "importcmds/convert/TipoviMrezeUPoziciji.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "settings/AcadLayers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// d²/s, 0 for a direction without spacing (no steel there).
double Celik(double precnik, double razmak)
{
    // The factor π/4 is left out, so the result serves only for comparison with other results of
    // this function. 8 mm at 0.15 m gives 0.000064 / 0.15 ≈ 0.00043.
    return razmak > 0 ? precnik * precnik / razmak : 0.0;
}

CVektor2d Jedinicni(double ugao)
{
    return CVektor2d(std::cos(ugao), std::sin(ugao));
}

// The lap one area needs at a segment of normal n.
double Preklop(CPodaciOblArm const& o, CVektor2d const& n)
{
    // The main direction is the one with more steel. Direction 2 has to exceed direction 1 by more
    // than 1e-6, so a tie leaves direction 1 as the main one.
    const double a1 = Celik(o.m_dPrecnik1, o.m_dRazmak1), a2 = Celik(o.m_dPrecnik2, o.m_dRazmak2);
    const bool drugi = a2 - 1e-6 > a1;
    const bool izotropna = std::fabs(a1 - a2) <= 1e-6;
    const CVektor2d glavni = Jedinicni(o.m_dUgao1 + (drugi ? std::numbers::pi / 2 : 0.0));
    double fi = CVektor2d::Ugao(n, glavni);
    // An obtuse angle is folded back, since a normal and its opposite need the same lap.
    if (fi > std::numbers::pi / 2) fi = std::numbers::pi - fi;
    const double glavniRazmak = drugi ? o.m_dRazmak2 : o.m_dRazmak1;
    const double drugiRazmak = drugi ? o.m_dRazmak1 : o.m_dRazmak2;
    // Across the main bars' ends the lap is three spacings of the other direction; at the side it
    // is one main spacing, or three when both directions have equal steel. With 10 mm at 0.15
    // along x and 8 mm at 0.25 along y, a normal along x gives 0.75 and a normal along y gives
    // 0.15.
    if (fi <= std::numbers::pi / 4) return 3 * drugiRazmak;
    return glavniRazmak * (izotropna ? 3 : 1);
}

CPoliLinija2d Pravougaonik(CTacka2d const& c, CVektor2d const& a, CVektor2d const& b, CToler const& tol)
{
    // The vectors carry the side lengths. Turning one of them round mirrors the rectangle about c
    // and reverses the winding.
    const CTacka2d t[4] = {c, c + a, c + a + b, c + b};
    CPoliLinija2d p;
    for (int i = 0; i < 4; ++i)
        p.DodajDuzBezProvereSamopresec(CDuz2d(t[i], t[(i + 1) % 4]), tol, false);
    return p;
}
} // namespace

COblastZaMreze::COblastZaMreze(CPodaciOblArm const& oblast, double zastitniSloj, int tipskaMreza,
                               double naleganje)
    : m_oblast(oblast), m_nTipskaMreza(tipskaMreza), m_dZastitniSloj(zastitniSloj), m_dNaleganje(naleganje)
{
    // An index outside the base leaves the area without a sheet type; Materijalizuj reports that
    // for a large index and passes over a negative one in silence.
    m_bImaTipsku = tipskaMreza >= 0 && tipskaMreza < gBazaTipskihMreza.GetSize();
    if (m_bImaTipsku) m_tipska = gBazaTipskihMreza.Get(tipskaMreza);
}

double COblastZaMreze::PolovinaPreklopa(CSegment2d const& segment, OCArray<CPodaciOblArm> const& oblasti,
                                        CPodaciSegmentaOblArmImp const& podaci) const
{
    // The normal in the middle of the segment stands for the whole segment, arcs included.
    const CVektor2d n = segment.NormalaUTacki(segment.SrednjaTacka());
    double najveci = Preklop(m_oblast, n);
    // Neighbour indices come from the file: one outside the list is no neighbour.
    for (int i = 0; i < podaci.m_nizSusednihOblasti.GetSize(); ++i)
    {
        const int k = podaci.m_nizSusednihOblasti[i];
        if (k < 0 || k >= oblasti.GetSize()) continue;
        najveci = std::max(najveci, Preklop(oblasti[k], n));
    }
    // Half, because the area on the other side moves its own edge by the other half. Laps of 0.45
    // here and 0.60 at the neighbour give 0.30 on either side; laps below 0.15 are raised to 0.15,
    // so the least result is 0.075.
    return std::max(najveci, 0.15) / 2;
}

// Offsets one segment and keeps three things in step: the contour, the map from the segment
// numbers of the record to those of the current contour, and the list of records still to be
// applied. The segment number comes in by value because the map it was read from is rewritten
// here.
void COblastZaMreze::PomeriSegment(double d, CPoliLinija2d& kontura, int segment, CArray<int>& mapa,
                                   CArray<int>& lista, int stavka, bool& promena, CToler const& tol)
{
    CPoliLinija2d pomerena;
    CArray<int, int> nova;
    if (!kontura.OffsetJednogSegmentaKonture(segment, d, pomerena, nova, tol)) return;
    // Checked in full before anything is written: if a mapped segment would vanish, contour, map
    // and list stay as they were and the record waits for a later pass.
    for (int i = 0; i < mapa.GetSize(); ++i)
        if (mapa[i] < 0 || mapa[i] >= nova.GetSize() || nova[mapa[i]] < 0) return;
    // The maps are chained: if original segment 2 was at 3 and the offset moved 3 to 4, the entry
    // for 2 becomes 4.
    for (int i = 0; i < mapa.GetSize(); ++i)
        mapa[i] = nova[mapa[i]];
    kontura = pomerena;
    promena = true;
    lista.RemoveAt(stavka);
}

void COblastZaMreze::NapraviDelove(OCArray<CPodaciOblArm> const& oblasti, CToler const& tol)
{
    const CPovrsina2d& povrsina = m_oblast.m_povrsina;
    // A foundation slab swaps the roles of the zones: zone 1 is treated as lower in an ordinary
    // slab and as upper in a foundation slab, zone 0 the other way round.
    const bool donja = (m_oblast.m_nZona == 1) != (m_oblast.m_bTemeljnaPloca != 0);
    const bool gornja = (m_oblast.m_nZona == 0) != (m_oblast.m_bTemeljnaPloca != 0);
    const double c = m_dZastitniSloj, a = m_dNaleganje;
    OCArray<CPoliLinija2d> konture;
    // Index -1 is the outer contour and 0 onwards are the holes, the same numbering as m_nKontura
    // in the segment records.
    for (int k = -1; k < povrsina.BrojRupa(); ++k)
    {
        const CPoliLinija2d O = k < 0 ? *povrsina.GetKontura() : *povrsina.GetRupu(k);
        // O stays as read, because the records number its segments and the laps are measured on
        // it; W takes the offsets.
        CPoliLinija2d W = O;
        CArray<int> mapa;
        for (int i = 0; i < O.BrojSegmenata(); ++i)
            mapa.Add(i);
        CArray<int> lista;
        for (int i = 0; i < m_oblast.m_nizPodaciSegmenata.GetSize(); ++i)
            if (m_oblast.m_nizPodaciSegmenata[i].m_nKontura == k) lista.Add(i);
        // A positive x below shrinks the area and a negative one extends it. Shrinking the area at
        // a hole means widening the hole, hence the opposite sign.
        const double znak = k < 0 ? 1.0 : -1.0;
        // Of the record's segment in the unchanged contour.
        auto polovinaPreklopa = [&](const CPodaciSegmentaOblArmImp& p)
        {
            CSegment2d* seg = nullptr;
            O.GetSegment(p.m_nSegment, seg);
            // GetSegment hands over a segment that the caller must delete. The index has been
            // checked against mapa, which has one entry for each segment of O.
            const std::unique_ptr<CSegment2d> vlasnik(seg);
            return PolovinaPreklopa(*seg, oblasti, p);
        };
        bool promena = true;
        // An offset that fails now may succeed once its neighbours have moved, so the remaining
        // records are tried again. The loop ends because promena is set only when a record leaves
        // the list.
        while (promena && lista.GetSize() > 0)
        {
            promena = false;
            // Backwards, since both PomeriSegment and the branch below may remove the current
            // entry; the entries not yet visited keep their indices.
            for (int s = lista.GetSize() - 1; s >= 0; --s)
            {
                const CPodaciSegmentaOblArmImp& p = m_oblast.m_nizPodaciSegmenata[lista[s]];
                // A segment index the contour does not have moves nothing.
                if (p.m_nSegment < 0 || p.m_nSegment >= mapa.GetSize()) continue;
                const bool E = p.m_bIvicaPloce != 0, S = p.m_bOslonac != 0,
                           N = p.m_nizSusednihOblasti.GetSize() > 0;
                // True for a segment away from the slab's edge, or for an edge marked as inside
                // the slab whose thickness is not reduced.
                const bool unutra = !E || (p.m_bUnutarPloce && !p.m_bSmanjenaDebljina);
                // The first case that fits decides x, so their order matters. A free edge draws
                // back by the cover. Lower steel at a support draws back by the inner support
                // width less the bearing: 0.25 and 0.05 give 0.20. Upper steel runs out over the
                // support up to the cover: 0.02 - 0.20 gives -0.18. A boundary with a neighbouring
                // area extends by half the lap.
                double x = 0.0;
                bool pomeri = true;
                if (E && !S && !N)
                    x = c;
                else if (donja && S && (E || !N))
                    x = p.m_dSirinaOslUnutra - a;
                else if (gornja && S && (E || !N))
                    x = c - p.m_dSirinaOslSpolja;
                else if (donja && S && N && unutra)
                    x = p.m_dSirinaOslUnutra - a;
                else if (!S && N && unutra)
                    x = -polovinaPreklopa(p);
                else if (!E && !S && !N)
                {
                    // Neither edge, support nor neighbour: the segment stays where it is and its
                    // record is finished.
                    lista.RemoveAt(s);
                    promena = true;
                    pomeri = false;
                }
                else if (gornja && S && N && unutra)
                    x = -polovinaPreklopa(p);
                else
                    pomeri = false;
                if (pomeri) PomeriSegment(znak * x, W, mapa[p.m_nSegment], mapa, lista, s, promena, tol);
            }
        }
        konture.Add(W);
    }

    m_nizDelova.RemoveAll();
    if (konture.GetSize() == 0) return;
    int greska = 0;
    CPovrsina2d prvi(konture[0], greska);
    // Without a valid outer contour there are no pieces, and Materijalizuj then plans no mesh for
    // the area.
    if (greska) return;
    m_nizDelova.Add(prvi);
    // The holes are cut out one after another, each from the pieces left by the previous ones. A
    // widened hole may split a piece: if the first hole makes two pieces of one, the second hole
    // is tried on both. Pieces a hole does not change keep their order and the cut ones follow
    // them.
    for (int r = 1; r < konture.GetSize(); ++r)
    {
        OCArray<CPovrsina2d> ostali, dodati;
        for (int i = 0; i < m_nizDelova.GetSize(); ++i)
        {
            OCArray<CPovrsina2d> rezultat;
            OdnosPoliLinija odnos = OPL_DISJUNKTNE;
            if (CPovrsina2d::DodajRupu(m_nizDelova[i], konture[r], rezultat, odnos, tol))
                for (int j = 0; j < rezultat.GetSize(); ++j)
                    dodati.Add(rezultat[j]);
            else
                ostali.Add(m_nizDelova[i]);
        }
        for (int j = 0; j < dodati.GetSize(); ++j)
            ostali.Add(dodati[j]);
        m_nizDelova = ostali;
    }
}

// The share of one sheet, laid from the corner ugao along u and v, that falls on the piece with
// its holes deducted. A sheet of 5 × 2 m with 7.5 m² on the piece gives 0.75.
double COblastZaMreze::PokrivenostTable(CPovrsina2d const& komad, CTacka2d const& ugao, CVektor2d const& u,
                                        CVektor2d const& v, CToler const& tol) const
{
    const double L = m_tipska.GetL(), B = m_tipska.GetB();
    // Written as a negation so that a NaN size is turned away too; it also keeps the division by L
    // * B below from dividing by zero.
    if (!(L > 0) || !(B > 0)) return 0.0;
    const CPoliLinija2d tabla = Pravougaonik(ugao, u * L, v * B, tol);
    OCArray<CPoliLinija2d> presek;
    const OdnosPoliLinija odnos = CPoliLinija2d::PresekKontura(tabla, *komad.GetKontura(), presek, tol);
    if (odnos == OPL_NIJE_KONTURA || odnos == OPL_NEMA_REZULTATA) return 0.0;
    double zbir = 0.0;
    for (int i = 0; i < presek.GetSize(); ++i)
    {
        int greska = 0;
        OCArray<CPovrsina2d> delovi;
        delovi.Add(CPovrsina2d(presek[i], greska));
        if (greska) continue;
        // The intersection was made with the outer contour alone, so the holes of the piece are
        // cut from it here.
        for (int r = 0; r < komad.BrojRupa(); ++r)
        {
            OCArray<CPovrsina2d> posle;
            for (int j = 0; j < delovi.GetSize(); ++j)
            {
                OCArray<CPovrsina2d> rezultat;
                OdnosPoliLinija o = OPL_DISJUNKTNE;
                if (CPovrsina2d::DodajRupu(delovi[j], *komad.GetRupu(r), rezultat, o, tol))
                    for (int k = 0; k < rezultat.GetSize(); ++k)
                        posle.Add(rezultat[k]);
                else
                    posle.Add(delovi[j]);
            }
            delovi = posle;
        }
        for (int j = 0; j < delovi.GetSize(); ++j)
            zbir += delovi[j].Povrsina(tol);
    }
    const double f = zbir / (L * B), eps = tol.GetTackaToler();
    // Values within the tolerance of 1 or 0 are snapped, so that rounding does not decide between
    // two full sheets in NadjiPocetakTabli.
    if (f > 1 - eps) return 1.0;
    if (f < eps) return 0.0;
    return f;
}

// Tries nodes of the piece as the corner of the first sheet, with each permitted pair of
// directions, and keeps the pair and node whose sheet lies most fully on the piece. The vectors
// come back with the lengths of the sheet, in the units of the sheet type.
void COblastZaMreze::NadjiPocetakTabli(CTacka2d& ugao, CPovrsina2d const& komad, CVektor2d& vektorL,
                                       CVektor2d& vektorB, CToler const& tol) const
{
    // The second axis is the perpendicular to direction 1; m_dUgao2 plays no part here.
    const CVektor2d u = Jedinicni(m_oblast.m_dUgao1), v = Jedinicni(m_oblast.m_dUgao1 + std::numbers::pi / 2);
    const bool izotropna = std::fabs(Celik(m_oblast.m_dPrecnik1, m_oblast.m_dRazmak1) -
                                     Celik(m_oblast.m_dPrecnik2, m_oblast.m_dRazmak2)) < 1e-6;
    // From a corner the sheet can lie in four quadrants. With equal steel both ways its length may
    // also run along v, which makes eight.
    std::vector<std::pair<CVektor2d, CVektor2d>> smerovi = {{u, v}, {-u, v}, {u, -v}, {-u, -v}};
    if (izotropna)
        for (auto s : {std::pair{v, u}, std::pair{-v, u}, std::pair{v, -u}, std::pair{-v, -u}})
            smerovi.push_back(s);
    // Below any share, so the first node tried is taken even when its sheet covers nothing.
    double najbolja = -1.0;
    std::pair<CVektor2d, CVektor2d> izabrani = smerovi[0];
    auto probaj = [&](CTacka2d const& t)
    {
        for (const auto& s : smerovi)
        {
            const double f = PokrivenostTable(komad, t, s.first, s.second, tol);
            // Strictly greater: among equal shares the earliest node and direction pair win, so
            // the order of smerovi and of the contours settles ties.
            if (f > najbolja)
            {
                najbolja = f;
                ugao = t;
                izabrani = s;
            }
        }
    };
    // The first pass takes only right-angled corners between straight segments with one leg along
    // u. The second takes every node, and runs only if the first found no sheet that covers
    // anything, as on a round or skewed piece.
    for (int prolaz = 0; prolaz < 2; ++prolaz)
    {
        if (prolaz == 1 && najbolja > 0) break;
        for (int k = -1; k < komad.BrojRupa(); ++k)
        {
            const CPoliLinija2d& p = k < 0 ? *komad.GetKontura() : *komad.GetRupu(k);
            const int n = p.BrojSegmenata();
            for (int j = 0; j < n; ++j)
            {
                if (prolaz == 0)
                {
                    const int sledeci = (j + 1) % n;
                    if (!p.SegmentDuz(j) || !p.SegmentDuz(sledeci)) continue;
                    const CVektor2d a = CVektor2d(p.GetCvor(j), p.GetCvor(j + 1)).Normal(tol);
                    const CVektor2d b = CVektor2d(p.GetCvor(sledeci), p.GetCvor(sledeci + 1)).Normal(tol);
                    if (!a.Ortogonalni(b, tol) || !(u.Kolinearan(a, tol) || u.Kolinearan(b, tol))) continue;
                }
                probaj(p.GetCvor(j + 1));
            }
        }
    }
    vektorL = izabrani.first * m_tipska.GetL();
    vektorB = izabrani.second * m_tipska.GetB();
}

// Reads the document's units and settings, then the mesh position numbers still free in the
// formwork. An early return skips m_bSpreman = true at the end, and Materijalizuj asks Spreman()
// before it plans anything.
CMrezeUvoza::CMrezeUvoza(CPlanKreiranja& plan, CId const& oplata) : m_plan(plan), m_idOplate(oplata)
{
    CBaseManager mgr;
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return;
    {
        TOtvoreno<const CDokument> d(mgr, idDokumenta);
        if (!d) return;
        m_dMetara = d->GetKolikoJeMetaraACADUnit();
        m_nSavijanje = d->DajSavijanjeMrezUPreseku();
        m_strStil = d->GetStilKoteR().DajDefaultNazivStila(6, 0);
    }
    if (!(m_dMetara > 0)) return;
    TOtvoreno<const COplata> o(mgr, oplata);
    if (!o) return;
    std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(1));
    if (!lista) return;
    const int mesta = lista->Kapacitet() - lista->BrojElemenata();
    CArray<int, int> slobodni;
    // Asks for as many free numbers as the list has room for, within the limit per formwork, and
    // lowers the request until it is met. With room for 5 and 3 free numbers, requests for 5 and 4
    // fail and 3 succeeds.
    for (int n = std::min(mesta, COplata::m_cnMaxPozMrezaPoOplati); n > 0; --n)
        if (o->GetPrvihNSlobodnihRednihBrojevaPozMreza(n, slobodni)) break;
    for (int i = 0; i < slobodni.GetSize(); ++i)
        m_slobodni.insert(slobodni[i]);
    m_bSpreman = true;
}

// Unused slots are left out and the rest sorted, so the order of the slots does not matter: 1 × A
// with 2 × B has the same key as 2 × B with 1 × A. The key holds names only, hence the full
// comparison after the lookup in DodajUPostojecuMrezu.
CMrezeUvoza::KljucTalije CMrezeUvoza::Kljuc(CKarakteristikeMreze const* tip, int const* kolicina)
{
    KljucTalije k;
    for (int i = 0; i < 3; ++i)
        if (kolicina[i] > 0)
            k.emplace_back(kolicina[i], std::wstring(static_cast<const wchar_t*>(tip[i].GetNaziv())));
    std::sort(k.begin(), k.end());
    return k;
}

CPozicijaMreze const* CMrezeUvoza::PozicijaMreze(int p) const
{
    // p indexes m_pozicije, while the plan has its own index in the member plan. An index out of
    // range, -1 included, gives nullptr.
    return p >= 0 && p < (int)m_pozicije.size() ? m_plan.PozicijaMreze(m_pozicije[p].plan) : nullptr;
}

int CMrezeUvoza::UListu(std::unique_ptr<CPozicijaMreze> pozicija, SPozicija s)
{
    s.plan = m_plan.DodajPozicijuMreze(m_idOplate, std::move(pozicija), s.broj);
    // A position the plan refuses enters none of the lookups.
    if (s.plan < 0) return -1;
    const int p = (int)m_pozicije.size();
    m_poTaliji[Kljuc(s.tip, s.kolicina)].insert(p);
    // Positions of one single sheet are also listed by type, for NadjiPozicijuZaTip.
    if (s.kolicina[0] == 1 && s.kolicina[1] == 0 && s.kolicina[2] == 0)
    {
        auto it = std::find_if(m_jednostruke.begin(), m_jednostruke.end(),
                               [&](const auto& j) { return j.first == s.tip[0]; });
        if (it == m_jednostruke.end())
            m_jednostruke.emplace_back(s.tip[0], std::set<int>{p});
        else
            it->second.insert(p);
    }
    // Last, because the move empties s, which the lookups above still read.
    m_pozicije.push_back(std::move(s));
    return p;
}

// The entry stays in m_pozicije, marked as no longer alive, because meshes and lookups refer to
// positions by index. Only the lookups and the plan let go of it.
void CMrezeUvoza::Ukloni(int p)
{
    SPozicija& s = m_pozicije[p];
    s.ziva = false;
    m_poTaliji[Kljuc(s.tip, s.kolicina)].erase(p);
    for (auto& j : m_jednostruke)
        j.second.erase(p);
    m_plan.IzostaviPoziciju(s.plan);
}

int CMrezeUvoza::NovaPozicija(CKarakteristikeMreze const& tip)
{
    if (m_slobodni.empty()) return -1;
    auto pozicija = std::make_unique<CPozicijaMreze>();
    pozicija->SetKarakteristikeMreze1(tip);
    pozicija->SetKolicina1(1);
    pozicija->SetB(tip.GetB());
    pozicija->SetL(tip.GetL());
    pozicija->SetDB(tip.GetDB());
    pozicija->SetDL(tip.GetDL());
    SPozicija s;
    s.broj = *m_slobodni.begin();
    s.tip[0] = tip;
    s.kolicina[0] = 1;
    const int p = UListu(std::move(pozicija), std::move(s));
    // The number is used up only once the plan has accepted the position; a refusal leaves it
    // free.
    if (p >= 0) m_slobodni.erase(m_slobodni.begin());
    return p;
}

int CMrezeUvoza::NadjiPozicijuZaTip(CKarakteristikeMreze const& tip) const
{
    // UListu keeps one entry per type, so the first match settles it. The highest index is the
    // position added last; the set is empty when those positions have since been removed.
    for (const auto& j : m_jednostruke)
        if (j.first == tip) return j.second.empty() ? -1 : *j.second.rbegin();
    return -1;
}

void CMrezeUvoza::DodajMrezu(int p, std::unique_ptr<CMreza> mreza, CId const& lejer)
{
    SPozicija& s = m_pozicije[p];
    const CPozicijaMreze* pozicija = m_plan.PozicijaMreze(s.plan);
    if (!pozicija) return;
    // The sheets numbered against those of the position's scheduled meshes.
    std::vector<const CTabla*> postojece;
    for (int m : s.mreze)
        if (m >= 0)
            if (const OCArray<CTabla>* t = CIndeksiSecenja::TableMreze(m_plan.Entitet(m_mreze[m].plan)))
                for (int i = 0; i < t->GetSize(); ++i)
                    postojece.push_back(&(*t)[i]);
    std::vector<CTabla*> nove;
    for (int i = 0; i < mreza->GetArrTabli().GetSize(); ++i)
        nove.push_back(&mreza->GetArrTabli()[i]);
    if (mreza->GetSpecifikacija())
        CIndeksiSecenja(pozicija->GetB() / m_dMetara, pozicija->GetL() / m_dMetara, m_nSavijanje,
                        0.001 / m_dMetara)
            .Dodeli(postojece, nove);
    else
        for (CTabla* t : nove)
            t->SetIndexSecenja(-1);

    SMreza m;
    m.pozicija = p;
    m.lejer = lejer;
    // Direction and region are read before the mesh is moved into the plan below; afterwards the
    // pointer is empty.
    m.orijentacija = mreza->GetRefTablaR().GetOrijentacija();
    m.upravan = mreza->GetRefTablaR().GetUpravan();
    m.komad = mreza->GetOblast().GetPovrsinaPO();
    m.plan = m_plan.DodajEntitet(s.plan, 0, std::move(mreza), lejer);
    if (m.plan < 0) return;
    m.mesto = (int)s.mreze.size();
    const int indeks = (int)m_mreze.size();
    m_poX.emplace(m.komad.GetPovrsina2d().GetGabarit().GetMinTeme().GetX(), indeks);
    m_mreze.push_back(std::move(m));
    s.mreze.push_back(indeks);
    ++s.brojMreza;
}

// When the same piece already carries a mesh with the same layer and directions, the new sheet
// type is added to that mesh's tally instead of planning a second mesh. The mesh then moves to a
// position with the new tally, found or made. On false the caller plans a mesh of its own.
bool CMrezeUvoza::DodajUPostojecuMrezu(CPovrsina3d const& komad, CKarakteristikeMreze const& tip,
                                       CVektor2d const& VL, CVektor2d const& VB, CId const& lejer)
{
    const CToler& tol = CToler::gDefltTol;
    const CPovrsina2d& ravan = komad.GetPovrsina2d();
    const double x = ravan.GetGabarit().GetMinTeme().GetX(), d = 2 * tol.GetTackaToler();
    // The matching meshes in the order of the formwork's lists: positions, then their meshes.
    std::vector<int> kandidati;
    // The low x narrows the search to a band of two tolerances either way; the full comparison of
    // region and transform follows. VB is matched with the orientation and VL with the
    // perpendicular, as Materijalizuj sets them.
    for (auto it = m_poX.lower_bound(x - d); it != m_poX.end() && it->first <= x + d; ++it)
    {
        const SMreza& m = m_mreze[it->second];
        if (m.pozicija < 0 || m.lejer != lejer || !m.orijentacija.Kolinearan(CVektor(VB), tol) ||
            !m.upravan.Kolinearan(CVektor(VL), tol) || !(m.komad.GetTransform() == komad.GetTransform()) ||
            !(m.komad.GetPovrsina2d() == ravan))
            continue;
        kandidati.push_back(it->second);
    }
    // The search yields them by x; sorting by position and place makes the choice independent of
    // where the pieces lie.
    std::sort(kandidati.begin(), kandidati.end(),
              [&](int a, int b)
              {
                  return std::pair(m_mreze[a].pozicija, m_mreze[a].mesto) <
                         std::pair(m_mreze[b].pozicija, m_mreze[b].mesto);
              });
    int mreza = -1, stara = -1;
    CKarakteristikeMreze t[3];
    int k[3] = {0, 0, 0};
    for (int i : kandidati)
    {
        const SPozicija& s = m_pozicije[m_mreze[i].pozicija];
        for (int j = 0; j < 3; ++j)
        {
            // Copies, because DodajTipMrezeUPoziciju changes the tally while other meshes may
            // still use the position. They are loaded afresh for each candidate, and after the
            // break they hold the new tally.
            t[j] = s.kolicina[j] > 0 ? s.tip[j] : CKarakteristikeMreze();
            k[j] = s.kolicina[j];
        }
        if (DodajTipMrezeUPoziciju(t[0], k[0], t[1], k[1], t[2], k[2], tip))
        {
            mreza = i;
            // The mesh is alone in its position, so the move will empty that position and its
            // number can pass to the new one.
            if (s.brojMreza == 1) stara = m_mreze[i].pozicija;
            break;
        }
    }
    if (mreza < 0) return false;

    // A position of the new tally, the first of the list, else a new one.
    int cilj = -1;
    auto uTaliji = m_poTaliji.find(Kljuc(t, k));
    if (uTaliji != m_poTaliji.end())
        for (int p : uTaliji->second)
        {
            const SPozicija& s = m_pozicije[p];
            auto tip = [](const SPozicija& x, int j) { return x.kolicina[j] > 0 ? &x.tip[j] : nullptr; };
            if (IsteMrezeUPoziciji(tip(s, 0), s.kolicina[0], tip(s, 1), s.kolicina[1], tip(s, 2),
                                   s.kolicina[2], k[0] > 0 ? &t[0] : nullptr, k[0],
                                   k[1] > 0 ? &t[1] : nullptr, k[1], k[2] > 0 ? &t[2] : nullptr, k[2]))
            {
                cilj = p;
                break;
            }
        }
    if (cilj < 0)
    {
        // With other meshes remaining in the old position its number stays taken, so a free one is
        // needed.
        if (stara < 0 && m_slobodni.empty()) return false;
        auto pozicija = std::make_unique<CPozicijaMreze>();
        pozicija->SetKarakteristikeMreze1(t[0]);
        pozicija->SetKolicina1(k[0]);
        if (k[1] > 0)
        {
            pozicija->SetKarakteristikeMreze2(&t[1]);
            pozicija->SetKolicina2(k[1]);
        }
        if (k[2] > 0)
        {
            pozicija->SetKarakteristikeMreze3(&t[2]);
            pozicija->SetKolicina3(k[2]);
        }
        pozicija->SetB(t[0].GetB());
        pozicija->SetL(t[0].GetL());
        pozicija->SetDB(t[0].GetDB());
        pozicija->SetDL(t[0].GetDL());
        SPozicija s;
        // If position 4 holds one mesh of 1 × A and a second A is added, the new 2 × A position
        // takes over number 4. If position 4 holds two such meshes, the new position gets a number
        // from m_slobodni.
        s.broj = stara >= 0 ? m_pozicije[stara].broj : *m_slobodni.begin();
        for (int j = 0; j < 3; ++j)
        {
            s.tip[j] = t[j];
            s.kolicina[j] = k[j];
        }
        const bool izSlobodnih = stara < 0;
        cilj = UListu(std::move(pozicija), std::move(s));
        if (cilj < 0) return false;
        if (izSlobodnih) m_slobodni.erase(m_slobodni.begin());
    }

    // The mesh moves to the end of the target's list; the old position, left empty, goes and
    // frees its number unless the target took it.
    SMreza& m = m_mreze[mreza];
    const int izvor = m.pozicija;
    // The plan moves the mesh first; a refusal returns before the lists here are touched.
    const int novi = m_plan.PremestiEntitet(m.plan, m_pozicije[cilj].plan, 0);
    if (novi < 0) return false;
    m.plan = novi;
    // Marked and not erased, so that the places stored in mesto of the other meshes stay right.
    m_pozicije[izvor].mreze[m.mesto] = -1;
    --m_pozicije[izvor].brojMreza;
    m.pozicija = cilj;
    m.mesto = (int)m_pozicije[cilj].mreze.size();
    m_pozicije[cilj].mreze.push_back(mreza);
    ++m_pozicije[cilj].brojMreza;
    if (stara >= 0)
    {
        const bool brojUzet = m_pozicije[cilj].broj == m_pozicije[stara].broj;
        Ukloni(stara);
        if (!brojUzet) m_slobodni.insert(m_pozicije[stara].broj);
    }
    return true;
}

void COblastZaMreze::Materijalizuj(CMrezeUvoza& uvoz, CTransform2d const& t, CTransform const& postavljanje,
                                   int autoSecenje, int cikCak, int autoB, int autoL, int stranaCikCak,
                                   OCArray<CPodaciOblArm> const& oblasti, CToler const& tol)
{
    // A negative index means that no sheet type was chosen and is passed over without a message.
    if (m_nTipskaMreza < 0 || !uvoz.Spreman()) return;
    if (!m_bImaTipsku)
    {
        acutPrintf(L"\n%s \"%s\".\n", gPyLang.Do(ZA_PREVOD(L"Nema tipske mreze za oblast mreze")),
                   static_cast<const wchar_t*>(m_oblast.DajNazivMreze()));
        return;
    }
    NapraviDelove(oblasti, tol);
    const CKarakteristikeMreze& K = m_tipska;
    const double m = uvoz.MetaraPoJedinici();
    const CId lejer(StandardniLejerId(m_oblast.m_nZona == 1 ? eslDonjaZona : eslGornjaZona));
    for (int i = 0; i < m_nizDelova.GetSize(); ++i)
    {
        // A copy goes into the drawing's coordinates. The start corner is sought on the
        // untransformed piece, whose units match the sheet sizes, and is transformed further
        // below.
        CPovrsina2d komad = m_nizDelova[i];
        komad.Transformisi(t);
        const CPovrsina3d postavljen(komad, postavljanje);
        CTacka2d C;
        CVektor2d VL, VB;
        NadjiPocetakTabli(C, m_nizDelova[i], VL, VB, tol);
        if (uvoz.DodajUPostojecuMrezu(postavljen, K, VL, VB, lejer)) continue;

        int p = uvoz.NadjiPozicijuZaTip(K);
        if (p < 0) p = uvoz.NovaPozicija(K);
        if (p < 0)
        {
            acutPrintf(L"\n%s\n", gPyLang.Do(ZA_PREVOD(L"Nema slobodnih pozicija mreze.")));
            // Ends the whole area: the pieces after this one are not tried, not even for adding to
            // an existing mesh.
            return;
        }
        auto mreza = std::make_unique<CMreza>();
        mreza->GetOblast().SetPovrsinaPO(postavljen);
        mreza->SetStilKotiranja(uvoz.StilKote());
        mreza->SetDijagonal(CTabla::edTDD);
        mreza->SetKomentar(CString());
        mreza->SetObostrano(0);
        mreza->SetSpecifikacija(1);
        mreza->SetPravacNosenja(0);
        mreza->SetSvudaGlavnaKota(0);
        CReferentnaTabla& ref = mreza->GetRefTablaW();
        CTacka2d c = C;
        c.Transformisi(t);
        ref.SetRefTacka(c);
        // From metres into drawing units: with 0.01 m per unit a sheet 2.15 m wide gets a vector
        // of length 215.
        ref.SetOrijentacija(CVektor(VB * (1.0 / m)));
        ref.SetUpravan(CVektor(VL * (1.0 / m)));
        ref.SetUgaoNagiba(0.0);
        ref.SetPravacNagiba(0);
        CPodaciPoplocavanja& pop = mreza->GetPoplocavanje();
        pop.SetIzotropna(K.IsIzotropna() ? 1 : 0);
        pop.SetDB(K.GetDB());
        pop.SetDL(K.GetDL());
        pop.SetToler(0.0);
        pop.SetAutoPop(autoSecenje);
        pop.SetAutoB(autoB);
        pop.SetAutoL(autoL);
        pop.SetCikCakPop(cikCak);
        pop.SetCikCakStrana(stranaCikCak);
        // The tiling takes the sheet sizes from the position and has to come before DodajMrezu,
        // which numbers the sheets it finds and then gives the mesh away to the plan.
        if (const CPozicijaMreze* pozicija = uvoz.PozicijaMreze(p))
            CPoplocavanje(*mreza, *pozicija, m, CPozicijaMreze::kTolerancijaPoplocavanja)
                .Poplocaj(nullptr, nullptr, nullptr);
        uvoz.DodajMrezu(p, std::move(mreza), lejer);
    }
}

// Gives the direction without a diameter its distribution steel: the record's own diameter and
// spacing if they suffice, else a pair from the base of sheet types, else the same as the main
// direction. An area with steel both ways is left alone.
void CPodaciZaImport::DopuniPodeonuMreze(CPodaciOblArm& oblast) const
{
    const double a = m_dPrecnikPodeone;
    const double b = m_dRazmakPodeone;
    const CToler& tol = CToler::gDefltTol;
    if (!CToler::Veci(a, 0.0, tol) || !CToler::Veci(b, 0.0, tol)) return;
    if (oblast.m_dPrecnik1 != 0.0 && oblast.m_dPrecnik2 != 0.0) return;

    // With no steel in either direction this is false, the measure is 0 and direction 1 receives
    // the distribution steel.
    const bool prvi = oblast.m_dPrecnik1 != 0.0;
    const double c = prvi ? oblast.m_dPrecnik1 : oblast.m_dPrecnik2;
    const double s = prvi ? oblast.m_dRazmak1 : oblast.m_dRazmak2;
    double& dPod = prvi ? oblast.m_dPrecnik2 : oblast.m_dPrecnik1;
    double& sPod = prvi ? oblast.m_dRazmak2 : oblast.m_dRazmak1;
    // A spacing that is not positive carries no steel.
    const double mera = s > 0.0 ? c * c / s : 0.0;
    // Distribution steel needs a fifth of the main steel. For 10 mm at 0.15 the measure is
    // 0.000667 and a fifth 0.000133: 6 mm at 0.25 gives 0.000144 and is taken, 6 mm at 0.30 gives
    // 0.000120 and is not.
    if (a * a / b + 1e-6 > 0.2 * mera)
    {
        dPod = a;
        sPod = b;
        return;
    }
    double d = 0.0, r = 0.0;
    gBazaTipskihMreza.GetPrvuPogodnuZaPodeonu(mera, d, r);
    // A diameter still 0 means that the base offered nothing, and the main direction's bars are
    // repeated.
    dPod = d != 0.0 ? d : c;
    sPod = d != 0.0 ? r : s;
}
