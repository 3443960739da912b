#include "elementwizards/column/ui/EditWithGCStub.h"
#include "elementwizards/column/ui/SkiceStubPP.h"

#include "elementwizards/column/ui/PoliLinijeSkice.h"
#include "command/core/Misc.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezSipke.h"
#include "gfxcontext/SimbolKota.h"
#include "settings/EntityDrawSettings.h"

#include <initializer_list>
#include <utility>

namespace
{
pgLinija Olovka(int tip, int boja)
{
    pgLinija l;
    l.m_nTip = tip;
    l.m_crBoja = (COLORREF)boja;
    return l;
}

// The bending item of the storey's main bars; an empty steel name takes the standard's example.
COblikovanjeArmatureItem SavijanjeGlavne(const CEtazniStub& etaza)
{
    COblikovanjeArmatureItem item;
    CBaseManager mgr;
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return item;
    TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
    if (!dokument) return item;
    const CPropis& propis = dokument->GetPropis();
    CString celik = etaza.m_strCelik;
    if (celik.IsEmpty())
        if (const CCelikItem* primer = propis.GetCelikExample()) celik = primer->GetNaziv();
    CMisc::GetOblArm(propis, celik, etaza.m_strOblArm, item);
    return item;
}
} // namespace

std::optional<CObjectsAndLevels<CEtazniStub>> KopijaTekucegStuba(const CWizardStub& wizard)
{
    const int i = wizard.m_podesavanja.m_nTekuciStub;
    if (i < 0 || i >= wizard.m_stubovi.GetSize()) return std::nullopt;
    return wizard.m_stubovi[i];
}

const CEtazniStub* EtazaStuba(const CObjectsAndLevels<CEtazniStub>& stub, int etaza)
{
    const int i = etaza <= 2 ? 0 : etaza - 2;
    return i < stub.m_aObjekti.GetSize() ? &stub.m_aObjekti[i] : nullptr;
}

CEtazniStub* EtazaStuba(CObjectsAndLevels<CEtazniStub>& stub, int etaza)
{
    return const_cast<CEtazniStub*>(EtazaStuba(std::as_const(stub), etaza));
}

bool KrajeviGlavneSipke(int vrsta, int& pocetak, int& kraj)
{
    static constexpr int kKrajevi[6][2] = {{1, 1}, {2, 2}, {1, 0}, {2, 0}, {2, 1}, {1, 2}};
    pocetak = kraj = 0;
    if (vrsta < 0 || vrsta >= 6) return false;
    pocetak = kKrajevi[vrsta][0];
    kraj = kKrajevi[vrsta][1];
    return true;
}

CCrtezSipke CrtezGlavneSipke(const CGeometrijaSipke& geometrija, const CEtazniStub& etaza,
                             const COblikovanjeArmatureItem& item, int vrsta)
{
    CCrtezSipke crtez;
    crtez.PostaviOlovku(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke);
    crtez.m_pGeometrija = &geometrija;
    int pocetak = 0, kraj = 0;
    KrajeviGlavneSipke(vrsta, pocetak, kraj);
    if (etaza.m_nKraj == CEtazniStub::ekKuka)
    {
        crtez.m_eZavrsetakPocetka = pocetak;
        crtez.m_eZavrsetakKraja = kraj;
    }
    else
    {
        crtez.m_ePokazivacPocetka = pocetak;
        crtez.m_ePokazivacKraja = kraj;
    }
    crtez.m_dPoluprecnikSipke = item.GetPrecnik() / 2 * 100;
    crtez.m_dUgaoKuke = item.GetAlfa();
    crtez.m_dDuzinaKuke = item.GetL1() * 100;
    crtez.m_dPoluprecnikSavijanja = item.GetR1() / 2 * 100;
    crtez.m_dFaktorSimbola *= 10000;
    return crtez;
}

CEditWithGCStub::CEditWithGCStub(CWizardStub* wizard) : m_pWizard(wizard)
{
    const CEntPrDataSet_Dijalog& boje = gEntDrawSett.getR().m_Dijalog;
    m_penObris = Olovka(0, boje.m_NormalnaLinija);
    m_penVrh = Olovka(3, boje.m_NormalnaLinija);
    m_penKota = Olovka(0, boje.m_SekundarnaLinija);
    m_penPomocna = Olovka(1, boje.m_SekundarnaLinija);
    m_tekstKota.m_crBoja = (COLORREF)boje.m_NormalanTekst;
}

void CEditWithGCStub::NacrtajUzengije(CTacka od, CTacka doTacke, double step, int count)
{
    CCmndGfxContext* gc = GetGC();
    for (int i = 0; i < count; ++i)
    {
        const double dy = i * step;
        CGeometrijaSipke g(
            Poli3d({CTacka(od.GetX(), od.GetY() + dy, 0), CTacka(doTacke.GetX(), doTacke.GetY() + dy, 0)}));
        g.SetNormala(CVektor::zVektor, CToler::gDefltTol);
        CCrtezSipke crtez;
        crtez.PostaviOlovku(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaUzengije);
        crtez.m_pGeometrija = &g;
        crtez.Crtaj(gc);
    }
}

void NacrtajGlavnuSipku(CEditWithGCStub& kontrola, const CPoliLinija3d& poli, int vrsta)
{
    if (!kontrola.m_pWizard) return;
    const auto stub = KopijaTekucegStuba(*kontrola.m_pWizard);
    if (!stub) return;
    const CEtazniStub* etaza = EtazaStuba(*stub, kontrola.m_pWizard->m_podesavanja.m_nTekucaEtaza);
    if (!etaza) return;
    const COblikovanjeArmatureItem item = SavijanjeGlavne(*etaza);
    CGeometrijaSipke g(poli);
    if (poli.DaLiJeLinija(CToler::gDefltTol)) g.SetNormala(CVektor::zVektor, CToler::gDefltTol);
    CrtezGlavneSipke(g, *etaza, item, vrsta).Crtaj(kontrola.GetGC());
}

void CEditWithGCStub::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc) return;
    gc->SelectPen(m_penObris);
    for (const CPoliLinija2d& p :
         {Poli2d({{0, 0}, {500, 0}}), Poli2d({{0, 200}, {200, 200}, {200, 1000}, {0, 1000}}),
          Poli2d({{0, 1050}, {200, 1050}, {200, 1850}, {0, 1850}}),
          Poli2d({{550, 200}, {350, 200}, {350, 1000}, {550, 1000}}),
          Poli2d({{550, 1050}, {350, 1050}, {350, 1850}, {550, 1850}})})
        gc->Polyline(p, CGfxContext::Plain);
    gc->SelectPen(m_penVrh);
    gc->Polyline(Poli2d({{0, 1900}, {550, 1900}}), CGfxContext::Plain);

    NacrtajGlavnuSipku(*this, Poli3d({{220, 200, 0}, {220, 1250, 0}}), 1);
    NacrtajGlavnuSipku(*this, Poli3d({{330, 200, 0}, {330, 1400, 0}}), 0);
    NacrtajGlavnuSipku(*this, Poli3d({{220, 1050, 0}, {220, 1900, 0}}), 3);
    NacrtajGlavnuSipku(*this, Poli3d({{330, 1050, 0}, {330, 1900, 0}}), 2);
    NacrtajGlavnuSipku(*this, Poli3d({{220, 400, 0}, {220, 35, 0}, {140, 35, 0}}), 4);
    NacrtajGlavnuSipku(*this, Poli3d({{330, 550, 0}, {330, 35, 0}, {410, 35, 0}}), 4);

    static constexpr struct
    {
        double y, step;
        int count;
    } kUzengije[] = {{200, 20, 17}, {1050, 20, 17}, {50, 40, 4},  {550, 40, 8},
                     {1400, 40, 8}, {850, 30, 7},   {1700, 30, 7}};
    for (const auto& z : kUzengije)
        NacrtajUzengije(CTacka(210, z.y, 0), CTacka(340, z.y, 0), z.step, z.count);

    m_tekstKota.m_dVisina = 60;
    CSimbolKota kota(gc, m_penKota, m_tekstKota, L"Tahoma");
    kota.SetHorizTextAlign(CSimbolKota::EHT_ON_LINE);
    kota.SetEndMarker(CSimbolKota::EM_TICKS);
    using O = CSimbolKota::EOrto;
    static constexpr struct
    {
        const wchar_t* tekst;
        O orto;
        double na, x1, y1, x2, y2;
    } kKote[] = {
        {L"Ht", O::EO_VERTICAL, -40, 0, 0, 0, 200},       {L"Ha", O::EO_VERTICAL, -40, 0, 200, 0, 550},
        {L"Hs", O::EO_VERTICAL, -40, 0, 550, 0, 850},     {L"Hb", O::EO_VERTICAL, -40, 0, 850, 0, 1050},
        {L"H", O::EO_VERTICAL, -160, 0, 200, 0, 1050},    {L"Ha", O::EO_VERTICAL, -40, 0, 1050, 0, 1400},
        {L"Hs", O::EO_VERTICAL, -40, 0, 1400, 0, 1700},   {L"Hb", O::EO_VERTICAL, -40, 0, 1700, 0, 1900},
        {L"H", O::EO_VERTICAL, -160, 0, 1050, 0, 1900},   {L"L3", O::EO_HORIZONTAL, -50, 330, 100, 410, 100},
        {L"L1", O::EO_VERTICAL, 590, 550, 200, 550, 400}, {L"L1", O::EO_VERTICAL, 590, 550, 1050, 550, 1250},
        {L"L2", O::EO_VERTICAL, 710, 550, 200, 550, 550}, {L"L2", O::EO_VERTICAL, 710, 550, 1050, 550, 1400},
        {L"Ht", O::EO_VERTICAL, 710, 550, 0, 550, 200},   {L"a", O::EO_HORIZONTAL, 600, 330, 580, 350, 580},
    };
    for (const auto& k : kKote)
        kota.CrtajOrto(k.orto, k.na, CTacka2d(k.x1, k.y1), CTacka2d(k.x2, k.y2), k.tekst);
}

CEditWithGCStubPP::CEditWithGCStubPP(CWizardStub* wizard) : m_pWizard(wizard)
{
    PoveziSkiceStubPP();
}

void CEditWithGCStubPP::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc) return;
    if (m_bPrazan)
    {
        gc->SelectPen(Olovka(3, gEntDrawSett.getR().m_Dijalog.m_NormalnaLinija));
        gc->Polyline(Poli2d({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}), CGfxContext::Plain);
        return;
    }
    if (!m_pWizard) return;
    auto stub = KopijaTekucegStuba(*m_pWizard);
    if (!stub) return;
    if (CEtazniStub* etaza = EtazaStuba(*stub, m_pWizard->m_podesavanja.m_nTekucaEtaza);
        etaza && etaza->m_pPresek)
        etaza->m_pPresek->CrtajSkicu(gc);
}
