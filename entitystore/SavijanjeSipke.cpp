#include "entitystore/SavijanjeSipke.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "settings/EntityDrawSettings.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"

void SaviProizvoljnuSipku(CGeometrijaSipke const& g, ETipPokazivaca pointerStart, ETipPokazivaca pointerEnd,
                          ETipKuke hookStart, ETipKuke hookEnd, CPoliLinija3d& out, int stirrup,
                          COblikovanjeArmatureItem const& item, bool flag, OCArray<int>* segments)
{
    if (segments) segments->RemoveAll();
    double metaraPoJedinici = 0.01, razmera = 50.0;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        if (CDokument* dokument = CDokument::getR(mgr))
        {
            metaraPoJedinici = dokument->GetKolikoJeMetaraACADUnit();
            razmera = dokument->GetRazmera();
            mgr.closeobj(dokument);
        }
    }
    CMarkiranjePoliLinije3d markiranje;
    markiranje.m_ePokazivacPocetak = pointerStart;
    markiranje.m_ePokazivacKraj = pointerEnd;
    markiranje.m_dDuzinaPokazivaca = gEntDrawSett.getR().m_Sipka.m_Boja.m_PokazivacSipke.m_dVelicina;
    markiranje.m_dMetaraPoJedinici = metaraPoJedinici;
    markiranje.m_dRazmera = razmera;

    CZaobljavanjePoliLinije3d zaobljavanje(&markiranje);
    zaobljavanje.m_bZaobli = flag;
    zaobljavanje.m_dPrecnikTrna = stirrup ? item.GetR3() : item.GetR2();
    zaobljavanje.m_dPrecnikSipke = item.GetPrecnik();
    zaobljavanje.m_dMetaraPoJedinici = metaraPoJedinici;

    CSavijanjePoliLinije3d savijanje(&zaobljavanje);
    savijanje.m_eKukaPocetak = hookStart;
    savijanje.m_eKukaKraj = hookEnd;
    savijanje.m_dUgaoKuke = stirrup ? item.GetAlfa_u() : item.GetAlfa();
    savijanje.m_dDuzinaKuke = stirrup ? item.GetL2() : item.GetL1();
    savijanje.m_dPrecnikTrna = stirrup ? item.GetR3() : item.GetR1();
    savijanje.m_dPrecnikSipke = item.GetPrecnik();
    savijanje.m_dMetaraPoJedinici = metaraPoJedinici;

    CGeometrijaSipke kopija(g);
    kopija.PoliLinearizuj();
    out = kopija.GetPoliLinija3d();
    const CVektor normala = out.DaLiJeLinija(CToler::gDefltTol) ? kopija.GetNormala() : CVektor(0, 0, 0);
    int uspeh = 0;
    savijanje.Modifikuj(uspeh, out, normala, g.GetTip() == tgsPoli ? segments : nullptr);
}

void GetOblArm(CPropis const& propis, CString const& steel, CString const& kind,
               COblikovanjeArmatureItem& item)
{
    const OCArray<CCelikItem>& celici = propis.m_celikItemArr;
    if (!celici.GetSize()) return;
    const CCelikItem* celik = propis.GetCelik(steel);
    if (!(celik ? *celik : celici[0]).m_oaiArr.GetSize()) return;
    item = propis.GetOblArm(steel, kind);
}
