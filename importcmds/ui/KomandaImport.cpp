#include "importcmds/ui/KomandaImport.h"
#include "coresvc/Translator.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/primitives/Tacka.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "importcmds/ui/ImportJig.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "host/DocManager.h"
#include "importcmds/ui/ImportPylomarParamsDlg.h"
#include "importcmds/ui/ImportPylomarParamsPloceDlg.h"
#include "importcmds/ui/PreviewFileDialog.h"
#include "uicontrols/ResourceScope.h"

namespace
{
// The check switched on again on every way out, a conversion that stops half-way included.
struct SProveraUkljucena
{
    ~SProveraUkljucena() { CProveraVelikihKoordinata::m_bIskljuciProveru = 0; }
};

// The placement asked for and the content converted; false when the user cancelled the jig.
bool PostaviIMaterijalizuj(CPodaciZaImport& podaci)
{
    OCArray<CPoliLinija3d> kontura;
    podaci.DajKonturuZaJig(kontura);
    CImportJig jig(kontura, 1.0);
    if (!jig.DoIt()) return false;
    const CTransform& T = jig.DajTransformaciju();
    CTacka tacka = CTacka::origin;
    tacka.Transformisi(T);
    CProveraVelikihKoordinata::Provera(tacka);
    CProveraVelikihKoordinata::m_bIskljuciProveru = 1;
    if (podaci.m_nTip == 0)
        podaci.MaterijalizujGredu(T);
    else if (podaci.m_nTip == 1)
    {
        podaci.MaterijalizujPlocu(T);
        acDocManager->sendStringToExecute(acDocManager->curDocument(), L"_regen\n", true, false, true);
    }
    else
        podaci.MaterijalizujReprezente(T);
    return true;
}
} // namespace

void ImportPylomar5()
{
    SProveraUkljucena provera;
    CString putanja;
    if (gfnIzborFajlaSaPregledom(putanja, TRUE, L"ps4", nullptr, 0x1804, L"PS4 file (*.ps4)|*.ps4||", nullptr,
                                 gPyLang.Do(L"Import Pylomar 5")) != IDOK)
        return;
    CPodaciZaImport podaci;
    if (!podaci.UcitajFajl(putanja)) return;
    if (podaci.m_nTip < 0 || podaci.m_nTip > 2) return;
    CResourceScope resursi(CPreviewFileDialog::Modul());
    if (podaci.m_nTip == 1)
    {
        if (!podaci.ParametriPloce()) return;
    }
    else
    {
        CImportPylomarParamsDlg dijalog;
        if (dijalog.DoModal() != IDOK) return;
        podaci.PostaviTipSidrenja(dijalog.DajTipSidrenja());
    }
    PostaviIMaterijalizuj(podaci);
}

int CPodaciZaImport::ParametriPloce()
{
    CImportPylomarParamsPloceDlg dijalog;
    dijalog.m_pPodaci = this;
    bool sipke = false, mreze = false, kuke = false;
    {
        CBaseManager mgr;
        const CDokument* dok = CDokument::getR(mgr);
        for (int i = 0; i < m_nizOblasti.GetSize(); ++i)
        {
            const CPodaciOblArm& o = m_nizOblasti[i];
            if (o.m_nZona == 0 && m_bGornjaZona)
                (m_bGornjaZonaMrezama ? mreze : sipke) = true;
            else if (o.m_nZona == 1 && m_bDonjaZona)
            {
                if (m_bDonjaZonaMrezama)
                {
                    mreze = true;
                    continue;
                }
                sipke = true;
                if (!dok) continue;
                CCelikItem proba;
                proba.m_dGranicaRazvlacenja = o.m_dCelik;
                const CPropis& propis = dok->GetPropis();
                if (const CCelikItem* najblizi = propis.NajslicnijiCelik(proba))
                    if (const CCelikItem* celik = propis.GetCelik(najblizi->GetNaziv());
                        celik && celik->GetKuka())
                        kuke = true;
            }
        }
        if (dok) mgr.closeobj(dok);
    }
    dijalog.PostaviStanje(sipke, mreze, kuke);
    if (dijalog.DoModal() != IDOK) return 0;
    m_bBezVarPoz = dijalog.m_bBezVarPoz;
    m_bOgranicenaDuzinaSipki = 0;
    m_dNabavnaDuzina = dijalog.m_dNabavnaDuzina;
    m_dDozvSmanjenjeLs = dijalog.m_dDozvSmanjenje;
    m_nNacinNastavljanja = dijalog.m_nNacinNastavljanja;
    m_dKoefPovecanjaPreklopa = dijalog.m_dKoefPovecPrekl;
    PostaviTipSidrenja(dijalog.DajTipSidrenja());
    m_bAuto = dijalog.m_bAuto;
    m_bCikCak = dijalog.m_bCikCak;
    m_nAutoB = dijalog.m_nAutoB;
    m_nAutoL = dijalog.m_nAutoL;
    m_nCikCakBL = dijalog.m_nCikCakBL;
    m_dNaleganjeDonjeZone = dijalog.m_dA;
    m_bKoristitiPlanSecenja = dijalog.m_bKoristitiPlanSecenja;
    m_nPovijanjeDonje = dijalog.DajKodDole();
    m_nPovijanjeGornje = dijalog.DajKodGore();
    m_nNacinGornje = dijalog.m_nNacinGornje;
    m_nNacinDonje = dijalog.m_nNacinDonje;
    return 1;
}
