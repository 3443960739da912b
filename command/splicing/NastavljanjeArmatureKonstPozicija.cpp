// Splicing of a whole constant position by one division of its bar: every drawn bar replaced by
// its parts, every constant series in plan cut straight or staggered.
#include "command/splicing/NastavljanjeArmature.h"
#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "command/splicing/PomocNastavljanja.h"
#include "coresvc/Assert.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"

#include <memory>
#include <vector>

using namespace PomocNastavljanja;

namespace
{
// The pointer at a cut end of a part from the part's end kind there: a plain end shows the
// splice pointer, a thread its symbol at the part's end only, a hook or a coupler none.
int PokazivacNastavka(int tipKuke, int kraj, int nastavka)
{
    // Each inner joint has two ends, end 2 of part i and end 1 of part i + 1, and both ask here
    // for their pointer. A thread answers with its symbol for end 2 and with none for end 1, so a
    // threaded joint shows it once.
    if (tipKuke == etkSlobodan) return nastavka;
    return tipKuke == etkNavoj && kraj == 2 ? tpPrvaSpojnica : tpBezSimbola;
}

// The modes listed here go to the staggered cut and any other mode is cut straight across, so a
// new staggered mode has to be added to this list.
bool JeNaizmenicno(int nacin)
{
    return nacin == APozicijaSipke::ennNaizmenicnoPocetakKraj ||
           nacin == APozicijaSipke::ennNaizmenicnoSredinaKrajevi ||
           nacin == APozicijaSipke::ennNaizmenicnoPolaPocetak ||
           nacin == APozicijaSipke::ennNaizmenicnoPolaKraj;
}
} // namespace

// Returns 0 also when the id is not a bar or its parent is not a position, and then changes
// nothing. novePozicije is filled by the first call that finds it empty and reused by later ones,
// so the bars of one source position share the same new positions.
int CNastavljanjeArmature::PodeliSipkuZaNastavljanje(CId idSipke, const CPodaciZaDlgNastavljanjeArm& p,
                                                     OCArray<CId>& /*neKoristi*/, OCArray<CId>& novePozicije,
                                                     CId& idPozicije, CArray<int, int> const& reprezenti,
                                                     CArray<int, int> const& mapa)
{
    CBaseManager mgr(nullptr, etlLevel1);
    auto* sipka = dynamic_cast<CSipka*>(mgr.getentR(idSipke));
    idPozicije = sipka ? sipka->GetParent() : CId();
    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(idPozicije));
    if (!sipka || !poz)
    {
        mgr.closeobj(poz);
        mgr.closeent(sipka);
        return 0;
    }
    double razmera = 1;
    // The scale is split off into razmera so that the parts are placed in real measure; it is put
    // back for each part below.
    const CTransform T = BezRazmere(sipka->GetTransform(), razmera);
    // The count and the parent are read while the position is open, because both are needed after
    // it has been closed or erased.
    const int brojInstanci = poz->BrojEntiteta();
    const CId idOplate = poz->GetParent();
    // A failure here returns before a part is added or the source bar erased, so the bar stays as
    // it was.
    if (novePozicije.GetSize() == 0)
        if (const int r =
                p.NapraviNoveKonstPozicije(idOplate, poz, reprezenti, mapa, novePozicije, 0, nullptr, 1))
        {
            mgr.closeobj(poz);
            mgr.closeent(sipka);
            return r;
        }
    const int n = p.m_geomDelova.GetSize();
    // mapa gives the new position of each part, and equal values share one: with {0, 1, 0} the
    // first and third parts go into novePozicije[0], the second into novePozicije[1].
    for (int i = 0; i < n; i++)
        S4_ASSERT(i < mapa.GetSize() && mapa[i] >= 0 && mapa[i] < novePozicije.GetSize());

    for (int i = 0; i < n; i++)
    {
        // The outer ends keep the pointers of the source bar. With three parts, part 0 keeps
        // pointer 1, part 2 keeps pointer 2, and the four inner ends take theirs from the end
        // kinds.
        int p1 = sipka->GetTipPokazivaca(1, 1), p2 = sipka->GetTipPokazivaca(2, 1);
        if (i > 0) p1 = PokazivacNastavka(p.m_kukePocetka[i], 1, p.m_tipPokazivacaNastavka);
        if (i < n - 1) p2 = PokazivacNastavka(p.m_kukeKraja[i], 2, p.m_tipPokazivacaNastavka);
        auto* s = new CSipka;
        s->SetTipPokazivaca(1, p1);
        s->SetTipPokazivaca(2, p2);
        s->SetKomentar(sipka->GetKomentar());
        s->SetKolicina(sipka->GetKolicina());
        s->SetObostrano(sipka->GetObostrano());
        s->SetSpecifikacija(sipka->GetSpecifikacija());
        // The order matters: first the part's place within the bar, then the bar's place in the
        // plan, and last the scale about the origin, which also scales the distance from it.
        CTransform mesto = p.m_trDelova[i];
        mesto.DodajTransform(T);
        if (razmera > 0 && razmera != 1) mesto.Skaliraj(CTacka(0, 0, 0), razmera);
        s->SetTransform(mesto);
        s->SetPrikazSaDebljinom(sipka->GetPrikazSaDebljinom());
        s->SetPrikazZaobljen(sipka->GetPrikazZaobljen());
        s->PrebaciSopstvenePodatkePrikaza(*sipka);
        auto* cilj = dynamic_cast<CPozicijaSipke*>(mgr.getobjW(novePozicije[mapa[i]]));
        // DodajNovi takes the new bar over; without a target position it still belongs to this
        // loop and must be deleted.
        if (cilj)
            std::unique_ptr<AEntityIdArray>(cilj->EntityArrayW(0))->DodajNovi(s, mgr);
        else
            delete s;
        mgr.closeobj(cilj);
    }
    // The source is read until the last part has been made, and is closed before ObrisiInstancu
    // erases it.
    mgr.closeobj(poz);
    mgr.closeent(sipka);
    ObrisiInstancu(mgr, idSipke, 0, idPozicije, brojInstanci);
    return 0;
}

int CNastavljanjeArmature::PodeliCeluPozicijuZaNastavljanje(const CPodaciZaDlgNastavljanjeArm& p,
                                                            OCArray<CId>& noveSerije,
                                                            OCArray<CId>& novePozicije, CId& idPozicije,
                                                            CArray<int, int> const& reprezenti,
                                                            CArray<int, int> const& mapa)
{
    std::vector<CId> ids[2];
    // The ids are collected before the first cut, since each successful cut erases its instance
    // from the position being walked. ids[0] is searched for bars, ids[1] holds series.
    PomocNastavljanja::InstancePozicije(idPozicije, ids);
    int rezultat = 0;
    // The cuts overwrite the position id they are given, so they get this copy and zabelezi renews
    // it after each one.
    CId pozicija = idPozicije;
    // The first refusal counts; a cut that takes the position with its last instance clears the id.
    auto zabelezi = [&](int kod)
    {
        // A refusal does not stop the loops: results 0, 15, 10 cut what can be cut and return 15.
        if (!rezultat) rezultat = kod;
        if (pozicija.IsNull()) idPozicije = CId();
        pozicija = idPozicije;
    };
    for (const CId& id : ids[0])
    {
        bool sipka = false;
        {
            // The manager of this block closes the entity before the cut opens the same id through
            // its own manager.
            CBaseManager mgr(nullptr, etlLevel1);
            S4Entity* e = mgr.getentR(id);
            sipka = dynamic_cast<CSipka*>(e) != nullptr;
            mgr.closeent(e);
        }
        OCArray<CId> neKoristi;
        if (sipka)
            zabelezi(PodeliSipkuZaNastavljanje(id, p, neKoristi, novePozicije, pozicija, reprezenti, mapa));
    }
    const bool cikCak = JeNaizmenicno(p.m_eNacinNastavljanja);
    for (const CId& id : ids[1])
    {
        bool seci = false;
        {
            CBaseManager mgr(nullptr, etlLevel1);
            S4Entity* e = mgr.getentR(id);
            auto* pASerija = dynamic_cast<ASerija*>(e);
            S4_ASSERT(pASerija);
            auto* s = dynamic_cast<CKonstSerijaUosnovi*>(pASerija);
            // A series with a representative segment index of 0 or more, or one that is not
            // constant in plan, is skipped without a code.
            seci = s && s->DajIndeksSegmentaZaRepr() < 0;
            mgr.closeent(e);
        }
        if (!seci) continue;
        int greska = 0;
        // The two cuts take greska, the position id and the lists in a different order. The null
        // lists send the results to the store, and the closing 1 has the source erased.
        const int r = cikCak
                          ? SeckanjeSerijeZaNastavljanjeCikCak(id, p, noveSerije, novePozicije, pozicija,
                                                               reprezenti, mapa, greska, nullptr, nullptr, 1)
                          : SeckanjeSerijeZaNastavljanje(id, p, greska, pozicija, noveSerije, novePozicije,
                                                         reprezenti, mapa, nullptr, nullptr, 1);
        // The cuts return 1 when done, 0 when refused with the reason in greska, or the code of
        // positions that could not be made. So 0 with greska 15 is recorded as 15, and 1 as 0.
        zabelezi(r == 1 ? 0 : r == 0 ? greska : r);
    }
    return rezultat;
}
