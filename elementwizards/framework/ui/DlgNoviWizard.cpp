#include "elementwizards/framework/ui/DlgNoviWizard.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "ui/DialogTemplate.h"
#include "ui/Pictures.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

// clang-format off
const CDlgNoviWizard::SStavka CDlgNoviWizard::kStavke[7] = {
    {ewiTemeljnaStopa, ZA_PREVOD(L"Temelj samac"),
     ZA_PREVOD(L"Radionica za pravljenje temelja samca u osnovi i poduznom preseku."), 26011},
    {ewiTemeljnaTraka, ZA_PREVOD(L"Temeljna traka"),
     ZA_PREVOD(L"Radionica za pravljenje temeljne trake u poduznom i poprecnom preseku."), 26010},
    {ewiJednokrakoStepeniste, ZA_PREVOD(L"Jednokrako stepeniste"),
     ZA_PREVOD(L"Radionica za pravljenje jednokrakog stepenista."), 26022},
    {ewiPotporniZid, ZA_PREVOD(L"Potporni zid"),
     ZA_PREVOD(L"Radionica za pravljenje potpornog zida pod uglom."), 26024},
    {ewiKontGreda, ZA_PREVOD(L"Kontinualna greda"),
     ZA_PREVOD(L"Radionica za pravljenje kontinualne grede sa pravougaonim poprecnim presekom."), 26040},
    {ewiArmBetZid, ZA_PREVOD(L"Armirano-betonski zid"),
     ZA_PREVOD(L"Radionica za pravljenje armirano-betonskog zida."), 26045},
    {ewiStub, ZA_PREVOD(L"Armirano-betonski stub"),
     ZA_PREVOD(L"Radionica za pravljenje armirano-betonskog stuba."), 26046},
};
// clang-format on

int CDlgNoviWizard::gm_nZapamcenIndeks = 0;

namespace
{
using Tacke = std::initializer_list<std::pair<int, int>>;

// A picture: the element's sketch in dark lines on a light ground, framed.
class CSkica
{
public:
    CSkica() : m_p(CDlgNoviWizard::kSirinaSlike, CDlgNoviWizard::kVisinaSlike, RGB(0xF4, 0xF4, 0xEE))
    {
        const int w = CDlgNoviWizard::kSirinaSlike - 1, h = CDlgNoviWizard::kVisinaSlike - 1;
        Linija({{0, 0}, {w, 0}, {w, h}, {0, h}, {0, 0}}, RGB(0x80, 0x80, 0x80));
    }
    // A line through the points.
    void Linija(Tacke tacke, COLORREF boja = RGB(0x20, 0x30, 0x60))
    {
        const std::pair<int, int>* pre = nullptr;
        for (const auto& t : tacke)
        {
            if (pre) Duz(pre->first, pre->second, t.first, t.second, boja);
            pre = &t;
        }
    }
    // The reinforcement: red lines.
    void Sipka(Tacke tacke) { Linija(tacke, RGB(0xC0, 0x20, 0x20)); }
    std::vector<BYTE> Bitovi() const { return m_p.Bits(); }

private:
    void Duz(int x0, int y0, int x1, int y1, COLORREF boja)
    {
        const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= n; ++i)
        {
            const int x = n ? x0 + (x1 - x0) * i / n : x0, y = n ? y0 + (y1 - y0) * i / n : y0;
            if (x >= 0 && y >= 0 && x < CDlgNoviWizard::kSirinaSlike && y < CDlgNoviWizard::kVisinaSlike)
                m_p.Dot(x, y, boja);
        }
    }
    ui::RgbPixels m_p;
};

std::vector<BYTE> Nacrtaj(UINT id)
{
    CSkica s;
    switch (id)
    {
    case 26011: // a pad footing with its column
        s.Linija({{40, 130},
                  {200, 130},
                  {200, 105},
                  {140, 85},
                  {140, 25},
                  {100, 25},
                  {100, 85},
                  {40, 105},
                  {40, 130}});
        s.Sipka({{48, 112}, {48, 123}, {192, 123}, {192, 112}});
        s.Sipka({{110, 30}, {110, 118}, {85, 118}});
        s.Sipka({{130, 30}, {130, 118}, {155, 118}});
        break;
    case 26010: // a strip footing in cross section, with the wall above
        s.Linija({{30, 135},
                  {210, 135},
                  {210, 105},
                  {145, 105},
                  {145, 25},
                  {95, 25},
                  {95, 105},
                  {30, 105},
                  {30, 135}});
        s.Sipka({{38, 112}, {38, 128}, {202, 128}, {202, 112}});
        for (int x = 50; x <= 190; x += 20)
            s.Sipka({{x, 124}, {x + 1, 124}});
        break;
    case 26022: // a flight of stairs between two landings
        s.Linija({{20, 140},
                  {60, 140},
                  {60, 125},
                  {80, 125},
                  {80, 110},
                  {100, 110},
                  {100, 95},
                  {120, 95},
                  {120, 80},
                  {140, 80},
                  {140, 65},
                  {160, 65},
                  {160, 50},
                  {220, 50},
                  {220, 62},
                  {170, 62},
                  {60, 155},
                  {20, 155},
                  {20, 140}});
        s.Sipka({{25, 150}, {62, 150}, {168, 57}, {215, 57}});
        break;
    case 26024: // a retaining wall with its footing, the stem leaning
        s.Linija({{30, 140},
                  {210, 140},
                  {210, 115},
                  {120, 115},
                  {110, 25},
                  {90, 25},
                  {90, 115},
                  {30, 115},
                  {30, 140}});
        s.Sipka({{96, 30}, {96, 132}, {200, 132}});
        s.Sipka({{106, 30}, {114, 122}, {40, 122}});
        break;
    case 26040: // a beam over three supports, its stirrups
        s.Linija({{15, 60}, {225, 60}, {225, 85}, {15, 85}, {15, 60}});
        for (int x : {20, 112, 204})
            s.Linija({{x, 85}, {x, 130}, {x + 16, 130}, {x + 16, 85}});
        s.Sipka({{20, 65}, {220, 65}});
        s.Sipka({{20, 80}, {220, 80}});
        for (int x = 30; x <= 210; x += 12)
            s.Sipka({{x, 63}, {x, 82}});
        break;
    case 26045: // a wall with its mesh of bars
        s.Linija({{60, 20}, {180, 20}, {180, 145}, {60, 145}, {60, 20}});
        for (int x = 72; x <= 168; x += 16)
            s.Sipka({{x, 26}, {x, 139}});
        for (int y = 32; y <= 136; y += 16)
            s.Sipka({{66, y}, {174, y}});
        break;
    default: // 26046: a column over two storeys with its stirrups
        s.Linija({{100, 15}, {140, 15}, {140, 150}, {100, 150}, {100, 15}});
        s.Linija({{40, 80}, {100, 80}});
        s.Linija({{140, 80}, {200, 80}});
        s.Sipka({{106, 18}, {106, 147}});
        s.Sipka({{134, 18}, {134, 147}});
        for (int y = 25; y <= 140; y += 10)
            s.Sipka({{104, y}, {136, y}});
        break;
    }
    return s.Bitovi();
}

ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CDlgNoviWizard::IDD;
    t.caption = ZA_PREVOD(L"Radionica slozenih elemenata");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 312, 212};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    // The list first, so that it has the focus; the description above its frame.
    t.items = {
        {L"ListBox", L"", CDlgNoviWizard::kLista,
         tab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0, RECT{7, 7, 123, 173}},
        {L"Static", L"$$Opis izabranog wizarda.", CDlgNoviWizard::kOpis, v | SS_LEFT, 0,
         RECT{149, 121, 145, 53}},
        {L"Button", ZA_PREVOD(L"Opis"), -1, v | BS_GROUPBOX, 0, RECT{141, 110, 163, 69}},
        {L"Static", L"", CDlgNoviWizard::kSlika, v | SS_BITMAP, 0, RECT{141, 7, 16, 14}},
        {L"Button", ZA_PREVOD(L"Napred"), IDOK, tab | BS_PUSHBUTTON, 0, RECT{198, 191, 50, 14}},
        {L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, tab | BS_PUSHBUTTON, 0, RECT{254, 191, 50, 14}},
        {L"Button", L"DEF", CDlgNoviWizard::kPodrazumevano, WS_CHILD | BS_DEFPUSHBUTTON, 0,
         RECT{154, 192, 19, 13}},
    };
    return t;
}
} // namespace

void CDlgNoviWizard::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
    std::vector<ui::SBitmapDrawer> slike;
    for (const SStavka& s : kStavke)
        slike.push_back({s.slika, kSirinaSlike, kVisinaSlike, 24, &Nacrtaj});
    ui::RegisterBitmapDrawers(module, slike.data(), (int)slike.size());
}

CDlgNoviWizard::CDlgNoviWizard(CWnd* parent) : CDialog(IDD, parent), m_btnOk(nullptr), m_btnCancel(nullptr)
{
    for (int i = 0; i < 7; ++i)
    {
        m_nazivi[i] = gPyLang.Do(kStavke[i].naziv);
        m_opisi[i] = gPyLang.Do(kStavke[i].opis);
    }
}

CDlgNoviWizard::~CDlgNoviWizard() = default;

void CDlgNoviWizard::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kOpis, m_opis);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kLista, m_lista);
    DDX_Control(dx, kSlika, m_slika);
}

BOOL CDlgNoviWizard::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    {
        CBaseManager mgr;
        if (CDokument* dokument = CDokument::getR(mgr))
        {
            CString naslov;
            GetWindowText(naslov);
            SetWindowText(naslov + L" (" + dokument->GetPropis().GetNaziv() + L")");
            mgr.closeobj(dokument);
        }
    }
    m_btnOk.SetIcon(CButtonST::hIconDesno);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);
    for (const CString& naziv : m_nazivi)
        m_lista.AddString(naziv);
    const int indeks = std::clamp(gm_nZapamcenIndeks, 0, 6);
    m_lista.SetCurSel(indeks);
    Prikazi(indeks);
    return TRUE;
}

BOOL CDlgNoviWizard::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kLista && HIWORD(wParam) == LBN_SELCHANGE)
    {
        const int indeks = m_lista.GetCurSel();
        if (indeks >= 0 && indeks < 7)
        {
            gm_nZapamcenIndeks = indeks;
            Prikazi(indeks);
        }
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgNoviWizard::Prikazi(int indeks)
{
    m_eIzabrani = kStavke[indeks].id;
    m_slika.SetBitmap(nullptr);
    m_bitmapa.DeleteObject();
    if (m_bitmapa.LoadBitmap(kStavke[indeks].slika))
    {
        m_slika.SetBitmap(m_bitmapa);
        // The picture control takes the size of its picture.
        m_slika.SetWindowPos(nullptr, 0, 0, kSirinaSlike, kVisinaSlike, SWP_NOMOVE | SWP_NOZORDER);
    }
    m_opis.SetWindowText(m_opisi[indeks]);
}
