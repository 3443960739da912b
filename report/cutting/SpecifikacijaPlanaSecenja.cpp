/*
 * Builds the cutting plan of a document. The wanted positions that have pieces and a stock length
 * are collected and split into groups by two of their texts and, if asked, by formwork; each group
 * then goes through its own run of CProracunPlanaSecenja. Every filling of a run becomes one
 * specification with its count of bars, and the group gets one summary with its bars and total
 * rest. Lengths are metres outside the optimiser and drawing units inside it, with u converting
 * between the two.
 */
#include "report/cutting/SpecifikacijaPlanaSecenja.h"
#include "report/cutting/ProracunPlanaSecenja.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/VirtualInterface.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Toler.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// A position taken into the plan, with its stock length in metres.
struct SZapisana
{
    CId id;
    double duzina;
};

bool Sadrzi(const CSkupIdova* skup, const CId& id)
{
    // A null set means no filter, so everything passes. Lookup needs somewhere to put the value;
    // only its result counts here.
    int vrednost = 0;
    return !skup || skup->Lookup(id, vrednost);
}

// The ids of an object list of a container, in order.
std::vector<CId> Lista(const CS4Sadrzalac& sadrzalac, int k)
{
    std::vector<CId> ids;
    const std::unique_ptr<AObjectIdArray> lista(sadrzalac.ObjectArrayR(k));
    if (!lista) return ids;
    for (int i = 0; i < lista->BrojElemenata(); ++i)
        ids.push_back(lista->DajId(i));
    return ids;
}

// What a field takes of its position and formwork; the count and length are the caller's.
class CPoljaPozicija
{
public:
    explicit CPoljaPozicija(CBaseManager& mgr) : m_mgr(mgr) {}

    // False when the position or its formwork does not open.
    bool Polje(const CPodaciPozSipkeZaPlanSecenja& komad, CPoljePlanaSecenja& polje)
    {
        // A new entry starts as false, and a position that fails to open stays so: later pieces of
        // it get false without another try.
        auto [it, novo] = m_poPoziciji.try_emplace(komad.m_idPozicije);
        if (novo)
        {
            const TOtvoreno<const APozicijaSipke> pozicija(m_mgr, komad.m_idPozicije);
            // Without a position there is no parent to ask, so an empty id is passed instead.
            const TOtvoreno<const COplata> oplata(m_mgr, pozicija ? pozicija->GetParent() : CId());
            it->second.first = pozicija && oplata;
            if (it->second.first)
            {
                CPoljePlanaSecenja& p = it->second.second;
                p.m_nBrojOplate = oplata->GetRedniBroj() + 1;
                p.m_strNazivOplate = oplata->GetNaziv();
                p.m_strOpisOplate = oplata->GetOpis();
                p.m_nBrojPozicije = pozicija->GetRedniBroj();
                p.m_idPozicije = komad.m_idPozicije;
                p.m_strNapomena = pozicija->GetStrKomentar();
            }
        }
        if (!it->second.first) return false;
        polje = it->second.second;
        // Set on the copy, not in the cache: one position can give several kinds that differ in
        // this index.
        polje.m_nIndeksSipke = komad.m_nIndeksSipke;
        return true;
    }

private:
    CBaseManager& m_mgr;
    std::map<CId, std::pair<bool, CPoljePlanaSecenja>> m_poPoziciji;
};
} // namespace

void GrupisiPozicije(CBaseManager& mgr, const CArray<CId, const CId&>& pozicije, CArray<int, int>& grupe,
                     int poOplatama)
{
    grupe.RemoveAll();
    // Texts as std::wstring: a tuple of CStrings would compare their pointers.
    std::map<std::tuple<std::wstring, std::wstring, CId>, int> kombinacije;
    for (const CId& id : pozicije)
    {
        // One number is added per id, -1 when the position does not open, so grupe stays parallel
        // to pozicije.
        int broj = -1;
        if (const TOtvoreno<const APozicijaSipke> p(mgr, id); p)
        {
            // Without poOplatama the last part is the same empty id for all, so the formwork does
            // not split a group.
            const auto kljuc = std::make_tuple(std::wstring(p->GetStrCelik().GetString()),
                                               std::wstring(p->GetStrOblArm().GetString()),
                                               poOplatama ? p->GetParent() : CId());
            // The size is taken before the insertion, so a new key gets the next number and a
            // known one keeps its own: keys A, B, A give 0, 1, 0.
            broj = kombinacije.try_emplace(kljuc, (int)kombinacije.size()).first->second;
        }
        grupe.Add(broj);
    }
}

void IzracunajPlanSecenja(const CId& idOplate, CBaseManager& mgr, const CDokument& dokument,
                          OCArray<CSpecifikacijaPlanaSecenja>& popune, OCArray<CDobijeneProizvSipke>& sipke,
                          OCArray<CId>& predugacke, const CSkupIdova* oplate, const CSkupIdova* pozicije)
{
    // Cleared before the plan switch is read, so a document without a plan leaves the results
    // empty and not stale.
    popune.RemoveAll();
    sipke.RemoveAll();
    predugacke.RemoveAll();
    const CPodaciSipkiPlanaSecenja& podaci = dokument.DajPodatkePlanaSecenja();
    if (!podaci.m_nPlanSecenjaSipki) return;
    // Metres per drawing unit: at 0.001 a stock length of 12 m becomes 12000 units for the
    // optimiser.
    const double u = dokument.GetKolikoJeMetaraACADUnit();
    // The optimiser reads positions in the default drawing: this one for the run.
    const CDefaultBaseAutoSwitch crtez(mgr.database());

    std::vector<SZapisana> zapisane;
    // A null idOplate takes all the formworks of the document, otherwise just that one.
    const std::vector<CId> sveOplate = idOplate.IsNull() ? Lista(dokument, 0) : std::vector<CId>{idOplate};
    for (const CId& idF : sveOplate)
    {
        if (!Sadrzi(oplate, idF)) continue;
        const TOtvoreno<const COplata> oplata(mgr, idF);
        if (!oplata) continue;
        for (const CId& idP : Lista(*oplata, 0))
        {
            if (!Sadrzi(pozicije, idP)) continue;
            const TOtvoreno<const APozicijaSipke> p(mgr, idP);
            if (!p) continue;
            // Widened before multiplying, so that the product of two large counts does not
            // overflow an int.
            const long long komada =
                (long long)CVirtualInterface::BrojKomadaZaSpecifikaciju(p.get()) * oplata->GetKolicina();
            double duzina = 0;
            if (komada != 0 && podaci.NagjiDuzinu(p->GetStrCelik(), p->GetStrOblArm(), duzina))
                zapisane.push_back({idP, duzina});
        }
    }

    // Filled in the order of zapisane, so brojevi[i] belongs to zapisane[i].
    CArray<CId, const CId&> ids;
    for (const SZapisana& z : zapisane)
        ids.Add(z.id);
    CArray<int, int> brojevi;
    GrupisiPozicije(mgr, ids, brojevi, podaci.m_nPlanoviPoOplatama);
    int brojGrupa = 0;
    // A number of -1 adds 0 here, and such positions are left out of the groups below.
    for (int g : brojevi)
        brojGrupa = std::max(brojGrupa, g + 1);
    std::vector<std::vector<int>> grupe(brojGrupa);
    for (int i = 0; i < brojevi.GetSize(); ++i)
        if (brojevi[i] >= 0) grupe[brojevi[i]].push_back(i);

    CPoljaPozicija polja(mgr);
    for (const std::vector<int>& grupa : grupe)
    {
        // The stock length was looked up by the same two texts that form the group key, so the
        // first position can speak for the whole group.
        const SZapisana& d = zapisane[grupa.front()];
        const TOtvoreno<const APozicijaSipke> prva(mgr, d.id);
        if (!prva) continue;
        const double L = d.duzina / u;
        CProracunPlanaSecenja proracun(L, 1 / u);
        for (int i : grupa)
            proracun.DodajPoziciju(zapisane[i].id);
        proracun.PripremiRedosled();
        OCArray<CId> dugacke;
        // On failure the too-long positions are reported, and the fillings the optimiser does hold
        // are still written out.
        if (!proracun.NapraviPlanSecenja(dugacke, CToler::gDefltTol)) predugacke.Append(dugacke);

        CDobijeneProizvSipke r;
        r.m_idPozicije = d.id;
        r.m_dDuzina = d.duzina;
        CSpecifikacijaPlanaSecenja t;
        t.m_idPozicije = d.id;
        t.m_strCelik = prva->GetStrCelik();
        t.m_dDuzina = d.duzina;
        for (int h = 0; h < proracun.m_aPopune.GetSize(); ++h)
        {
            const CPopunjenaDuzina& bar = proracun.m_aPopune[h];
            const int c = proracun.m_aBrojSipki[h];
            CSpecifikacijaPlanaSecenja s = t;
            s.m_nBrojSipki = c;
            s.m_nBrojPopune = h + 1;
            for (int k = 0; k < bar.BrojKomada(); ++k)
            {
                const CPodaciPozSipkeZaPlanSecenja& komad = proracun.m_aKomadi[bar.m_aIndeksi[k]];
                CPoljePlanaSecenja polje;
                if (!polja.Polje(komad, polje)) continue;
                polje.m_nKomada = 1;
                polje.m_dDuzina = komad.m_dDuzina * u;
                const int n = s.m_aPolja.GetSize();
                // Only the field just before is compared, so the cutting order stays visible:
                // pieces A, A, B, A give three fields with 2, 1 and 1 pieces.
                if (n && s.m_aPolja[n - 1] == polje)
                    s.m_aPolja[n - 1].m_nKomada += 1;
                else
                    s.m_aPolja.Add(polje);
            }
            if (bar.BrojKomada())
            {
                // The end of the last piece is the used length: on a 12 m bar, a last piece of 2.5
                // m starting at 9 m leaves 0.5 m.
                const int z = bar.BrojKomada() - 1;
                s.m_dOstatak =
                    (L - (bar.m_aPocetci[z] + proracun.m_aKomadi[bar.m_aIndeksi[z]].m_dDuzina)) * u;
            }
            r.m_nBrojSipki += c;
            // The rest is per bar, so it counts once for each bar cut this way: 3 bars with 0.5 m
            // add 1.5 m.
            r.m_dOstatak += c * s.m_dOstatak;
            popune.Add(s);
        }
        sipke.Add(r);
    }

    // Each too-long position once, in the order first met.
    std::set<CId> vidjene;
    OCArray<CId> jednom;
    for (const CId& id : predugacke)
        if (vidjene.insert(id).second) jednom.Add(id);
    predugacke = jednom;
}
