// Where the stirrup of each series record lies in the section plane, and whether the stirrups
// of a section form one chain.
#include "cmdsections/engine/PodaciSerijeZaPresek.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <numbers>

namespace
{
const CTacka kIshodiste(0, 0, 0);

// Both shapes get the same turn, which keeps the straight and the bent one aligned. The axis
// passes through the origin, so a turn made after a translation would also swing the stirrup to
// another place.
void Okreni(CPoliLinija3d& prava, CPoliLinija3d& savijena, const CVektor& osa, double ugao)
{
    CTransform t;
    t.SetJed();
    t.Rotiraj(kIshodiste, osa, ugao);
    prava.Transformisi(t);
    savijena.Transformisi(t);
}

void Pomeri(CPoliLinija3d& prava, CPoliLinija3d& savijena, const CVektor& v)
{
    CTransform t;
    t.SetJed();
    t.Transliraj(v);
    prava.Transformisi(t);
    savijena.Transformisi(t);
}

// A constant series: the position's bar in its canonical position, turned by the series.
bool Konstantna(CBaseManager& mgr, const CKonstSerijaUpoduznomPreseku& serija, CPoliLinija3d& prava,
                CPoliLinija3d& savijena, CId* pozicija, OCArray<int>* mapa, bool savij)
{
    const CId roditelj = serija.GetParent();
    const S4Object* o = roditelj.IsNull() ? nullptr : mgr.getobjR(roditelj);
    auto* p = dynamic_cast<const CPozicijaSipke*>(o);
    if (p)
    {
        if (pozicija) *pozicija = roditelj;
        // The bent shape comes from the position already canonical, while the straight one has to
        // be brought there below.
        p->DajSavijenuKanonizovanuPolilinijuPozicije(savijena, mapa, savij, nullptr);
        CGeometrijaSipke g = p->GetGeometrijuSipke();
        CTransform t;
        // The transform is taken from the geometry before PoliLinearizuj changes it, and is then
        // applied to the resulting polyline.
        g.GetTransformacijuUkanonskiPolozaj(t, CToler::gDefltTol);
        g.PoliLinearizuj();
        prava = g.GetPoliLinija3d();
        prava.Transformisi(t);
    }
    if (o) mgr.closeobj(o);
    if (!p) return false;
    // The turn in the plane comes before the half turn about X. With an angle of 90° the point (1,
    // 0) goes to (0, 1) and then to (0, -1); in the reverse order it would end at (0, 1).
    Okreni(prava, savijena, CVektor(0, 0, 1), serija.GetUgao());
    if (serija.GetOkoYose()) Okreni(prava, savijena, CVektor(1, 0, 0), std::numbers::pi);
    return true;
}

// A variable series: the record's bar of the position, taken back from its placement.
bool Promenljiva(CBaseManager& mgr, const CPromSerijaUpoduznomPreseku& serija, int indeks,
                 CPoliLinija3d& prava, CPoliLinija3d& savijena, CId* pozicija, OCArray<int>* mapa, bool savij)
{
    const CId roditelj = serija.GetParent();
    const S4Object* o = roditelj.IsNull() ? nullptr : mgr.getobjR(roditelj);
    auto* p = dynamic_cast<const CVarPozicijaSipke*>(o);
    bool ok = false;
    if (p)
    {
        if (pozicija) *pozicija = roditelj;
        OCArray<CPoliLinija3d> sipke;
        OCArray<CTransform> polozaji;
        p->GetIzracunateGeometrijeSipki(sipke, 0, 0, 0, &polozaji, 0, 0, CToler::gDefltTol, 0, nullptr,
                                        nullptr, false, nullptr);
        // The default index -1 fails here, so a record of a variable series must name its bar.
        ok = indeks >= 0 && indeks < sipke.GetSize() && indeks < polozaji.GetSize();
        if (ok)
        {
            CTransform t = polozaji[indeks];
            // The inverse placement brings the bar back to its own coordinates. When there is no
            // inverse the record fails, and the caller empties whatever was computed.
            ok = t.InvertujTransformaciju();
            prava = sipke[indeks];
            prava.Transformisi(t);
            // The same array is filled again with the other form of the bars, so prava had to be
            // copied out before this call.
            p->GetIzracunateGeometrijeSipki(sipke, 1, 0, 0, nullptr, 0, 0, CToler::gDefltTol, 0, nullptr,
                                            nullptr, false, nullptr);
            if (indeks < sipke.GetSize()) savijena = sipke[indeks];
            savijena.Transformisi(t);
            // When bends or the segment map are wanted, they are derived from the straight bar
            // already taken back, not from its placed form.
            if (savij || mapa)
                p->DajSavijenuPoliliniju(CGeometrijaSipke(prava), savijena, mapa, savij, true, nullptr);
        }
        if (ok)
        {
            // Turns about Z add up, so an angle of 30° with GetOkoXose makes 210°, and the closing
            // quarter turn 300°. The half turn about X does not commute with them and must stay
            // between them and the quarter turn.
            Okreni(prava, savijena, CVektor(0, 0, 1), p->GetUgao());
            if (serija.GetOkoXose()) Okreni(prava, savijena, CVektor(0, 0, 1), std::numbers::pi);
            if (serija.GetOkoYose()) Okreni(prava, savijena, CVektor(1, 0, 0), std::numbers::pi);
            Okreni(prava, savijena, CVektor(0, 0, 1), std::numbers::pi / 2);
        }
    }
    if (o) mgr.closeobj(o);
    return ok;
}
} // namespace

// Picks the reader by the class of the series, then turns the shape, brings its lowest corner to
// the origin and applies the record's translation. Results line up with podaci by index, and a
// failing record does not stop the others. When mape is given, it must point to at least as many
// arrays as there are records.
int CPodaciSerijeZaPresek::GetIzracunatePodatke(const OCArray<CPodaciSerijeZaPresek>& podaci,
                                                OCArray<CPoliLinija3d>& prave,
                                                OCArray<CPoliLinija3d>& savijene, OCArray<CId>* pozicije,
                                                OCArray<int>* mape, bool savij)
{
    const int n = podaci.GetSize();
    prave.RemoveAll();
    savijene.RemoveAll();
    // The arrays get their full size before the loop, because prava and savijena are references
    // into them and would dangle if the arrays grew.
    prave.SetSize(n);
    savijene.SetSize(n);
    if (pozicije)
    {
        pozicije->RemoveAll();
        pozicije->SetSize(n);
    }
    int sve = 1;
    CBaseManager mgr(nullptr, etlLevel1);
    for (int i = 0; i < n; ++i)
    {
        const CPodaciSerijeZaPresek& r = podaci[i];
        CPoliLinija3d& prava = prave[i];
        CPoliLinija3d& savijena = savijene[i];
        CId* pozicija = pozicije ? &(*pozicije)[i] : nullptr;
        OCArray<int>* mapa = mape ? &mape[i] : nullptr;
        const S4Entity* e = r.m_idSerije.IsNull() ? nullptr : mgr.getentR(r.m_idSerije);
        bool ok = false;
        if (auto* k = dynamic_cast<const CKonstSerijaUpoduznomPreseku*>(e))
            ok = Konstantna(mgr, *k, prava, savijena, pozicija, mapa, savij);
        else if (auto* v = dynamic_cast<const CPromSerijaUpoduznomPreseku*>(e))
            ok = Promenljiva(mgr, *v, r.m_nIndeksSipke, prava, savijena, pozicija, mapa, savij);
        if (e) mgr.closeent(e);
        if (!ok)
        {
            // The slot stays in place, emptied, so later indexes still match. Its entry in
            // pozicije may already name the parent, as with a variable series whose bar index is
            // out of range.
            prava.BrisiSve();
            savijena.BrisiSve();
            sve = 0;
            continue;
        }
        // The turns precede the corner shift because they move the corner: a box from (0, 0) to
        // (40, 20) turned about X lies between Y -20 and 0, and only the shift by (0, 20) brings
        // its lowest corner back to the origin.
        if (r.m_bRotiranOkoX) Okreni(prava, savijena, CVektor(1, 0, 0), std::numbers::pi);
        if (r.m_bRotiranOkoY) Okreni(prava, savijena, CVektor(0, 1, 0), std::numbers::pi);
        // The corner is measured on the straight stirrup alone and the shift applied to both, so
        // the bent one need not touch the origin itself.
        const CVektor doIshodista(prava.GetGabarit().GetMinTeme(), kIshodiste);
        if (!doIshodista.IsNull(CToler::gDefltTol)) Pomeri(prava, savijena, doIshodista);
        Pomeri(prava, savijena, r.m_translacija);
    }
    return sve;
}

// Tests the straight stirrups where their current translations put them. With premesti the old
// translations are lost, and the result stays 0 because the moved stirrups are not tested again.
int CPodaciSerijeZaPresek::ProveriPovezanost(OCArray<CPodaciSerijeZaPresek>& podaci, int premesti)
{
    OCArray<CPoliLinija3d> prave, savijene;
    GetIzracunatePodatke(podaci, prave, savijene, nullptr, nullptr, true);
    if (CPoliLinija3d::PovezanNiz(prave, CToler::gDefltTol)) return 1;
    if (!premesti) return 0;
    // With zero translations the recomputed first node depends only on shape and turns. A stirrup
    // starting at (0, 20, 0) then gets the translation (0, -20, 0).
    for (int i = 0; i < podaci.GetSize(); ++i)
        podaci[i].m_translacija = CVektor(0, 0, 0);
    GetIzracunatePodatke(podaci, prave, savijene, nullptr, nullptr, true);
    // A record without a polyline has no first node and keeps the zero translation.
    for (int i = 0; i < podaci.GetSize(); ++i)
        if (prave[i].BrojCvorova() > 0)
            podaci[i].m_translacija = podaci[i].m_translacija + CVektor(prave[i].GetCvor(0), kIshodiste);
    return 0;
}
