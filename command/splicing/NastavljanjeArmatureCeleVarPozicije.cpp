// Splicing of a whole variable position: every further variable series in plan gets the pieces of
// the one already spliced, moved onto it.
#include "command/splicing/NastavljanjeArmature.h"
#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "entitystore/BaseManager.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/OblastSerije.h"

#include <memory>
#include <vector>

namespace
{
// The motion that carries area a onto area b, when they are congruent.
bool PrenosOblasti(const COblastSerije& a, const COblastSerije& b, CTransform& T)
{
    const CToler& tol = CToler::gDefltTol;
    // Both areas are brought to canonical placement as copies, so that their transforms can be
    // compared. T first undoes the placement of a and then applies that of b: with a placed by a
    // shift of (2, 0) and b by (5, 1), T is the shift (3, 1).
    COblastSerije ka = a, kb = b;
    ka.DovediPoli2dUKanonPoz(tol);
    kb.DovediPoli2dUKanonPoz(tol);
    T = ka.GetTransform();
    if (!T.InvertujTransformaciju()) return false;
    T.DodajTransform(kb.GetTransform());
    // The two placements give a T for areas of different shape too, so the motion counts only when
    // the moved copy of a equals b within the tolerance.
    COblastSerije pomerena = a;
    pomerena.Transformisi(T);
    return pomerena.Jednake(b, tol);
}

// The further series of the position to splice: variable series in plan drawn as their own
// (GetOriginalna), each with the motion from the spliced series onto it.
void DrugeSerije(const CId& idPozicije, const CId& idSerije, std::vector<CId>& ids,
                 std::vector<CTransform>& polozaji)
{
    CBaseManager mgr(nullptr, etlLevel1);
    OCArray<CId> serije;
    if (auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjR(idPozicije)))
    {
        // The returned list belongs to this function and goes with the unique_ptr; the ids are
        // copied out of it before the position is closed.
        std::unique_ptr<AEntityIdArray> lista(poz->EntityArrayR(1));
        for (int i = 0; lista && i < lista->BrojElemenata(); i++)
            serije.Add(lista->DajId(i));
        mgr.closeobj(poz);
    }
    auto* izvor = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(idSerije));
    // The area is copied because the source series is closed before the loop that compares the
    // others with it.
    const COblastSerije oblast = izvor ? izvor->GetOblastSerije() : COblastSerije();
    mgr.closeent(izvor);
    if (!izvor) return;
    for (int i = 0; i < serije.GetSize(); i++)
    {
        // The series already spliced has its pieces, so it must not be matched with itself.
        if (serije[i] == idSerije) continue;
        S4Entity* e = mgr.getentR(serije[i]);
        auto* s = dynamic_cast<CPromSerijaUosnovi*>(e);
        CTransform T;
        // The tests run from left to right, so the motion is worked out just for an original
        // variable series. One that is not congruent with the source is dropped here, and ids and
        // polozaji grow together, index for index.
        const bool uzeta = s && s->GetOriginalna() && PrenosOblasti(oblast, s->GetOblastSerije(), T);
        mgr.closeent(e);
        if (!uzeta) continue;
        ids.push_back(serije[i]);
        polozaji.push_back(T);
    }
}

// Room in the position's formwork for the positions still to make.
bool ImaMestaZaNove(const CId& idPozicije, int n)
{
    CBaseManager mgr(nullptr, etlLevel1);
    TOtvoreno<APozicijaSipke> poz(mgr, idPozicije);
    return CPodaciZaDlgNastavljanjeArm::ImaMestaZaPozicije(poz ? poz->GetParent() : CId(), n);
}

// A series refused after all: its new entities go, and the positions made for it.
void Odustani(OCArray<CId> const& nove, OCArray<CId>& konst, bool konstNove, OCArray<CId>& prom,
              bool promNove)
{
    CBaseManager mgr(nullptr, etlLevel1);
    for (int i = 0; i < nove.GetSize(); i++)
        mgr.removeent(nove[i]);
    // A position list goes only when it was made for the refused series. If an earlier series
    // filled it, its pieces still use those positions and the list must stay.
    for (auto [pozicije, nova] : {std::pair{&konst, konstNove}, std::pair{&prom, promNove}})
    {
        if (!nova) continue;
        for (int i = 0; i < pozicije->GetSize(); i++)
            mgr.removeobj((*pozicije)[i]);
        // The emptied list makes the caller's size test true again, so the next series plans and
        // makes the positions anew.
        pozicije->RemoveAll();
    }
}
} // namespace

void CNastavljanjeArmature::PodeliCeluPromPozicijuZaNastavljanje(
    const CId& idPozicije, const CId& idSerije, const CPodaciZaDlgNastavljanjeArm& p, int& greska,
    CArray<int, int> const& reprezentiK, CArray<int, int> const& mapaK, OCArray<CId>& noveKonstPozicije,
    OCArray<CId>& novePromPozicije, CArray<int, int> const& reprezentiP, CArray<int, int> const& mapaP,
    CArray<CTransform, const CTransform&> const& transformacije, double razmak)
{
    std::vector<CId> druge;
    std::vector<CTransform> polozaji;
    DrugeSerije(idPozicije, idSerije, druge, polozaji);

    OCArray<CId> zaBrisanje;
    zaBrisanje.Add(idSerije);
    // Constant pieces may come from the first or the second variant of the division; one non-empty
    // list is enough to need constant positions.
    const bool imaKonst = p.m_potrebneKonstSerije.GetSize() > 0 || p.m_potrebneKonstSerije2.GetSize() > 0;
    const bool imaProm = p.m_potrebnePromSerije.GetSize() > 0;
    for (size_t i = 0; i < druge.size(); i++)
    {
        // Worked out again for each series, since the first success fills the lists. With 3
        // constant and 2 variable classes the first series needs room for 5 positions, and the
        // next one for 0.
        const bool konstNove = imaKonst && noveKonstPozicije.GetSize() == 0;
        const bool promNove = imaProm && novePromPozicije.GetSize() == 0;
        if (!ImaMestaZaNove(idPozicije,
                            (konstNove ? reprezentiK.GetSize() : 0) + (promNove ? reprezentiP.GetSize() : 0)))
        {
            greska = CPodaciZaDlgNastavljanjeArm::kNemaMestaZaPozicije;
            continue;
        }
        OCArray<CId> nove;
        int kod = 0;
        // A kind without pieces counts as done, and the variable pieces are tried only after the
        // constant ones succeed. Both calls append to nove, so a failure in the second step can
        // also take back what the first one made.
        const bool gotovo =
            (!imaKonst || p.NapraviKonstSerijeOdPromenljivih(druge[i], kod, noveKonstPozicije, reprezentiK,
                                                             mapaK, polozaji[i], nove, nullptr, nullptr,
                                                             nullptr, nullptr, 0, 1)) &&
            (!imaProm || p.NapraviPromSerije(druge[i], 0, kod, nove, novePromPozicije, reprezentiP, mapaP,
                                             transformacije, polozaji[i], nullptr, nullptr, nullptr, 0, 1));
        // Only a nonzero code is passed on, so a later series that goes through does not wipe out
        // an earlier refusal.
        if (kod) greska = kod;
        if (!gotovo)
        {
            Odustani(nove, noveKonstPozicije, konstNove, novePromPozicije, promNove);
            continue;
        }
        // The source is only noted here. Erasing waits for the end of the loop, because a position
        // left without instances would go with them, and the room test opens idPozicije again for
        // the next series.
        zaBrisanje.Add(druge[i]);
        UrediSimvoleDaSeNePreklapaju(nove, razmak, CToler::gDefltTol);
    }
    // idSerije is in the list from the start, so it is erased even when the other series are
    // refused.
    ObrisiSerije(zaBrisanje);
}
