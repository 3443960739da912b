// The preview of the section extraction dialog: the stirrups of the cut series (or a spiral's
// section), the formwork outline with its per-segment offsets and an optional slab, and the bars
// the section engine laid, which the user orders along their rows and regroups for labels.
#pragma once

#include "classlib/CArray.h"
#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/engine/PodaciSerijeZaPresek.h"
#include "cmdsections/engine/PodaciTackeZaCrtanje.h"
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Transform.h"
#include "gfxcontext/EditWithCmndGC.h"

#include <vector>

// What the preview tells its dialog.
class AVlasnikPrikazaVadjenja
{
public:
    virtual ~AVlasnikPrikazaVadjenja() = default;
    // The selected formwork segment changed (fokus: the user clicked it).
    virtual void PromenjenIzborSegmenta(bool fokus) = 0;
    virtual void PromenjenIzborSipke() = 0;
    // The bar under the cursor: its position and group, or an empty id.
    virtual void SipkaPodKursorom(const CId& pozicija, int skupina) = 0;
    virtual void PromenjeneSkupine() = 0;
};

// One context menu item: its command and text.
struct SStavkaMenija
{
    unsigned int m_nKomanda = 0;
    CString m_strTekst;
};

class CMDSECTIONS_API CEditWithCmndGCvadjenjePresekaPoduzna : public CEditWithCmndGC
{
public:
    static constexpr unsigned int kPrvaKomanda = 15110;

    // Loads the series, the cut bars and their parameters: circle mode for a single series of a
    // circular bar, the stirrups in the section plane and a pen weight per series.
    void PostaviSerije(const OCArray<CPodaciSerijeZaPresek>& serije, const OCArray<CId>& sipke,
                       const CArray<double>& parametri);
    // Loads the section of a spiral and the bars inside it.
    void PostaviSpiralu(const CId& spirala, const OCArray<CId>& sipke, const CArray<double>& parametri);

    // The formwork at the distance a; 0 when the per-segment offsets or the slab fail.
    int IzracunajOplatu(int crtaSe, double a, int resetujOfsete, int ploca, double levo, double desno,
                        int polozajPloce, int stranePloce);
    // The offset of segment s of outline k (flat order of the outlines' segments).
    double DajOfset(int k, int s) const;
    void PostaviOfset(int k, int s, double ofset);
    // The whole array; an empty one gives one zero per segment and no selected segment.
    void PostaviOfsete(const CArray<double, double>& ofseti);
    const CArray<double, double>& DajOfsete() const { return m_ofseti; }
    // 1 when the offsets differ; equal non-zero ones are added to a and become zero (0).
    int SaberiOfsete(double& a);

    // Sets the engine up anew (with the grouping over the whole section when grupisanje is 1)
    // or only refreshes the bar points from it.
    void OsveziRaspored(int ispocetka, int grupisanje);
    // 0 to the start, 1 one back, 2 one forward, 3 to the end of its row.
    void PomeriSipku(int vrsta);

    int JePosebanPresek() const { return m_bSpirala || m_bKrug; }
    int DajIzabranuTacku() const { return m_nIzabranaTacka; }
    void IzaberiTacku(int i);
    const CPreseciSipkiSaUzengijom& DajEngine() const { return m_engine; }
    CPreseciSipkiSaUzengijom& DajEngineW() { return m_engine; }
    const OCArray<CPodaciSerijeZaPresek>& DajSerije() const { return m_serije; }
    const OCArray<CPodaciTackeZaCrtanje>& DajTacke() const { return m_tacke; }
    const OCArray<CPoliLinija3d>& DajOplate() const { return m_oplata; }
    const OCArray<CPoliLinija3d>& DajKonacnuOplatu() const { return m_konacnaOplata; }
    const OCArray<CPoliLinija3d>& DajUzengije() const { return m_savijene; }
    const CArray<double>& DajDebljine() const { return m_debljine; }
    double DajPrecnikKruga() const { return m_dPrecnikKruga; }
    int DajIzabraniSegment() const { return m_nIzabraniSegment; }
    int DajIzabranuOplatu() const { return m_nIzabranaOplata; }
    void IzaberiSegment(int oplata, int segment, bool fokus);

    // The context menu of the selected bar (groups of its position listed anew); empty without one.
    std::vector<SStavkaMenija> StavkeMenija();
    // A command of that menu; false for another command.
    bool IzvrsiKomandu(unsigned int komanda);

    // The group colours kept against the background, in order.
    static std::vector<unsigned long> PaletaSkupina(unsigned long pozadina);
    // The group a new group takes among the sorted groups in use.
    static int NovaSkupina(const CArray<int>& skupine);

    // The menu of the selected bar at the window point; the command picked (and carried out),
    // 0 for none.
    unsigned int OtvoriMeni(CPoint point);
    // The selection at a window point: a formwork segment within 4 pixels unless it is the
    // selected one, else a bar within half its diameter along x and y, else nothing.
    void IzaberiUTacki(CPoint point);
    // The bar point under the cursor (the disc of its diameter grown by 8 pixels), -1 none.
    int TackaPodKursorom(CPoint point);

    void Draw() override;
    void DrawEx() override;

    AVlasnikPrikazaVadjenja* m_pVlasnik = nullptr;
    CTransform m_prikaz;

protected:
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnKillFocus(CWnd* newWnd) override;

private:
    CTacka2d USvet(CPoint point);
    // The bar point in the view; the nearest one to x (first of equals), with r >= 0 only those
    // within the disc of radius sqrt(D * D + r * r) about them, D their diameter.
    CTacka2d Tacka2d(int i);
    int NajblizaTacka(const CTacka2d& x, double r);
    int Ravna(int k, int s) const;
    int BrojSegmenata() const;

    double m_dPrecnikKruga = 0;
    OCArray<CPodaciSerijeZaPresek> m_serije;
    OCArray<CPoliLinija3d> m_prave, m_savijene;
    CArray<double> m_debljine;
    OCArray<CId> m_sipke;
    CArray<double> m_parametri;
    OCArray<CPoliLinija3d> m_oplata, m_konacnaOplata;
    CArray<double, double> m_ofseti;
    OCArray<CPodaciTackeZaCrtanje> m_tacke;
    CArray<int> m_pocetciRedova;
    CPreseciSipkiSaUzengijom m_engine;
    int m_nIzabranaTacka = -1, m_nIzabranaOplata = -1, m_nIzabraniSegment = -1;
    int m_bSpirala = 0;
    int m_bPloca = 0;
    CId m_idSpirale;
    int m_bKrug = 0;
    int m_nPodKursorom = -1;
    CArray<int> m_skupine, m_brojevi;
};
