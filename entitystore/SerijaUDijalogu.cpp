#include "entitystore/Serija.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/DrawPrimitives.h"
#include "settings/EntityDrawSettings.h"
#include "host/ColorIndex.h"

#include <string>

namespace
{
// Pixel height of the position number in a preview.
constexpr double kVisinaBroja = 12;

// A drawn bar of the series through the bar drawing of a preview: the bars come bent, so the
// drawing adds no hooks or pointers of its own.
void NacrtajSipku(CCmndGfxContext* gc, const CPoliLinija3d& sipka, COLORREF boja)
{
    CGeometrijaSipke geometrija(sipka);
    OCArray<int> mapa;
    for (int i = 0; i < sipka.BrojSegmenata(); ++i)
        mapa.Add(i);
    CCrtezSipke crtez;
    crtez.m_pGeometrija = &geometrija;
    crtez.m_pMapaSegmenata = &mapa;
    crtez.m_transform = CTransform::GetConvert3dTo2d();
    crtez.m_olovka = pgLinija();
    crtez.m_olovka.m_crBoja = boja;
    crtez.Crtaj(gc);
}
} // namespace

void CPodaciZaDCCrtanjeSerije::PostaviVelicine(EKlasaStilaKotiranja klasa)
{
    const epgTekstKote& tekst = CEntityDrawSettings::GetTekstKote(klasa, tiNema);
    m_dVisinaTekstaPozicije = tekst.m_FontPozicije.m_dVisina;
    m_dVisinaTekstaKote = tekst.m_FontKote.m_dVisina;
    m_dReferentnaVelicina = tekst.VisinaKote() + CEntityDrawSettings::GetKotnaLinija(klasa, tiNema).m_dZazor;
}

void ASerija::CrtajUDijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjeSerije& podaci, bool saTekstom) const
{
    if (!gc) return;
    pgLinija pero;
    if (podaci.m_crBoja != CPodaciZaDCCrtanjeSerije::kBezBoje)
        pero.m_crBoja = podaci.m_crBoja;
    else
        pero.m_crBoja = acedGetRGB(GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja() : BojaIzPodesavanja());
    gc->SelectPen(pero);
    CPoliLinija2d linija;
    m_linija.GetPoli3d().GetProjektovanuPoli2d(linija, CToler::gDefltTol);
    gc->Polyline(linija, CGfxContext::Plain);
    std::vector<CPoliLinija3d> sipke;
    DajSipke(sipke);
    std::vector<int> prikazane;
    DajPrikazaneSipke(prikazane);
    auto* cmndGc = dynamic_cast<CCmndGfxContext*>(gc);
    for (int i : prikazane)
    {
        if (i >= (int)sipke.size()) break;
        if (cmndGc)
        {
            NacrtajSipku(cmndGc, sipke[i], pero.m_crBoja);
            continue;
        }
        CPoliLinija2d sipka;
        sipke[i].GetProjektovanuPoli2d(sipka, CToler::gDefltTol);
        gc->Polyline(sipka, CGfxContext::Plain);
    }
    if (saTekstom && podaci.m_bOznaka1 && podaci.m_nRedniBrojPozicije > 0 && linija.BrojCvorova() > 0)
    {
        pgTekst tekst;
        tekst.m_dVisina = kVisinaBroja;
        tekst.m_bVisinaUPikselima = 1;
        tekst.m_crBoja = podaci.m_crBojaRBRPoz != CPodaciZaDCCrtanjeSerije::kBezBoje && !podaci.m_bJednaBoja
                             ? (COLORREF)podaci.m_crBojaRBRPoz
                             : pero.m_crBoja;
        gc->SelectFont(tekst, L"Arial", 0.0, 0.0);
        const CTacka2d a = linija.GetCvor(0), b = linija.GetCvor(linija.BrojCvorova() - 1);
        const CTacka2d sredina((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2);
        gc->Text(CString(std::to_wstring(podaci.m_nRedniBrojPozicije).c_str()), sredina,
                 TA_CENTER | TA_BOTTOM);
    }
    gc->SelectPen(pero);
    if (!podaci.m_bKotnaLinija) return;
    OCArray<CPoliLinija3d> kotna;
    DajKotnuLiniju(kotna);
    for (int i = 0; i < kotna.GetSize(); ++i)
    {
        CPoliLinija2d komad;
        kotna[i].GetProjektovanuPoli2d(komad, CToler::gDefltTol);
        gc->Polyline(komad, CGfxContext::Plain);
    }
}
