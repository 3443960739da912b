/*
 * Shows how a stirrup would look with each of two overlap shapes. PostaviPoziciju reads the
 * position, derives both shapes with their segment maps, bends the present geometry and the two
 * shapes with the same settings and leaves one polyline in each preview, which Draw paints later.
 * The unbent shapes stay in m_oblici for the caller, and the choice comes back in m_nOblik through
 * the radio buttons.
 */
#include "command/positions/DlgPreklapanjeUzengije.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"

#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "settings/EntityDrawSettings.h"
#include "ui/DialogTemplate.h"

IMPLEMENT_DYNAMIC(CDlgPreklapanjeUzengije, CDialog)

namespace
{
const int kPregledi[3] = {1245, 1246, 1247};

ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CDlgPreklapanjeUzengije::IDD;
    t.caption = ZA_PREVOD(L"Preklop uzengije");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 330, 150};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    // The previews start at x = 5, 113 and 221. The two radio buttons use 113 and 221, so each
    // stands under its shape, and the present stirrup has none.
    for (int i = 0; i < 3; ++i)
        t.items.push_back(
            {L"Edit", L"", kPregledi[i], v | WS_BORDER | ES_READONLY, 0, RECT{5 + i * 108, 5, 104, 100}});
    // WS_GROUP opens the radio group here and closes it at the OK button. DDX_Radio counts from
    // this first button, so 1165 gives 0 and 1166 gives 1.
    t.items.push_back({L"Button", ZA_PREVOD(L"Oblik 1"), 1165, tab | BS_AUTORADIOBUTTON | WS_GROUP, 0,
                       RECT{113, 110, 60, 10}});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Oblik 2"), 1166, tab | BS_AUTORADIOBUTTON, 0, RECT{221, 110, 60, 10}});
    t.items.push_back({L"Button", L"DEF", 1025, WS_CHILD | BS_DEFPUSHBUTTON, 0, RECT{0, 0, 1, 1}});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"OK"), IDOK, tab | BS_PUSHBUTTON | WS_GROUP, 0, RECT{210, 128, 55, 16}});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, tab | BS_PUSHBUTTON, 0, RECT{270, 128, 55, 16}});
    return t;
}
} // namespace

void CEditWithCmndGCPreklapanjeUzengije::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc) return;
    pgLinija olovka;
    olovka.m_nTip = 0;
    olovka.m_dDebljina = 1.0;
    // The width is in pixels and not in drawing units, so the line stays equally thin at each
    // zoom.
    olovka.m_bDebljinaUPikselima = 1;
    olovka.m_crBoja = AcedGetRGB(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaUzengije);
    gc->SelectPen(olovka);
    gc->Polyline3d(m_poli, CGfxContext::Plain);
}

void CDlgPreklapanjeUzengije::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

CDlgPreklapanjeUzengije::CDlgPreklapanjeUzengije(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgPreklapanjeUzengije::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    for (int i = 0; i < 3; ++i)
        DDX_Control(dx, kPregledi[i], m_pregledi[i]);
    DDX_Radio(dx, 1165, m_nOblik);
}

BOOL CDlgPreklapanjeUzengije::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);
    for (CEditWithCmndGCPreklapanjeUzengije& pregled : m_pregledi)
        pregled.SetZoomAllGabarit(1);
    return TRUE;
}

// Works on data alone and touches no window, so it can run before the dialog is shown. For an
// object that is not a bar position the shapes, maps and previews keep their former contents,
// though m_idPozicije is already set.
void CDlgPreklapanjeUzengije::PostaviPoziciju(CId pozicija)
{
    m_idPozicije = pozicija;
    CBaseManager mgr(nullptr, etlLevel1);
    S4Object* objekat = mgr.getobjR(pozicija);
    const auto* p = dynamic_cast<const APozicijaSipke*>(objekat);
    if (!p)
    {
        mgr.closeobj(objekat);
        return;
    }
    const CToler& tol = CToler::gDefltTol;
    const CGeometrijaSipke& g = p->GetGeometrijuSipke();
    int greska = 0;
    g.JesteLiPravaUzengija(greska, m_oblici, m_mapa1, m_mapa2, tol);
    // A straight line does not define a plane to bend in, so the Z axis is given as its normal;
    // other geometry passes a zero vector.
    const CVektor normala = g.GetPoliLinija3d().DaLiJeLinija(tol) ? CVektor(0, 0, 1) : CVektor(0, 0, 0);

    // The position's own shaping when it has one, else the standard's item for it.
    const COblikovanjeArmatureItem item = p->DajOblikovanjeZaSavijanje();
    // Used when there is no document to ask: 0.01 metres per unit means that one unit is a
    // centimetre.
    double metaraPoJedinici = 0.01;
    if (const CDokument* dokument = CDokument::getR(mgr))
    {
        metaraPoJedinici = dokument->GetKolikoJeMetaraACADUnit();
        mgr.closeobj(dokument);
    }
    const bool uzengija = p->GetUzengija() != 0;
    CZaobljavanjePoliLinije3d zaobljavanje;
    zaobljavanje.m_bZaobli = true;
    // A stirrup takes R3 both here and for its hooks. Another bar takes R2 for the rounding and R1
    // for the hooks, and the hook length and angle are chosen by the same test.
    zaobljavanje.m_dPrecnikTrna = uzengija ? item.GetR3() : item.GetR2();
    zaobljavanje.m_dPrecnikSipke = item.GetPrecnik();
    zaobljavanje.m_dMetaraPoJedinici = metaraPoJedinici;
    // The hook modifier is given the rounding one, so the single Modifikuj call below works with
    // both.
    CSavijanjePoliLinije3d savijanje(&zaobljavanje);
    // End kinds other than the two hook kinds are passed on as 0.
    const auto kuka = [&](int kraj)
    {
        const int tip = p->GetTipKuke(kraj);
        return tip == etkKuka || tip == etkKukaObrnuta ? tip : 0;
    };
    savijanje.m_eKukaPocetak = kuka(1);
    savijanje.m_eKukaKraj = kuka(2);
    savijanje.m_dUgaoKuke = uzengija ? item.GetAlfa_u() : item.GetAlfa();
    savijanje.m_dDuzinaKuke = uzengija ? item.GetL2() : item.GetL1();
    savijanje.m_dPrecnikTrna = uzengija ? item.GetR3() : item.GetR1();
    savijanje.m_dPrecnikSipke = item.GetPrecnik();
    savijanje.m_dMetaraPoJedinici = metaraPoJedinici;

    const CGeometrijaSipke* geometrije[3] = {&g, &m_oblici[0], &m_oblici[1]};
    for (int i = 0; i < 3; ++i)
    {
        // Modifikuj changes the polyline it gets, so it works on a copy and m_oblici keep their
        // unbent geometry.
        CPoliLinija3d poli = geometrije[i]->GetPoliLinija3d();
        int uspeh = 1;
        savijanje.Modifikuj(uspeh, poli, normala, nullptr);
        // Moved after the bending, because normala is given in the geometry's own coordinates.
        poli.Transformisi(p->GetStvoriteljskuTr());
        m_pregledi[i].PostaviPoliliniju(poli);
    }
    // Closed after the loop, which still reads the geometry and the transformation from the
    // position.
    mgr.closeobj(p);
}

void PripremiPreklapanjeUzengije(CDlgPreklapanjeUzengije& dialog, CId const& pozicija)
{
    dialog.PostaviPoziciju(pozicija);
}
