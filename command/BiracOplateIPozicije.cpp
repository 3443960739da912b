#include "command/BiracOplateIPozicije.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "host/HostAppServices.h"

#include <algorithm>
#include <memory>

namespace
{
// Entities that use the position: the sizes of all its entity lists.
int BrojPostavljenih(const APozicijaSipke& p)
{
    int n = 0;
    for (int k = 0; k < p.CountEntityArrays(); ++k)
        n += std::unique_ptr<AEntityIdArray>(p.EntityArrayR(k))->BrojElemenata();
    return n;
}
} // namespace

CBiracOplateIPozicije::CBiracOplateIPozicije(APrimalacObavestenjaOdBiracaOplateIPozicije* primalac, int combo,
                                             int grid, int dugme)
    : m_nIdCombo(combo), m_nIdGrida(grid), m_nIdDugmeta(dugme), m_pPrimalac(primalac)
{
}

CId CBiracOplateIPozicije::PozicijaId() const
{
    const int i = m_nPoslednjiRed - 1;
    return i >= 0 && i < (int)m_pozicije.size() ? m_pozicije[i].m_idPozicije : CId();
}

bool CBiracOplateIPozicije::PozicijaKonstantna() const
{
    const int i = m_nPoslednjiRed - 1;
    return i >= 0 && i < (int)m_pozicije.size() && !m_pozicije[i].m_bVarijabilna;
}

void CBiracOplateIPozicije::_GetOplateKojeSadrzePogodnePozicije(std::vector<CId>& out)
{
    out.clear();
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    CDokument* d = CDokument::getR(mgr);
    if (!d) return;
    std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
    for (int i = 0; i < oplate->BrojElemenata(); ++i)
    {
        const CId idOplate = oplate->DajId(i);
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(idOplate));
        if (!o) continue;
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
        for (int k = 0; k < pozicije->BrojElemenata(); ++k)
        {
            S4Object* p = mgr.getobjR(pozicije->DajId(k));
            const bool sipka = dynamic_cast<APozicijaSipke*>(p) != nullptr;
            mgr.closeobj(p);
            if (sipka)
            {
                out.push_back(idOplate);
                break;
            }
        }
        mgr.closeobj(o);
    }
    mgr.closeobj(d);
}

int CBiracOplateIPozicije::ImaLiPogodnihPozicija()
{
    std::vector<CId> oplate;
    _GetOplateKojeSadrzePogodnePozicije(oplate);
    return oplate.empty() ? 0 : 1;
}

void CBiracOplateIPozicije::_FillGrid(CId oplata, CId pozicija)
{
    m_pozicije.clear();
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    if (auto* o = dynamic_cast<COplata*>(mgr.getobjR(oplata)))
    {
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
        for (int k = 0; k < lista->BrojElemenata(); ++k)
        {
            const CId id = lista->DajId(k);
            S4Object* obj = mgr.getobjR(id);
            if (auto* p = dynamic_cast<APozicijaSipke*>(obj))
            {
                SPozicijaRed red;
                red.m_idPozicije = id;
                red.m_nRedniBroj = p->GetRedniBroj();
                red.m_bUzengija = p->GetUzengija();
                red.m_bVarijabilna = p->Konstantna() ? 0 : 1;
                red.m_nBrojPostavljenih = BrojPostavljenih(*p);
                red.m_nBrojZaSpecifikaciju = p->BrojKomadaZaSpecifikaciju();
                m_pozicije.push_back(red);
            }
            mgr.closeobj(obj);
        }
        mgr.closeobj(o);
    }
    std::stable_sort(m_pozicije.begin(), m_pozicije.end(),
                     [](const SPozicijaRed& a, const SPozicijaRed& b)
                     { return a.m_nRedniBroj < b.m_nRedniBroj; });
    m_idOplate = oplata;

    if (pozicija.IsNull())
        if (CDokument* d = CDokument::getR(mgr))
        {
            pozicija = d->GetTekucaPozicija();
            mgr.closeobj(d);
        }
    m_nPoslednjiRed = m_pozicije.empty() ? -1 : 1;
    for (size_t i = 0; i < m_pozicije.size(); ++i)
        if (!pozicija.IsNull() && m_pozicije[i].m_idPozicije == pozicija) m_nPoslednjiRed = (int)i + 1;
}

void CBiracOplateIPozicije::GridFocusChanged(int, int red, int)
{
    if (red == m_nPoslednjiRed || red < 1 || red > (int)m_pozicije.size()) return;
    m_nPoslednjiRed = red;
    if (m_pPrimalac) m_pPrimalac->Obavestenje_IzabranaPozicija(m_pozicije[red - 1].m_idPozicije);
}

int CBiracOplateIPozicije::Ikona(const SPozicijaRed& red)
{
    const int osnova = red.m_bVarijabilna ? 8 : red.m_bUzengija ? 7 : 6;
    if (red.m_nBrojZaSpecifikaciju >= 1) return osnova;
    return red.m_nBrojPostavljenih == 0 ? 5 : osnova + 3;
}
