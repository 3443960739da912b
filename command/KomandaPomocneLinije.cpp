/*
 * Draws offset curves at a given distance beside the selected lines, on the side of a picked
 * point. The command asks for distance, selection and point, then UlancajPomocneLinije cuts the
 * lines at their crossings and joins the pieces into plane chains. PomocneLinijeLanca offsets a
 * chain both ways and keeps the nearer result, which goes to MaterijalizujOplatu. The helpers that
 * compare and chain pieces look at segment 0 alone, so Razbij has to run before them.
 */
#include "command/KomandaPomocneLinije.h"

#include "command/Ads.h"
#include "command/KomandaTipskaSipka.h"
#include "command/SelectionConditionPomocneLinije.h"
#include "command/SelectionSetIterator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDbPolyline.h"

#include <cmath>
#include <memory>

namespace
{
// Keeps the last distance entered, which the next run offers as its starting value.
double gRastojanje = 2.0;

// One polyline per segment.
void Razbij(OCArray<CPoliLinija3d>& linije, CToler const& tol)
{
    OCArray<CPoliLinija3d> delovi;
    for (int i = 0; i < linije.GetSize(); ++i)
        for (int s = 0; s < linije[i].BrojSegmenata(); ++s)
        {
            ASegment3d* seg = nullptr;
            linije[i].GetSegment(s, seg);
            // GetSegment hands over a new object, so it is owned here at once and freed on every
            // path.
            std::unique_ptr<ASegment3d> vlasnik(seg);
            CPoliLinija3d deo;
            if (seg && deo.DodajSegment(*seg, TPL_BILO_KOJI, 0, tol)) delovi.Add(deo);
        }
    linije = delovi;
}

void PodeliUPresecima(OCArray<CPoliLinija3d>& delovi, CToler const& tol)
{
    const int n = delovi.GetSize();
    // Lengths are measured once, before any cut. A cut adds a vertex inside a piece but changes
    // neither its length nor the number of pieces, so the parameters and n stay valid throughout.
    CArray<double, double> duzine;
    for (int i = 0; i < n; ++i)
        duzine.Add(delovi[i].Duzina());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
        {
            CArray<double, double> pi, pj;
            CPoliLinija3d::Preseci(delovi[i], delovi[j], pi, pj, tol, 1);
            for (int k = 0; k < pi.GetSize() && k < pj.GetSize(); ++k)
            {
                int seg = 0;
                double u = 0;
                const CTacka ti = delovi[i].GetTackuOdParam(pi[k], duzine[i], seg, u, tol);
                delovi[i].PodeliSegment(ti, tol);
                const CTacka tj = delovi[j].GetTackuOdParam(pj[k], duzine[j], seg, u, tol);
                delovi[j].PodeliSegment(tj, tol);
            }
        }
}

bool Isti(CPoliLinija3d const& a, CPoliLinija3d const& b, CToler const& tol)
{
    CDuz da, db;
    CLuk la, lb;
    const ASegment3d::tip_seg3d ta = a.GetSegment(0, da, la, tol), tb = b.GetSegment(0, db, lb, tol);
    if (ta != tb) return false;
    return ta == ASegment3d::SG_DUZ3D ? da.IsMathEqual(db, tol) : la.IsMathEqual(lb, tol);
}

void UkloniDuplikate(OCArray<CPoliLinija3d>& delovi, CToler const& tol)
{
    // The inner loop runs backwards so that a removal does not shift pieces still to be compared;
    // the earliest of equal pieces stays.
    for (int i = 0; i < delovi.GetSize(); ++i)
        for (int j = delovi.GetSize() - 1; j > i; --j)
            if (Isti(delovi[i], delovi[j], tol)) delovi.RemoveAt(j);
}

bool Ravanska(CPoliLinija3d const& p, CToler const& tol)
{
    CTransform t;
    return p.Ravanska(t, tol) != 0;
}

void Ulancaj(OCArray<CPoliLinija3d> const& delovi, OCArray<CPoliLinija3d>& lanci, CToler const& tol)
{
    for (int i = 0; i < delovi.GetSize(); ++i)
    {
        ASegment3d* seg = nullptr;
        delovi[i].GetSegment(0, seg);
        std::unique_ptr<ASegment3d> vlasnik(seg);
        if (!seg) continue;
        bool uzet = false;
        for (int k = 0; k < lanci.GetSize() && !uzet; ++k)
        {
            // The segment is tried on a copy, because it may be refused or take the chain out of
            // its plane; the chain itself must then remain as it was.
            CPoliLinija3d kopija(lanci[k]);
            if (kopija.DodajSegment(*seg, TPL_BILO_KOJI, 0, tol) && Ravanska(kopija, tol))
            {
                lanci[k] = kopija;
                uzet = true;
            }
        }
        if (!uzet) lanci.Add(delovi[i]);
    }
}

void Spoji(OCArray<CPoliLinija3d>& lanci, CToler const& tol)
{
    // Starts over after each join, since the indices have shifted and the longer chain may now fit
    // one refused before. Each join removes a chain, so the loop ends.
    for (bool spojeni = true; spojeni;)
    {
        spojeni = false;
        for (int j = 0; j < lanci.GetSize() && !spojeni; ++j)
            for (int k = j + 1; k < lanci.GetSize() && !spojeni; ++k)
            {
                CPoliLinija3d kopija(lanci[j]);
                if (kopija.Nadovezi(lanci[k], tol) && Ravanska(kopija, tol))
                {
                    lanci[j] = kopija;
                    lanci.RemoveAt(k);
                    spojeni = true;
                }
            }
    }
}

// The offset curves at d with the distance of the nearest of them from the point; 1e30 when
// the offset fails or gives nothing.
double Ofset(AcDbPolyline const& pl, double d, CTacka const& tacka, OCArray<CPoliLinija3d>& out,
             CToler const& tol)
{
    AcDbVoidPtrArray krive;
    double najmanje = 1e30;
    if (pl.getOffsetCurves(d, krive) != Acad::eOk) return najmanje;
    for (int i = 0; i < krive.length(); ++i)
    {
        // The offset returns new objects outside any drawing, which the caller must delete; the
        // pointer does so even for a curve that is skipped.
        std::unique_ptr<AcDbPolyline> kriva(static_cast<AcDbPolyline*>(krive[i]));
        CPoliLinija3d p(*kriva);
        if (p.BrojSegmenata() == 0) continue;
        const double r = (p.NajblizaTacka(tacka, false, tol) - tacka).Duzina();
        if (r < najmanje) najmanje = r;
        out.Add(p);
    }
    return najmanje;
}
} // namespace

// The order matters. Cutting leaves several segments in one piece, so the pieces are broken up a
// second time before duplicates are sought and chains built. The input is copied and stays
// unchanged.
void UlancajPomocneLinije(OCArray<CPoliLinija3d> const& ulaz, OCArray<CPoliLinija3d>& lanci,
                          CToler const& tol)
{
    OCArray<CPoliLinija3d> delovi(ulaz);
    Razbij(delovi, tol);
    PodeliUPresecima(delovi, tol);
    Razbij(delovi, tol);
    UkloniDuplikate(delovi, tol);
    Ulancaj(delovi, lanci, tol);
    for (int i = 0; i < lanci.GetSize(); ++i)
        lanci[i].Peglanje(tol);
    Spoji(lanci, tol);
}

void PomocneLinijeLanca(CPoliLinija3d const& lanac, double d, CTacka const& strana,
                        OCArray<CPoliLinija3d>& out, CToler const& tol)
{
    AcDbPolyline pl;
    if (!lanac.MakeAcDbPolyline(pl, -1, tol)) return;
    OCArray<CPoliLinija3d> plus, minus;
    const double rPlus = Ofset(pl, d, strana, plus, tol);
    const double rMinus = Ofset(pl, -d, strana, minus, tol);
    // The smaller distance wins, and a tie goes to plus. A failed side reports 1e30 and so loses
    // to one that worked: 1e30 against 3 takes minus.
    out.Append(rPlus > rMinus ? minus : plus);
}

void KomandaPomocneLinije()
{
    double d = gRastojanje;
    if (!CAds::GetDouble(ZA_PREVOD(L"Rastojanje"), d)) return;
    // The side comes from the picked point, so the sign of the entry has no meaning; -2 works as
    // 2.
    gRastojanje = d = std::fabs(d);

    CArray<CId> ids;
    {
        CSelectionConditionPomocneLinije uslov;
        for (CSelectionSetIterator it(uslov); !it.IsDone(); it.Next())
            ids.Add(it);
    }
    int opcija = -1;
    CTacka strana;
    if (CAds::GetPoint3d(ZA_PREVOD(L"Tacka koja odredjuje stranu"), L"", opcija, strana, nullptr) != RTNORM)
        return;

    OCArray<CPoliLinija3d> linije;
    for (int i = 0; i < ids.GetSize(); ++i)
        CSelectionConditionPomocneLinije::PretvoriUPoliLinije(linije, ids[i]);
    const CToler tol = CToler::gDefltTol;
    OCArray<CPoliLinija3d> lanci;
    UlancajPomocneLinije(linije, lanci, tol);
    for (int i = 0; i < lanci.GetSize(); ++i)
    {
        // Has to be new for each chain, because the results are appended and earlier curves would
        // be drawn again.
        OCArray<CPoliLinija3d> krive;
        PomocneLinijeLanca(lanci[i], d, strana, krive, tol);
        for (int k = 0; k < krive.GetSize(); ++k)
        {
            OCArray<AcDbObjectId> napravljene;
            MaterijalizujOplatu(krive[k], napravljene, 0);
        }
    }
}
