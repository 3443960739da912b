#include "cmdsections/KomandePojedinacnihPreseka.h"
#include "cmdsections/DlgDuzLinije.h"
#include "cmdsections/DlgPoprecniPresek.h"
#include "cmdsections/PodaciPojedinacnogPreseka.h"
#include "cmdsections/PoprecniPresekJig.h"
#include "cmdsections/VadjenjePresekaPoduznaSerijaDlg.h"
#include "command/core/AcadGlobalGraphObj.h"
#include "command/core/Ads.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/contours/PoliLinija3d.h"

#include <memory>
#include <vector>

namespace
{
typedef CPodaciPojedinacnogPreseka P;
}

void KomandaPojedinacnogPreseka()
{
    P podaci;
    podaci.m_nTipKotiranja = gTipKotiranjaPoprecnogPreseka;
    podaci.m_nStanjeTipaKotiranja = P::esPoznat;
    // The quantity is the number of clicks.
    podaci.m_nStanjeBrojaPreseka = P::esNeizmenljiv;
    if (!CDlgPoprecniPresek::Pokreni(podaci)) return;
    CPoprecniPresekJig jig(podaci);
    if (jig.PomeriPresek() != 0 || !jig.ImaPreseka() || jig.Izvrsi() != 0) return;
    jig.GetPresekId();
    gTipKotiranjaPoprecnogPreseka = jig.Presek().GetTipKotiranja();
}

void KomandaPresekaDuzLinije()
{
    CGeometrijaSipke geometrija;
    if (!CAds::GetGeometrijaSipke(geometrija, 1, nullptr)) return;
    CGeometrijaSipke poli = geometrija;
    poli.PoliLinearizuj();
    CProveraVelikihKoordinata::Provera(poli.GetPoliLinija3d().GetGabarit());

    CPodaciDuzLinije podaci;
    podaci.m_nTipKotiranja = gTipKotiranjaPoprecnogPreseka;
    podaci.m_linija.PostaviGeometriju(geometrija);
    if (podaci.m_linija.TipGeometrije() == CLinijaPoprecnogPreseka::eNepodrzana) return;
    if (!CDlgDuzLinije::Pokreni(podaci)) return;

    CAcadGlobalGraphObj privremena;
    privremena.AddPoliLiniju3d(poli.GetPoliLinija3d());
    // Declared after the temporary graphics: the jigs and their temporary entities go first.
    std::vector<std::unique_ptr<CPoprecniPresekJig>> jigovi(podaci.m_linija.BrojSegmenata());
    int tip = podaci.m_nTipKotiranja;
    const CVektor normala = podaci.m_linija.DajNormaluPreseka();
    for (size_t i = 0; i < jigovi.size(); ++i)
    {
        P p;
        p.m_nTipKotiranja = tip;
        p.m_bSpecifikacija = podaci.m_bSpecifikacija;
        p.m_idPozicije = podaci.m_idPozicije;
        p.m_strStilKotiranja = podaci.m_strStilKotiranja;
        p.m_strKomentar = podaci.m_strKomentar;
        p.m_nStanjeTipaKotiranja = p.m_nStanjeSpecifikacije = p.m_nStanjePozicije = p.m_nStanjeStila =
            p.m_nStanjeKomentara = P::esPoznat;
        p.m_parametriPrikaza = podaci.m_parametriPrikaza;
        OCArray<CTacka> tacke;
        podaci.m_linija.IzracunajMestaPresekaSegmenta((int)i, tacke);
        if (tacke.GetSize() == 0) continue;
        jigovi[i] = std::make_unique<CPoprecniPresekJig>(p);
        CPoprecniPresekJig& jig = *jigovi[i];
        if (jig.PomeriPresek(&tacke, &normala) != 0 || !jig.ImaPreseka() || jig.Izvrsi() != 0) return;
        tip = jig.Presek().GetTipKotiranja();
    }
    for (const auto& jig : jigovi)
    {
        if (!jig) continue;
        jig->GetPresekId();
        gTipKotiranjaPoprecnogPreseka = jig->Presek().GetTipKotiranja();
    }
}
