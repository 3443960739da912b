#include "cmdsections/MrezaPozicijaCeogPreseka.h"
#include "command/positions/BiracOplateIPozicije.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/HostAppServices.h"

#include <algorithm>
#include <memory>

namespace
{
const COLORREF kIstaknut = RGB(224, 224, 255);
const COLORREF kBela = RGB(255, 255, 255);
} // namespace

CMrezaPozicijaCeogPreseka::CMrezaPozicijaCeogPreseka(EVrsta vrsta, AExtGridCtrlNotificationHandler* primalac)
    : m_vrsta(vrsta), m_grid(primalac)
{
}

bool CMrezaPozicijaCeogPreseka::JeLiKandidatZaUzengiju(const APozicijaSipke& p, const CToler& tol)
{
    if (!p.Konstantna()) return false;
    const CGeometrijaSipke& g = p.GetGeometrijuSipke();
    if (g.GetTip() == tgsSpirala) return false;
    CTransform ravan;
    return g.GetTip() != tgsPoli || g.GetPoliLinija3d().Ravanska(ravan, tol) != 0;
}

std::vector<SPozInfo> CMrezaPozicijaCeogPreseka::Redovi(const CId& oplata, EVrsta vrsta)
{
    std::vector<SPozInfo> redovi;
    const CToler tol;
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    auto* o = dynamic_cast<COplata*>(mgr.getobjR(oplata));
    if (!o) return redovi;
    std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
    for (int k = 0; k < lista->BrojElemenata(); ++k)
    {
        const CId id = lista->DajId(k);
        S4Object* obj = mgr.getobjR(id);
        auto* p = dynamic_cast<APozicijaSipke*>(obj);
        if (p && (vrsta == kSipke || JeLiKandidatZaUzengiju(*p, tol)))
        {
            SPozInfo red = CBiracOplateIPozicije::NapraviPozInfo(id, *p, nullptr, 1.0);
            red.m_bVarijabilna = 0;
            red.m_bZadatPolozajUIzvestaju = p->DajIndexTransfZaCrtezSpecif() >= 0 ? 1 : 0;
            redovi.push_back(std::move(red));
        }
        mgr.closeobj(obj);
    }
    mgr.closeobj(o);
    std::stable_sort(redovi.begin(), redovi.end(),
                     [](const SPozInfo& a, const SPozInfo& b) { return a.m_nRedniBroj < b.m_nRedniBroj; });
    return redovi;
}

int CMrezaPozicijaCeogPreseka::RedZaIsticanje(const std::vector<SPozInfo>& redovi, const CId& pozicija,
                                              int redFokusa)
{
    const int n = (int)redovi.size();
    if (n == 0) return -1;
    if (pozicija.IsNull()) return 1;
    for (int i = 0; i < n; ++i)
        if (redovi[i].m_idPozicije == pozicija) return i + 1;
    return redFokusa >= 1 && redFokusa <= n ? redFokusa : 1;
}

void CMrezaPozicijaCeogPreseka::Napravi(CWnd* dijalog, int id)
{
    CBiracOplateIPozicije::NapraviGridListePozicija(dijalog, id, m_grid, m_slike);
}

CId CMrezaPozicijaCeogPreseka::Popuni(const CId& oplata, CId pozicija)
{
    m_redovi = Redovi(oplata, m_vrsta);
    if (pozicija.IsNull())
    {
        CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
        if (CDokument* d = CDokument::getR(mgr))
        {
            pozicija = d->GetTekucaPozicija();
            mgr.closeobj(d);
        }
    }
    const bool prozor = HWND(m_grid) != nullptr;
    m_nIstaknuti = RedZaIsticanje(m_redovi, pozicija, prozor ? m_grid.GetFocusCell().row : -1);
    if (!prozor) return IzabranaPozicija();
    const int n = (int)m_redovi.size();
    m_grid.SetRedraw(FALSE);
    m_grid.SetRowCount(n + 1);
    for (int r = 1; r <= n; ++r)
    {
        const SPozInfo& red = m_redovi[r - 1];
        CBiracOplateIPozicije::PopuniRedListePozicija(m_grid, r, red, CBiracOplateIPozicije::Ikona(red), 0,
                                                      r == m_nIstaknuti ? kIstaknut : kBela);
    }
    m_grid.SetRedraw(TRUE, TRUE);
    if (n > 0)
    {
        const int r = m_nIstaknuti > 0 ? m_nIstaknuti : 1;
        m_grid.SetFocusCell(r, 1);
        m_grid.EnsureVisible(r, 0);
    }
    return IzabranaPozicija();
}

bool CMrezaPozicijaCeogPreseka::MenjaIzbor(int red) const
{
    return red >= 1 && red <= (int)m_redovi.size() && red != m_nIstaknuti;
}

CId CMrezaPozicijaCeogPreseka::Istakni(int red)
{
    if (!MenjaIzbor(red)) return IzabranaPozicija();
    if (HWND(m_grid)) Pozadina(m_nIstaknuti, kBela);
    m_nIstaknuti = red;
    if (HWND(m_grid))
    {
        Pozadina(m_nIstaknuti, kIstaknut);
        m_grid.Invalidate();
    }
    return IzabranaPozicija();
}

void CMrezaPozicijaCeogPreseka::Pozadina(int red, COLORREF boja)
{
    if (red < 1 || red > (int)m_redovi.size()) return;
    for (int k = 1; k <= 3; ++k)
        m_grid.SetItemBkColour(red, k, boja);
}

CId CMrezaPozicijaCeogPreseka::Pozicija(int red) const
{
    return red >= 1 && red <= (int)m_redovi.size() ? m_redovi[red - 1].m_idPozicije : CId();
}
