// The tiling's division of the bars of a series into lapped pieces, for splicing.
#include "command/splicing/PodelaSipkeSerije.h"
#include "command/splicing/PomocNastavljanja.h"
#include "command/tiling/PodaciArmatureSerZaPopl.h"
#include "command/tiling/PoplOblastiSer.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"

#include <memory>
#include <numbers>

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

using PomocNastavljanja::Naizmenicno;
} // namespace

// Divides every bar for one variant and files the pieces in podele under the bar's index. The
// caller sizes podele beforehand, since the loop stops at the shorter of the two arrays. The
// return value is 1 when all bars went well, while podeljeno separately tells whether any bar came
// out in more than one piece.
int CPoplOblastiSer::PodeliSipkeASerije(const CPodaciArmatureSerZaPopl& arm, double x,
                                        const APozicijaSipke* pozicija, const CId& idSerije,
                                        const OCArray<CPoliLinija3d>& sipke, const OCArray<CDuz>& reprezenti,
                                        int& podeljeno, OCArray<CPodelaSipkeSerije>& podele,
                                        int varijanta) const
{
    podeljeno = 0;
    // No bars counts as success with nothing divided.
    if (sipke.GetSize() == 0) return 1;

    PomocNastavljanja::SPodelaSipki S(*pozicija, arm.m_bKuke, x);
    // The lengths in arm are scaled by x, the drawing units per metre. With x = 1000, an
    // m_dSidrenje1A of 0.6 gives preklop 600, and an m_dDozvSmanjenje of 0.25 gives smanjenje 150.
    S.preklop = x * arm.m_dSidrenje1A;
    S.smanjenje = x * arm.m_dSidrenje1A * arm.m_dDozvSmanjenje;
    S.nabavna = x * arm.m_dNabavnaDuzina;
    // The answer for the first bar's geometry serves all bars of the call.
    S.f = CGeometrijaSipke(sipke[0]).PogodnaZaNastavljanje(0, 0);
    const int nacin = PomocNastavljanja::NacinVarijante(arm.m_nNastavljanje, varijanta);
    CVektor smer = reprezenti.GetSize() > 0 ? reprezenti[0].GetVektor() : CVektor(1, 0, 0);

    int rezultat = 1;
    for (int h = 0; h < sipke.GetSize() && h < podele.GetSize(); h++)
    {
        OCArray<CPodaciDelaPodeljeneSipke> delovi;
        int bez = 0;
        const int r = PomocNastavljanja::PodeliSipkuSerije(S, sipke[h], nacin, delovi, bez);
        // Any code but 0 and -4, or a nonzero bez, marks the whole call as failed, yet the loop
        // goes on and still fills podele. The caller must therefore look at the result before
        // using the pieces.
        if ((r != 0 && r != -4) || bez) rezultat = 0;
        const int n = delovi.GetSize();
        if (n > 1) podeljeno = 1;
        // Only the list of the requested variant grows, so a second call with the other variant on
        // the same array leaves the first one's pieces in place.
        CPodelaSipkeSerije& podela = podele[h];
        for (int k = 0; k < n; k++)
        {
            CPodaciDelaPodeljeneSipke& deo = delovi[k];
            deo.m_idSerije = idSerije;
            deo.m_nSipka = h;
            // The piece's own x axis, carried by its placement, is compared with the direction of
            // the first representative. For smer (1,0,0), an axis of (-1,0,0) sets the flag; a
            // perpendicular or equally directed one leaves it 0.
            CVektor osa(1, 0, 0);
            osa.Transformisi(deo.m_trPolozaj);
            deo.m_bObrnut = osa.Kolinearan(smer, Tol()) && !osa.Istosmeran(smer, Tol()) ? 1 : 0;
            (varijanta == 0 ? podela.m_arrDelovi1 : podela.m_arrDelovi2).Add(deo);
        }
        podela.m_nIndeksSipke = h;
        if (h < reprezenti.GetSize()) podela.m_Reprezent = reprezenti[h];
    }
    return rezultat;
}

// Divides a single bar, copies the result to every representative and shifts each copy into place.
// Returns 0 both on failure and when no piece was cut, so the caller treats an undivided series
// like a refused one.
int CPoplOblastiSer::PodeliSipkeKonstSerije(const CPodaciArmatureSerZaPopl& arm,
                                            const CKonstSerijaUosnovi* serija, const CId& idSerije, double x,
                                            OCArray<CPodelaSipkeSerije>& podele, CVektor& normala) const
{
    podele.RemoveAll();
    const bool naizmenicno = Naizmenicno(arm.m_nNastavljanje);
    OCArray<CDuz> reprezenti;
    serija->GetReprezente(serija->GetDuzinaReprezenta(), serija->GetParamPresekRepSred(),
                          serija->GetParamPresekRepPoc(), serija->GetParamPresekRepKraj(), reprezenti, Tol());
    normala = serija->GetLinijaSerije().GetNormala();
    if (reprezenti.GetSize() == 0) return 0;

    CBaseManager mgr(nullptr, etlLevel1);
    S4Object* o = mgr.getobjR(serija->GetParent());
    auto* pozicija = dynamic_cast<CPozicijaSipke*>(o);
    if (!pozicija)
    {
        // The object was opened even though it is of another type, so it is closed through the
        // base pointer.
        mgr.closeobj(o);
        return 0;
    }
    // The symbol bar turned about its representative by a quarter, the side by the symbol's
    // handedness.
    CPoliLinija3d sipka = serija->GetGeometrijuSimbolaSipke(0, nullptr, pozicija, 1, -1, -1, 1, 0);
    CTransform uSimbol;
    serija->GetTransformKanonToSimvolSipke(uSimbol, 0, nullptr);
    CTransform okret;
    okret.Rotiraj(reprezenti[0].GetTeme1(), reprezenti[0].GetVektor(),
                  uSimbol.Determinanta() > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2);
    sipka.Transformisi(okret);
    OCArray<CPoliLinija3d> jedna;
    jedna.Add(sipka);
    OCArray<CDuz> prvi;
    prvi.Add(reprezenti[0]);

    OCArray<CPodelaSipkeSerije> E1;
    // One slot is needed before the call, because PodeliSipkeASerije fills only the slots that
    // exist.
    E1.SetSize(1);
    int podeljeno1 = 0, podeljeno2 = 0;
    if (!PodeliSipkeASerije(arm, x, pozicija, idSerije, jedna, prvi, podeljeno1, E1, 0))
    {
        mgr.closeobj(pozicija);
        return 0;
    }
    // The pieces come from a one-bar division and all carry bar index 0, so each copy needs the
    // index of the bar it now stands for.
    auto postaviSipku = [](OCArray<CPodaciDelaPodeljeneSipke>& delovi, int i)
    {
        for (int k = 0; k < delovi.GetSize(); k++)
            delovi[k].m_nSipka = i;
    };
    for (int i = 0; i < reprezenti.GetSize(); i++)
    {
        CPodelaSipkeSerije e = E1[0];
        postaviSipku(e.m_arrDelovi1, i);
        postaviSipku(e.m_arrDelovi2, i);
        podele.Add(e);
    }
    if (naizmenicno)
    {
        OCArray<CPodelaSipkeSerije> E2;
        E2.SetSize(1);
        if (!PodeliSipkeASerije(arm, x, pozicija, idSerije, jedna, prvi, podeljeno2, E2, 1))
        {
            mgr.closeobj(pozicija);
            return 0;
        }
        for (int i = 0; i < podele.GetSize(); i++)
        {
            // Only the second list is taken from the second division; the first list and the
            // representative stay as copied from E1.
            podele[i].m_arrDelovi2 = E2[0].m_arrDelovi2;
            postaviSipku(podele[i].m_arrDelovi2, i);
        }
    }
    mgr.closeobj(pozicija);

    // The shift comes after both lists are in place, so that it is applied to the complete
    // element. With representatives starting at 0, 200 and 400, the third copy moves by 400 and
    // the first by nothing.
    for (int i = 0; i < podele.GetSize(); i++)
    {
        CTransform pomak;
        pomak.Transliraj(reprezenti[i].GetTeme1() - reprezenti[0].GetTeme1());
        podele[i].PrimeniTransform(pomak);
        podele[i].m_nIndeksSipke = i;
    }
    return podeljeno1 || podeljeno2 ? 1 : 0;
}

// Each bar of a variable series has its own geometry, so all of them are divided, unlike the
// single bar of a constant series. The results are written straight into podele without a later
// shift.
int CPoplOblastiSer::PodeliSipkePromSerije(const CPodaciArmatureSerZaPopl& arm,
                                           const CPromSerijaUosnovi* serija, const CId& idSerije, double x,
                                           OCArray<CPodelaSipkeSerije>& podele, CVektor& normala) const
{
    podele.RemoveAll();
    const bool naizmenicno = Naizmenicno(arm.m_nNastavljanje);
    CBaseManager mgr(nullptr, etlLevel1);
    S4Object* o = mgr.getobjR(serija->GetParent());
    auto* pozicija = dynamic_cast<CVarPozicijaSipke*>(o);
    if (!pozicija)
    {
        mgr.closeobj(o);
        return 0;
    }
    // The normal is the local z axis carried by the transform of the series' area.
    normala = CVektor(0, 0, 1);
    normala.Transformisi(pozicija->GetOblastSerije().GetTransform());
    OCArray<CPoliLinija3d> sipke;
    pozicija->GetIzracunateGeometrijeSipki(sipke, 0, 0, 0, nullptr, 0, 0, Tol(), 0, nullptr, nullptr, false,
                                           nullptr);
    OCArray<CDuz> reprezenti;
    pozicija->GetLinijaSerije().GetReprezenteNaOblasti(reprezenti, 0, pozicija->GetOblastSerije(), -1, 0, 0,
                                                       Tol(), 0);
    // Sized by the bars, not the representatives; a bar without a representative of its own is
    // divided all the same.
    podele.SetSize(sipke.GetSize());
    int podeljeno1 = 0, podeljeno2 = 0;
    int r = PodeliSipkeASerije(arm, x, pozicija, idSerije, sipke, reprezenti, podeljeno1, podele, 0);
    // The second variant adds to the same elements and is tried only when the first succeeded.
    if (naizmenicno && r)
        r = PodeliSipkeASerije(arm, x, pozicija, idSerije, sipke, reprezenti, podeljeno2, podele, 1);
    mgr.closeobj(pozicija);
    return podeljeno1 || podeljeno2 ? r : 0;
}
