// The split series of a direction re-arranged into rows of pieces and rebuilt as new series.
#include "command/splicing/NastavljanjeArmature.h"
#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "command/splicing/PomocNastavljanja.h"
#include "command/tiling/PodaciArmatureSerZaPopl.h"
#include "command/tiling/PodaciSipakaIstogaPravca.h"
#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "command/tiling/PoplOblastiSer.h"
#include "command/splicing/RasporediURedove.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// The grade and the shaping item of a position.
struct SVrsta
{
    CString celik, oblArm;
};

SVrsta Vrsta(CBaseManager& mgr, const CId& idPozicije)
{
    SVrsta v;
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(idPozicije));
    if (p)
    {
        v.celik = p->GetStrCelik();
        v.oblArm = p->GetStrOblArm();
    }
    mgr.closeobj(p);
    return v;
}

// Erases what a refused re-arrangement made: the entities, then the positions left empty.
void ObrisiNapravljeno(OCArray<CId> const& entiteti, OCArray<CId> const& pozicije)
{
    CBaseManager mgr(nullptr, etlLevel1);
    for (int i = 0; i < entiteti.GetSize(); i++)
        mgr.removeent(entiteti[i]);
    for (int i = 0; i < pozicije.GetSize(); i++)
    {
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicije[i]));
        // The count is read after the entities are gone, so a position that still has others
        // survives. The object is closed before it is removed.
        const bool prazna = p && p->BrojEntiteta() == 0;
        mgr.closeobj(p);
        if (prazna) mgr.removeobj(pozicije[i]);
    }
}

// The group takes the bars in the order of their y across it, equal ones in their order given.
void Uredi(CPodaciSipakaIstogaPravca& g, std::vector<CPodelaSipkeSerije const*> const& sipke)
{
    std::vector<SZaUregjivanje> kljucevi(sipke.size());
    for (size_t i = 0; i < sipke.size(); i++)
        kljucevi[i] = {sipke[i]->m_Reprezent.GetTeme1().GetY(), (int)i};
    // Small keys are sorted instead of the bars, whose piece lists are costly to copy; each bar is
    // then copied once into its final place.
    SortirajZaUregjivanje(kljucevi);
    g.m_arrSipke.SetSize((int)sipke.size());
    for (size_t i = 0; i < kljucevi.size(); i++)
        g.m_arrSipke[(int)i] = *sipke[kljucevi[i].m_nIndeks];
}

// Each bar keeps one variant so that bars lying side by side alternate; a bar running against
// the group takes the opposite one.
void Naizmenicno(CPodaciSipakaIstogaPravca& g)
{
    const int n = g.m_arrSipke.GetSize();
    std::vector<SElementReda> e(n);
    for (int i = 0; i < n; i++)
    {
        const CDuz& r = g.m_arrSipke[i].m_Reprezent;
        const double x1 = r.GetTeme1().GetX(), x2 = r.GetTeme2().GetX();
        // All bars get the same segment count of 1, so that only their extent and y decide the
        // rows.
        e[i] = {std::min(x1, x2), std::max(x1, x2), r.GetTeme1().GetY(), 1};
    }
    const std::vector<int> red = RasporediURedove(e);
    // Counts the bars already met in each row. The row numbers serve as indices here, so they must
    // lie between 0 and n - 1.
    std::vector<int> brojac(n, 0);
    for (int i = 0; i < n; i++)
    {
        CPodelaSipkeSerije& s = g.m_arrSipke[i];
        const int k = brojac[red[i]]++;
        const bool unazad = s.m_Reprezent.GetVektor().GetX() < 0;
        // In a row, forward bars keep the first list at k = 0 and the second at k = 1. A backward
        // bar at k = 1 gives true != true, so it keeps the first list.
        if ((k % 2 == 1) != unazad)
            s.m_arrDelovi1.RemoveAll();
        else
            s.m_arrDelovi2.RemoveAll();
    }
}

OCArray<CPodaciDelaPodeljeneSipke>& Delovi(CPodelaSipkeSerije& s, int varijanta)
{
    return varijanta == 0 ? s.m_arrDelovi1 : s.m_arrDelovi2;
}

// The rows of the pieces of one variant: pieces of one bar, or of different segment counts,
// never share a row.
void RedoviDelova(CPodaciSipakaIstogaPravca& g, int varijanta)
{
    std::vector<SElementReda> e;
    for (int i = 0; i < g.m_arrSipke.GetSize(); i++)
    {
        OCArray<CPodaciDelaPodeljeneSipke>& delovi = Delovi(g.m_arrSipke[i], varijanta);
        for (int j = 0; j < delovi.GetSize(); j++)
        {
            const CDuz2d& s = delovi[j].m_Senka;
            const double x1 = s.GetTeme1().GetX(), x2 = s.GetTeme2().GetX();
            e.push_back({std::min(x1, x2), std::max(x1, x2), s.GetTeme1().GetY(),
                         delovi[j].m_Geometrija.GetPoliLinija3d().BrojSegmenata()});
        }
    }
    const std::vector<int> red = RasporediURedove(e);
    // k runs over the pieces in the same nested order in which e was filled; if one loop changes,
    // the other must change with it, or pieces get foreign rows.
    int k = 0;
    for (int i = 0; i < g.m_arrSipke.GetSize(); i++)
    {
        OCArray<CPodaciDelaPodeljeneSipke>& delovi = Delovi(g.m_arrSipke[i], varijanta);
        for (int j = 0; j < delovi.GetSize(); j++)
            delovi[j].m_nRed = red[k++];
    }
}
} // namespace

// Series that are not divided go to arrOstaju, and the ids of the rebuilt ones to arrNove. The
// work is all or nothing across the divided series: a failure in one group returns all of them to
// arrOstaju. The given tol serves only the joining of the pieces into series; the other
// comparisons use the default tolerance.
void CPoplOblastiSer::PodeliSerijeIPreslozhi2(const OCArray<CPodaciNapravljeneSerije>& R,
                                              OCArray<CPodaciNapravljeneSerije>& arrOstaju,
                                              CArray<CId, const CId&>& arrNove, int nPravac,
                                              const CToler& tol)
{
    arrOstaju.RemoveAll();
    arrNove.RemoveAll();
    const CToler& dt = CToler::gDefltTol;
    double metara = 0;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        CDokument* d = CDokument::getR(mgr);
        if (d) metara = d->GetKolikoJeMetaraACADUnit();
        mgr.closeobj(d);
    }
    // Drawing units per metre: 0.001 metres per unit gives 1000. Without a document or a positive
    // value the factor is 1.
    const double x = metara > 0 ? 1.0 / metara : 1.0;
    const CPodaciArmatureSerZaPopl& D = nPravac ? m_pPodaci->m_Armatura1 : m_pPodaci->m_Armatura2;
    const int mod = D.m_nNastavljanje;
    const bool naizmenicno = mod == 2 || mod == 5 || mod == 6 || mod == 7;

    // Divide and group: the bars of each series wait in their group's frame until every series
    // is divided, so that each group copies its bars once.
    OCArray<CPodaciSipakaIstogaPravca> grupe;
    // Runs index for index with grupe, so both get their element together.
    std::vector<SVrsta> vrste;
    OCArray<CId> zaBrisanje;
    std::vector<int> podeljeni;
    std::vector<std::pair<int, std::unique_ptr<OCArray<CPodelaSipkeSerije>>>> podele;
    for (int i = 0; i < R.GetSize(); i++)
    {
        CBaseManager mgr(nullptr, etlLevel1);
        S4Entity* e = mgr.getentR(R[i].m_id);
        auto podela = std::make_unique<OCArray<CPodelaSipkeSerije>>();
        OCArray<CPodelaSipkeSerije>& E = *podela;
        CVektor N;
        int r = 0;
        CId P;
        if (auto* prom = dynamic_cast<CPromSerijaUosnovi*>(e))
            r = PodeliSipkePromSerije(D, prom, R[i].m_id, x, E, N);
        else if (auto* konst = dynamic_cast<CKonstSerijaUosnovi*>(e))
            r = PodeliSipkeKonstSerije(D, konst, R[i].m_id, x, E, N);
        if (auto* s = dynamic_cast<ASerija*>(e)) P = s->GetParent();
        mgr.closeent(e);
        // A zero result also covers a series whose bars all stay in one piece; it is passed on
        // unchanged.
        if (r == 0 || E.GetSize() == 0)
        {
            arrOstaju.Add(R[i]);
            continue;
        }
        const CVektor pravac = E[0].m_Reprezent.GetVektor();
        const SVrsta vrsta = Vrsta(mgr, P);
        int gi = -1;
        for (int g = 0; g < grupe.GetSize() && gi < 0; g++)
        {
            const bool istaVrsta = grupe[g].m_idPozicija == P ||
                                   (vrste[g].celik == vrsta.celik && vrste[g].oblArm == vrsta.oblArm);
            // Opposite directions count as collinear too, so a group can hold bars running both
            // ways; the staggering allows for that.
            if (istaVrsta && grupe[g].m_vPravac.Kolinearan(pravac, dt)) gi = g;
        }
        if (gi < 0)
        {
            CPodaciSipakaIstogaPravca g;
            // Without a frame for its rows the series cannot be arranged, so it stays, and no
            // half-built group is left behind.
            if (!PomocNastavljanja::SistemReda(pravac, N, E[0].m_Reprezent.GetTeme1(), g.m_trSistem))
            {
                arrOstaju.Add(R[i]);
                continue;
            }
            g.m_idPozicija = P;
            g.m_vPravac = pravac;
            g.m_vPravac.Normalizuj(dt);
            grupe.Add(g);
            vrste.push_back(vrsta);
            gi = grupe.GetSize() - 1;
        }
        for (int k = 0; k < E.GetSize(); k++)
        {
            // This index leads back to R when the template is chosen.
            E[k].m_nIndeksSerije = i;
            E[k].PostaviSenke(grupe[gi].m_trSistem);
        }
        podele.emplace_back(gi, std::move(podela));
        // Both lists record the same series: the ids for erasing the originals on success, the
        // indices for returning them on failure.
        zaBrisanje.Add(R[i].m_id);
        podeljeni.push_back(i);
    }
    // All series are already in arrOstaju at this point.
    if (grupe.GetSize() == 0) return;

    // Order, stagger, rows.
    std::vector<std::vector<CPodelaSipkeSerije const*>> sipkeGrupa(grupe.GetSize());
    for (auto const& [gi, podela] : podele)
        for (int k = 0; k < podela->GetSize(); k++)
            sipkeGrupa[gi].push_back(&(*podela)[k]);
    for (int g = 0; g < grupe.GetSize(); g++)
        Uredi(grupe[g], sipkeGrupa[g]);
    // The groups hold their own copies by now. Clearing any earlier would leave the pointers in
    // sipkeGrupa dangling.
    podele.clear();
    for (int g = 0; g < grupe.GetSize(); g++)
    {
        // The staggering empties one of the two lists of each bar, so it has to come before the
        // rows are formed, or dropped pieces would take up places in them.
        if (naizmenicno) Naizmenicno(grupe[g]);
        RedoviDelova(grupe[g], 0);
        RedoviDelova(grupe[g], 1);
    }

    // Re-join the rows and make the new series, group by group: each group takes its own
    // template, so that new positions keep the grade and item of the bars they replace.
    // The split series go only when every piece of every group has its place; otherwise they
    // stay whole and what was made for them goes.
    int greska = 0;
    bool uspeh = true;
    OCArray<CId> pozicije, nove;
    for (int g = 0; g < grupe.GetSize() && uspeh; g++)
    {
        CPodaciZaDlgNastavljanjeArm S;
        S.m_tipPokazivacaNastavka = D.m_nTipPokazivaca;
        // The inverse of the group's frame, handed to the joining to lead from the frame back to
        // the drawing. If it cannot be inverted, the group fails and with it the call.
        CTransform T = grupe[g].m_trSistem;
        uspeh = T.InvertujTransformaciju();
        int delova = 0;
        for (int v = 0; v < 2 && uspeh; v++)
        {
            // The pieces of each row, bar by bar.
            std::vector<std::vector<CPodaciDelaPodeljeneSipke const*>> redovi;
            for (int i = 0; i < grupe[g].m_arrSipke.GetSize(); i++)
            {
                OCArray<CPodaciDelaPodeljeneSipke>& delovi = Delovi(grupe[g].m_arrSipke[i], v);
                for (int j = 0; j < delovi.GetSize(); j++)
                {
                    const int red = delovi[j].m_nRed;
                    if (red < 0) continue;
                    if (red >= (int)redovi.size()) redovi.resize(red + 1);
                    redovi[red].push_back(&delovi[j]);
                }
                delova += delovi.GetSize();
            }
            for (auto const& deloviReda : redovi)
            {
                OCArray<CPodaciDelaPodeljeneSipke> uRedu;
                uRedu.SetSize((int)deloviReda.size());
                for (size_t j = 0; j < deloviReda.size(); j++)
                {
                    uRedu[(int)j] = *deloviReda[j];
                    // Only the copy is transformed; the pieces held by the group stay as they
                    // were.
                    uRedu[(int)j].TransformisiGeometriju();
                }
                // Growing the list to a higher row number can leave rows without pieces in
                // between.
                if (uRedu.GetSize() == 0) continue;
                const int prvi = uRedu[0].m_nDeo == 0 ? 1 : 0;
                OCArray<CPodaciZaPotrebnuKonstSeriju> A, C;
                OCArray<CPodaciZaPotrebnuPromSeriju> B;
                CVarPozicijaSipke::PokusajSpojitiUSerije(uRedu, T, prvi, 0, A, B, C, 0, tol, x * D.m_dRazmak);
                for (int k = 0; k < A.GetSize(); k++)
                    S.m_potrebneKonstSerije.Add(A[k]);
                for (int k = 0; k < B.GetSize(); k++)
                    S.m_potrebnePromSerije.Add(B[k]);
                for (int k = 0; k < C.GetSize(); k++)
                    S.m_potrebneKonstSerije2.Add(C[k]);
            }
        }
        const int konst = S.m_potrebneKonstSerije.GetSize() + S.m_potrebneKonstSerije2.GetSize();
        const int prom = S.m_potrebnePromSerije.GetSize();
        // A group that yields no pieces or no series fails the call, as its originals would
        // otherwise be erased without a replacement.
        uspeh = uspeh && delova > 0 && konst + prom > 0;
        if (!uspeh) break;

        // The template: the group's first variable series, else its last series.
        std::vector<int> serije;
        for (int i = 0; i < grupe[g].m_arrSipke.GetSize(); i++)
            serije.push_back(grupe[g].m_arrSipke[i].m_nIndeksSerije);
        // Sorted by place in R, which makes first and last mean the caller's order. For the
        // indices 4, 2 and 7 with only 4 variable the template is R[4]; with none variable it is
        // R[7].
        std::sort(serije.begin(), serije.end());
        CId sablon = R[serije.back()].m_id;
        {
            CBaseManager mgr(nullptr, etlLevel1);
            for (int i : serije)
            {
                S4Entity* e = mgr.getentR(R[i].m_id);
                const bool prom = dynamic_cast<CPromSerijaUosnovi*>(e) != nullptr;
                mgr.closeent(e);
                if (prom)
                {
                    sablon = R[i].m_id;
                    break;
                }
            }
        }

        CArray<int, int> reprezenti, mapa;
        CTransform I;
        I.SetJed();
        OCArray<CId> pozicijeGrupe, noveGrupe;
        // Success needs more than the calls' results: the error code must be 0 and the number of
        // new series must equal the number wanted, so a partly made set counts as a failure.
        if (konst > 0)
            uspeh = S.OdrediBrojNovihPozKonstSerijaOdPromSerije(reprezenti, mapa) != 0 &&
                    S.NapraviKonstSerijeOdPromenljivih(sablon, greska, pozicijeGrupe, reprezenti, mapa, I,
                                                       noveGrupe, nullptr, nullptr, nullptr, nullptr, 1, 0) &&
                    greska == 0 && noveGrupe.GetSize() == konst;
        // Variable series, one new variable position per class of the evenly varying runs.
        if (uspeh && prom > 0)
        {
            CArray<int, int> klase, koja;
            CArray<CTransform, const CTransform&> transformacije;
            const int brojKlasa =
                S.OdrediBrojNovihPromenljivihPozicij(klase, koja, transformacije, CToler::gDefltTol);
            for (int j = 0; j < brojKlasa && uspeh; j++)
            {
                // The copy keeps all settings but holds only the variable series of class j.
                CPodaciZaDlgNastavljanjeArm S1 = S;
                S1.m_potrebnePromSerije.RemoveAll();
                CArray<int, int> jedna, nule;
                CArray<CTransform, const CTransform&> tr;
                // One representative, the first member of the class, and a map that sends every
                // member to it; each member brings its own transform.
                jedna.Add(0);
                for (int k = 0; k < prom; k++)
                    if (koja[k] == j)
                    {
                        S1.m_potrebnePromSerije.Add(S.m_potrebnePromSerije[k]);
                        tr.Add(transformacije[k]);
                        nule.Add(0);
                    }
                OCArray<CId> pozicijaKlase;
                // noveGrupe already holds the constant series and earlier classes, so only the
                // growth is compared. With 3 entries before and 2 series in the class, 5 are
                // expected afterwards.
                const int pre = noveGrupe.GetSize();
                uspeh = S1.NapraviPromSerije(sablon, 1, greska, noveGrupe, pozicijaKlase, jedna, nule, tr, I,
                                             nullptr, nullptr, nullptr, 0, 1) &&
                        greska == 0 && noveGrupe.GetSize() - pre == S1.m_potrebnePromSerije.GetSize();
                // Collected even when the call failed, as are the lists below, because
                // ObrisiNapravljeno can erase only what is recorded in them.
                for (int i = 0; i < pozicijaKlase.GetSize(); i++)
                    pozicijeGrupe.Add(pozicijaKlase[i]);
            }
        }
        for (int i = 0; i < pozicijeGrupe.GetSize(); i++)
            pozicije.Add(pozicijeGrupe[i]);
        for (int i = 0; i < noveGrupe.GetSize(); i++)
            nove.Add(noveGrupe[i]);
    }
    if (!uspeh)
    {
        // This also takes back what earlier groups made successfully, so that the new series never
        // lie beside the originals they were to replace.
        ObrisiNapravljeno(nove, pozicije);
        for (int i : podeljeni)
            arrOstaju.Add(R[i]);
        // Counts one per refused call, whatever the number of groups or series in it.
        m_nNenastavljenihPozicija++;
        return;
    }
    // The originals go last, once every group has its new series.
    CNastavljanjeArmature::ObrisiSerije(zaBrisanje);
    for (int i = 0; i < nove.GetSize(); i++)
        arrNove.Add(nove[i]);
}
