// Draws a bar series of the strip footing into a preview as the drawing would show a constant
// series with its dimension line: a temporary position and series, never added to a drawing,
// draw themselves. CrtajSeriju takes a series line across the picture, CrtajKosuSeriju the
// longitudinal bars along a sloped face.
#pragma once

#include "elementwizards/footing/ui/DrawHelper.h"
#include "entitystore/PodaciZaDCCrtanjeSerije.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/series/LinijaSerije.h"

class APodaciOblikSipke;
class CPodaciSerijePoduzne;
class CPodaciStilaKote_SerijaUPoduznomPreseku;
class CPodaciStilaKote_SerijaUPoprecnomPreseku;
class CWizardTemeljnaTraka;

// What a series draws: its temporary position, its series line with the dimension line's
// reference point, whether it is drawn in cross section (the line has no height) and the record
// of the kind drawn, its label fonts scaled. The records point to the position: the holder is
// not copied once made.
struct SSerijaTT
{
    SSerijaTT() = default;
    SSerijaTT(const SSerijaTT&) = delete;
    SSerijaTT& operator=(const SSerijaTT&) = delete;

    CPozicijaSipke pozicija;
    CLinijaSerije linija;
    bool uPoprecnom = true;
    CPodaciZaDCCrtanjeKSPop pop;
    CPodaciZaDCCrtanjeKSPod pod;
};

class CDrawHelperTT : public CDrawHelper
{
public:
    using CDrawHelper::CDrawHelper;
    ~CDrawHelperTT() override;

    // The pen of the break line on top of the wall stub; not owned.
    void PostaviDruguOlovku(const pgLinija* olovka) { m_pDrugaOlovka = olovka; }

    // The series (a CPodaciSerijeUzn or CPodaciSerijePoduzne) with its line moved up by y0 when
    // y0 > 0; label fonts times s (0 hides the label text); v in both label switches; the
    // dimension line f tick sizes below the line's first node.
    template <class S>
    void CrtajSeriju(const CWizardTemeljnaTraka& w, const S& serija, const APodaciOblikSipke& oblik,
                     const CPodaciStilaKote_SerijaUPoprecnomPreseku* stilPoprecni,
                     const CPodaciStilaKote_SerijaUPoduznomPreseku* stilPoduzni, double s, double y0, int v,
                     double f)
    {
        SSerijaTT t;
        PripremiSeriju(t, w, serija.m_strOblArm, serija.m_nRedniBroj, serija.m_poliLinijaSipke,
                       serija.m_linijaSerije, oblik, stilPoprecni, stilPoduzni, s, y0, v, f);
        Nacrtaj(t);
    }
    // The bars cut along a sloped face: the dimension line f tick sizes off its left end, to
    // the right of the line for strana 1, to the left otherwise.
    void CrtajKosuSeriju(const CWizardTemeljnaTraka& w, const CPodaciSerijePoduzne& serija,
                         const APodaciOblikSipke& oblik, const CPodaciStilaKote_SerijaUPoprecnomPreseku* stil,
                         double s, int v, int strana, double f);

    // What the two draw.
    void PripremiSeriju(SSerijaTT& out, const CWizardTemeljnaTraka& w, const CString& oblArm, int redniBroj,
                        const CPoliLinija3d& sipka, const CLinijaSerije& linija,
                        const APodaciOblikSipke& oblik,
                        const CPodaciStilaKote_SerijaUPoprecnomPreseku* stilPoprecni,
                        const CPodaciStilaKote_SerijaUPoduznomPreseku* stilPoduzni, double s, double y0,
                        int v, double f) const;
    void PripremiKosuSeriju(SSerijaTT& out, const CWizardTemeljnaTraka& w, const CPodaciSerijePoduzne& serija,
                            const APodaciOblikSipke& oblik,
                            const CPodaciStilaKote_SerijaUPoprecnomPreseku* stil, double s, int v, int strana,
                            double f) const;

private:
    void Nacrtaj(const SSerijaTT& s);
    // The tick size e in drawing units times f.
    double Pomak(const CEntPrDataSet_SerijaBazna& svojstva, double f) const;
};
