#include "entitystore/PlanSecenja.h"
#include "coresvc/DohvatiUnapred.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/IndeksiSecenja.h"
#include "entitystore/Instanca.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/Tabla.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "host/HostAppServices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

int SPlanSecenjaMreze::BrojTabli() const
{
    int n = 0;
    for (const CTablaIsecenaNaParcad& t : aTable)
        n += t.GetBrojTabli();
    return n;
}

namespace
{
// The tolerance of fitting, metres.
constexpr double kTolerancija = 0.001;

// A stock type: the typical mesh on B x L stock sheets (metres).
struct SVrsta
{
    CKarakteristikeMreze mreza;
    double b = 0;
    double l = 0;
};

struct SOplata
{
    CId id;
    CString naziv;
    int kolicina = 0;
};

struct SPozicija
{
    CId id;
    int oplata = 0; // index into the formworks
    int redniBroj = 0;
    CString oznaka;
    // The stock type and count of each typical mesh of the position.
    std::vector<std::pair<int, int>> vrste;
    // Its pieces in index order (indices into the pieces).
    std::vector<int> parcad;
};

// A piece drawn once: its outline in its sheet's frame (in its mesh, open while the plan is
// made), its extents b x l (drawing units), how many times each typical mesh of the position
// needs it (two-sided meshes and the formwork's quantity in).
struct SParce
{
    int pozicija = 0;
    int indeks = 0;
    double b = 0;
    double l = 0;
    bool savijeno = false;
    int puta = 0;
    const CPovrsina2dSDuzimaSavijanja* povrsina = nullptr;
};

// The meshes read, open until the plan is made; the last opened closes first.
struct SOtvoreneMreze
{
    SOtvoreneMreze() = default;
    SOtvoreneMreze(SOtvoreneMreze&&) = default;
    SOtvoreneMreze& operator=(SOtvoreneMreze&&) = default;
    ~SOtvoreneMreze()
    {
        while (!mreze.empty())
            mreze.pop_back();
    }
    std::vector<TOtvoreno<const S4Entity>> mreze;
};

struct SPodaci
{
    double u = 1;
    int jedinstven = 0;
    int iskoristi = 0;
    std::vector<SVrsta> vrste;
    std::vector<SOplata> oplate;
    std::vector<SPozicija> pozicije;
    std::vector<SParce> parcad;
    SOtvoreneMreze otvorene;
};

int Vrsta(std::vector<SVrsta>& vrste, const CKarakteristikeMreze& mreza, double b, double l)
{
    for (int i = 0; i < (int)vrste.size(); ++i)
        if (vrste[i].mreza.IstiTip(mreza) && std::fabs(vrste[i].b - b) <= CPozicijaMreze::kTolerancijaMera &&
            std::fabs(vrste[i].l - l) <= CPozicijaMreze::kTolerancijaMera)
            return i;
    vrste.push_back({mreza, b, l});
    return (int)vrste.size() - 1;
}

void CitajPoziciju(CBaseManager& mgr, const CPozicijaMreze& p, int oplata, int kolicina, SPodaci& podaci)
{
    SPozicija poz;
    poz.id = p.objectId();
    poz.oplata = oplata;
    poz.redniBroj = p.GetRedniBroj();
    poz.oznaka = p.DajStrDodatnuOznaku();
    const CKarakteristikeMreze* mreze[3] = {&p.GetKarakteristikeMreze1(), p.GetKarakteristikeMreze2(),
                                            p.GetKarakteristikeMreze3()};
    const int broj[3] = {p.GetKolicina1(), p.GetKolicina2(), p.GetKolicina3()};
    for (int k = 0; k < 3; ++k)
        if (mreze[k] && broj[k] > 0)
            poz.vrste.emplace_back(Vrsta(podaci.vrste, *mreze[k], p.GetB(), p.GetL()), broj[k]);
    const std::optional<CIndeksiSecenja> pravila = CIndeksiSecenja::ZaPoziciju(mgr, p);
    const int broj0 = (int)podaci.parcad.size();
    for (const CId& id : CIndeksiSecenja::MrezePozicije(p))
    {
        if (!pravila || kolicina <= 0) break;
        TOtvoreno<const S4Entity> e(mgr, id);
        const OCArray<CTabla>* table = CIndeksiSecenja::TableMreze(e.get());
        const auto* instanca = dynamic_cast<const AInstanca*>(e.get());
        const size_t pre = podaci.parcad.size();
        for (int i = 0; table && i < (int)table->GetSize(); ++i)
        {
            const CTabla& t = (*table)[i];
            if (!pravila->JeParce(t)) continue;
            SParce parce;
            parce.pozicija = (int)podaci.pozicije.size();
            parce.indeks = t.GetIndexSecenja();
            parce.b = t.GetB();
            parce.l = t.GetL();
            parce.savijeno = t.DajNizDuzijSavijanja2d().GetSize() > 0;
            parce.puta = kolicina * (instanca->GetObostrano() ? 2 : 1);
            parce.povrsina = &t.GetPovrsina();
            podaci.parcad.push_back(parce);
        }
        // Its pieces' outlines are read from it when the plan is made.
        if (podaci.parcad.size() > pre) podaci.otvorene.mreze.push_back(std::move(e));
    }
    // By index, in reading order among equal ones.
    std::vector<std::pair<int, int>> poIndeksu;
    for (int i = broj0; i < (int)podaci.parcad.size(); ++i)
        poIndeksu.emplace_back(podaci.parcad[i].indeks, i);
    std::sort(poIndeksu.begin(), poIndeksu.end());
    for (const auto& [indeks, i] : poIndeksu)
        poz.parcad.push_back(i);
    podaci.pozicije.push_back(std::move(poz));
}

SPodaci Citaj(CBaseManager& mgr)
{
    SPodaci podaci;
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return podaci;
    podaci.u = d->GetKolikoJeMetaraACADUnit();
    podaci.jedinstven = d->GetJedinstvenPlanSecenjaMreza();
    podaci.iskoristi = d->GetIskoristiParcadUDrugojPoziciji();
    mgr.closeobj(d);
    if (!(podaci.u > 0)) return podaci;
    for (const CId& idOplate : CIndeksiSecenja::OplateCrteza(mgr))
    {
        const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(idOplate));
        if (!o) continue;
        podaci.oplate.push_back({idOplate, o->GetNaziv(), o->GetKolicina()});
        std::vector<CId> pozicije;
        {
            std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(1));
            for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
                pozicije.push_back(lista->DajId(i));
        }
        mgr.closeobj(o);
        for (const CId& id : pozicije)
        {
            const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(id));
            if (!p) continue;
            CitajPoziciju(mgr, *p, (int)podaci.oplate.size() - 1, podaci.oplate.back().kolicina, podaci);
            mgr.closeobj(p);
        }
    }
    return podaci;
}

// The largest of a growing row of numbers, and the first index holding at least a value.
class CNajveci
{
public:
    void Dodaj(double v)
    {
        if (m_n == m_kapacitet)
        {
            std::vector<double> stari(m_drvo.begin() + m_kapacitet, m_drvo.begin() + m_kapacitet + m_n);
            m_kapacitet = std::max(1, 2 * m_kapacitet);
            m_drvo.assign(2 * m_kapacitet, -std::numeric_limits<double>::infinity());
            for (int i = 0; i < m_n; ++i)
                m_drvo[m_kapacitet + i] = stari[i];
            for (int i = m_kapacitet - 1; i > 0; --i)
                m_drvo[i] = std::max(m_drvo[2 * i], m_drvo[2 * i + 1]);
        }
        Postavi(m_n++, v);
    }
    void Postavi(int i, double v)
    {
        int k = m_kapacitet + i;
        m_drvo[k] = v;
        // Up to the first node whose largest stays.
        for (k /= 2; k > 0; k /= 2)
        {
            const double najveci = std::max(m_drvo[2 * k], m_drvo[2 * k + 1]);
            if (najveci == m_drvo[k]) break;
            m_drvo[k] = najveci;
        }
    }
    double Vrednost(int i) const { return m_drvo[m_kapacitet + i]; }
    // The first index from od on, before pre, holding at least najmanje; −1 when none.
    int Prvi(double najmanje, int od = 0, int pre = std::numeric_limits<int>::max()) const
    {
        return od < std::min(m_n, pre) ? Trazi(1, 0, m_kapacitet, najmanje, od, pre) : -1;
    }

private:
    int Trazi(int k, int od, int do_, double najmanje, int prvi, int pre) const
    {
        if (do_ <= prvi || od >= pre || m_drvo[k] < najmanje) return -1;
        if (do_ - od == 1) return od;
        const int sredina = (od + do_) / 2;
        const int i = Trazi(2 * k, od, sredina, najmanje, prvi, pre);
        return i >= 0 ? i : Trazi(2 * k + 1, sredina, do_, najmanje, prvi, pre);
    }

    int m_n = 0;
    int m_kapacitet = 0;
    std::vector<double> m_drvo;
};

// A short row of shelves (length, room) kept in place, a longer one on the heap: most nodes of
// the shelves' tree hold a few, read without a second fetch.
class CKratkeStepenice
{
public:
    using T = std::pair<double, double>;

    CKratkeStepenice() = default;
    CKratkeStepenice(CKratkeStepenice&& s) noexcept { Uzmi(s); }
    CKratkeStepenice& operator=(CKratkeStepenice&& s) noexcept
    {
        if (this != &s)
        {
            delete[] m_pVelike;
            Uzmi(s);
        }
        return *this;
    }
    CKratkeStepenice(const CKratkeStepenice&) = delete;
    CKratkeStepenice& operator=(const CKratkeStepenice&) = delete;
    ~CKratkeStepenice() { delete[] m_pVelike; }

    const T* begin() const { return Podaci(); }
    const T* end() const { return Podaci() + m_n; }
    size_t size() const { return m_n; }
    bool empty() const { return m_n == 0; }
    const T& operator[](size_t i) const { return Podaci()[i]; }
    const T& back() const { return Podaci()[m_n - 1]; }
    void clear() { m_n = 0; }
    void push_back(const T& v)
    {
        if (m_n == m_kapacitet)
        {
            const uint32_t kapacitet = 2 * m_kapacitet;
            T* velike = new T[kapacitet];
            std::copy(begin(), end(), velike);
            delete[] m_pVelike;
            m_pVelike = velike;
            m_kapacitet = kapacitet;
        }
        Podaci()[m_n++] = v;
    }
    void swap(CKratkeStepenice& s) noexcept
    {
        std::swap(m_mesta, s.m_mesta);
        std::swap(m_pVelike, s.m_pVelike);
        std::swap(m_n, s.m_n);
        std::swap(m_kapacitet, s.m_kapacitet);
    }

private:
    static constexpr uint32_t kMesta = 3;
    T* Podaci() { return m_pVelike ? m_pVelike : m_mesta; }
    const T* Podaci() const { return m_pVelike ? m_pVelike : m_mesta; }
    // Takes s's shelves, s left empty.
    void Uzmi(CKratkeStepenice& s) noexcept
    {
        m_n = s.m_n;
        m_kapacitet = s.m_kapacitet;
        m_pVelike = std::exchange(s.m_pVelike, nullptr);
        if (!m_pVelike) std::copy(s.m_mesta, s.m_mesta + m_n, m_mesta);
        s.m_n = 0;
        s.m_kapacitet = kMesta;
    }

    T m_mesta[kMesta];
    T* m_pVelike = nullptr;
    uint32_t m_n = 0;
    uint32_t m_kapacitet = kMesta;
};

// The shelves of a growing row of stock sheets, each a length and the room left across it,
// and the first sheet from an index on with one shelf at least so long with at least so much
// room. Each node of the tree keeps shelves that no other is both longer and roomier than
// (lengths falling, rooms rising), covering every shelf of its sheets: a leaf holds its sheet's
// own. A shelf that grows narrower leaves the nodes above as they were, a new one is taken up
// as far as it is not covered; a node found to cover a shelf none of its sheets has is made
// again from its two below.
class CPolice
{
public:
    using Stepenice = std::vector<std::pair<double, double>>;

    void Dodaj()
    {
        if (m_n == m_kapacitet)
        {
            std::vector<CKratkeStepenice> stari(m_n);
            for (int i = 0; i < m_n; ++i)
                stari[i] = std::move(m_drvo[m_kapacitet + i]);
            m_kapacitet = std::max(1, 2 * m_kapacitet);
            m_drvo.clear();
            m_drvo.resize(2 * m_kapacitet);
            for (int i = 0; i < m_n; ++i)
                m_drvo[m_kapacitet + i] = std::move(stari[i]);
            for (int i = m_kapacitet - 1; i > 0; --i)
                Spoji(m_drvo[2 * i], m_drvo[2 * i + 1], m_drvo[i]);
        }
        ++m_n;
    }
    // The shelves of sheet i: length and room (police is sorted here).
    void Postavi(int i, Stepenice& police)
    {
        std::sort(police.begin(), police.end(), Pre);
        int k = m_kapacitet + i;
        Spoji(police, Stepenice(), m_drvo[k]);
        const CKratkeStepenice& list = m_drvo[k];
        // Up to the first node covering the sheet's shelves: those above cover it.
        for (k /= 2; k > 0; k /= 2)
        {
            if (std::all_of(list.begin(), list.end(),
                            [&](const std::pair<double, double>& p)
                            { return Ima(m_drvo[k], p.first, p.second); }))
                break;
            Spoji(m_drvo[k], list, m_nova);
            m_drvo[k].swap(m_nova);
        }
    }
    // With a shelf of at least one of the two lengths and rooms, from od on, before pre; −1
    // when none.
    using Uslov = std::pair<double, double>;
    int Prvi(const Uslov& a, const Uslov& b, int od, int pre)
    {
        return od < std::min(m_n, pre) ? Trazi(1, 0, m_kapacitet, a, b, od, pre) : -1;
    }

private:
    // Longer first, of one length the roomier.
    static bool Pre(const std::pair<double, double>& a, const std::pair<double, double>& b)
    {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    }
    // The shelves of both that no other is both longer and roomier than.
    template <class A, class B> static void Spoji(const A& a, const B& b, CKratkeStepenice& s)
    {
        s.clear();
        auto dodaj = [&s](const std::pair<double, double>& p)
        {
            if (s.empty() || p.second > s.back().second) s.push_back(p);
        };
        size_t i = 0, j = 0;
        while (i < a.size() || j < b.size())
            dodaj(j == b.size() || (i < a.size() && !Pre(b[j], a[i])) ? a[i++] : b[j++]);
    }
    static bool Ima(const CKratkeStepenice& s, double duzina, double soba)
    {
        // Lengths fall: the last shelf at least so long is the roomiest of them, found by halving
        // without a branch to mispredict.
        if (s.empty() || !(s[0].first >= duzina)) return false;
        const std::pair<double, double>* p = s.begin();
        for (size_t n = s.size(); n > 1;)
        {
            const size_t pola = n / 2;
            p = p[pola].first >= duzina ? p + pola : p;
            n -= pola;
        }
        return p->second >= soba;
    }
    int Trazi(int k, int od, int do_, const Uslov& a, const Uslov& b, int prvi, int pre)
    {
        if (do_ <= prvi || od >= pre ||
            !(Ima(m_drvo[k], a.first, a.second) || Ima(m_drvo[k], b.first, b.second)))
            return -1;
        if (do_ - od == 1) return od;
        const int sredina = (od + do_) / 2;
        int i = Trazi(2 * k, od, sredina, a, b, prvi, pre);
        if (i < 0) i = Trazi(2 * k + 1, sredina, do_, a, b, prvi, pre);
        // None of its sheets has such a shelf: the node made again no longer claims one.
        if (i < 0 && od >= prvi && do_ <= pre) Spoji(m_drvo[2 * k], m_drvo[2 * k + 1], m_drvo[k]);
        return i;
    }

    int m_n = 0;
    int m_kapacitet = 0;
    std::vector<CKratkeStepenice> m_drvo;
    CKratkeStepenice m_nova;
};

// A piece laid on a stock sheet: its corner there and whether it was turned by 90°.
struct SMesto
{
    int parce = 0;
    int tabla = 0;
    double x = 0;
    double y = 0;
    bool okrenuto = false;
};

// A shelf of a stock sheet, and the next one of its sheet (−1 for none).
struct SPolica
{
    double y = 0;
    double duzina = 0;
    double sirina = 0;
    int sledeca = -1;
};

// A stock sheet: its shelves a chain through the list's shelves; its places, in the order laid,
// are known once the list is closed.
struct SStokTabla
{
    double zauzeto = 0;
    double soba = -std::numeric_limits<double>::infinity(); // left on the widest shelf
    int prvaPolica = -1;
    int poslednjaPolica = -1;
    int brojMesta = 0;
    std::span<const SMesto> mesta;
    bool preveliko = false;
};

// The stock sheets of one stock type in one scope, filled piece by piece (drawing units).
class CStokTable
{
public:
    // najmanje: no piece to come is narrower or shorter than this.
    CStokTable(int algoritam, double b, double l, bool izotropna, double tol, double najmanje = 0)
        : m_nAlgoritam(algoritam), m_dB(b), m_dL(l), m_bIzotropna(izotropna), m_dTol(tol),
          m_dMrtva(najmanje - tol - 1e-8 * (b + l + najmanje))
    {
    }

    void Postavi(int parce, double b, double l, bool savijeno)
    {
        const bool okretanje = m_nAlgoritam == CPlanSecenja::eaPolice && m_bIzotropna && !savijeno;
        const bool stajeUspravno = b <= m_dB + m_dTol && l <= m_dL + m_dTol;
        const bool stajeOkrenuto = okretanje && l <= m_dB + m_dTol && b <= m_dL + m_dTol;
        if (!stajeUspravno && !stajeOkrenuto)
        {
            // Larger than the stock sheet: a sheet of its own, closed to the others.
            SStokTabla t;
            t.preveliko = true;
            t.zauzeto = m_dL;
            Nova(t);
            Mesto((int)m_table.size() - 1, {parce, 0, 0, 0, false});
            return;
        }
        if (m_nAlgoritam != CPlanSecenja::eaPolice)
        {
            int i = m_slobodno.Prvi(l - m_dTol);
            if (i < 0)
            {
                Nova(SStokTabla());
                i = (int)m_table.size() - 1;
            }
            SStokTabla& t = m_table[i];
            Mesto(i, {parce, 0, 0, t.zauzeto, false});
            t.zauzeto += l;
            m_slobodno.Postavi(i, m_dL - t.zauzeto);
            return;
        }
        // The candidates in order: a sheet with room for a new shelf either way, or with a
        // shelf wide enough; the first that takes the piece. Of the sheets with a shelf wide
        // enough only those with one shelf both long and wide enough (within a rounding error)
        // are tried, as the others cannot take the piece.
        const double greska = 1e-9 * (m_dB + m_dL + b + l);
        for (int od = 0;;)
        {
            // Each search looks only before the first sheet found so far.
            int i = -1;
            auto pre = [&] { return i < 0 ? (int)m_table.size() : i; };
            auto uzmi = [&](int k)
            {
                if (k >= 0) i = k;
            };
            // Free length for the piece either way: at least the shorter of the two sides.
            const double nema = std::numeric_limits<double>::infinity();
            uzmi(m_slobodno.Prvi(std::min(stajeUspravno ? l : nema, stajeOkrenuto ? b : nema) - m_dTol, od,
                                 pre()));
            // A shelf either way, in one walk down the tree (a way the piece cannot lie asks
            // for an endless shelf).
            uzmi(m_police.Prvi({stajeUspravno ? l - m_dTol - greska : nema, b - m_dTol - greska},
                               {stajeOkrenuto ? b - m_dTol - greska : nema, l - m_dTol - greska}, od, pre()));
            if (i < 0) break;
            if (Kandidat(i, b, l, stajeUspravno, stajeOkrenuto) &&
                NaPolicu(i, parce, b, l, stajeUspravno, stajeOkrenuto))
            {
                Osvezi(i);
                return;
            }
            od = i + 1;
        }
        Nova(SStokTabla());
        NaPolicu((int)m_table.size() - 1, parce, b, l, stajeUspravno, stajeOkrenuto);
        Osvezi((int)m_table.size() - 1);
    }

    // Closes the list: each sheet's places, in the order laid, side by side.
    void Zatvori()
    {
        std::vector<int> od(m_table.size() + 1, 0);
        for (const SMesto& m : m_svaMesta)
            ++od[m.tabla + 1];
        for (size_t i = 0; i < m_table.size(); ++i)
            od[i + 1] += od[i];
        m_mesta.resize(m_svaMesta.size());
        std::vector<int> sledece(od.begin(), od.end() - 1);
        for (const SMesto& m : m_svaMesta)
            m_mesta[sledece[m.tabla]++] = m;
        m_svaMesta = std::vector<SMesto>();
        for (size_t i = 0; i < m_table.size(); ++i)
            m_table[i].mesta = std::span<const SMesto>(m_mesta.data() + od[i], m_mesta.data() + od[i + 1]);
    }

    const std::vector<SStokTabla>& Table() const { return m_table; }

private:
    void Mesto(int tabla, SMesto m)
    {
        m.tabla = tabla;
        m_svaMesta.push_back(m);
        ++m_table[tabla].brojMesta;
    }
    void Nova(const SStokTabla& t)
    {
        m_slobodno.Dodaj(t.preveliko ? -std::numeric_limits<double>::infinity() : m_dL - t.zauzeto);
        if (m_nAlgoritam == CPlanSecenja::eaPolice) m_police.Dodaj();
        m_table.push_back(t);
    }
    // A sheet with room for a new shelf either way, or with a shelf wide enough.
    bool Kandidat(int i, double b, double l, bool uspravno, bool okrenuto) const
    {
        const double slobodno = m_slobodno.Vrednost(i), soba = m_table[i].soba;
        return (uspravno && (!(slobodno < l - m_dTol) || !(soba < b - m_dTol))) ||
               (okrenuto && (!(slobodno < b - m_dTol) || !(soba < l - m_dTol)));
    }
    // The free length and the room left on the widest shelf of a sheet of shelves.
    void Osvezi(int i)
    {
        SStokTabla& t = m_table[i];
        double soba = -std::numeric_limits<double>::infinity();
        m_stepenice.clear();
        for (int k = t.prvaPolica; k >= 0; k = m_svePolice[k].sledeca)
        {
            const SPolica& p = m_svePolice[k];
            soba = std::max(soba, m_dB - p.sirina);
            // A shelf too full for any piece to come is left out of the search.
            if (m_dB - p.sirina >= m_dMrtva) m_stepenice.emplace_back(p.duzina, m_dB - p.sirina);
        }
        m_slobodno.Postavi(i, m_dL - t.zauzeto);
        t.soba = soba;
        m_police.Postavi(i, m_stepenice);
    }
    bool NaPolicu(int i, int parce, double b, double l, bool uspravno, bool okrenuto)
    {
        if (m_table[i].preveliko) return false;
        return (uspravno && UPolicu(i, parce, b, l, false)) || (okrenuto && UPolicu(i, parce, l, b, true));
    }
    bool UPolicu(int i, int parce, double b, double l, bool okrenuto)
    {
        SStokTabla& t = m_table[i];
        for (int k = t.prvaPolica; k >= 0; k = m_svePolice[k].sledeca)
        {
            SPolica& p = m_svePolice[k];
            if (l <= p.duzina + m_dTol && p.sirina + b <= m_dB + m_dTol)
            {
                Mesto(i, {parce, 0, p.sirina, p.y, okrenuto});
                p.sirina += b;
                return true;
            }
        }
        if (m_dL - t.zauzeto < l - m_dTol) return false;
        const int nova = (int)m_svePolice.size();
        m_svePolice.push_back({t.zauzeto, l, b});
        (t.poslednjaPolica < 0 ? t.prvaPolica : m_svePolice[t.poslednjaPolica].sledeca) = nova;
        t.poslednjaPolica = nova;
        Mesto(i, {parce, 0, 0, t.zauzeto, okrenuto});
        t.zauzeto += l;
        return true;
    }

    int m_nAlgoritam;
    double m_dB;
    double m_dL;
    bool m_bIzotropna;
    double m_dTol;
    double m_dMrtva; // a shelf with less room than this takes no piece
    std::vector<SStokTabla> m_table;
    std::vector<SPolica> m_svePolice;
    std::vector<SMesto> m_svaMesta; // in the order laid, until the list is closed
    std::vector<SMesto> m_mesta;    // by sheet
    CNajveci m_slobodno;
    CPolice m_police;
    CPolice::Stepenice m_stepenice; // reused by Osvezi
};

// The stock sheets of every scope and stock type, in the order they were first needed.
struct SRaspored
{
    std::vector<std::pair<std::pair<int, int>, CStokTable>> liste;
    std::map<std::pair<int, int>, int> indeksi;

    int BrojTabli() const
    {
        int n = 0;
        for (const auto& [kljuc, l] : liste)
            n += (int)l.Table().size();
        return n;
    }
    // Each sheet's places at hand, for the plan.
    void Zatvori()
    {
        for (auto& [kljuc, l] : liste)
            l.Zatvori();
    }
};

// Lays the pieces of the positions, in this order, on stock sheets; oblast gives a position's
// scope of sharing.
template <class F>
SRaspored Rasporedi(const SPodaci& podaci, const std::vector<int>& redosled, int algoritam, F oblast)
{
    SRaspored r;
    const double tol = kTolerancija / podaci.u;
    double najmanje = std::numeric_limits<double>::infinity();
    for (const SParce& parce : podaci.parcad)
        najmanje = std::min({najmanje, parce.b, parce.l});
    if (!(najmanje > 0 && najmanje < std::numeric_limits<double>::infinity())) najmanje = 0;
    for (int ip : redosled)
    {
        const SPozicija& p = podaci.pozicije[ip];
        for (const auto& [vrsta, broj] : p.vrste)
        {
            const std::pair<int, int> kljuc(oblast(ip), vrsta);
            auto [it, nova] = r.indeksi.try_emplace(kljuc, (int)r.liste.size());
            if (nova)
            {
                const SVrsta& v = podaci.vrste[vrsta];
                r.liste.emplace_back(kljuc, CStokTable(algoritam, v.b / podaci.u, v.l / podaci.u,
                                                       v.mreza.IsIzotropna(), tol, najmanje));
            }
            CStokTable& lista = r.liste[it->second].second;
            // The pieces lie anywhere in the row of pieces: those ahead are fetched.
            for (size_t k = 0; k < p.parcad.size(); ++k)
            {
                if (k + 8 < p.parcad.size()) DohvatiUnapred(&podaci.parcad[p.parcad[k + 8]]);
                const int i = p.parcad[k];
                const SParce& parce = podaci.parcad[i];
                for (int n = 0; n < broj * parce.puta; ++n)
                    lista.Postavi(i, parce.b, parce.l, parce.savijeno);
            }
        }
    }
    return r;
}

std::vector<int> PoRednimBrojevima(const SPodaci& podaci)
{
    std::vector<int> redosled(podaci.pozicije.size());
    std::iota(redosled.begin(), redosled.end(), 0);
    std::stable_sort(redosled.begin(), redosled.end(),
                     [&](int a, int b)
                     {
                         const SPozicija& x = podaci.pozicije[a];
                         const SPozicija& y = podaci.pozicije[b];
                         return x.oplata != y.oplata ? x.oplata < y.oplata : x.redniBroj < y.redniBroj;
                     });
    return redosled;
}

int Kljuc(const CString& naziv)
{
    for (int i = 0; i < gBazaTipskihMreza.GetSize(); ++i)
        if (gBazaTipskihMreza.Get(i).GetNaziv() == naziv) return i;
    return SPlanSecenjaMreze::kNemaUBazi;
}

// The piece's outline p moved (and turned) to its place on the stock sheet, its extents (which
// the readers of the plan ask for) found while its nodes are at hand.
void NaMesto(CPovrsina2dSDuzimaSavijanja& p, const SMesto& m)
{
    auto pomeri = [&p](const CTacka2d& u)
    {
        const CTacka2d d = p.DajPovrsinu2d().GetGabarit().GetMinTeme();
        CTransform2d t;
        t.Transliraj(CVektor2d(u.GetX() - d.GetX(), u.GetY() - d.GetY()));
        p.Transformisi(t);
    };
    if (m.okrenuto)
    {
        CTransform2d t;
        t.Rotiraj(CTacka2d(0, 0), std::acos(-1.0) / 2);
        p.Transformisi(t);
    }
    if (p.DajPovrsinu2d().GetKontura()->BrojCvorova()) pomeri(CTacka2d(m.x, m.y));
    p.DajPovrsinu2d().GetGabarit();
}

// Keys, each a run of numbers, numbered in the order first met: the runs kept end to end in one
// array, their numbers in an open-addressing table with room for twice the keys expected (grown
// should more come). No node per key: filling and freeing it touch little memory.
class CRedniBrojevi
{
public:
    explicit CRedniBrojevi(size_t ocekivano = 0) { Prostor(ocekivano); }

    // The key's number, and whether it is new (then one more than the last).
    std::pair<int, bool> Broj(const long long* kljuc, size_t duzina)
    {
        if (2 * (m_pocetak.size() + 1) > m_slotovi.size()) Prostor(2 * m_pocetak.size());
        const size_t h = Hes(kljuc, duzina);
        const auto deo = static_cast<uint32_t>(h >> 32);
        for (size_t i = h & (m_slotovi.size() - 1);; i = (i + 1) & (m_slotovi.size() - 1))
        {
            const SSlot slot = m_slotovi[i];
            if (slot.broj < 0)
            {
                m_slotovi[i] = {(int)m_pocetak.size() - 1, deo};
                m_kljucevi.insert(m_kljucevi.end(), kljuc, kljuc + duzina);
                m_pocetak.push_back(m_kljucevi.size());
                return {m_slotovi[i].broj, true};
            }
            if (slot.deo != deo) continue;
            const size_t od = m_pocetak[slot.broj], do_ = m_pocetak[slot.broj + 1];
            if (do_ - od == duzina && std::equal(kljuc, kljuc + duzina, m_kljucevi.begin() + (ptrdiff_t)od))
                return {slot.broj, false};
        }
    }

private:
    static size_t Hes(const long long* k, size_t duzina)
    {
        uint64_t h = 0xcbf29ce484222325ull;
        for (size_t i = 0; i < duzina; ++i)
            h = (h ^ static_cast<uint64_t>(k[i])) * 0x100000001b3ull;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        return static_cast<size_t>(h ^ (h >> 33));
    }
    // Room for so many keys: the table made again from the keys kept.
    void Prostor(size_t kljuceva)
    {
        size_t n = 16;
        while (n < 2 * kljuceva)
            n *= 2;
        m_slotovi.assign(n, SSlot());
        for (int broj = 0; broj + 1 < (int)m_pocetak.size(); ++broj)
        {
            const size_t od = m_pocetak[broj];
            const size_t h = Hes(m_kljucevi.data() + od, m_pocetak[broj + 1] - od);
            size_t i = h & (n - 1);
            while (m_slotovi[i].broj >= 0)
                i = (i + 1) & (n - 1);
            m_slotovi[i] = {broj, static_cast<uint32_t>(h >> 32)};
        }
    }

    // A key's number and the high half of its hash: most other keys met on the way are told
    // apart without reading them.
    struct SSlot
    {
        int broj = -1;
        uint32_t deo = 0;
    };
    std::vector<SSlot> m_slotovi;
    std::vector<long long> m_kljucevi;
    std::vector<size_t> m_pocetak = {0};
};

// A sheet type of the answer while it is filled: its cut sheets by their pieces' places,
// numbered as they come.
struct SUnosi
{
    explicit SUnosi(size_t table) : table(table) {}
    int mreza = 0;
    CRedniBrojevi table;
};

// The answer's entries from the laid sheets: one per formwork, or one for the drawing, each
// piece's outline copied from its mesh into its cut sheets.
std::vector<CPlanSecenjaOplate> Plan(const SPodaci& podaci, const SRaspored& r)
{
    std::vector<CPlanSecenjaOplate> oplate;
    if (podaci.jedinstven)
        oplate.emplace_back(CId(), CString());
    else
        for (const SOplata& o : podaci.oplate)
            oplate.emplace_back(o.id, o.naziv);
    const double tol = kTolerancija / podaci.u;
    std::map<std::pair<int, int>, SUnosi> unosi; // by entry and stock type
    // A piece's entry in its sheet type: pieces of one position and index share one, kept at
    // the first of them, beside each of the position's (at most three) stock types.
    std::vector<int> prvo(podaci.parcad.size());
    for (const SPozicija& p : podaci.pozicije)
        for (size_t k = 0; k < p.parcad.size(); ++k)
            prvo[p.parcad[k]] =
                k > 0 && podaci.parcad[p.parcad[k - 1]].indeks == podaci.parcad[p.parcad[k]].indeks
                    ? prvo[p.parcad[k - 1]]
                    : p.parcad[k];
    std::vector<int> brojParceta(3 * podaci.parcad.size(), -1);
    auto ulaz = [&](const CStokTable& lista)
    {
        const int prvo = lista.Table()[0].mesta[0].parce;
        return podaci.jedinstven ? 0 : podaci.pozicije[podaci.parcad[prvo].pozicija].oplata;
    };
    // Room for every sheet and piece of an entry's lists at once, before the first: the lists
    // of one entry (a formwork's positions each their own) rehash nothing on the way.
    std::map<std::pair<int, int>, std::pair<size_t, size_t>> mesta;
    for (const auto& [kljuc, lista] : r.liste)
    {
        if (lista.Table().empty()) continue;
        auto& [table, parcad] = mesta[{ulaz(lista), kljuc.second}];
        table += lista.Table().size();
        for (const SStokTabla& t : lista.Table())
            parcad += t.mesta.size();
    }
    for (const auto& [kljuc, lista] : r.liste)
    {
        if (lista.Table().empty()) continue;
        const int io = ulaz(lista);
        auto& mreze = oplate[io].GetArrMreza();
        const auto& [table, parcad] = mesta[{io, kljuc.second}];
        auto [it, nova] = unosi.try_emplace({io, kljuc.second}, table);
        SUnosi& u = it->second;
        if (nova)
        {
            const SVrsta& v = podaci.vrste[kljuc.second];
            SPlanSecenjaMreze m;
            m.strNaziv = v.mreza.GetNaziv();
            m.dB = v.b;
            m.dL = v.l;
            m.dTezina = v.mreza.GetTezina();
            m.nKljuc = Kljuc(v.mreza.GetNaziv());
            m.dMetaraPoJedinici = podaci.u;
            // Grown once: each large block taken anew makes the allocator gather all freed
            // small ones.
            m.aTable.reserve(table);
            m.aParcad.reserve(parcad);
            u.mreza = (int)mreze.size();
            mreze.push_back(std::move(m));
        }
        SPlanSecenjaMreze& m = mreze[u.mreza];
        // Each sheet's description and piece entries, in storage kept from sheet to sheet.
        std::vector<long long> opis;
        std::vector<int> ids;
        const std::vector<SStokTabla>& listaTabli = lista.Table();
        // The sheets' pieces lie anywhere in the row of pieces: those of the fourth sheet ahead
        // are fetched, through them the outlines (every line of each) and entries of the second,
        // and through those the nodes of the next.
        auto unapred = [&](size_t s, int dubina)
        {
            if (s >= listaTabli.size()) return;
            for (const SMesto& mesto : listaTabli[s].mesta)
            {
                const SParce& parce = podaci.parcad[mesto.parce];
                if (dubina == 0)
                {
                    DohvatiUnapred(&parce);
                    DohvatiUnapred(&prvo[mesto.parce]);
                }
                else if (dubina == 1)
                {
                    const char* p = reinterpret_cast<const char*>(parce.povrsina);
                    for (size_t b = 0; b < sizeof(*parce.povrsina); b += 64)
                        DohvatiUnapred(p + b);
                    DohvatiUnapred(&brojParceta[3 * (size_t)prvo[mesto.parce]]);
                }
                else
                    parce.povrsina->DajPovrsinu2d().GetKontura()->Unapred();
            }
        };
        for (size_t s = 0; s < 4; ++s)
            unapred(s, 0);
        unapred(0, 1);
        unapred(1, 1);
        unapred(0, 2);
        for (size_t s = 0; s < listaTabli.size(); ++s)
        {
            const SStokTabla& t = listaTabli[s];
            unapred(s + 4, 0);
            unapred(s + 2, 1);
            unapred(s + 1, 2);
            opis.assign(1, t.preveliko ? 1 : 0);
            ids.clear();
            for (const SMesto& mesto : t.mesta)
            {
                const SParce& parce = podaci.parcad[mesto.parce];
                const SPozicija& poz = podaci.pozicije[parce.pozicija];
                size_t vrsta = 0;
                while (poz.vrste[vrsta].first != kljuc.second)
                    ++vrsta;
                int& unos = brojParceta[3 * (size_t)prvo[mesto.parce] + vrsta];
                if (unos < 0)
                {
                    unos = (int)m.aParcad.size();
                    m.aParcad.push_back({parce.b * podaci.u, parce.l * podaci.u, poz.redniBroj, poz.oznaka,
                                         parce.indeks, poz.id});
                }
                ids.push_back(unos);
                opis.insert(opis.end(), {unos, std::llround(mesto.x / tol), std::llround(mesto.y / tol),
                                         mesto.okrenuto ? 1 : 0});
            }
            const auto [isti, prva] = u.table.Broj(opis.data(), opis.size());
            if (!prva)
            {
                m.aTable[isti].SetBrojTabli(m.aTable[isti].GetBrojTabli() + 1);
                continue;
            }
            CTablaIsecenaNaParcad& cut = m.aTable.emplace_back();
            cut.SetPrevelikoParce(t.preveliko);
            cut.PostaviBrojParcadi((int)t.mesta.size());
            for (size_t k = 0; k < t.mesta.size(); ++k)
                NaMesto(cut.PostaviParce((int)k, *podaci.parcad[t.mesta[k].parce].povrsina, ids[k]),
                        t.mesta[k]);
        }
    }
    return oplate;
}

// Keeps the cut sheets holding a piece that the test accepts, and the sheet types left with any.
template <class F> void Zadrzi(std::vector<CPlanSecenjaOplate>& oplate, F uzmi)
{
    for (CPlanSecenjaOplate& o : oplate)
    {
        auto& mreze = o.GetArrMreza();
        for (SPlanSecenjaMreze& m : mreze)
            std::erase_if(m.aTable,
                          [&](const CTablaIsecenaNaParcad& t)
                          {
                              const auto& ids = t.DajNizIdovaIsecenihParcadi();
                              return std::none_of(ids.begin(), ids.end(),
                                                  [&](int id) { return uzmi(m.aParcad[id]); });
                          });
        std::erase_if(mreze, [](const SPlanSecenjaMreze& m) { return m.aTable.empty(); });
    }
}

// The stock sheets a formwork's positions need in strips, counted for the search without laying
// them: each stock type's sheets by the length they hold, the first that takes a piece found
// through a tree of their free lengths, eight to a node (a node's values share a cache line);
// the count after some positions is copied on to try the rest in another order. Sheets of one
// piece too large only count.
class CBrojTraka
{
public:
    // The pieces of the positions in the order they are laid.
    CBrojTraka(const SPodaci& podaci, const std::vector<int>& pozicije) : m_tol(kTolerancija / podaci.u)
    {
        m_vrste.resize(podaci.vrste.size());
        for (int ip : pozicije)
        {
            std::vector<SKomad>& komadi = m_komadi.emplace_back();
            const SPozicija& p = podaci.pozicije[ip];
            for (const auto& [vrsta, broj] : p.vrste)
            {
                const SVrsta& v = podaci.vrste[vrsta];
                const double b = v.b / podaci.u, l = v.l / podaci.u;
                m_vrste[vrsta].l = l;
                for (int i : p.parcad)
                {
                    const SParce& parce = podaci.parcad[i];
                    const bool staje = parce.b <= b + m_tol && parce.l <= l + m_tol;
                    for (int n = 0; n < broj * parce.puta; ++n)
                        komadi.push_back({vrsta, parce.l, !staje});
                }
            }
        }
    }

    int Broj() const { return m_broj; }
    void Isprazni()
    {
        for (SVrstaTraka& t : m_vrste)
        {
            Nivoi(t, t.n,
                  [&](int od, int do_) { std::fill(t.drvo.begin() + od, t.drvo.begin() + do_, Nema()); });
            t.n = 0;
        }
        m_broj = 0;
    }
    // The state of another count of the same pieces; the smaller of the two is given the other's
    // room first.
    void Kopiraj(CBrojTraka& izvor)
    {
        Isprazni();
        for (size_t v = 0; v < m_vrste.size(); ++v)
        {
            SVrstaTraka& t = m_vrste[v];
            SVrstaTraka& s = izvor.m_vrste[v];
            if (t.kapacitet < s.kapacitet) Povecaj(t, s.kapacitet);
            if (s.kapacitet < t.kapacitet) Povecaj(s, t.kapacitet);
            Nivoi(s, s.n,
                  [&](int od, int do_)
                  { std::copy(s.drvo.begin() + od, s.drvo.begin() + do_, t.drvo.begin() + od); });
            std::copy(s.zauzeto.begin(), s.zauzeto.begin() + s.n, t.zauzeto.begin());
            t.n = s.n;
        }
        m_broj = izvor.m_broj;
    }
    // Lays the position's pieces until the count reaches the bound.
    void Dodaj(int pozicija, int granica = std::numeric_limits<int>::max())
    {
        for (const SKomad& k : m_komadi[pozicija])
        {
            if (m_broj >= granica) return;
            ++m_broj;
            if (k.preveliko) continue;
            SVrstaTraka& t = m_vrste[k.vrsta];
            int i = Prvi(t, k.l - m_tol);
            if (i < 0)
            {
                if (t.n == t.kapacitet) Povecaj(t, t.kapacitet * kSirina);
                i = t.n++;
                t.zauzeto[i] = 0;
            }
            else
                --m_broj;
            t.zauzeto[i] += k.l;
            Postavi(t, i, t.l - t.zauzeto[i]);
        }
    }

private:
    static constexpr int kSirina = 8;

    struct SKomad
    {
        int vrsta = 0;
        double l = 0;
        bool preveliko = false;
    };
    // The sheets' free lengths, then the largest of each eight, level by level up to one value.
    struct SVrstaTraka
    {
        double l = 0;
        int kapacitet = 1;
        int n = 0;
        std::vector<double> zauzeto = std::vector<double>(1);
        std::vector<int> nivoi = {0, 1};
        std::vector<double> drvo = std::vector<double>(1, Nema());
    };

    static double Nema() { return -std::numeric_limits<double>::infinity(); }
    // Room for so many sheets (a power of eight), the tree built again.
    static void Povecaj(SVrstaTraka& t, int kapacitet)
    {
        t.kapacitet = kapacitet;
        t.zauzeto.resize(kapacitet);
        t.nivoi.assign(1, 0);
        for (int velicina = kapacitet;; velicina /= kSirina)
        {
            t.nivoi.push_back(t.nivoi.back() + velicina);
            if (velicina == 1) break;
        }
        t.drvo.assign(t.nivoi.back(), Nema());
        for (int i = 0; i < t.n; ++i)
            t.drvo[i] = t.l - t.zauzeto[i];
        for (size_t d = 1; d + 1 < t.nivoi.size(); ++d)
            for (int k = t.nivoi[d]; k < t.nivoi[d + 1]; ++k)
            {
                const int prvo = t.nivoi[d - 1] + (k - t.nivoi[d]) * kSirina;
                t.drvo[k] = *std::max_element(t.drvo.begin() + prvo, t.drvo.begin() + prvo + kSirina);
            }
    }
    // The values over the first n sheets, level by level: f(from, to).
    template <class F> static void Nivoi(const SVrstaTraka& t, int n, F f)
    {
        for (size_t d = 0; n > 0 && d + 1 < t.nivoi.size(); ++d, n = (n + kSirina - 1) / kSirina)
            f(t.nivoi[d], t.nivoi[d] + n);
    }
    static int Prvi(const SVrstaTraka& t, double najmanje)
    {
        if (t.n == 0 || t.drvo.back() < najmanje) return -1;
        int k = 0;
        for (int d = (int)t.nivoi.size() - 3; d >= 0; --d)
        {
            const double* v = t.drvo.data() + t.nivoi[d] + k * kSirina;
            int c = 0;
            while (v[c] < najmanje)
                ++c;
            k = k * kSirina + c;
        }
        return k;
    }
    static void Postavi(SVrstaTraka& t, int i, double v)
    {
        double staro = t.drvo[i];
        t.drvo[i] = v;
        // Up while the node's largest changes: a value risen above it becomes it, one fallen
        // below it leaves it unless it was the largest.
        for (size_t d = 1; d + 1 < t.nivoi.size(); ++d)
        {
            const int prvo = t.nivoi[d - 1] + (i / kSirina) * kSirina;
            i /= kSirina;
            double& cvor = t.drvo[t.nivoi[d] + i];
            double najveci = v;
            if (!(v > cvor))
            {
                if (staro < cvor || v == cvor) break;
                najveci = *std::max_element(t.drvo.begin() + prvo, t.drvo.begin() + prvo + kSirina);
                if (najveci == cvor) break;
            }
            staro = cvor;
            cvor = v = najveci;
        }
    }

    double m_tol;
    std::vector<SVrstaTraka> m_vrste;
    std::vector<std::vector<SKomad>> m_komadi;
    int m_broj = 0;
};

// The search over one formwork's positions: the list indices in ordinal order, the best order
// found and their counts of stock sheets.
void Pretrazi(const SPodaci& podaci, int oplata, int algoritam, int& tekuci, int& najbolji,
              std::vector<int>& raspored)
{
    std::vector<int> lista; // the formwork's positions, in list order
    for (int i = 0; i < (int)podaci.pozicije.size(); ++i)
        if (podaci.pozicije[i].oplata == oplata) lista.push_back(i);
    std::vector<int> redosled(lista.size());
    std::iota(redosled.begin(), redosled.end(), 0);
    std::stable_sort(redosled.begin(), redosled.end(),
                     [&](int a, int b)
                     { return podaci.pozicije[lista[a]].redniBroj < podaci.pozicije[lista[b]].redniBroj; });
    int planova = 0;
    auto broj = [&](const std::vector<int>& r)
    {
        ++planova;
        std::vector<int> pozicije;
        for (int i : r)
            pozicije.push_back(lista[i]);
        return Rasporedi(podaci, pozicije, algoritam, [](int) { return 0; }).BrojTabli();
    };
    tekuci = najbolji = broj(redosled);
    std::vector<int> duzi = redosled;
    auto najduze = [&](int i)
    {
        double d = 0;
        for (int k : podaci.pozicije[lista[i]].parcad)
            d = std::max(d, podaci.parcad[k].l);
        return d;
    };
    std::stable_sort(duzi.begin(), duzi.end(), [&](int a, int b) { return najduze(a) > najduze(b); });
    raspored = redosled;
    if (const int n = broj(duzi); n < najbolji)
    {
        najbolji = n;
        raspored = duzi;
    }
    const int n = (int)raspored.size();
    if (algoritam == CPlanSecenja::eaPolice)
    {
        for (bool bolje = true; bolje && planova < CPlanSecenja::kNajviseRasporeda;)
        {
            bolje = false;
            for (int i = 0; !bolje && i < n; ++i)
                for (int j = 0; !bolje && j < n && planova < CPlanSecenja::kNajviseRasporeda; ++j)
                {
                    if (i == j) continue;
                    std::vector<int> r = raspored;
                    const int pomeren = r[i];
                    r.erase(r.begin() + i);
                    r.insert(r.begin() + j, pomeren);
                    if (const int b = broj(r); b < najbolji)
                    {
                        najbolji = b;
                        raspored = std::move(r);
                        bolje = true;
                    }
                }
        }
        return;
    }
    // Strips: the order with position i moved to j shares with the best order the positions
    // before the smaller of the two, and for j after i those between them but i: that count is
    // kept as j grows, and a try stops once it is needs as many sheets as the best.
    CBrojTraka brojac(podaci, lista), pokusaj(podaci, lista);
    for (bool bolje = true; bolje && planova < CPlanSecenja::kNajviseRasporeda;)
    {
        bolje = false;
        for (int i = 0; !bolje && i < n; ++i)
        {
            brojac.Isprazni();
            for (int j = 0; !bolje && j < n && planova < CPlanSecenja::kNajviseRasporeda; ++j)
            {
                if (i == j) continue;
                ++planova;
                if (j > i) brojac.Dodaj(raspored[j]);
                pokusaj.Kopiraj(brojac);
                pokusaj.Dodaj(raspored[i], najbolji);
                for (int k = j < i ? j : j + 1; k < n && pokusaj.Broj() < najbolji; ++k)
                    if (k != i) pokusaj.Dodaj(raspored[k], najbolji);
                if (j < i) brojac.Dodaj(raspored[j]);
                if (const int b = pokusaj.Broj(); b < najbolji)
                {
                    najbolji = b;
                    const int pomeren = raspored[i];
                    raspored.erase(raspored.begin() + i);
                    raspored.insert(raspored.begin() + j, pomeren);
                    bolje = true;
                }
            }
        }
    }
}
} // namespace

int CPlanSecenja::gm_nKonstrukcija = 0;

CPlanSecenja::CPlanSecenja(const CId& idPretrage, int algoritam, int, int, const CId& idOplate,
                           const CId& idPozicije, AcDbDatabase* db)
{
    ++gm_nKonstrukcija;
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return;
    if (idPretrage.IsNull() && idOplate.IsNull() && idPozicije.IsNull()) CIndeksiSecenja::ObnoviSve(db);
    algoritam = algoritam == eaPolice ? eaPolice : eaTrake;
    CBaseManager mgr(db);
    SPodaci podaci = Citaj(mgr);
    if (!(podaci.u > 0)) return;
    SRaspored r = Rasporedi(podaci, PoRednimBrojevima(podaci), algoritam,
                            [&](int p)
                            {
                                if (podaci.jedinstven) return 0;
                                if (podaci.iskoristi) return podaci.pozicije[p].oplata;
                                return p;
                            });
    r.Zatvori();
    m_oplate = Plan(podaci, r);
    if (!idOplate.IsNull())
    {
        if (podaci.jedinstven)
            Zadrzi(m_oplate,
                   [&](const SParceMreze& p)
                   {
                       auto it = std::find_if(podaci.pozicije.begin(), podaci.pozicije.end(),
                                              [&](const SPozicija& x) { return x.id == p.idPozicije; });
                       return it != podaci.pozicije.end() && podaci.oplate[it->oplata].id == idOplate;
                   });
        else
            std::erase_if(m_oplate, [&](const CPlanSecenjaOplate& o) { return !(o.GetId() == idOplate); });
    }
    if (!idPozicije.IsNull())
        Zadrzi(m_oplate, [&](const SParceMreze& p) { return p.idPozicije == idPozicije; });
    if (idPretrage.IsNull()) return;
    for (int i = 0; i < (int)podaci.oplate.size(); ++i)
        if (podaci.oplate[i].id == idPretrage)
            Pretrazi(podaci, i, algoritam, m_nTekuci, m_nNajbolji, m_raspored);
}
