#include "cmdsections/VagjenjePresekaPloceDlg.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"

int CVagjenjePresekaPloceDlg::gm_bCrtaSe = 1;
int CVagjenjePresekaPloceDlg::gm_bKote = 1;
double CVagjenjePresekaPloceDlg::gm_dRastojanjeOplate = -1000000;
double CVagjenjePresekaPloceDlg::gm_dRazmera = -1;
double CVagjenjePresekaPloceDlg::gm_dLevo = 0;
double CVagjenjePresekaPloceDlg::gm_dDesno = 0;
double CVagjenjePresekaPloceDlg::gm_dGore = 0;
double CVagjenjePresekaPloceDlg::gm_dDole = 0;
int CVagjenjePresekaPloceDlg::gm_nPrikazUOsnovi = 0;
int CVagjenjePresekaPloceDlg::gm_bParcijalniPresek = 0;
int CVagjenjePresekaPloceDlg::gm_nVrstaElementa = 0;
int CVagjenjePresekaPloceDlg::gm_bObrniStranu = 0;

CVagjenjePresekaPloceDlg::CVagjenjePresekaPloceDlg(CWnd* parent) : CDialog(IDD, parent)
{
    {
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            if (d->GetKolikoJeMetaraACADUnit() > 0) m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
            mgr.closeobj(d);
        }
    }
    m_presek.m_pDijalog = this;
    m_osnova.m_pDijalog = this;
    CRasporedPresekaPloce& r = m_presek.Raspored();
    r.PostaviObrniStranu(gm_bObrniStranu);
    r.PostaviTipElementa(gm_nVrstaElementa);
    r.PostaviParcijalni(gm_bParcijalniPresek, m_dMetaraPoJedinici);
}

CVagjenjePresekaPloceDlg::~CVagjenjePresekaPloceDlg() = default;

void CVagjenjePresekaPloceDlg::PonistiZapamceno()
{
    gm_bCrtaSe = gm_bKote = 1;
    gm_dRastojanjeOplate = -1000000;
    gm_dRazmera = -1;
    gm_dLevo = gm_dDesno = gm_dGore = gm_dDole = 0;
    gm_nPrikazUOsnovi = gm_bParcijalniPresek = gm_nVrstaElementa = gm_bObrniStranu = 0;
}

void CVagjenjePresekaPloceDlg::PostaviLinijuPreseka(CDuz const& linija, int obrnuta)
{
    m_linija = linija;
    m_bObrnuta = obrnuta;
}

void CVagjenjePresekaPloceDlg::PostaviPodatkePreseka(OCArray<CPodaciVagjenjePresekaPloce> const& podaci)
{
    m_presek.Raspored().Podaci().Copy(podaci);
}

int CVagjenjePresekaPloceDlg::DajIndeksSelektovanog() const
{
    int red = m_nSelektovanRed;
    if (red < 0) return -1;
    for (CArray<int> const* redovi : {&m_aRedoviParalelnih, &m_aRedoviUpravnih, &m_aRedoviMreza})
    {
        if (red < redovi->GetSize()) return (*redovi)[red];
        red -= (int)redovi->GetSize();
    }
    return -1;
}

CId CVagjenjePresekaPloceDlg::DajIdSelektovanog() const
{
    const int i = DajIndeksSelektovanog();
    auto const& podaci = m_presek.Raspored().Podaci();
    if (i < 0 || i >= podaci.GetSize()) return CId();
    return podaci[i].GetIdEntiteta();
}

void CVagjenjePresekaPloceDlg::DajIdoveEntiteta(CArray<CId>& ids) const
{
    ids.RemoveAll();
    auto const& podaci = m_presek.Raspored().Podaci();
    for (int i = 0; i < podaci.GetSize(); ++i)
        ids.Add(podaci[i].GetIdEntiteta());
}

int CVagjenjePresekaPloceDlg::DajObrniStranu() const
{
    return m_presek.Raspored().DajObrniStranu();
}

void CVagjenjePresekaPloceDlg::DajZastitneSlojeve(double& aLevo, double& aDesno, double& aGore, double& aDole,
                                                  double& Dpl) const
{
    aLevo = gm_dLevo;
    aDesno = gm_dDesno;
    aGore = gm_dGore;
    aDole = gm_dDole;
    Dpl = m_dDebljinaPloce;
}
