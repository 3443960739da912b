#include "cmdbarseries/dialogs/OblastSerijeDlgOsnova.h"
#include "cmdbarseries/dialogs/ZajednickeGrupePromSerije.h"
#include "entitystore/Serija.h"

COblastSerijeDlgOsnova::COblastSerijeDlgOsnova(UINT idd, CWnd* parent, int izborCrta,
                                               ABitmapBtnSTNotificationHandler* krajevi, double const& gore,
                                               double const& dole)
    : CSerijaDlgOsnova(idd, parent, izborCrta, krajevi), m_dOfsetGore(gore), m_dOfsetDole(dole)
{
    m_prikazOblasti.m_pDijalog = this;
    m_prikazGore.m_pDijalog = this;
    m_prikazDole.m_pDijalog = this;
}

double COblastSerijeDlgOsnova::DajOfsetStrane0()
{
    return CZajednickeGrupePromSerije::OfsetStrane(0, m_prikazOblasti.NultiSegmentGore(), m_dOfsetGore,
                                                   m_dOfsetDole);
}

double COblastSerijeDlgOsnova::DajOfsetStrane2()
{
    return CZajednickeGrupePromSerije::OfsetStrane(2, m_prikazOblasti.NultiSegmentGore(), m_dOfsetGore,
                                                   m_dOfsetDole);
}

CLinijaSerije const& COblastSerijeDlgOsnova::DajLinijuSerije()
{
    return RadnaSerija().GetLinijaSerije();
}

COblastSerije const* COblastSerijeDlgOsnova::DajOblastSerije()
{
    return &RadnaSerija().GetOblastSerije();
}

void COblastSerijeDlgOsnova::PostaviLinijuSerije(CLinijaSerije const& linija)
{
    CZajednickeGrupePromSerije::PostaviLinijuSerije(RadnaSerija(), RadnaPozicija(), linija, m_prikazGore,
                                                    m_prikazDole);
}

void COblastSerijeDlgOsnova::PostaviOblastSerije(COblastSerije const& oblast)
{
    CZajednickeGrupePromSerije::PostaviOblastSerije(RadnaSerija(), RadnaPozicija(), oblast, m_prikazGore,
                                                    m_prikazDole);
}

void COblastSerijeDlgOsnova::DajObrtanjeSipke(int& okoXose, int& okoYose)
{
    okoXose = RadnaSerija().GetOkoXose();
    okoYose = RadnaSerija().GetOkoYose();
}

void COblastSerijeDlgOsnova::AzurirajOrbite()
{
    CZajednickeGrupePromSerije::AzurirajOrbite(m_prikazGore, m_prikazDole);
}

void COblastSerijeDlgOsnova::DoDataExchange(CDataExchange* dx)
{
    CSerijaDlgOsnova::DoDataExchange(dx);
    DDX_Control(dx, kPrikazOblasti, m_prikazOblasti);
    DDX_Control(dx, kPrikazGore, m_prikazGore);
    DDX_Control(dx, kPrikazDole, m_prikazDole);
}
