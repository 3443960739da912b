// The retaining wall's input setters that keep its section and legs valid, and the adaptation of
// its stored names to the drawing.
#include "elementwizards/retainingwall/PomocZida.h"
#include "elementwizards/retainingwall/WizardPotporniZid.h"

#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/Propis.h"
#include "entitystore/creation/Otvoreno.h"
#include "settings/ConfigList.h"

#include <numbers>

using namespace PomocZida;

namespace
{
constexpr double kStepen = std::numbers::pi / 180.0;
} // namespace

int CWizardPotporniZid::PostaviGeometriju(double& polje, double v, double od, double doVrednosti, bool odbij)
{
    if (CToler::Manji(v, od, Tol()) || CToler::Veci(v, doVrednosti, Tol()) || odbij) return 0;
    const double staro = polje;
    polje = v;
    if (!IspravnaGeometrija())
    {
        polje = staro;
        return 0;
    }
    OgraniciDuzineSipki();
    return 1;
}

int CWizardPotporniZid::PostaviVisinaZida(double v)
{
    return PostaviGeometriju(m_dVisinaZida, v, 0.1, 100, false);
}

int CWizardPotporniZid::PostaviDebljinaPriVrhu(double v)
{
    return PostaviGeometriju(m_dDebljinaPriVrhu, v, 0.02, 20, false);
}

int CWizardPotporniZid::PostaviUgaoPrednjeStrane(double v)
{
    return PostaviGeometriju(m_dUgaoPrednjeStrane, v, 27 * kStepen, std::numbers::pi / 2, false);
}

int CWizardPotporniZid::PostaviUgaoZadnjeStrane(double v)
{
    return PostaviGeometriju(m_dUgaoZadnjeStrane, v, 27 * kStepen, std::numbers::pi / 2, false);
}

int CWizardPotporniZid::PostaviNagibStope(double v)
{
    return PostaviGeometriju(m_dNagibStope, v, -63 * kStepen, 63 * kStepen, false);
}

int CWizardPotporniZid::PostaviDuzinaPrednjegKraja(double v)
{
    const bool bezKrajeva = CToler::Jednaki(v, 0, Tol()) && CToler::Jednaki(m_dDuzinaZadnjegKraja, 0, Tol());
    return PostaviGeometriju(m_dDuzinaPrednjegKraja, v, 0, 20, bezKrajeva);
}

int CWizardPotporniZid::PostaviDuzinaZadnjegKraja(double v)
{
    const bool bezKrajeva = CToler::Jednaki(v, 0, Tol()) && CToler::Jednaki(m_dDuzinaPrednjegKraja, 0, Tol());
    return PostaviGeometriju(m_dDuzinaZadnjegKraja, v, 0, 20, bezKrajeva);
}

int CWizardPotporniZid::PostaviVisinaPrednjegKraja(double v)
{
    return PostaviGeometriju(m_dVisinaPrednjegKraja, v, 0.02, 20,
                             CToler::Veci(v, m_dVisinaPrednjegKraja2, Tol()));
}

int CWizardPotporniZid::PostaviVisinaPrednjegKraja2(double v)
{
    return PostaviGeometriju(m_dVisinaPrednjegKraja2, v, 0.02, 20,
                             CToler::Manji(v, m_dVisinaPrednjegKraja, Tol()));
}

int CWizardPotporniZid::PostaviVisinaZadnjegKraja(double v)
{
    return PostaviGeometriju(m_dVisinaZadnjegKraja, v, 0.02, 20,
                             CToler::Veci(v, m_dVisinaZadnjegKraja2, Tol()));
}

int CWizardPotporniZid::PostaviVisinaZadnjegKraja2(double v)
{
    return PostaviGeometriju(m_dVisinaZadnjegKraja2, v, 0.02, 20,
                             CToler::Manji(v, m_dVisinaZadnjegKraja, Tol()));
}

int CWizardPotporniZid::PostaviZastitniSlojZida(double c)
{
    if (c < 0.01) return 0;
    for (double h :
         {m_dVisinaPrednjegKraja, m_dVisinaPrednjegKraja2, m_dVisinaZadnjegKraja, m_dVisinaZadnjegKraja2})
        if (CToler::Veci(c, h / 3, Tol())) return 0;
    m_dZastitniSlojZida = c;
    OgraniciDuzineSipki();
    return 1;
}

void CWizardPotporniZid::PostaviCelikIOblArmPrednjeSipkeUkljestenja(const CString& celik,
                                                                    const CString& oblArm)
{
    m_strCelikPrednjeSipkeUkljestenja = celik;
    m_strOblArmPrednjeSipkeUkljestenja = oblArm;
    OgraniciDuzineSipki();
}

void CWizardPotporniZid::PostaviCelikIOblArmZadnjeSipkeUkljestenja(const CString& celik,
                                                                   const CString& oblArm)
{
    m_strCelikZadnjeSipkeUkljestenja = celik;
    m_strOblArmZadnjeSipkeUkljestenja = oblArm;
    OgraniciDuzineSipki();
}

void CWizardPotporniZid::PostaviCelikIOblArmSipkeGornjegKraja(const CString& celik, const CString& oblArm)
{
    m_strCelikSipkeGornjegKraja = celik;
    m_strOblArmSipkeGornjegKraja = oblArm;
    OgraniciDuzineSipki();
}

void CWizardPotporniZid::PostaviCelikIOblArmSipkeDonjegKraja(const CString& celik, const CString& oblArm)
{
    m_strCelikSipkeDonjegKraja = celik;
    m_strOblArmSipkeDonjegKraja = oblArm;
    OgraniciDuzineSipki();
}

int CWizardPotporniZid::PostaviNogu(double& polje, double v, int koja)
{
    if (v < 0.05) return 0;
    polje = v;
    CPoliLinija3d linija;
    double precnik = 0, duzine[2] = {};
    int p1 = 0, p2 = 0, k1 = 0, k2 = 0;
    switch (koja / 2)
    {
    case 0:
        NapraviPrednjuSipkuUkljestenja(0, linija, precnik, duzine[0], duzine[1], p1, p2, k1, k2, nullptr);
        break;
    case 1:
        NapraviZadnjuSipkuUkljestenja(0, linija, precnik, duzine[0], duzine[1], p1, p2, k1, k2, nullptr);
        break;
    case 2:
        NapraviSipkuGornjegKraja(0, linija, precnik, duzine[0], duzine[1], p1, p2, k1, k2, nullptr);
        break;
    default:
        NapraviSipkuDonjegKraja(0, linija, precnik, duzine[0], duzine[1], p1, p2, k1, k2, nullptr);
        break;
    }
    if (polje > duzine[koja % 2]) polje = duzine[koja % 2];
    return 1;
}

int CWizardPotporniZid::PostaviDZ1(double d)
{
    return PostaviNogu(m_dDZ1, d, 0);
}

int CWizardPotporniZid::PostaviDS1(double d)
{
    return PostaviNogu(m_dDS1, d, 1);
}

int CWizardPotporniZid::PostaviDZ2(double d)
{
    return PostaviNogu(m_dDZ2, d, 2);
}

int CWizardPotporniZid::PostaviDS2(double d)
{
    return PostaviNogu(m_dDS2, d, 3);
}

int CWizardPotporniZid::PostaviZG1(double d)
{
    return PostaviNogu(m_dZG1, d, 4);
}

int CWizardPotporniZid::PostaviZG2(double d)
{
    return PostaviNogu(m_dZG2, d, 5);
}

int CWizardPotporniZid::PostaviZD1(double d)
{
    return PostaviNogu(m_dZD1, d, 6);
}

int CWizardPotporniZid::PostaviZD2(double d)
{
    return PostaviNogu(m_dZD2, d, 7);
}

void CWizardPotporniZid::OgraniciDonjuZonuPosleIzmene()
{
    OgraniciDuzineDonjeZone(1);
    OgraniciDuzineDonjeZone(0);
}

void CWizardPotporniZid::PostaviVrstaArmDonjeZone(int vrsta)
{
    m_nVrstaArmDonjeZone = vrsta;
    OgraniciDonjuZonuPosleIzmene();
}

void CWizardPotporniZid::PostaviCelikDonjeZone(const CString& celik)
{
    m_strCelikDonjeZone = celik;
    OgraniciDonjuZonuPosleIzmene();
}

void CWizardPotporniZid::PostaviOblArmDonjeZone(const CString& oblArm)
{
    m_strOblArmDonjeZone = oblArm;
    OgraniciDonjuZonuPosleIzmene();
}

void CWizardPotporniZid::PostaviMrezaDonjeZone(const CString& mreza)
{
    m_strMrezaDonjeZone = mreza;
    OgraniciDonjuZonuPosleIzmene();
}

int CWizardPotporniZid::PostaviD1(double d)
{
    if (d < 0) return 0;
    m_dD1 = d;
    OgraniciDonjuZonuPosleIzmene();
    return 1;
}

int CWizardPotporniZid::PostaviD2(double d)
{
    if (d < 0) return 0;
    m_dD2 = d;
    OgraniciDonjuZonuPosleIzmene();
    return 1;
}

void CWizardPotporniZid::UskladiSaCrtezom()
{
    {
        CBaseManager mgr;
        CId idDokumenta;
        TOtvoreno<const CDokument> dokument;
        if (CDokument::exists(mgr, idDokumenta)) dokument = TOtvoreno<const CDokument>(mgr, idDokumenta);
        if (dokument)
        {
            const CPropis& propis = dokument->GetPropis();
            for (int i = 0; i < kBrojStranaPoduzne; ++i)
                propis.ValidCelikIOblArm(m_strCelikPoduzne[i], m_strOblArmPoduzne[i]);
            const std::pair<CString*, CString*> parovi[] = {
                {&m_strCelikRez, &m_strOblArmRez},
                {&m_strCelikSipkeDonjegKraja, &m_strOblArmSipkeDonjegKraja},
                {&m_strCelikSipkeGornjegKraja, &m_strOblArmSipkeGornjegKraja},
                {&m_strCelikZadnjeSipkeUkljestenja, &m_strOblArmZadnjeSipkeUkljestenja},
                {&m_strCelikPrednjeSipkeUkljestenja, &m_strOblArmPrednjeSipkeUkljestenja},
                {&m_strCelikDonjeZone, &m_strOblArmDonjeZone},
                {&m_strCelikGornjeZone, &m_strOblArmGornjeZone},
            };
            for (const auto& [celik, oblArm] : parovi)
                propis.ValidCelikIOblArm(*celik, *oblArm);
            const CDokumentStilKote& stilovi = dokument->GetStilKoteR();
            const std::pair<int, CString*> klase[] = {{0, &m_strStilKotePoduzneSipke},
                                                      {3, &m_strStilKoteSerijeUPreseku},
                                                      {6, &m_strStilKoteMrezeUPreseku}};
            for (const auto& [klasa, stil] : klase)
            {
                const AConfigList* lista = stilovi.ConfigListR(klasa);
                if (!lista || lista->Find(*stil) == -1) *stil = stilovi.DajDefaultNazivStila(klasa, 0);
            }
        }
        if (CEntityStoreUtils::GetIdStilDimenz(m_strStilKotiranjaOplate).isNull())
            m_strStilKotiranjaOplate = CEntityStoreUtils::GetDefaultIdStilDimenz();
    }
    for (CString* mreza :
         {&m_strMrezaGornjeZone, &m_strMrezaDonjeZone, &m_strMrezaPrednjegDela, &m_strMrezaZadnjegDela})
        if (!gBazaTipskihMreza.Postoji(*mreza)) *mreza = gBazaTipskihMreza.GetZadnjaIzabrana().GetNaziv();
}
