/*
 * Turns a planned division of a bar or series into positions, series and single bars, and answers
 * questions about its shapes. Equal parts are first gathered into classes: the counting methods
 * fill reprezenti with one part per class and mapa with the class of each part. The making methods
 * take both arrays, create one position per class and then place the pieces. Given trial arrays,
 * they build everything in memory and hand it to the caller; otherwise it goes into the drawing.
 * The arrays hold indices into the lists of records, so these lists must not change between
 * counting and making.
 */
#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "coresvc/Assert.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <unordered_map>
#include <vector>

// Null at the start, so a caller has to test it before calling through it.
int (*CPodaciZaDlgNastavljanjeArm::m_gfnPocniDlgPodaciPlanaSecenja)() = nullptr;

CPodrazumevaniPodaciZaDlgNastavljanjeArm gDefaultNastavljanjeArm;

CPodaciZaDlgNastavljanjeArm::CPodaciZaDlgNastavljanjeArm()
{
    m_razlomci.Add(4);
    m_razlomci.Add(3);
}

// Three kinds of answer: -1 when the part's placed x axis already lies along smer, the index of
// the first segment that does, or -2 when there is none. obrnut can be 1 only together with -1,
// when the axis runs against smer.
int CPodaciZaDlgNastavljanjeArm::NagjiIndeksSegmentaZaRepr(const CVektor& smer, const CGeometrijaSipke& deo,
                                                           const CTransform& T, int& obrnut,
                                                           const CToler& tol)
{
    obrnut = 0;
    CVektor x = CVektor::xVektor;
    x.Transformisi(T);
    if (x.Kolinearan(smer, tol))
    {
        obrnut = CVektor::SkalarniProizvod(x, smer) < 0 ? 1 : 0;
        return -1;
    }
    const CPoliLinija3d& poli = deo.GetPoliLinija3d();
    for (int i = 0; i < poli.BrojSegmenata(); i++)
    {
        // The direction is taken from node to node, so an arc counts by its chord.
        CVektor v(poli.GetCvor(i), poli.GetCvor(i + 1));
        v.Transformisi(T);
        if (v.Kolinearan(smer, tol)) return i;
    }
    return -2;
}

// Answers 1 as soon as one part has neither its x axis nor a segment along the canonical x of the
// undivided bar. A position that cannot be opened counts as no change.
int CPodaciZaDlgNastavljanjeArm::ImaPromeneUglaKanonskogaPolozaja(int glavna) const
{
    CBaseManager mgr(nullptr, etlLevel1);
    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_idPozicije));
    if (!poz)
    {
        mgr.closeobj(poz);
        return 0;
    }
    // Copied by value, since the position is closed on the next line.
    const CPoliLinija3d poli = poz->GetGeometrijuSipke().GetPoliLinija3d();
    mgr.closeobj(poz);
    CTransform K;
    poli.GetTransformacijuUkanonskiPolozaj(K, CToler::gDefltTol, nullptr);
    // Inverted to carry the canonical x axis back into the bar's own coordinates, where the
    // transforms of the parts apply.
    K.InvertujTransformaciju();
    CVektor x = CVektor::xVektor;
    x.Transformisi(K);
    const OCArray<CGeometrijaSipke>& geom = glavna ? m_geomDelova : m_geomDelova2;
    const OCArray<CTransform>& tr = glavna ? m_trDelova : m_trDelova2;
    for (int i = 0; i < tr.GetSize() && i < geom.GetSize(); i++)
    {
        int obrnut = 0;
        if (NagjiIndeksSegmentaZaRepr(x, geom[i], tr[i], obrnut, CToler::gDefltTol) == -2) return 1;
    }
    return 0;
}

int CPodaciZaDlgNastavljanjeArm::JeLiGlavniSegmentLucni() const
{
    CBaseManager mgr(nullptr, etlLevel1);
    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_idPozicije));
    int lucni = 0;
    if (poz && poz->GetGeometrijuSipke().GetTip() == tgsPoli)
    {
        const CGeometrijaSipke& g = poz->GetGeometrijuSipke();
        const int i = g.PogodnaZaNastavljanje(1, 0);
        // The index is tested first, because a negative one means there is no suitable segment
        // whose type could be asked.
        lucni = i >= 0 && g.GetPoliLinija3d().GetTipSegmenta(i) == ASegment3d::SG_LUK3D ? 1 : 0;
    }
    mgr.closeobj(poz);
    return lucni;
}

namespace
{
// The turn from segment i-1 to segment i: the cross product of their unit directions.
CVektor Skretanje(const CPoliLinija3d& p, int i)
{
    // Needs a segment on both sides of the node, so i runs from 1 to the number of segments less
    // 1. A turn from (1,0,0) to (0,1,0) gives (0,0,1), the opposite turn (0,0,-1), and going
    // straight on gives the zero vector.
    CVektor a(p.GetCvor(i - 1), p.GetCvor(i)), b(p.GetCvor(i), p.GetCvor(i + 1));
    a.Normalizuj(CToler::gDefltTol);
    b.Normalizuj(CToler::gDefltTol);
    return a * b;
}
} // namespace

// Compares the bends in pairs, counted from the same end of both bars, and answers 0 only when a
// pair turns to opposite sides. Surplus bends of the longer bar are ignored, and a bar with a
// single segment agrees with anything.
int CPodaciZaDlgNastavljanjeArm::JesuLiIstogaUsmerenja(const CPoliLinija3d& a0, const CPoliLinija3d& b0,
                                                       int odPocetka, int kanonski)
{
    CPoliLinija3d a(a0), b(b0);
    if (kanonski)
        for (CPoliLinija3d* p : {&a, &b})
        {
            CTransform K;
            p->GetTransformacijuUkanonskiPolozaj(K, CToler::gDefltTol, nullptr);
            p->Transformisi(K);
        }
    const int na = a.BrojSegmenata(), nb = b.BrojSegmenata(), n = std::min(na, nb);
    for (int k = 0; k + 1 < n; k++)
    {
        // Counted from the end, bars of 4 and 2 segments have one common pair: node 3 of the first
        // and node 1 of the second.
        const int ia = odPocetka ? k + 1 : na - 1 - k, ib = odPocetka ? k + 1 : nb - 1 - k;
        const CVektor ua = Skretanje(a, ia), ub = Skretanje(b, ib);
        // A node without a turn has no side, so it neither agrees nor disagrees and is passed
        // over.
        if (!ua.IsNull(CToler::gDefltTol) && !ub.IsNull(CToler::gDefltTol) &&
            CVektor::SkalarniProizvod(ua, ub) < 0)
            return 0;
    }
    return 1;
}

namespace
{
const CPodaciZaPotrebnuKonstSeriju& Deo(CPodaciZaDlgNastavljanjeArm const& p, int k)
{
    // The two lists are numbered as one: with 3 records in the first, k = 4 is record 1 of the
    // second. The maps of classes follow the same numbering.
    const int n1 = p.m_potrebneKonstSerije.GetSize();
    return k < n1 ? p.m_potrebneKonstSerije[k] : p.m_potrebneKonstSerije2[k - n1];
}

// Room in the formwork for n new positions, and their numbers.
bool ImaMesta(const COplata* oplata, int n, CArray<int, int>& brojevi)
{
    return oplata && oplata->ImaMestaZaPozicije(n) &&
           oplata->GetPrvihNSlobodnihRednihBrojevaPozicije(n, brojevi);
}

// brojKlasa new positions of the formwork under its first free numbers, napravi(c, broj) making
// the one of class c (numbered by the plan); pripremi() runs once they are in. 0 with greska set,
// and nothing kept, when the formwork has no room.
template <class P, class F>
int NovePozicije(CBaseManager& mgr, const CId& idOplate, int brojKlasa, OCArray<CId>& pozicije, int& greska,
                 P&& pripremi, F&& napravi)
{
    CPlanKreiranja plan;
    for (int c = 0; c < brojKlasa; c++)
        plan.DodajPoziciju(idOplate, std::unique_ptr<APozicijaSipke>(napravi(c, 0)));
    const CPlanKreiranja::SRezultat napravljeno = plan.Primeni(mgr);
    if (!napravljeno)
    {
        greska = CPodaciZaDlgNastavljanjeArm::kNemaMestaZaPozicije;
        return 0;
    }
    // Called after the plan has succeeded, so a refusal leaves the current formwork as it was.
    pripremi();
    // The ids follow the order in which the classes were added, so pozicije[c] belongs to class c;
    // the indices in mapa depend on that.
    for (const CId& id : napravljeno.pozicije)
        pozicije.Add(id);
    return 1;
}

} // namespace

namespace
{
// 1 when every record's bar has a segment: a record without one leaves nothing to make.
template <class R> bool ImajuSegment(const OCArray<R>& zapisi)
{
    for (int i = 0; i < zapisi.GetSize(); i++)
        if (zapisi[i].m_Geometrija.GetPoliLinija3d().BrojSegmenata() < 1) return false;
    return true;
}
} // namespace

int CPodaciZaDlgNastavljanjeArm::ImaMestaZaPozicije(const CId& idOplate, int n)
{
    CBaseManager mgr(nullptr, etlLevel1);
    TOtvoreno<COplata> oplata(mgr, idOplate);
    // The condition before the question mark is the whole disjunction: a request for 0 or fewer
    // positions passes even when the formwork cannot be opened.
    return n <= 0 || (oplata && oplata->ImaMestaZaPozicije(n)) ? 1 : 0;
}

namespace
{
// The classes of canonical polylines found so far, filed by their end kinds, node count and the
// cell of their last node: equal polylines (node by node within the tolerance) lie in the same
// or a neighbouring cell, so a part is compared only with the classes there.
class CKlaseOblika
{
public:
    // The lower bound keeps the side above zero for a zero tolerance. m_granica is computed from
    // m_korak, which works because m_korak is declared first; with a tolerance of 0.01 the side is
    // 1 and m_granica 0.01.
    explicit CKlaseOblika(const CToler& tol)
        : m_korak(std::max(100 * tol.GetTackaToler(), 1e-9)), m_granica(tol.GetTackaToler() / m_korak)
    {
    }

    // The classes that may hold the polyline, lowest first: those of its cell, and of a
    // neighbouring cell where a coordinate lies within the tolerance of the cells' border.
    std::vector<int> Kandidati(const CPoliLinija3d& p, int k1, int k2) const
    {
        std::vector<int> klase;
        const SKljuc k = Kljuc(p, k1, k2);
        int od[3] = {0, 0, 0}, doo[3] = {0, 0, 0};
        // An empty polyline has no last node; it is looked up under cell 0, 0, 0, just as Kljuc
        // files it.
        if (k.n > 0)
        {
            const CTacka& t = p.GetCvor(k.n - 1);
            const double v[3] = {t.GetX(), t.GetY(), t.GetZ()};
            for (int i = 0; i < 3; i++)
            {
                // r is the offset from the middle of the cell, in sides, from -0.5 to 0.5. With
                // m_granica = 0.01 a value of 7.49 lies in cell 7 with r = 0.49, above 0.48, so
                // cell 8 is searched too.
                const double r = v[i] / m_korak - static_cast<double>(k.c[i]);
                if (r < -0.5 + 2 * m_granica) od[i] = -1;
                if (r > 0.5 - 2 * m_granica) doo[i] = 1;
            }
        }
        // Usually this is a single cell. A node close to a corner of cells reaches two along each
        // axis, eight in all.
        for (int dx = od[0]; dx <= doo[0]; dx++)
            for (int dy = od[1]; dy <= doo[1]; dy++)
                for (int dz = od[2]; dz <= doo[2]; dz++)
                {
                    SKljuc s = k;
                    s.c[0] += dx;
                    s.c[1] += dy;
                    s.c[2] += dz;
                    if (auto it = m_celije.find(s); it != m_celije.end())
                        klase.insert(klase.end(), it->second.begin(), it->second.end());
                }
        // Sorting makes the outcome independent of the cells' order: of several classes within the
        // tolerance the caller meets the one found earliest first.
        std::sort(klase.begin(), klase.end());
        return klase;
    }
    void Dodaj(const CPoliLinija3d& p, int k1, int k2, int klasa)
    {
        // A class is filed in its own cell only. The neighbours are covered on the searching side,
        // so it can turn up just once among the candidates.
        m_celije[Kljuc(p, k1, k2)].push_back(klasa);
    }

private:
    // End kinds and node count are part of the key, so parts that differ in them never become
    // candidates for each other.
    struct SKljuc
    {
        int k1, k2, n;
        long long c[3];
        bool operator==(const SKljuc& o) const
        {
            return k1 == o.k1 && k2 == o.k2 && n == o.n && c[0] == o.c[0] && c[1] == o.c[1] && c[2] == o.c[2];
        }
    };
    struct SHes
    {
        size_t operator()(const SKljuc& k) const
        {
            // Different keys may share a hash value; operator== then tells them apart, so this
            // affects speed and not the result.
            size_t h = std::hash<long long>()(k.c[0]);
            for (long long v : {k.c[1], k.c[2], (long long)k.n, (long long)k.k1 * 8 + k.k2})
                h = h * 1000003u ^ std::hash<long long>()(v);
            return h;
        }
    };
    SKljuc Kljuc(const CPoliLinija3d& p, int k1, int k2) const
    {
        SKljuc k{k1, k2, p.BrojCvorova(), {0, 0, 0}};
        if (k.n == 0) return k;
        const CTacka& t = p.GetCvor(k.n - 1);
        const double v[3] = {t.GetX(), t.GetY(), t.GetZ()};
        // Rounding puts the cell borders at the halves: with a side of 1, 7.49 falls into cell 7
        // and 7.51 into cell 8 although the two may be equal within the tolerance. The border test
        // in Kandidati exists for such pairs.
        for (int i = 0; i < 3; i++)
            k.c[i] = std::llround(v[i] / m_korak);
        return k;
    }

    // The cell's side, and the tolerance as its part.
    double m_korak, m_granica;
    std::unordered_map<SKljuc, std::vector<int>, SHes> m_celije;
};

CPoliLinija3d Kanonska(const CGeometrijaSipke& g)
{
    // Works on a copy. In the canonical position equal shapes can be compared node by node
    // wherever they lie in the drawing.
    CPoliLinija3d p = g.GetPoliLinija3d();
    CTransform K;
    p.GetTransformacijuUkanonskiPolozaj(K, CToler::gDefltTol, nullptr);
    p.Transformisi(K);
    return p;
}
} // namespace

// Runs once through both lists; a part joins the first class with its end kinds and canonical
// shape or founds a new one. Shapes A, B, A with equal ends give reprezenti 0, 1 and mapa 0, 1, 0,
// and the result is 2.
int CPodaciZaDlgNastavljanjeArm::OdrediBrojNovihPozKonstSerijaOdPromSerije(CArray<int, int>& reprezenti,
                                                                           CArray<int, int>& mapa) const
{
    reprezenti.RemoveAll();
    mapa.RemoveAll();
    const int n = m_potrebneKonstSerije.GetSize() + m_potrebneKonstSerije2.GetSize();
    mapa.SetSize(n);
    CKlaseOblika indeks(CToler::gDefltTol);
    std::vector<CPoliLinija3d> oblici;
    for (int k = 0; k < n; k++)
    {
        const CPodaciZaPotrebnuKonstSeriju& d = Deo(*this, k);
        CPoliLinija3d p = Kanonska(d.m_Geometrija);
        int klasa = -1;
        // The end kinds are already matched by the key, so the polyline alone decides. Lying in
        // the same cell is only a hint and does not replace the comparison.
        for (int c : indeks.Kandidati(p, d.m_eKuka1, d.m_eKuka2))
            if (oblici[c] == p)
            {
                klasa = c;
                break;
            }
        if (klasa < 0)
        {
            // The class number is the place in reprezenti and in oblici at once, so the two must
            // grow together. p is moved away last, after the index has read it.
            klasa = reprezenti.GetSize();
            reprezenti.Add(k);
            indeks.Dodaj(p, d.m_eKuka1, d.m_eKuka2, klasa);
            oblici.push_back(std::move(p));
        }
        mapa[k] = klasa;
    }
    return reprezenti.GetSize();
}

namespace
{
// The spliced series' display carried onto a new piece: rounding, thickness, comment, both
// sides, schedule, dimension size factor and own display data; onto a new series also the frame,
// the dimension style and the plan switches. The layer goes by its id, again once the piece is in
// the drawing (PostaviSloj).
void PrenesiPrikaz(const ASerija& iz, AInstanca& u)
{
    u.SetPrikazZaobljen(iz.GetPrikazZaobljen());
    u.SetPrikazSaDebljinom(iz.GetPrikazSaDebljinom());
    u.SetKomentar(iz.GetKomentar());
    u.SetObostrano(iz.GetObostrano());
    u.SetSpecifikacija(iz.GetSpecifikacija());
    u.SetKoefVelKote(iz.GetKoefVelKote());
    u.PrebaciSopstvenePodatkePrikaza(iz);
    auto* s = dynamic_cast<ASerija*>(&u);
    if (!s) return;
    s->PostaviCrtajOkvir(iz.DajCrtajOkvir());
    s->SetStilKotiranja(iz.GetStilKotiranja());
    const auto* a = dynamic_cast<const CPrikazSerijeUosnovi*>(&iz);
    auto* b = dynamic_cast<CPrikazSerijeUosnovi*>(&u);
    if (!a || !b) return;
    b->SetPunPrikaz(a->GetPunPrikaz());
    b->SetRetko(a->GetRetko());
    b->PostaviJeLiPravaGeometrijaReprezenta(a->DajJeLiPravaGeometrijaReprezenta());
}

// The display of the global series settings in place of the spliced series': full display (of
// a series in plan), rounding, thickness, own display data, dimension size factor and, with
// okvir, the frame.
void GlobalniPrikaz(AInstanca& u, bool okvir)
{
    const CParametriPrikazaEntiteta& g = g_parametriIzgledaSerije;
    if (auto* p = dynamic_cast<CPrikazSerijeUosnovi*>(&u)) p->SetPunPrikaz(g.m_bPunPrikaz);
    u.SetPrikazZaobljen(g.m_bPrikazZaobljen);
    u.SetPrikazSaDebljinom(g.m_nPrikazSaDebljinom);
    g.PrebaciUInstSopstvenePodatkePrikaza(u);
    u.SetKoefVelKote(g.m_dKoefVelKote);
    if (auto* s = dynamic_cast<ASerija*>(&u); s && okvir) s->PostaviCrtajOkvir(g.m_bCrtajOkvir);
}

// The layer of a piece that has entered the drawing: adding it gave it the current one.
void PostaviSloj(CBaseManager& mgr, const CId& id, const AcDbObjectId& sloj)
{
    if (S4Entity* e = mgr.getentW(id))
    {
        e->setLayer(sloj);
        mgr.closeent(e);
    }
}

// The threaded-end symbol at end 2 of a new series whose end 2 is a splice end of a thread.
int PokazivacKraja2(int kraj2, int tipKukeNastavka)
{
    return kraj2 == 0 && tipKukeNastavka == etkNavoj ? tpPrvaSpojnica : tpBezSimbola;
}

// The end symbol of a single bar's splice end e by its position's end kind there; -1 keeps the
// bar's default (a hook).
int PokazivacSipke(int e, int tipKuke, int tipPokazivacaNastavka)
{
    switch (tipKuke)
    {
    case etkSlobodan:
        return tipPokazivacaNastavka;
    case etkNavoj:
        return e == 1 ? tpBezSimbola : tpPrvaSpojnica;
    case etkSpojnica:
        return tpBezSimbola;
    default:
        // Not a symbol but a sign for the caller, which sets a pointer only for values of 0 and
        // above.
        return -1;
    }
}

CTransform Skaliranje(double s)
{
    CTransform S;
    S.SetJed();
    S.Skaliraj(CTacka(0, 0, 0), s);
    return S;
}

CTransform Rotacija(double ugao)
{
    CTransform R;
    R.SetJed();
    R.Rotiraj(CTacka(0, 0, 0), CVektor::xVektor, ugao);
    return R;
}

// The placement's uniform scale s, and the placement with it taken out after (so that scaling by
// s about the origin gives the placement back).
double BezSkale(const CTransform& T, CTransform& bez)
{
    // For a placement with scale 2 the appended factor 1 / 2 leaves a rigid one, and scaling by 2
    // afterwards restores it. A scale of 0 or less is reported as 1 and the placement stays as it
    // is.
    const double s = T.GetAcGeMatrix3d().scale();
    bez = T;
    if (s > 0 && !CToler::Jednaki(s, 1.0, CToler::gDefltTol)) bez.DodajTransform(Skaliranje(1 / s));
    return s > 0 ? s : 1.0;
}

// The first straight segment of the part along x, when the part's canonical x is turned off x;
// -1 otherwise.
int SegmentZaRepr(const CGeometrijaSipke& g, const CToler& tol)
{
    CTransform K;
    g.GetTransformacijuUkanonskiPolozaj(K, tol);
    CVektor x = CVektor::xVektor;
    x.Transformisi(K);
    // With the canonical x already along x the representative needs no segment of its own, hence
    // -1.
    if (x.Kolinearan(CVektor::xVektor, tol)) return -1;
    const CPoliLinija3d& p = g.GetPoliLinija3d();
    for (int i = 0; i < p.BrojSegmenata(); i++)
    {
        const CVektor v(p.GetCvor(i), p.GetCvor(i + 1));
        // Arcs and segments without length are ruled out first, since neither has one direction to
        // compare with x.
        if (p.GetTipSegmenta(i) != ASegment3d::SG_LUK3D && !v.IsNull(tol) &&
            v.Kolinearan(CVektor::xVektor, tol))
            return i;
    }
    return -1;
}

// The transform of a single bar of the canonical part G: R takes the canonical part onto its
// place; a bent or spatial part is first stood up on its longest segment along x, and a series
// mirrored about Y turns it over.
CTransform TransformSipke(const CPoliLinija3d& G, const CTransform& T, int okoY, const CToler& tol)
{
    CTransform P;
    G.GetTransformacijuUkanonskiPolozaj(P, tol, nullptr);
    // The way back from the canonical position: the inverse of P returns the bar to the part's own
    // place and T then carries it on into the drawing.
    CTransform R = P;
    R.InvertujTransformaciju();
    R.DodajTransform(T);
    CTransform M;
    M.SetJed();
    // The half turn about x comes before everything else, so the segment below is sought on the
    // bar already turned over.
    if (okoY) M = Rotacija(std::numbers::pi);
    const CGabarit& box = G.GetGabarit();
    if (!G.DaLiJeLinija(tol) || !CToler::Jednaki(box.GetMaxTeme().GetZ() - box.GetMinTeme().GetZ(), 0.0, tol))
    {
        CPoliLinija3d g = G;
        g.Transformisi(P);
        g.Transformisi(M);
        // The height of the axis about which the bar is stood up. The centre of the box serves
        // when no straight segment runs along x.
        double y = g.GetGabarit().GetCentar().GetY(), najduza = 0;
        for (int i = 0; i < g.BrojSegmenata(); i++)
        {
            const CVektor v(g.GetCvor(i), g.GetCvor(i + 1));
            // The comparison is strict, so of equally long segments the first one stays chosen.
            if (g.GetTipSegmenta(i) == ASegment3d::SG_LUK3D || v.IsNull(tol) ||
                !v.Kolinearan(CVektor::xVektor, tol) || !CToler::Veci(v.Duzina(), najduza, tol))
                continue;
            najduza = v.Duzina();
            y = g.GetCvor(i).GetY();
        }
        // The chosen segment must be brought to y = 0 before the quarter turn about x, otherwise
        // it would swing off its line. With y = 50 it goes to 0 and stays there, while a point at
        // y = 80 ends up 30 out of the plane.
        M.Transliraj(CVektor(0, -y, 0));
        M.Rotiraj(CTacka(0, 0, 0), CVektor::xVektor, std::numbers::pi / 2);
    }
    M.DodajTransform(R);
    return M;
}
} // namespace

// Reads the spliced series into a template, makes the positions unless they are already there,
// then builds constant series from the first list and single bars from the second. greska is set
// only when the positions cannot be made; a result of 0 with greska untouched means that the input
// did not fit together.
int CPodaciZaDlgNastavljanjeArm::NapraviKonstSerijeOdPromenljivih(
    const CId& idSerije, int& greska, OCArray<CId>& pozicije, CArray<int, int> const& reprezenti,
    CArray<int, int> const& mapa, CTransform const& T, OCArray<CId>& nove,
    OCArray<CPozicijaSipke*>* probnePozicije, OCArray<CKonstSerijaUosnovi*>* probneSerije,
    CArray<int, int>* probniIndeksi, OCArray<CSipka*>* probneSipke, int globalniPrikaz,
    int tekucaOplata) const
{
    if (!ImajuSegment(m_potrebneKonstSerije) || !ImajuSegment(m_potrebneKonstSerije2)) return 0;
    const int n1 = m_potrebneKonstSerije.GetSize(), n = n1 + m_potrebneKonstSerije2.GetSize();
    // mapa must cover both lists, as the second loop reads it from n1 on.
    if (mapa.GetSize() != n) return 0;
    // The array of trial positions alone decides between memory and drawing; the other trial
    // arrays may be missing.
    const bool proba = probnePozicije != nullptr;
    const CToler& tol = CToler::gDefltTol;
    CBaseManager mgr(nullptr, etlLevel1);
    auto* serija = dynamic_cast<ASerija*>(mgr.getentR(idSerije));
    auto* poz = serija ? dynamic_cast<APozicijaSipke*>(mgr.getobjR(serija->GetParent())) : nullptr;
    if (!poz)
    {
        mgr.closeent(serija);
        return 0;
    }
    auto* promSerija = dynamic_cast<CPromSerijaUosnovi*>(serija);
    CPoliLinija3d uzorSimbola;
    if (promSerija && dynamic_cast<CVarPozicijaSipke*>(poz))
    {
        double osnovni = 0;
        // For a series that is not variable the polyline stays empty, and the comparison of turns
        // further down is then skipped.
        promSerija->GetReprezentaNaParam(uzorSimbola, osnovni, tol);
    }
    const int okoY = promSerija ? promSerija->GetOkoYose() : 0;
    // A series in memory that carries the display data on after the spliced one is closed; the new
    // series and the bars are both dressed from it.
    CKonstSerijaUosnovi uzor;
    PrenesiPrikaz(*serija, uzor);
    const AcDbObjectId sloj = serija->layerId();
    mgr.closeent(serija);

    // The positions, made once for the spliced position.
    const bool praviPozicije = proba ? probnePozicije->GetSize() == 0 : pozicije.GetSize() == 0;
    if (praviPozicije)
    {
        const int kod = NapraviNoveKonstPozicije(poz->GetParent(), poz, reprezenti, mapa, pozicije, 1,
                                                 probnePozicije, tekucaOplata);
        // NapraviNoveKonstPozicije returns 0 for success and a code otherwise, the reverse of this
        // method, so the code goes into greska.
        if (kod)
        {
            mgr.closeobj(poz);
            greska = kod;
            return 0;
        }
    }
    mgr.closeobj(poz);
    const int brojPozicija = proba ? probnePozicije->GetSize() : pozicije.GetSize();
    // Positions left in the array by an earlier call are used again, but only when their number
    // matches the classes; otherwise mapa would point to the wrong ones.
    if (brojPozicija != reprezenti.GetSize()) return 0;
    // Takes over the ownership of e on every path: a trial piece goes to the caller's array or is
    // deleted, a real one goes into the position's list, or is deleted when the position cannot be
    // opened. Only pieces that received an id are reported in nove.
    auto sacuvaj = [&](int c, S4Entity* e, int lista, bool promenjena)
    {
        if (proba)
        {
            // A piece of a kind no list asks for is not kept.
            auto* s = dynamic_cast<CKonstSerijaUosnovi*>(e);
            // A series whose representative stands on a chosen segment has to learn its position's
            // shape. In a trial it gets the position by pointer; in the drawing
            // UpdateParametarSipke does this once the series has been added.
            if (s && promenjena) s->PromenilaSePozicija((*probnePozicije)[c]);
            if (s && probneSerije)
                probneSerije->Add(s);
            else if (!s && probneSipke)
                probneSipke->Add(static_cast<CSipka*>(e));
            else
            {
                delete e;
                return;
            }
            // One index for every piece kept, so the entries for series come before those for
            // bars, in the order of the two loops below.
            if (probniIndeksi) probniIndeksi->Add(c);
            return;
        }
        auto* cilj = dynamic_cast<APozicijaSipke*>(mgr.getobjW(pozicije[c]));
        const CId id =
            cilj ? std::unique_ptr<AEntityIdArray>(cilj->EntityArrayW(lista))->DodajNovi(e, mgr) : CId();
        if (!cilj) delete e;
        // The position is closed before the new piece is opened again by its id for the layer and
        // the update.
        mgr.closeobj(cilj);
        if (id.IsNull()) return;
        nove.Add(id);
        PostaviSloj(mgr, id, sloj);
        if (!promenjena) return;
        if (auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(id)))
        {
            s->UpdateParametarSipke();
            mgr.closeent(s);
        }
    };

    CTransform Tu;
    // The series are built at scale 1, where lengths and crossings are true sizes, and scaled as
    // the last step before they are stored.
    const double skala = BezSkale(T, Tu);
    for (int i = 0; i < n1; i++)
    {
        const CPodaciZaPotrebnuKonstSeriju& d = m_potrebneKonstSerije[i];
        const int c = mapa[i];
        if (c < 0 || c >= brojPozicija) continue;
        auto s = std::make_unique<CKonstSerijaUosnovi>();
        s->SetLinijaSerije(d.m_Linija);
        PrenesiPrikaz(uzor, *s);
        s->setLayer(sloj);
        s->PostaviTipPokazivaca(1, tpBezSimbola);
        s->PostaviTipPokazivaca(2, PokazivacKraja2(d.m_nKraj2, m_tipKukeNastavka));
        // Has to come after PrenesiPrikaz, whose values it replaces.
        if (globalniPrikaz) GlobalniPrikaz(*s, false);
        const int segment = SegmentZaRepr(d.m_Geometrija, tol);
        if (segment >= 0) s->PostaviIndeksSegmentaZaRepr(segment);
        // The line must be in place before its angle is read and the representative is laid on it.
        s->transformBy(Tu.GetAcGeMatrix3d());

        // The representative: the canonical part stood up and carried onto its place.
        const CPoliLinija3d& G = d.m_Geometrija.GetPoliLinija3d();
        CTransform P;
        G.GetTransformacijuUkanonskiPolozaj(P, tol, nullptr);
        CTransform R = P;
        R.InvertujTransformaciju();
        R.DodajTransform(Tu);
        // The canonical bar is turned a quarter about x to stand up and then carried by R onto its
        // place. Q does both in one step and is also given to RetroLook.
        CTransform Q = Rotacija(std::numbers::pi / 2);
        Q.DodajTransform(R);
        CPoliLinija3d sipka = G;
        sipka.Transformisi(P);
        sipka.Transformisi(Q);
        // Kept from before RetroLook, which may change the angle; the comparison after it needs
        // the old value.
        const double ugao = s->GetLinijaSerije().GetUgao();
        s->RetroLook(sipka, Q);
        // A bar that comes out turned to the other side crosses the line mirrored.
        const bool ogledalo =
            !CToler::Jednaki(ugao, 0.0, tol) && CToler::Jednaki(s->GetLinijaSerije().GetUgao(), -ugao, tol);
        // On a mirrored line a parameter is counted from the other end, so 0.3 becomes 0.7. An
        // angle of 0 equals its own negative, which is why it is excluded above.
        auto param = [ogledalo](double p) { return ogledalo ? 1 - p : p; };
        s->SetParamPresekRepSred(param(d.m_dParamRep[0]));
        s->SetParamPresekRepPoc(param(d.m_dParamRep[1]));
        s->SetParamPresekRepKraj(param(d.m_dParamRep[2]));
        // The line is read again because RetroLook may have altered it; the copy is completed and
        // put back as a whole.
        CLinijaSerije linija = s->GetLinijaSerije();
        linija.SetParamPresekaSipkeSred(param(d.m_Linija.GetParamPresekaSipkeSred()));
        linija.SetParamPresekaLS(d.m_Linija.GetParamPresekaLS());
        // Needs the three parameters just stored in the series, so it cannot be moved ahead of
        // them.
        linija.SracunajPresekeSipke(sipka, s->GetParamPresekRepSred(), s->GetParamPresekRepPoc(),
                                    s->GetParamPresekRepKraj(), 1, tol, -1);
        s->SetLinijaSerije(linija);

        // The symbol turned as the spliced series' representative turns.
        if (uzorSimbola.BrojSegmenata() >= 2 && G.BrojSegmenata() >= 2)
        {
            // A real position is opened only to be read and is closed right after the symbol has
            // been made; a trial one belongs to the caller's array and is not closed.
            auto* citana = proba ? nullptr : dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicije[c]));
            const APozicijaSipke* pc = proba ? (*probnePozicije)[c] : citana;
            const CPoliLinija3d simbol = s->GetGeometrijuSimbolaSipke(0, nullptr, pc, 0, -1, -1, 0, 0);
            mgr.closeobj(citana);
            // m_nKraj1 chooses the end from which bends are counted: the start when end 1 is the
            // bar's own, otherwise the far end. From there the piece and the undivided bar run
            // through the same bends.
            if (!JesuLiIstogaUsmerenja(simbol, uzorSimbola, d.m_nKraj1, 0))
                s->SetObrnutoKanonskoZ(!s->GetObrnutoKanonskoZ());
        }
        if (!CToler::Jednaki(skala, 1.0, tol)) s->transformBy(Skaliranje(skala).GetAcGeMatrix3d());
        sacuvaj(c, s.release(), 1, segment >= 0);
    }

    for (int k = 0; k < m_potrebneKonstSerije2.GetSize(); k++)
    {
        const CPodaciZaPotrebnuKonstSeriju& d = m_potrebneKonstSerije2[k];
        // The second list follows the first in mapa: with n1 = 3 its record 0 has the class
        // mapa[3].
        const int c = mapa[k + n1];
        if (c < 0 || c >= brojPozicija) continue;
        auto* citana = proba ? nullptr : dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicije[c]));
        const APozicijaSipke* pc = proba ? (*probnePozicije)[c] : citana;
        if (!pc)
        {
            mgr.closeobj(citana);
            continue;
        }
        auto b = std::make_unique<CSipka>();
        for (int e = 1; e <= 2; e++)
        {
            const int p = PokazivacSipke(e, pc->GetTipKuke(e), m_tipPokazivacaNastavka);
            // A zero marks an end made by the splice. The bar's own ends and the kinds answered
            // with -1 keep the default symbol.
            if ((e == 1 ? d.m_nKraj1 : d.m_nKraj2) == 0 && p >= 0) b->SetTipPokazivaca(e, p);
        }
        mgr.closeobj(citana);
        PrenesiPrikaz(uzor, *b);
        b->setLayer(sloj);
        b->SetKolicina(1);
        // Here the full T is used, scale included, because a bar holds its scale in its transform.
        // The series above get theirs through a separate last step.
        b->SetTransform(TransformSipke(d.m_Geometrija.GetPoliLinija3d(), T, okoY, tol));
        if (globalniPrikaz) GlobalniPrikaz(*b, false);
        sacuvaj(c, b.release(), 0, false);
    }
    return 1;
}

// Two parts share a class when their canonical bars and end kinds agree and one and the same move
// carries both area and line of the one onto those of the other. transformacije[i] leads from the
// representative to part i, and is the identity for a representative.
int CPodaciZaDlgNastavljanjeArm::OdrediBrojNovihPromenljivihPozicij(
    CArray<int, int>& reprezenti, CArray<int, int>& mapa,
    CArray<CTransform, const CTransform&>& transformacije, const CToler& tol) const
{
    reprezenti.RemoveAll();
    const int n = m_potrebnePromSerije.GetSize();
    mapa.RemoveAll();
    mapa.SetSize(n);
    CTransform I;
    I.SetJed();
    transformacije.RemoveAll();
    // Filled with identities in advance, so that only parts that join an earlier class need an
    // entry of their own.
    for (int i = 0; i < n; i++)
        transformacije.Add(I);
    // Per class: the representative's canonical bar and area; its line as it is.
    CKlaseOblika indeks(CToler::gDefltTol);
    std::vector<CPoliLinija3d> bari;
    std::vector<COblastSerije> oblasti;
    for (int i = 0; i < n; i++)
    {
        const CPodaciZaPotrebnuPromSeriju& d = m_potrebnePromSerije[i];
        CPoliLinija3d bar = Kanonska(d.m_Geometrija);
        COblastSerije oblast = d.m_Oblast;
        // Brings the area's outline into a common form, without which equal areas drawn
        // differently would not match.
        oblast.DovediPoli2dUKanonPoz(tol);
        int klasa = -1;
        for (int c : indeks.Kandidati(bar, d.m_eKuka1, d.m_eKuka2))
        {
            const CPodaciZaPotrebnuPromSeriju& r = m_potrebnePromSerije[reprezenti[c]];
            if (!(bari[c] == bar)) continue;
            // The move from part i to the class: the inverse of this area's transform leads into
            // the area's own plane, and the class's transform leads from there to its place.
            CTransform M = oblast.GetTransform();
            if (!M.InvertujTransformaciju()) continue;
            M.DodajTransform(oblasti[c].GetTransform());
            COblastSerije pomerena = oblast;
            pomerena.Transformisi(M);
            CLinijaSerije linija = d.m_Linija;
            linija.Transformisi(M);
            // The line is tested under the same move as the area. Equal outlines with the line
            // elsewhere are different variable positions.
            if (!pomerena.Jednake(oblasti[c], tol) || !linija.Jednake(r.m_Linija, tol)) continue;
            // Turned round, because the maker starts from the representative: if the part lies
            // 2000 to the right of it, the test moved it by -2000 and +2000 is stored.
            if (!M.InvertujTransformaciju()) continue;
            klasa = c;
            transformacije[i] = M;
            break;
        }
        if (klasa < 0)
        {
            klasa = reprezenti.GetSize();
            reprezenti.Add(i);
            indeks.Dodaj(bar, d.m_eKuka1, d.m_eKuka2, klasa);
            bari.push_back(std::move(bar));
            oblasti.push_back(oblast);
        }
        mapa[i] = klasa;
    }
    return reprezenti.GetSize();
}

// Follows the same course as NapraviKonstSerijeOdPromenljivih, but each class becomes a variable
// position. bezProvera admits a position that is not variable; it also leaves the reference angle
// at 0 and skips the test for mirrored pieces.
int CPodaciZaDlgNastavljanjeArm::NapraviPromSerije(
    const CId& idSerije, int bezProvera, int& greska, OCArray<CId>& nove, OCArray<CId>& pozicije,
    CArray<int, int> const& reprezenti, CArray<int, int> const& mapa,
    CArray<CTransform, const CTransform&> const& transformacije, CTransform const& T,
    OCArray<CVarPozicijaSipke*>* probnePozicije, OCArray<CPromSerijaUosnovi*>* probneSerije,
    CArray<int, int>* probniIndeksi, int globalniPrikaz, int tekucaOplata) const
{
    const int n = m_potrebnePromSerije.GetSize();
    if (mapa.GetSize() != n || transformacije.GetSize() != n) return 0;
    if (!ImajuSegment(m_potrebnePromSerije)) return 0;
    const bool proba = probnePozicije != nullptr;
    const CToler& tol = CToler::gDefltTol;
    CBaseManager mgr(nullptr, etlLevel1);
    auto* serija = dynamic_cast<ASerija*>(mgr.getentR(idSerije));
    if (!serija)
    {
        mgr.closeent(serija);
        return 0;
    }
    auto* promSerija = dynamic_cast<APromSerija*>(serija);
    if (promSerija && dynamic_cast<CPromSerijaUosnovi*>(serija) && promSerija->GetReprezent())
    {
        mgr.closeent(serija);
        greska = 14;
        return 0;
    }
    const CId idPozicije = serija->GetParent();
    const int okoX = promSerija ? promSerija->GetOkoXose() : 0;
    const int okoY = promSerija ? promSerija->GetOkoYose() : 0;
    CKonstSerijaUosnovi uzor;
    PrenesiPrikaz(*serija, uzor);
    const AcDbObjectId sloj = serija->layerId();
    mgr.closeent(serija);

    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(idPozicije));
    if (!poz || (!bezProvera && !dynamic_cast<CVarPozicijaSipke*>(poz)))
    {
        mgr.closeobj(poz);
        // Code 13 is for a position that was opened but has the wrong kind. One that could not be
        // opened leaves greska unchanged.
        if (poz) greska = 13;
        return 0;
    }
    const CPoliLinija3d bar = poz->GetGeometrijuSipke().GetPoliLinija3d();
    // The reference angle: the splice segment of the position's canonical bar, in plan.
    double a0 = 0;
    if (!bezProvera)
    {
        const int s = poz->GetGeometrijuSipke().PogodnaZaNastavljanje(0, 0);
        CPoliLinija3d kanonski = bar;
        CTransform K;
        kanonski.GetTransformacijuUkanonskiPolozaj(K, tol, nullptr);
        kanonski.Transformisi(K);
        // The zero vector stands for a missing segment and is refused below together with a
        // segment that is vertical in plan, as neither gives an angle.
        CVektor v = s >= 0 && s + 1 < kanonski.BrojCvorova()
                        ? CVektor(kanonski.GetCvor(s + 1) - kanonski.GetCvor(s))
                        : CVektor(0, 0, 0);
        v.SetZ(0);
        if (s < 0 || v.IsNull(tol) || !v.GetAlfa(a0))
        {
            mgr.closeobj(poz);
            return 0;
        }
    }
    // Everything the makers need is read here, because napravi runs after the position has been
    // closed.
    const CString celik = poz->GetStrCelik(), oblArm = poz->GetStrOblArm(), komentar = poz->GetStrKomentar();
    const int uzengija = poz->GetUzengija(), delta = poz->GetDeltaKomada(), vidljiv = poz->GetVidljiv();
    COblikovanjeArmatureItem oblikovanje;
    const int posebno = poz->GetPosebnoOblikovanje(oblikovanje);
    const CId idOplate = poz->GetParent();
    mgr.closeobj(poz);

    auto postaviTekucu = [&]
    {
        if (!tekucaOplata) return;
        CDokument* d = CDokument::getW(mgr);
        if (d) d->SetTekucaOplata(idOplate);
        mgr.closeobj(d);
    };
    // Runs once per class and works from the record of its representative. The position is
    // returned as a plain pointer that the receiver must own: the plan wraps it, the trial array
    // hands it to the caller.
    auto napravi = [&](int c, int broj)
    {
        const CPodaciZaPotrebnuPromSeriju& q = m_potrebnePromSerije[reprezenti[c]];
        CPoliLinija3d kanonski = q.m_Geometrija.GetPoliLinija3d();
        CTransform K;
        kanonski.GetTransformacijuUkanonskiPolozaj(K, tol, nullptr);
        // The stored bar and the polyline used for the angle go through the same K, so the index
        // of the splice segment fits both.
        CGeometrijaSipke g = q.m_Geometrija;
        g.Transformisi(K);
        kanonski.Transformisi(K);
        auto* nova = new CVarPozicijaSipke;
        nova->SetGeometrijuSipke(g);
        nova->SetRedniBr(broj);
        // The reference angle less the angle of the new bar's own splice segment in plan.
        double ugao = 0;
        const int k = q.m_nSegmentNastavljanja;
        if (k >= 0 && k + 1 < kanonski.BrojCvorova())
        {
            CVektor v(kanonski.GetCvor(k + 1) - kanonski.GetCvor(k));
            v.SetZ(0);
            if (v.IsNull(tol) || !v.GetAlfa(ugao)) ugao = 0;
        }
        // With a reference of 0.5 and an own angle of 0.2 the position gets 0.3, which turns its
        // splice segment back into the direction it had in the undivided bar.
        nova->SetUgao(a0 - ugao);
        nova->SetOblastLinijuSerije(q.m_Oblast, q.m_Linija, 1, 0);
        // The segment functions are cleared before the recorded ones are set. m_arrSegmenti and
        // m_arrFunkcije are read in pairs, up to the end of the shorter one.
        nova->InitFunSeg();
        for (int f = 0; f < q.m_arrFunkcije.GetSize() && f < q.m_arrSegmenti.GetSize(); f++)
            nova->SetFunSeg(q.m_arrSegmenti[f], q.m_arrFunkcije[f]);
        CArray<int, int> nulti;
        nulti.Add(k);
        int razlog = 0;
        nova->SetFunSegNull(nulti, razlog);
        nova->SetTipKuke(1, q.m_eKuka1);
        nova->SetTipKuke(2, q.m_eKuka2);
        nova->SetUzengija(uzengija);
        nova->SetDeltaKomada(delta);
        nova->SetStrCelik(celik);
        nova->SetStrOblArm(oblArm);
        nova->SetStrKomentar(komentar);
        nova->SetVidljiv(vidljiv);
        nova->SetOblikovanje(oblikovanje, posebno);
        return nova;
    };
    // The positions, made once for the spliced position.
    if (proba ? probnePozicije->GetSize() == 0 : pozicije.GetSize() == 0)
    {
        if (proba)
        {
            CArray<int, int> brojevi;
            // A trial asks for room as well, so that it is refused in the same case as the real
            // run. The temporary keeps the formwork open until the condition has been evaluated,
            // which is as long as the plain pointer is needed.
            if (!ImaMesta(TOtvoreno<COplata>(mgr, idOplate).get(), reprezenti.GetSize(), brojevi))
            {
                greska = kNemaMestaZaPozicije;
                return 0;
            }
            for (int c = 0; c < reprezenti.GetSize(); c++)
                probnePozicije->Add(napravi(c, brojevi[c]));
        }
        else if (reprezenti.GetSize() > 0 &&
                 !NovePozicije(mgr, idOplate, reprezenti.GetSize(), pozicije, greska, postaviTekucu, napravi))
            return 0;
    }
    const int brojPozicija = proba ? probnePozicije->GetSize() : pozicije.GetSize();
    if (brojPozicija != reprezenti.GetSize()) return 0;

    for (int i = 0; i < n; i++)
    {
        const int c = mapa[i];
        if (c < 0 || c >= brojPozicija) continue;
        const CPodaciZaPotrebnuPromSeriju& d = m_potrebnePromSerije[i];
        const CPodaciZaPotrebnuPromSeriju& q = m_potrebnePromSerije[reprezenti[c]];
        auto s = std::make_unique<CPromSerijaUosnovi>();
        // Line and area come from the representative q, not from the part's own record d, because
        // the position was built from q as well. The difference in place is made up by the
        // transform below.
        s->SetLinijaSerije(q.m_Linija);
        s->SetOblastSerije(q.m_Oblast);
        s->SetUgao(0);
        PrenesiPrikaz(uzor, *s);
        s->setLayer(sloj);
        if (promSerija)
        {
            s->SetOkoXose(okoX);
            s->SetOkoYose(okoY);
        }
        s->PostaviTipPokazivaca(1, tpBezSimbola);
        // The kind of the end belongs to the part itself, hence d: parts of one class may still
        // differ in which of their ends is a splice.
        s->PostaviTipPokazivaca(2, PokazivacKraja2(d.m_nKraj2, m_tipKukeNastavka));
        // A piece that turns against the spliced bar is mirrored the other way.
        if (!bezProvera && q.m_Geometrija.GetPoliLinija3d().BrojSegmenata() > 1 &&
            !JesuLiIstogaUsmerenja(q.m_Geometrija.GetPoliLinija3d(), bar, d.m_nKraj1, 1))
            s->SetOkoYose(!okoY);
        // Order matters: first from the representative to the part's place, then with T into the
        // drawing.
        CTransform M = transformacije[i];
        M.DodajTransform(T);
        s->transformBy(M.GetAcGeMatrix3d());
        if (globalniPrikaz) GlobalniPrikaz(*s, true);
        if (proba)
        {
            // Without an array for the series the trial needs just the positions, and the
            // unique_ptr deletes the piece on leaving the pass.
            if (!probneSerije) continue;
            probneSerije->Add(s.release());
            if (probniIndeksi) probniIndeksi->Add(c);
            continue;
        }
        auto* cilj = dynamic_cast<APozicijaSipke*>(mgr.getobjW(pozicije[c]));
        if (!cilj)
        {
            mgr.closeobj(cilj);
            continue;
        }
        // The temporary owns the list of instances and frees it at the end of the statement, while
        // the series passes to DodajNovi. The position is closed after that, so the next piece of
        // the same class can open it again.
        const CId id = std::unique_ptr<AEntityIdArray>(cilj->EntityArrayW(1))->DodajNovi(s.release(), mgr);
        mgr.closeobj(cilj);
        if (id.IsNull()) continue;
        nove.Add(id);
        PostaviSloj(mgr, id, sloj);
    }
    return 1;
}

namespace
{
// A part of the division or of the needed constant series: its geometry and end kinds.
struct SDeo
{
    // Points into the arrays of the dialog data and owns nothing, so it is valid only as long as
    // these arrays are not changed.
    const CGeometrijaSipke* g;
    int k1, k2;
};

// izvor 0 gives the parts of both divisions, 1 the needed constant series of both lists, and
// another value the second list alone. Indices into the result make sense only for the same izvor.
std::vector<SDeo> DeloviIzvora(CPodaciZaDlgNastavljanjeArm const& p, int izvor)
{
    std::vector<SDeo> d;
    if (izvor == 0)
    {
        for (int i = 0; i < p.m_geomDelova.GetSize(); i++)
            d.push_back({&p.m_geomDelova[i], p.m_kukePocetka[i], p.m_kukeKraja[i]});
        for (int i = 0; i < p.m_geomDelova2.GetSize(); i++)
            d.push_back({&p.m_geomDelova2[i], p.m_kukePocetka2[i], p.m_kukeKraja2[i]});
        return d;
    }
    if (izvor == 1)
        for (int i = 0; i < p.m_potrebneKonstSerije.GetSize(); i++)
        {
            const CPodaciZaPotrebnuKonstSeriju& r = p.m_potrebneKonstSerije[i];
            d.push_back({&r.m_Geometrija, r.m_eKuka1, r.m_eKuka2});
        }
    for (int i = 0; i < p.m_potrebneKonstSerije2.GetSize(); i++)
    {
        const CPodaciZaPotrebnuKonstSeriju& r = p.m_potrebneKonstSerije2[i];
        d.push_back({&r.m_Geometrija, r.m_eKuka1, r.m_eKuka2});
    }
    return d;
}
} // namespace

// Gathers the parts of the division into classes by comparing each with the representatives found
// so far, and returns the number of classes. The second division takes part only when drugu is
// set.
int CPodaciZaDlgNastavljanjeArm::OdrediBrojNovihPozicija(int drugu, CArray<int, int>& reprezenti,
                                                         CArray<int, int>& mapa) const
{
    reprezenti.RemoveAll();
    mapa.RemoveAll();
    std::vector<SDeo> delovi = DeloviIzvora(*this, 0);
    const int n1 = m_geomDelova.GetSize();
    // The parts of the second division stand after the first n1, so cutting the vector there
    // removes exactly those.
    delovi.resize(drugu ? delovi.size() : n1);
    mapa.SetSize(static_cast<int>(delovi.size()));
    for (int k = 0; k < static_cast<int>(delovi.size()); k++)
    {
        const SDeo& d = delovi[k];
        int r = 0;
        while (r < reprezenti.GetSize())
        {
            const SDeo& e = delovi[reprezenti[r]];
            // The polylines are compared as they lie, without the canonical position used for the
            // needed series, so equal shapes placed differently form separate classes.
            if (e.k1 == d.k1 && e.k2 == d.k2 && e.g->GetPoliLinija3d() == d.g->GetPoliLinija3d()) break;
            r++;
        }
        // Reaching the end of the list means that no class matched; r is then the number the new
        // class receives.
        if (r == reprezenti.GetSize()) reprezenti.Add(k);
        mapa[k] = r;
    }
    return reprezenti.GetSize();
}

// Makes one position per entry of reprezenti, either in the formwork or in uMemoriji. Returns 0
// for success and an error code otherwise. izvorDelova must name the list from which reprezenti
// was counted, since its entries are indices into that list.
int CPodaciZaDlgNastavljanjeArm::NapraviNoveKonstPozicije(const CId& idOplate, const APozicijaSipke* izvor,
                                                          CArray<int, int> const& reprezenti,
                                                          CArray<int, int> const& /*mapa*/,
                                                          OCArray<CId>& pozicije, int izvorDelova,
                                                          OCArray<CPozicijaSipke*>* uMemoriji,
                                                          int tekucaOplata) const
{
    pozicije.RemoveAll();
    const std::vector<SDeo> delovi = DeloviIzvora(*this, izvorDelova);
    const int n = reprezenti.GetSize();
    for (int k = 0; k < n; k++)
        S4_ASSERT(reprezenti[k] >= 0 && reprezenti[k] < static_cast<int>(delovi.size()));
    auto napravi = [&](int k, int broj)
    {
        const SDeo& d = delovi[reprezenti[k]];
        CGeometrijaSipke g = *d.g;
        // Needed constant series are classed by their canonical shape, so their positions must
        // hold that shape too. Parts from other sources keep the coordinates they have.
        if (izvorDelova == 1)
        {
            CTransform K;
            g.GetPoliLinija3d().GetTransformacijuUkanonskiPolozaj(K, CToler::gDefltTol, nullptr);
            g.Transformisi(K);
        }
        auto* nova = new CPozicijaSipke;
        nova->SetGeometrijuSipke(g);
        nova->SetRedniBr(broj);
        nova->SetUzengija(izvor ? izvor->GetUzengija() : 0);
        nova->SetTipKuke(1, d.k1);
        nova->SetTipKuke(2, d.k2);
        if (izvor)
        {
            nova->SetStrCelik(izvor->GetStrCelik());
            nova->SetStrOblArm(izvor->GetStrOblArm());
        }
        return nova;
    };
    CBaseManager mgr(nullptr, etlLevel1);
    if (!uMemoriji)
    {
        auto postaviTekucu = [&]
        {
            if (!tekucaOplata) return;
            if (CDokument* d = CDokument::getW(mgr))
            {
                d->SetTekucaOplata(idOplate);
                mgr.closeobj(d);
            }
        };
        int greska = 0;
        // With no classes no plan is made and the answer is 0. Otherwise a refusal returns the
        // code that NovePozicije has put into the local greska.
        return n == 0 || NovePozicije(mgr, idOplate, n, pozicije, greska, postaviTekucu, napravi) ? 0
                                                                                                  : greska;
    }
    CArray<int, int> brojevi;
    if (!ImaMesta(TOtvoreno<COplata>(mgr, idOplate).get(), n, brojevi)) return kNemaMestaZaPozicije;
    // Each position in memory gets its own free number here, because no plan will number it. The
    // caller's array receives the plain pointers.
    for (int k = 0; k < n; k++)
        uMemoriji->Add(napravi(k, brojevi[k]));
    return 0;
}
