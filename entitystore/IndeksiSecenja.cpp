#include "entitystore/IndeksiSecenja.h"
#include "entitystore/Tabla.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <unordered_map>

namespace
{
// Sheets found by their size: cells of twice the tolerance, so that two sizes within the
// tolerance lie in the same or neighbouring cells. Sizes that are not finite, or too large for
// a cell's number, leave it unusable: the caller then tries every sheet.
class CPoMerama
{
public:
    CPoMerama(double tol, const std::vector<const CTabla*>& table) : m_korak(2 * tol)
    {
        m_upotrebljiv = m_korak > 0 && std::isfinite(m_korak);
        for (const CTabla* t : table)
            m_upotrebljiv = m_upotrebljiv && Celija(t->GetB()) && Celija(t->GetL());
    }
    bool Upotrebljiv() const { return m_upotrebljiv; }
    void Dodaj(int i, const CTabla& t) { m_celije[{*Celija(t.GetB()), *Celija(t.GetL())}].push_back(i); }
    // The least of the numbers added near the sheet's size that uzmi accepts; −1 for none.
    template <class F> int Prvi(const CTabla& t, F uzmi) const
    {
        const long long b = *Celija(t.GetB()), l = *Celija(t.GetL());
        int prvi = -1;
        for (long long db = -1; db <= 1; ++db)
            for (long long dl = -1; dl <= 1; ++dl)
            {
                const auto it = m_celije.find({b + db, l + dl});
                if (it == m_celije.end()) continue;
                for (int i : it->second)
                {
                    if (prvi >= 0 && i >= prvi) break;
                    if (uzmi(i))
                    {
                        prvi = i;
                        break;
                    }
                }
            }
        return prvi;
    }

private:
    std::optional<long long> Celija(double v) const
    {
        const double c = std::floor(v / m_korak);
        if (!(std::fabs(c) < 1e15)) return std::nullopt;
        return (long long)c;
    }
    struct SHes
    {
        size_t operator()(const std::pair<long long, long long>& p) const
        {
            return std::hash<long long>()(p.first * 1000003 + p.second);
        }
    };

    double m_korak;
    bool m_upotrebljiv = false;
    std::unordered_map<std::pair<long long, long long>, std::vector<int>, SHes> m_celije;
};

// a - pa and b - pb within the tolerance.
bool Blizu(const CTacka2d& a, const CTacka2d& pa, const CTacka2d& b, const CTacka2d& pb, double tol)
{
    return std::fabs((a.GetX() - pa.GetX()) - (b.GetX() - pb.GetX())) <= tol &&
           std::fabs((a.GetY() - pa.GetY()) - (b.GetY() - pb.GetY())) <= tol;
}

bool IsteLinije(const CPoliLinija2d& a, const CTacka2d& pa, const CPoliLinija2d& b, const CTacka2d& pb,
                double tol)
{
    if (a.BrojCvorova() != b.BrojCvorova()) return false;
    for (int i = 0; i < a.BrojCvorova(); ++i)
        if (!Blizu(a.GetCvor(i), pa, b.GetCvor(i), pb, tol)) return false;
    return true;
}

// The sheets that count of an entity the caller holds as it opened it.
OCArray<CTabla>* TableZaUpis(S4Entity* e)
{
    return const_cast<OCArray<CTabla>*>(CIndeksiSecenja::TableMreze(e));
}

// The sheets' rules of the position in the drawing's units; false outside a drawing.
bool Pravila(CBaseManager& mgr, const CPozicijaMreze& p, double& b, double& l, int& savijanje, double& tol)
{
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return false;
    const double m = d->GetKolikoJeMetaraACADUnit();
    savijanje = d->DajSavijanjeMrezUPreseku();
    mgr.closeobj(d);
    if (!(m > 0)) return false;
    b = p.GetB() / m;
    l = p.GetL() / m;
    tol = 0.001 / m;
    return true;
}

} // namespace

const OCArray<CTabla>* CIndeksiSecenja::TableMreze(const S4Entity* e)
{
    const auto* i = dynamic_cast<const AInstanca*>(e);
    if (!i || !i->GetSpecifikacija()) return nullptr;
    if (const auto* m = dynamic_cast<const CMreza*>(e)) return &m->GetArrTabli();
    if (const auto* s = dynamic_cast<const CMrezaUPreseku*>(e); s && s->GetImaUpravnuDuzinu())
        return &s->GetArrayTabli();
    return nullptr;
}

std::vector<CId> CIndeksiSecenja::MrezePozicije(const CPozicijaMreze& p)
{
    std::vector<CId> ids;
    for (int k = 0; k < 2; ++k)
    {
        std::unique_ptr<AEntityIdArray> lista(p.EntityArrayR(k));
        for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
            ids.push_back(lista->DajId(i));
    }
    return ids;
}

std::optional<CIndeksiSecenja> CIndeksiSecenja::ZaPoziciju(CBaseManager& mgr, const CPozicijaMreze& p)
{
    double b = 0, l = 0, tol = 0;
    int savijanje = 0;
    if (!Pravila(mgr, p, b, l, savijanje, tol)) return std::nullopt;
    return CIndeksiSecenja(b, l, savijanje, tol);
}

std::vector<CId> CIndeksiSecenja::OplateCrteza(CBaseManager& mgr)
{
    std::vector<CId> oplate;
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return oplate;
    {
        std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayR(0));
        for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
            oplate.push_back(lista->DajId(i));
    }
    mgr.closeobj(d);
    return oplate;
}

std::vector<std::pair<CId, CId>> CIndeksiSecenja::PozicijeCrteza(CBaseManager& mgr)
{
    std::vector<std::pair<CId, CId>> pozicije;
    for (const CId& id : OplateCrteza(mgr))
    {
        const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(id));
        if (!o) continue;
        {
            std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(1));
            for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
                pozicije.emplace_back(id, lista->DajId(i));
        }
        mgr.closeobj(o);
    }
    return pozicije;
}

void CIndeksiSecenja::DodeliMrezi(const S4Entity& mreza, OCArray<CTabla>& table)
{
    std::vector<CTabla*> nove;
    for (int i = 0; i < (int)table.GetSize(); ++i)
        nove.push_back(&table[i]);
    const CPozicijaMreze* p = nullptr;
    std::unique_ptr<CBaseManager> mgr;
    if (mreza.database() && !mreza.GetParent().IsNull())
    {
        mgr = std::make_unique<CBaseManager>(mreza.database());
        p = dynamic_cast<const CPozicijaMreze*>(mgr->getobjR(mreza.GetParent()));
    }
    double b = 0, l = 0, tol = 0;
    int savijanje = 0;
    if (!p || !Pravila(*mgr, *p, b, l, savijanje, tol))
    {
        if (p) mgr->closeobj(p);
        for (int i = 0; i < (int)nove.size(); ++i)
            nove[i]->SetIndexSecenja(i + 1);
        return;
    }
    std::vector<CTabla> tudje;
    for (const CId& id : MrezePozicije(*p))
    {
        if (id == CId(mreza.objectId())) continue;
        S4Entity* e = mgr->getentR(id);
        if (const OCArray<CTabla>* t = TableMreze(e))
            for (int i = 0; i < (int)t->GetSize(); ++i)
                tudje.push_back((*t)[i]);
        if (e) mgr->closeent(e);
    }
    mgr->closeobj(p);
    std::vector<const CTabla*> postojece;
    for (const CTabla& t : tudje)
        postojece.push_back(&t);
    const auto* instanca = dynamic_cast<const AInstanca*>(&mreza);
    if (instanca && !instanca->GetSpecifikacija())
        for (CTabla* t : nove)
            t->SetIndexSecenja(-1);
    else
        CIndeksiSecenja(b, l, savijanje, tol).Dodeli(postojece, nove);
}

bool CIndeksiSecenja::ObnoviPoziciju(CBaseManager& mgr, const CId& pozicija)
{
    const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(pozicija));
    if (!p) return false;
    double b = 0, l = 0, tol = 0;
    int savijanje = 0;
    const bool imaPravila = Pravila(mgr, *p, b, l, savijanje, tol);
    const std::vector<CId> ids = MrezePozicije(*p);
    mgr.closeobj(p);
    if (!imaPravila) return false;
    std::vector<std::pair<CId, OCArray<CTabla>>> mreze;
    std::vector<CTabla*> sve;
    for (const CId& id : ids)
    {
        S4Entity* e = mgr.getentR(id);
        if (const OCArray<CTabla>* t = TableMreze(e)) mreze.emplace_back(id, *t);
        if (e) mgr.closeent(e);
    }
    for (auto& [id, t] : mreze)
        for (int i = 0; i < (int)t.GetSize(); ++i)
            sve.push_back(&t[i]);
    if (!CIndeksiSecenja(b, l, savijanje, tol).Numerisi(sve)) return false;
    bool promenjen = false;
    for (auto& [id, nove] : mreze)
    {
        S4Entity* e = mgr.getentR(id);
        const OCArray<CTabla>* stare = TableMreze(e);
        bool razlika = false;
        for (int i = 0; stare && i < (int)nove.GetSize(); ++i)
            razlika = razlika || (*stare)[i].GetIndexSecenja() != nove[i].GetIndexSecenja();
        if (e) mgr.closeent(e);
        if (!razlika) continue;
        S4Entity* w = mgr.getentW(id);
        if (OCArray<CTabla>* t = TableZaUpis(w))
        {
            for (int i = 0; i < (int)nove.GetSize(); ++i)
                (*t)[i].SetIndexSecenja(nove[i].GetIndexSecenja());
            promenjen = true;
        }
        if (w) mgr.closeent(w);
    }
    return promenjen;
}

namespace
{
// Renews the positions of the drawing's formworks that the test accepts.
template <class F> bool ObnoviPozicije(AcDbDatabase* db, F&& uzmi)
{
    if (!db) return false;
    CBaseManager mgr(db);
    std::vector<CId> pozicije;
    for (const auto& [oplata, id] : CIndeksiSecenja::PozicijeCrteza(mgr))
    {
        const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(id));
        if (p && uzmi(oplata, *p)) pozicije.push_back(id);
        if (p) mgr.closeobj(p);
    }
    bool promenjen = false;
    for (const CId& id : pozicije)
        promenjen = CIndeksiSecenja::ObnoviPoziciju(mgr, id) || promenjen;
    return promenjen;
}
} // namespace

bool CIndeksiSecenja::ObnoviSve(AcDbDatabase* db)
{
    return ObnoviPozicije(db, [](const CId&, const CPozicijaMreze&) { return true; });
}

bool CIndeksiSecenja::ObnoviUOplati(AcDbDatabase* db, const CId& oplata, const CString& naziv, double b,
                                    double l)
{
    return ObnoviPozicije(db,
                          [&](const CId& o, const CPozicijaMreze& p)
                          {
                              return o == oplata && p.GetKarakteristikeMreze1().GetNaziv() == naziv &&
                                     std::fabs(p.GetB() - b) <= CPozicijaMreze::kTolerancijaMera &&
                                     std::fabs(p.GetL() - l) <= CPozicijaMreze::kTolerancijaMera;
                          });
}

bool CIndeksiSecenja::JeParce(const CTabla& t) const
{
    return !t.IsCelaTabla() && !t.IsKonturaCela(m_dB, m_dL, m_nSavijanje);
}

bool CIndeksiSecenja::IstoParce(const CTabla& a, const CTabla& b) const
{
    if (std::fabs(a.GetB() - b.GetB()) > m_dTol || std::fabs(a.GetL() - b.GetL()) > m_dTol) return false;
    const CPovrsina2d& pa = a.GetPovrsina().DajPovrsinu2d();
    const CPovrsina2d& pb = b.GetPovrsina().DajPovrsinu2d();
    if (pa.BrojRupa() != pb.BrojRupa()) return false;
    const CTacka2d oa = pa.GetKontura()->BrojCvorova() ? pa.GetGabarit().GetMinTeme() : CTacka2d(0, 0);
    const CTacka2d ob = pb.GetKontura()->BrojCvorova() ? pb.GetGabarit().GetMinTeme() : CTacka2d(0, 0);
    if (!IsteLinije(*pa.GetKontura(), oa, *pb.GetKontura(), ob, m_dTol)) return false;
    for (int r = 0; r < pa.BrojRupa(); ++r)
        if (!IsteLinije(*pa.GetRupu(r), oa, *pb.GetRupu(r), ob, m_dTol)) return false;
    const auto& da = a.DajNizDuzijSavijanja2d();
    const auto& db = b.DajNizDuzijSavijanja2d();
    if (da.GetSize() != db.GetSize()) return false;
    for (int i = 0; i < (int)da.GetSize(); ++i)
        if (!Blizu(da[i].GetTeme1(), oa, db[i].GetTeme1(), ob, m_dTol) ||
            !Blizu(da[i].GetTeme2(), oa, db[i].GetTeme2(), ob, m_dTol))
            return false;
    return true;
}

std::vector<std::vector<CTabla*>> CIndeksiSecenja::Klase(const std::vector<CTabla*>& parcad) const
{
    std::vector<std::vector<CTabla*>> klase;
    CPoMerama poMerama(m_dTol, std::vector<const CTabla*>(parcad.begin(), parcad.end()));
    for (CTabla* t : parcad)
    {
        // The first class whose first piece is the same.
        auto isti = [&](int k) { return IstoParce(*klase[k][0], *t); };
        int k = -1;
        if (poMerama.Upotrebljiv())
            k = poMerama.Prvi(*t, isti);
        else
            for (int i = 0; k < 0 && i < (int)klase.size(); ++i)
                if (isti(i)) k = i;
        if (k < 0)
        {
            if (poMerama.Upotrebljiv()) poMerama.Dodaj((int)klase.size(), *t);
            klase.push_back({t});
        }
        else
            klase[k].push_back(t);
    }
    // Classes are in first appearance, which the stable sort keeps among equal sizes. Their
    // numbers are sorted, by their first pieces' sizes read once.
    std::vector<std::pair<double, double>> mere;
    for (const auto& k : klase)
        mere.emplace_back(k[0]->GetL(), k[0]->GetB());
    std::vector<int> redosled(klase.size());
    std::iota(redosled.begin(), redosled.end(), 0);
    std::stable_sort(redosled.begin(), redosled.end(),
                     [&](int a, int b)
                     {
                         const auto& [la, ba] = mere[a];
                         const auto& [lb, bb] = mere[b];
                         if (std::fabs(la - lb) > m_dTol) return la > lb;
                         if (std::fabs(ba - bb) > m_dTol) return ba > bb;
                         return false;
                     });
    std::vector<std::vector<CTabla*>> poredjane;
    poredjane.reserve(klase.size());
    for (int k : redosled)
        poredjane.push_back(std::move(klase[k]));
    return poredjane;
}

bool CIndeksiSecenja::Numerisi(const std::vector<CTabla*>& table) const
{
    bool promenjen = false;
    auto postavi = [&promenjen](CTabla& t, int indeks)
    {
        promenjen = promenjen || t.GetIndexSecenja() != indeks;
        t.SetIndexSecenja(indeks);
    };
    std::vector<CTabla*> parcad;
    for (CTabla* t : table)
        if (JeParce(*t))
            parcad.push_back(t);
        else
            postavi(*t, -1);
    const auto klase = Klase(parcad);
    for (int k = 0; k < (int)klase.size(); ++k)
        for (CTabla* t : klase[k])
            postavi(*t, k + 1);
    return promenjen;
}

void CIndeksiSecenja::Dodeli(const std::vector<const CTabla*>& postojece,
                             const std::vector<CTabla*>& nove) const
{
    int najveci = 0;
    std::vector<const CTabla*> parcad;
    for (const CTabla* t : postojece)
        if (JeParce(*t) && t->GetIndexSecenja() > 0)
        {
            parcad.push_back(t);
            najveci = std::max(najveci, t->GetIndexSecenja());
        }
    std::vector<const CTabla*> sve = parcad;
    sve.insert(sve.end(), nove.begin(), nove.end());
    CPoMerama poMerama(m_dTol, sve);
    for (int i = 0; poMerama.Upotrebljiv() && i < (int)parcad.size(); ++i)
        poMerama.Dodaj(i, *parcad[i]);
    std::vector<CTabla*> ostala;
    for (CTabla* t : nove)
    {
        if (!JeParce(*t))
        {
            t->SetIndexSecenja(-1);
            continue;
        }
        // The first existing piece that is the same.
        auto isti = [&](int i) { return IstoParce(*parcad[i], *t); };
        int p = -1;
        if (poMerama.Upotrebljiv())
            p = poMerama.Prvi(*t, isti);
        else
            for (int i = 0; p < 0 && i < (int)parcad.size(); ++i)
                if (isti(i)) p = i;
        if (p >= 0)
            t->SetIndexSecenja(parcad[p]->GetIndexSecenja());
        else
            ostala.push_back(t);
    }
    const auto klase = Klase(ostala);
    for (int k = 0; k < (int)klase.size(); ++k)
        for (CTabla* t : klase[k])
            t->SetIndexSecenja(najveci + k + 1);
}
