#include "settingsdialogs/dimensionstyle/ui/PageDlgStilKote.h"
#include "settingsdialogs/dimensionstyle/ui/ConfigListCtrlGroup.h"
#include "settingsdialogs/dimensionstyle/ui/StraneStilaKote.h"
#include "settingsdialogs/dimensionstyle/ui/TemplatePair.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/DokumentStilKote.h"
#include "settings/PodaciStilaKote_MontArm.h"
#include "settings/PodaciStilaKote_PoprecniPresek.h"
#include "settings/PodaciStilaKote_Serija.h"
#include "settings/PodaciStilaKote_Sipka.h"
#include "settings/PodaciStilaKote_Specifikator.h"
#include "settings/ZajednickiPodaciStila.h"
#include "uicontrols/DlgPage/Page.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

IMPLEMENT_DYNAMIC(CPageDlgStilKote, CPageDialog)

namespace
{
namespace ss = StraneStilaKote;

// What a page shows of a style: per frame its title (null: hidden), its pair and language; the
// both-sides mark, the description, per format its title and field, the four options. The fields
// are null without a style.
struct SPolja
{
    bool poznata = false;
    const wchar_t* naslov[4] = {};
    CDvaFormataTekstaKote* par[4] = {};
    EJezikStilaKote jezik[4] = {ejskSipka, ejskSipka, ejskSipka, ejskSipka};
    bool obostranoVidljivo = false;
    CString* obostrano = nullptr;
    const wchar_t* opis = ZA_PREVOD(L"Opis");
    CZajednickiPodaciStilaKote* zajednicki = nullptr;
    const wchar_t* formatNaslov[3] = {};
    CFormatJedinice* format[3] = {};
    // 17055, 17060, 17056, 17071: shown, its field.
    bool opcijaVidljiva[4] = {};
    int* opcija[4] = {};
};

constexpr const wchar_t* kNatpisObostrano = ZA_PREVOD(L"Oznaka za obostrano (\u00B1)");
constexpr const wchar_t* kDuzinaSipke = ZA_PREVOD(L"Format za duzinu sipke");
constexpr const wchar_t* kDuzinaSerije = ZA_PREVOD(L"Format za duzinu serije");
constexpr const wchar_t* kRazmak = ZA_PREVOD(L"Format za razmak sipki");

void Okvir(SPolja& p, int k, const wchar_t* naslov, CDvaFormataTekstaKote* par, EJezikStilaKote jezik)
{
    p.naslov[k] = naslov;
    p.par[k] = par;
    p.jezik[k] = jezik;
}

SPolja PoljaStrane(int id, CFilerUser* stil)
{
    SPolja p;
    p.poznata = true;
    p.zajednicki = stil ? ZajednickiPodaciStila(ss::KlasaStrane(id), stil) : nullptr;
    switch (id)
    {
    case ss::kSipka:
    {
        auto* s = dynamic_cast<CPodaciStilaKote_Sipka*>(stil);
        Okvir(p, 0, ZA_PREVOD(L"Kota"), s ? &s->m_kota : nullptr, ejskSipka);
        Okvir(p, 1, ZA_PREVOD(L"Kota spirale"), s ? &s->m_kotaSpirale : nullptr, ejskSipka);
        p.obostranoVidljivo = true;
        p.obostrano = s ? &s->m_strObostrano : nullptr;
        p.opis = ZA_PREVOD(L"Opis stila kotiranja");
        p.formatNaslov[0] = kDuzinaSipke;
        p.format[0] = s ? &s->m_formatDuzine : nullptr;
        p.opcijaVidljiva[0] = p.opcijaVidljiva[1] = p.opcijaVidljiva[2] = true;
        p.opcija[0] = s ? &s->m_bSpajanjeKota : nullptr;
        p.opcija[1] = s ? &s->m_bNx1UN : nullptr;
        p.opcija[2] = s ? &s->m_bRavnanjePoSredini : nullptr;
        break;
    }
    case ss::kSerijaUOsnovi:
    case ss::kSerijaUPoduznomPreseku:
    case ss::kSerijaUPoprecnomPreseku:
    {
        auto* s = dynamic_cast<CPodaciStilaKote_Serija*>(stil);
        Okvir(p, 0, ZA_PREVOD(L"Glavna kota bez medjukote"), s ? &s->m_kotaBezMedjukote : nullptr,
              ejskSerija);
        Okvir(p, 1, ZA_PREVOD(L"Glavna kota sa medjukotom"), s ? &s->m_kotaSaMedjukotom : nullptr,
              ejskSerija);
        Okvir(p, 2, ZA_PREVOD(L"Medjukota"), s ? &s->m_medjukota : nullptr, ejskSerija);
        p.obostranoVidljivo = true;
        p.obostrano = s ? &s->m_strObostrano : nullptr;
        p.formatNaslov[0] = kDuzinaSerije;
        p.format[0] = s ? &s->m_formatDuzine : nullptr;
        p.formatNaslov[1] = kRazmak;
        p.format[1] = s ? &s->m_formatRazmaka : nullptr;
        p.opcijaVidljiva[2] = true;
        p.opcija[2] = s ? &s->m_bRavnanjePoSredini : nullptr;
        break;
    }
    case ss::kPoprecniPresek:
    {
        auto* s = dynamic_cast<CPodaciStilaKote_PoprecniPresek*>(stil);
        Okvir(p, 0, ZA_PREVOD(L"Kota"), s ? &s->m_kota : nullptr, ejskPoprecniPresek);
        p.formatNaslov[0] = kDuzinaSipke;
        p.format[0] = s ? &s->m_formatDuzine : nullptr;
        p.opcijaVidljiva[2] = true;
        p.opcija[2] = s ? &s->m_bRavnanjePoSredini : nullptr;
        break;
    }
    case ss::kSpecifikator:
    {
        auto* s = dynamic_cast<CPodaciStilaKote_Specifikator*>(stil);
        Okvir(p, 0, ZA_PREVOD(L"Kota za pojedinacne sipke"), s ? &s->m_kotaSipke : nullptr,
              ejskSpecifikatorSipka);
        Okvir(p, 1, ZA_PREVOD(L"Kota za spiralu"), s ? &s->m_kotaSpirale : nullptr, ejskSpecifikatorSipka);
        Okvir(p, 2, ZA_PREVOD(L"Kota za serije"), s ? &s->m_kotaSerije : nullptr, ejskSpecifikatorSerija);
        Okvir(p, 3, ZA_PREVOD(L"Kota za mreze u preseku"), s ? &s->m_kotaMrezeUPreseku : nullptr,
              ejskSpecMrezeUPoprecnomPreseku);
        p.obostranoVidljivo = true;
        p.obostrano = s ? &s->m_strObostrano : nullptr;
        p.formatNaslov[0] = kDuzinaSipke;
        p.format[0] = s ? &s->m_formatDuzine : nullptr;
        p.formatNaslov[1] = kRazmak;
        p.format[1] = s ? &s->m_formatRazmaka : nullptr;
        p.formatNaslov[2] = ZA_PREVOD(L"Format za duzinu segmenata");
        p.format[2] = s ? &s->m_formatSegmenata : nullptr;
        p.opcijaVidljiva[3] = true;
        p.opcija[3] = s ? &s->m_bDuzineSegmenata : nullptr;
        break;
    }
    case ss::kMontArm:
    {
        auto* s = dynamic_cast<CPodaciStilaKote_MontArm*>(stil);
        Okvir(p, 0, ZA_PREVOD(L"Kota"), s ? &s->m_kota : nullptr, ejskMontArm);
        p.obostranoVidljivo = true;
        p.obostrano = s ? &s->m_strObostrano : nullptr;
        p.formatNaslov[0] = kDuzinaSipke;
        p.format[0] = s ? &s->m_formatDuzine : nullptr;
        p.formatNaslov[1] = kRazmak;
        p.format[1] = s ? &s->m_formatRazmaka : nullptr;
        p.formatNaslov[2] = kDuzinaSerije;
        p.format[2] = s ? &s->m_formatDuzineSerije : nullptr;
        p.opcijaVidljiva[2] = true;
        p.opcija[2] = s ? &s->m_bRavnanjePoSredini : nullptr;
        break;
    }
    default:
        return SPolja{};
    }
    return p;
}

void Prikazi(CWnd& w, bool prikazi)
{
    if (!HWND(w)) return;
    w.EnableWindow(prikazi);
    w.ShowWindow(prikazi ? SW_SHOW : SW_HIDE);
}

constexpr int kGrupe[8][2] = {{17031, 17032}, {17033, 17034}, {17037, 17038}, {17039, 17040},
                              {17043, 17044}, {17045, 17046}, {17061, 17062}, {17063, 17064}};
constexpr int kOkviri[4] = {17036, 17042, 17048, 17059};
constexpr int kFormati[3][4] = {
    {17052, 17051, 17065, 17067}, {17054, 17053, 17066, 17068}, {17058, 17057, 17069, 17070}};
} // namespace

CPageDlgStilKote::CPageDlgStilKote(CDokumentStilKote* stilovi, APoznavalacTekuceKonfiguracije* tekuca,
                                   CWnd* parent)
    : CPageDialog(IDD, parent), m_grupe{{kGrupe[0][0], kGrupe[0][1], this},
                                        {kGrupe[1][0], kGrupe[1][1], this},
                                        {kGrupe[2][0], kGrupe[2][1], this},
                                        {kGrupe[3][0], kGrupe[3][1], this},
                                        {kGrupe[4][0], kGrupe[4][1], this},
                                        {kGrupe[5][0], kGrupe[5][1], this},
                                        {kGrupe[6][0], kGrupe[6][1], this},
                                        {kGrupe[7][0], kGrupe[7][1], this}},
      m_editObostrano(this), m_formati{{kFormati[0][1], kFormati[0][2], kFormati[0][3], this},
                                       {kFormati[1][1], kFormati[1][2], kFormati[1][3], this},
                                       {kFormati[2][1], kFormati[2][2], kFormati[2][3], this}},
      m_chkSpajanje(this), m_chkNx1UN(this), m_chkRavnanje(this), m_chkDuzineSegmenata(this),
      m_editOpis(this), m_pStilovi(stilovi), m_pTekuca(tekuca)
{
}

CPageDlgStilKote::~CPageDlgStilKote() = default;

void CPageDlgStilKote::RegistrujSablon(HINSTANCE modul)
{
    struct CSablon : CSablonDijaloga
    {
        CSablon() : CSablonDijaloga(IDD, L"", 196, 352, 60) { m_sablon.style = WS_CHILD | DS_CONTROL; }
    } s;
    for (int k = 0; k < 4; ++k)
    {
        const int y = 2 + 42 * k;
        s.DodajGrupu(L"$$Static", 2, y, 192, 40, kOkviri[k]);
        for (int j = 0; j < 2; ++j)
        {
            s.DodajPolje(kGrupe[2 * k + j][0], 8, y + 11 + 14 * j, 158);
            s.DodajDugme(kGrupe[2 * k + j][1], L"$$...", 170, y + 11 + 14 * j, 18, 12);
        }
    }
    // The options share the fourth frame's place.
    s.DodajPotvrdu(kSpajanje, L"$$Check1", 8, 134, 180, BS_AUTOCHECKBOX);
    s.Dodaj(
        {L"Button", L"$$Check2", kNx1UN, WS_CHILD | WS_TABSTOP | BS_AUTOCHECKBOX, 0, RECT{20, 146, 168, 10}});
    s.DodajPotvrdu(kRavnanje, L"$$Check3", 8, 158, 180, BS_AUTOCHECKBOX);
    s.DodajTekst(kObostranoNatpis, L"$$Static", 4, 174, 124);
    s.DodajPolje(kObostrano, 132, 172, 60);
    s.DodajGrupu(L"$$Static", 2, 188, 192, 28, kOpisOkvir);
    s.DodajPolje(kOpis, 8, 199, 180);
    for (int k = 0; k < 3; ++k)
    {
        const int y = 218 + 30 * k;
        s.DodajGrupu(L"$$Static", 2, y, 192, 28, kFormati[k][0]);
        if (k == 2) s.DodajPotvrdu(kDuzineSegmenata, L"$$Chk", 8, y + 12, 12, BS_AUTOCHECKBOX);
        s.DodajKombo(kFormati[k][1], k == 2 ? 22 : 8, y + 10, 50);
        s.DodajPotvrdu(kFormati[k][2], ZA_PREVOD(L"Jedinica"), 80, y + 12, 56, BS_AUTOCHECKBOX);
        s.DodajPolje(kFormati[k][3], 140, y + 10, 30);
    }
    s.RegistrujKakoJe(modul);
}

void CPageDlgStilKote::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    for (auto& g : m_grupe)
        g.DoDataExchange(dx);
    for (int k = 0; k < 4; ++k)
        DDX_Control(dx, kOkviri[k], m_okviri[k]);
    DDX_Control(dx, kObostrano, m_editObostrano);
    DDX_Control(dx, kObostranoNatpis, m_natpisObostrano);
    DDX_Control(dx, kOpis, m_editOpis);
    DDX_Control(dx, kOpisOkvir, m_okvirOpisa);
    for (int k = 0; k < 3; ++k)
        DDX_Control(dx, kFormati[k][0], m_okvirFormata[k]);
    DDX_Control(dx, kSpajanje, m_chkSpajanje);
    DDX_Control(dx, kNx1UN, m_chkNx1UN);
    DDX_Control(dx, kRavnanje, m_chkRavnanje);
    DDX_Control(dx, kDuzineSegmenata, m_chkDuzineSegmenata);
    for (auto& f : m_formati)
        f.DoDataExchange(dx);
}

int CPageDlgStilKote::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    return 1;
}

int CPageDlgStilKote::IdStrane() const
{
    return m_pPage ? int(m_pPage->GetPageID()) : -1;
}

CFilerUser* CPageDlgStilKote::Stil() const
{
    if (!m_pPage || !m_pStilovi || !m_pTekuca) return nullptr;
    AConfigList* lista = m_pStilovi->ConfigListW(StraneStilaKote::KlasaStrane(IdStrane()));
    const int r = m_pTekuca->DajTekucuKonfiguraciju();
    return lista && r >= 0 && r < lista->Count() ? lista->DataW(r) : nullptr;
}

void CPageDlgStilKote::BindControlsToSources(bool bind, CPage* page)
{
    if (!bind) return;
    m_pPage = page;
    const int id = IdStrane();
    if (id == StraneStilaKote::kMreza)
        gfnFatalError(L"Usao u pogresan poddijalog za stil kote mreze (PageDlgStilKote.cpp)", __FILE__,
                      __LINE__);
    const SPolja p = PoljaStrane(id, Stil());
    if (!p.poznata) return;
    for (int k = 0; k < 4; ++k)
        gfnShowTemplatePair(p.naslov[k] != nullptr, &m_okviri[k], &m_grupe[2 * k], &m_grupe[2 * k + 1],
                            p.naslov[k] ? p.naslov[k] : L"", p.jezik[k],
                            p.par[k] ? &p.par[k]->m_prviFormat : nullptr,
                            p.par[k] ? &p.par[k]->m_drugiFormat : nullptr);
    Prikazi(m_editObostrano, p.obostranoVidljivo);
    Prikazi(m_natpisObostrano, p.obostranoVidljivo);
    if (HWND(m_natpisObostrano)) m_natpisObostrano.SetWindowText(gPyLang.Do(kNatpisObostrano));
    if (HWND(m_editObostrano))
        m_editObostrano.SafeSetWindowText(p.obostrano ? p.obostrano->GetString() : L"");
    if (HWND(m_okvirOpisa)) m_okvirOpisa.SetWindowText(gPyLang.Do(p.opis));
    if (HWND(m_editOpis))
        m_editOpis.SafeSetWindowText(p.zajednicki ? p.zajednicki->DajStrOpis().GetString() : L"");
    for (int k = 0; k < 3; ++k)
    {
        const bool vidljiv = p.formatNaslov[k] != nullptr;
        Prikazi(m_okvirFormata[k], vidljiv);
        if (vidljiv && HWND(m_okvirFormata[k]))
            m_okvirFormata[k].SetWindowText(gPyLang.Do(p.formatNaslov[k]));
        m_formati[k].Display(vidljiv);
        m_formati[k].SetFormatSource(p.format[k]);
        m_formati[k].Update(true);
    }
    CExtButton* opcije[4] = {&m_chkSpajanje, &m_chkNx1UN, &m_chkRavnanje, &m_chkDuzineSegmenata};
    const wchar_t* natpisi[4] = {gPyLang.Do(ZA_PREVOD(L"Spajanje kota")), L"Nx1 -> N",
                                 gPyLang.Do(ZA_PREVOD(L"Ravnanje po sredini")), L""};
    for (int k = 0; k < 4; ++k)
    {
        if (!HWND(*opcije[k])) continue;
        Prikazi(*opcije[k], p.opcijaVidljiva[k]);
        opcije[k]->SetWindowText(p.opcijaVidljiva[k] ? natpisi[k] : L"");
        opcije[k]->SetCheck(p.opcija[k] && *p.opcija[k] ? BST_CHECKED : BST_UNCHECKED);
    }
    if (p.opcijaVidljiva[1] && HWND(m_chkNx1UN)) m_chkNx1UN.EnableWindow(p.opcija[0] && *p.opcija[0]);
}

void CPageDlgStilKote::OnStilKoteChanged(CStilKoteCtrlGroup* grupa, CFormatTekstaKote const&)
{
    for (auto& g : m_grupe)
        if (&g == grupa) g.Update(false);
    MyAttributeChanged();
}

void CPageDlgStilKote::OnEditNChange(int id)
{
    OnEditNKillFocus(id);
}

void CPageDlgStilKote::OnEditNKillFocus(int id)
{
    if (!m_pPage) return;
    const SPolja p = PoljaStrane(IdStrane(), Stil());
    CString tekst;
    if (id == kObostrano && p.obostrano && HWND(m_editObostrano))
    {
        m_editObostrano.GetWindowText(tekst);
        *p.obostrano = tekst;
        MyAttributeChanged();
    }
    else if (id == kOpis && p.zajednicki && HWND(m_editOpis))
    {
        m_editOpis.GetWindowText(tekst);
        p.zajednicki->PostaviStrOpis(tekst);
        MyAttributeChanged();
    }
}

void CPageDlgStilKote::OnFormatJediniceChanged(CFormatJediniceCtrlGroup* grupa, CFormatJedinice const&)
{
    const SPolja p = PoljaStrane(IdStrane(), Stil());
    for (int k = 0; k < 3; ++k)
        if (grupa == &m_formati[k] && p.format[k])
        {
            const CFormatJedinice f = grupa->DajFormat();
            p.format[k]->m_eJedinica = f.m_eJedinica;
            p.format[k]->m_bPrikazSimbola = f.m_bPrikazSimbola;
            p.format[k]->m_iBrojDecimala = f.m_iBrojDecimala;
        }
    MyAttributeChanged();
}

void CPageDlgStilKote::OnButtonClicked(int id)
{
    const SPolja p = PoljaStrane(IdStrane(), Stil());
    const struct
    {
        int id;
        CExtButton* dugme;
    } opcije[4] = {{kSpajanje, &m_chkSpajanje},
                   {kNx1UN, &m_chkNx1UN},
                   {kRavnanje, &m_chkRavnanje},
                   {kDuzineSegmenata, &m_chkDuzineSegmenata}};
    for (int k = 0; k < 4; ++k)
    {
        if (opcije[k].id != id || !p.opcija[k] || !HWND(*opcije[k].dugme)) continue;
        *p.opcija[k] = opcije[k].dugme->GetCheck() != BST_UNCHECKED ? 1 : 0;
        if (k == 0 && HWND(m_chkNx1UN)) m_chkNx1UN.EnableWindow(*p.opcija[0] != 0);
        MyAttributeChanged();
    }
}
