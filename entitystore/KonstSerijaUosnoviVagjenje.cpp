/*
 * Builds a section view from a bar series shown in plan. The plan series gathers its bars,
 * spacings, plane normal and hook types and hands them to the section data object, which computes
 * the cut. That object is later read back by the section series, which lays out one straight
 * series line through the cut bars, with its box, dimension position and parent. The data must
 * therefore be filled by VagjenjePreseka before NapraviKSPop is called with it.
 */
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PodaciVagjenjePresekaPloce.h"
#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>

int CKonstSerijaUosnovi::VagjenjePreseka(const CDuz& linija, double tolUgla, CDuz& linijaUravni,
                                         CPodaciVagjenjePresekaPloce& podaci) const
{
    const APozicijaSipke* pozicija = Pozicija();
    const double metaraPoJedinici = podaci.PostaviObjekat(CId(objectId()), GetParent(), pozicija, 1);
    std::vector<CPoliLinija3d> sipke;
    DajSipke(sipke);
    std::vector<double> razmaci;
    CPodaciVagjenjePresekaPloce::RazmaciSipki(GetLinijaSerije(), razmaci);
    // Called back with a bar index k to supply the bent and unbent shape of that bar. It answers
    // false when the unbent shape has fewer than 2 vertices or no transform exists. The axis
    // starts as X or Y, by GetReprPoX, and is turned by the same transform that places the symbol.
    auto poDuzini = [this](int k, CPoliLinija3d& savijena, CPoliLinija3d& nesavijena, CVektor& osa)
    {
        nesavijena = GetGeometrijuSimbolaSipke(k, nullptr, nullptr, 0, -1.0, -1.0, 0, 0);
        savijena = GetGeometrijuSimbolaSipke(k, nullptr, nullptr, 1, -1.0, -1.0, 1, 0);
        CTransform T;
        if (nesavijena.BrojCvorova() < 2 || !GetTransformKanonToSimvolSipke(T, k, nullptr)) return false;
        osa = GetReprPoX() ? CVektor::xVektor : CVektor::yVektor;
        osa.Transformisi(T);
        return true;
    };
    // A series without a position is passed on with hook type 0 at both ends.
    return podaci.PresekSerije(sipke, razmaci, GetLinijaSerije().GetNormaluNaRavan(), linija, tolUgla,
                               poDuzini, pozicija ? pozicija->GetTipKuke(1) : 0,
                               pozicija ? pozicija->GetTipKuke(2) : 0, metaraPoJedinici, linijaUravni);
}

// Every refusal comes before the first change to this series, gabariti or poli, so a false answer
// leaves all three as they were.
bool AKonstSerijaPresek::NapraviIzPreseka(int delimicno, const ASerija& serija,
                                          const CPodaciVagjenjePresekaPloce& podaci,
                                          OCArray<CGabarit2d>& gabariti, CPoliLinija3d& poli)
{
    const CToler& tol = CToler::gDefltTol;
    double korak = 0.0;
    // One segment with a bar count can only describe even spacing, so unequal steps are refused.
    // The step value itself is not needed afterwards.
    if (podaci.GetVrsta() != CPodaciVagjenjePresekaPloce::evPopreko || !podaci.JednakKorak(korak))
        return false;
    const OCArray<CTacka>& tacke = podaci.GetTacke();
    const int n = tacke.GetSize();
    // The bars are laid on the X axis: only the X of the first and last point is used.
    const CDuz duz(CTacka(tacke[0].GetX(), 0, 0), CTacka(tacke[n - 1].GetX(), 0, 0));
    CLinijaSerije linija;
    if (!linija.SetDuz(duz, CVektor::zVektor, tol) || !linija.SetBrojKomadaNaSegmentu(0, n)) return false;
    if (delimicno)
    {
        // The first two and the last two bars.
        CArray<int> prikazane;
        // With n = 7 the indices 0, 1, 5 and 6 are shown.
        for (int i = 0; i < n; ++i)
            if (n <= 4 || i < 2 || i >= n - 2) prikazane.Add(i);
        linija.PostaviNizIndeksovZaRedakPrikaz(0, prikazane);
    }
    const double r = 0.5 * podaci.GetPrecnik();
    // Half a diameter is added around the bar centres: for diameter 0.012 and centres from 0 to 1
    // the box runs from (-0.006, -0.006) to (1.006, 0.006).
    gabariti.Add(CGabarit2d(CTacka2d(duz.GetTeme1().GetX() - r, -r), CTacka2d(duz.GetTeme2().GetX() + r, r)));
    // The box just added guarantees an element 0. Boxes already in the caller's array count too,
    // so the dimension line goes below the lowest of them all.
    double najniza = gabariti[0].GetMinTeme().GetY();
    for (int i = 1; i < gabariti.GetSize(); ++i)
        najniza = std::min(najniza, gabariti[i].GetMinTeme().GetY());
    linija.SetRefTackuKotneLinije(CTacka(duz.GetTeme1().GetX(), najniza - VertGabKote(TipSerije(), 1.0), 0),
                                  1, tol);
    SetLinijaSerije(linija);
    PostaviRucnoPodesavanjePrikaza(delimicno);
    SetParent(serija.GetParent());
    // The style name stays empty when no document can be opened.
    CString stil;
    CBaseManager mgr(serija.database());
    if (CDokument* d = CDokument::getR(mgr))
    {
        stil = d->GetStilKoteR().DajDefaultNazivStila(EKlasaStilaKotiranja::SerijaUPoprecnomPreseku, 0);
        mgr.closeobj(d);
    }
    SetStilKotiranja(stil);
    poli = CPoliLinija3d();
    poli.DodajSegment(duz, TPL_KRAJ, 0, tol);
    return true;
}

bool CKonstSerijaUpoprecnomPreseku::NapraviKSPop(int delimicno, const CKonstSerijaUosnovi& serija,
                                                 const CPodaciVagjenjePresekaPloce& podaci,
                                                 OCArray<CGabarit2d>& gabariti, CPoliLinija3d& poli)
{
    return NapraviIzPreseka(delimicno, serija, podaci, gabariti, poli);
}
