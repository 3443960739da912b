// The slab section dialog: the cut reinforcement of a slab or a wall laid out in its thickness
// (section preview) and in plan with the cutting line (plan preview). Its choices that outlive
// one run are class statics, alive while the module is loaded; negative values are not yet set.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/EditWithCmndGCploce.h"
#include "cmdsections/EditWithCmndGCpresekPloce.h"
#include "cmdsections/IDijalogPresekPloce.h"
#include "ui/CDialog.h"

class CMDSECTIONS_API CVagjenjePresekaPloceDlg : public CDialog, public IDijalogPresekPloce
{
public:
    enum
    {
        IDD = 24004,
        kPresek = 24017,
        kOsnova = 1105,
    };

    explicit CVagjenjePresekaPloceDlg(CWnd* parent = nullptr);
    ~CVagjenjePresekaPloceDlg() override;

    // The statics back to their values at loading.
    static void PonistiZapamceno();

    // The line as the command keeps it and whether the user gave it the other way round.
    void PostaviLinijuPreseka(CDuz const& linija, int obrnuta);
    // A copy of the records into the section preview.
    void PostaviPodatkePreseka(OCArray<CPodaciVagjenjePresekaPloce> const& podaci);

    // IDijalogPresekPloce
    // The record of the selected row, counted over the grids of bars along, bars across and
    // meshes in that order.
    int DajIndeksSelektovanog() const override;
    CId DajIdSelektovanog() const override;
    void DajIdoveEntiteta(CArray<CId>& ids) const override;
    // The section preview's flag.
    int DajObrniStranu() const override;
    bool CrtaSeOplata() const override { return gm_bCrtaSe != 0; }
    bool ParcijalniPresek() const override { return gm_bParcijalniPresek != 0; }
    double MetaraPoJedinici() const override { return m_dMetaraPoJedinici; }
    // The remembered covers and this run's thickness.
    void DajZastitneSlojeve(double& aLevo, double& aDesno, double& aGore, double& aDole,
                            double& Dpl) const override;

    static int gm_bCrtaSe, gm_bKote;
    // The common cover; 0 when the four differ, -1000000 before the first run.
    static double gm_dRastojanjeOplate;
    static double gm_dRazmera;
    static double gm_dLevo, gm_dDesno, gm_dGore, gm_dDole;
    // 0 the cut objects in plan, 1 all.
    static int gm_nPrikazUOsnovi;
    static int gm_bParcijalniPresek;
    // 0 a slab, 1 a wall.
    static int gm_nVrstaElementa;
    static int gm_bObrniStranu;

    CEditWithCmndGCpresekPloce m_presek;
    CEditWithCmndGCploce m_osnova;

protected:
    // Row -> record of each grid; the selected row over the three, -1 for none.
    CArray<int> m_aRedoviParalelnih, m_aRedoviUpravnih, m_aRedoviMreza;
    int m_nSelektovanRed = -1;
    CDuz m_linija;
    int m_bObrnuta = 0;
    double m_dDebljinaPloce = 0.0;
    double m_dMetaraPoJedinici = 1.0;
};
