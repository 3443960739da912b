// The preview of the alignment of several stirrup sections cut by one line: every section's
// stirrup, the current one highlighted with its current snap point, the point under the cursor
// and the bars as a provisional engine run lays them. Snap points of a section: for segment k of
// its straight stirrup, code 2k its start node, 2k + 1 its middle, 2k + 2 the end of the last.
#pragma once

#include "classlib/CArray.h"
#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/IDijalogVisePreseka.h"
#include "cmdsections/engine/PodaciSerijeZaPresek.h"
#include "cmdsections/engine/PodaciTackeZaCrtanje.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "gfxcontext/EditWithCmndGC.h"

class CMDSECTIONS_API CEditWithCmndGCravnanjeVisePreseka : public CEditWithCmndGC
{
public:
    // The sorted cut parameters, the series of each and the series records; the stirrups
    // computed, section 0 and its snap point 0 current, no cursor snap.
    void UcitajPreseke(const CArray<double>& parametri, const CArray<int>& indeksi,
                       const OCArray<CPodaciSerijeZaPresek>& serije);
    // The cut bars and their heights; the bar points computed.
    void PostaviSipke(const OCArray<CId>& sipke, const CArray<double>& visine);
    // Both stirrup arrays and the bar points anew (a temporary engine lays the bars).
    void Izracunaj();
    // Whether the straight stirrups still form one chain.
    int Povezani();

    // The number of snap points of a section (0 for an empty stirrup) and the point of a code.
    int BrojTacaka(int presek) const;
    CTacka2d TackaHvatanja(int presek, int kod) const;

    // Section presek's translation grows by v when the sections stay connected (recomputed,
    // redrawn; true), else it is kept (false).
    bool Pomeri(int presek, const CVektor& v);
    // The flip about X (okoX) or about Y of the current section, kept only while connected.
    bool Obrni(bool okoX);
    // One section back (-1) or forward (1), its snap point 0; the dialog told.
    void Korak(int smer);

    // The click at a world point: the nearest snap point within r, the current section's first.
    void KlikUTacki(const CTacka2d& x, double r);
    // The cursor at a world point: the snap point within r, another section's before the
    // current one's.
    void KursorUTacki(const CTacka2d& x, double r);
    // The section under the cursor moved so that its snap point meets the current snap point;
    // false when nothing moved.
    bool PrivuciPodKursorom();

    int DajTekuciPresek() const { return m_nTekuciPresek; }
    int DajTekucuTacku() const { return m_nTekucaTacka; }
    int DajPresekPodKursorom() const { return m_nPresekPodKursorom; }
    int DajTackuPodKursorom() const { return m_nTackaPodKursorom; }
    const CArray<double>& DajParametre() const { return m_parametri; }
    const CArray<int>& DajIndekse() const { return m_indeksi; }
    const OCArray<CPodaciSerijeZaPresek>& DajSerije() const { return m_serije; }
    OCArray<CPodaciSerijeZaPresek>& DajSerijeW() { return m_serije; }
    const OCArray<CPoliLinija3d>& DajPrave() const { return m_prave; }
    const OCArray<CPoliLinija3d>& DajSavijene() const { return m_savijene; }
    const OCArray<CPodaciTackeZaCrtanje>& DajTacke() const { return m_tacke; }

    void Draw() override;
    void DrawEx() override;

    IDijalogVisePreseka* m_pDijalog = nullptr;

protected:
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    void Osvezi();
    // The section-line symbol needs a view that keeps the x and y directions.
    bool PravPogled();

    int m_nTekuciPresek = 0, m_nTekucaTacka = 0;
    int m_nPresekPodKursorom = -1, m_nTackaPodKursorom = -1;
    CArray<double> m_parametri;
    CArray<int> m_indeksi;
    OCArray<CPodaciSerijeZaPresek> m_serije;
    OCArray<CPoliLinija3d> m_prave, m_savijene;
    OCArray<CId> m_sipke;
    CArray<double> m_visine;
    OCArray<CPodaciTackeZaCrtanje> m_tacke;
};
