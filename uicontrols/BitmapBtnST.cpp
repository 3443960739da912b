#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ResourceScope.h"
#include "ui/Pictures.h"
#include "ui/CClientDC.h"
#include "ui/System.h"

#include <algorithm>
#include <mutex>

namespace
{
// A memory device context holding the bitmap until it goes.
class CSelected
{
public:
    CSelected(HDC like, HBITMAP bitmap) : m_dc(CreateCompatibleDC(like)), m_old(SelectObject(m_dc, bitmap)) {}
    ~CSelected()
    {
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
    }
    CSelected(const CSelected&) = delete;
    CSelected& operator=(const CSelected&) = delete;
    HDC m_dc;

private:
    HGDIOBJ m_old;
};

CSize SizeOf(HBITMAP bitmap)
{
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap, sizeof info, &info)) return CSize(0, 0);
    return CSize(info.bmWidth, info.bmHeight);
}
} // namespace

COLORREF NacrtajStrelicu(CDC* dc, int right, int y, BOOL disabled)
{
    const COLORREF colour = disabled ? GetSysColor(COLOR_3DSHADOW) : RGB(0, 0, 0);
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(right - 6, y - 1);
    dc->LineTo(right - 11, y - 1);
    dc->MoveTo(right - 7, y);
    dc->LineTo(right - 10, y);
    dc->SelectObject(old);
    if (disabled)
    {
        const COLORREF white = RGB(255, 255, 255);
        dc->SetPixel(right - 6, y - 1, white);
        dc->SetPixel(right - 7, y, white);
        dc->SetPixel(right - 8, y + 1, white);
    }
    else
        dc->SetPixel(right - 8, y + 1, colour);
    return colour;
}

void PrikaziMeniDugmeta(CWnd* button, CMenu& menu)
{
    button->SendMessage(WM_KILLFOCUS);
    CRect client;
    button->GetClientRect(&client);
    CPoint at(client.right + 1, client.top);
    button->ClientToScreen(&at);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON | TPM_RIGHTBUTTON, at.x, at.y, button);
}

BOOL MeniNaKlikDugmeta(CButtonST& button, CMenu* menu, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT* result)
{
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
        return button.CButtonST::OnChildNotify(message, wParam, lParam, result);
    button.CButtonST::OnChildNotify(message, wParam, lParam, result);
    if (menu) PrikaziMeniDugmeta(&button, *menu);
    *result = 0;
    return TRUE;
}

namespace
{
// Guards the pictures of every family: a picture is loaded once, whichever thread asks first.
std::mutex gSlikeFamilija;
} // namespace

void CSlikeFamilije::Ucitaj(HINSTANCE instance)
{
    std::lock_guard lock(gSlikeFamilija);
    m_instance = instance;
    m_bUcitane = TRUE;
}

void CSlikeFamilije::Oslobodi()
{
    std::lock_guard lock(gSlikeFamilija);
    if (!m_bUcitane) return;
    for (HBITMAP& slika : m_slike)
    {
        if (slika) DeleteObject(slika);
        slika = nullptr;
    }
    m_bUcitane = FALSE;
}

HBITMAP CSlikeFamilije::Daj(int stored) const
{
    if (stored < 0 || stored >= m_nBroj) return nullptr;
    std::lock_guard lock(gSlikeFamilija);
    if (m_bUcitane && !m_slike[stored])
    {
        CResourceScope scope(m_instance);
        m_slike[stored] = LoadBitmapW(m_instance, MAKEINTRESOURCEW(m_ids[stored]));
    }
    return m_slike[stored];
}

CBitmapBtnST::CBitmapBtnST(ABitmapBtnSTNotificationHandler* handler) : CButtonST(nullptr), m_pHandler(handler)
{
}

void CBitmapBtnST::SetEnumSource(int* source)
{
    m_pEnumSource = source;
    if (source && m_hWnd) Invalidate(FALSE);
}

int CBitmapBtnST::GetEnumSource() const
{
    return m_pEnumSource ? *m_pEnumSource : 0;
}

UINT CBitmapBtnST::GetStartWindowMsg() const
{
    return 36864;
}

void CBitmapBtnST::PripremiMeni()
{
    m_slikeMenija.clear();
    m_velicineSlika.clear();
    m_meni.DestroyMenu();

    CClientDC dc(this);
    const int n = BitmapCount();
    m_slikeMenija.resize(n);
    m_velicineSlika.resize(n, CSize(0, 0));
    for (int i = 0; i < n; ++i)
    {
        HBITMAP slika = GetBitmap(i);
        const CSize size = SizeOf(slika);
        m_velicineSlika[i] = size;
        if (!slika || size.cx <= 0 || size.cy <= 0) continue;
        auto copy = std::make_unique<CBitmap>();
        if (!copy->CreateCompatibleBitmap(&dc, size.cx, size.cy)) continue;
        CSelected from(dc.m_hDC, slika), to(dc.m_hDC, (HBITMAP)copy->GetSafeHandle());
        SetTextColor(to.m_dc, RGB(0, 0, 0));
        SetBkColor(to.m_dc, GetSysColor(COLOR_MENU));
        BitBlt(to.m_dc, 0, 0, size.cx, size.cy, from.m_dc, 0, 0, SRCCOPY);
        m_slikeMenija[i] = std::move(copy);
    }
    m_meni.CreatePopupMenu();
    for (int i = 0; i < n; ++i)
        m_meni.AppendMenu(MF_BITMAP, GetStartWindowMsg() + i, m_slikeMenija[i].get());
}

void CBitmapBtnST::PreSubclassWindow()
{
    PripremiMeni();
    ModifyStyle(BS_TYPEMASK, BS_PUSHBUTTON);
    CButtonST::PreSubclassWindow();
}

void CBitmapBtnST::OnSysColorChange()
{
    CButtonST::OnSysColorChange();
    PripremiMeni();
}

BOOL CBitmapBtnST::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return MeniNaKlikDugmeta(*this, &m_meni, message, wParam, lParam, result);
}

BOOL CBitmapBtnST::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam), first = GetStartWindowMsg();
    const int n = BitmapCount();
    if (m_pEnumSource && id >= first && id < first + (UINT)n) *m_pEnumSource = (int)(id - first);
    if (m_pHandler) m_pHandler->OnEnumChosen(GetDlgCtrlID(), GetEnumSource());
    SendMessage(WM_SETFOCUS);
    if (m_nOsveziRoditelja == 1)
        if (CWnd* parent = GetParent()) parent->Invalidate(FALSE);
    return CButtonST::OnCommand(wParam, lParam);
}

DWORD CBitmapBtnST::OnDrawBackground(CDC* dc, CRect* rect)
{
    CButtonST::OnDrawBackground(dc, rect);
    CRect r = *rect;
    if (m_bIsPressed) r.OffsetRect(1, 1);
    NacrtajStrelicu(dc, r.right, r.bottom / 2, m_bIsDisabled);
    if (m_bIsDisabled || !m_pEnumSource) return 0;

    // A value outside the options (one from a newer file, say) shows no picture.
    const int value = *m_pEnumSource;
    if (value < 0 || value >= BitmapCount() || value >= (int)m_velicineSlika.size()) return 0;
    HBITMAP slika = GetBitmap(value);
    if (!slika) return 0;

    const CSize picture = m_velicineSlika[value];
    const CSize area(r.Width() - 19, r.Height() - 10);
    // Wider than the area: cut on both sides; narrower: centred. The same vertically.
    const int fromX = picture.cx > area.cx ? (picture.cx - area.cx) / 2 : 0,
              toX = picture.cx > area.cx ? 0 : (area.cx - picture.cx) / 2;
    const int fromY = picture.cy > area.cy ? (picture.cy - area.cy) / 2 : 0,
              toY = picture.cy > area.cy ? 0 : (area.cy - picture.cy) / 2;
    const int width = std::min(picture.cx, area.cx), height = std::min(picture.cy, area.cy);
    if (width <= 0 || height <= 0) return 0;

    const COLORREF face = dc->GetPixel((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    CSelected from(dc->m_hDC, slika);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkColor(face);
    BitBlt(dc->m_hDC, r.left + 5 + toX, r.top + 5 + toY, width, height, from.m_dc, fromX, fromY, SRCCOPY);
    return 0;
}

// The families.

#define STV_FAMILY_PICTURES(Name, ...)                                                                       \
    constinit CSlikeFamilije Name::s_slike{__VA_ARGS__};                                                     \
    void Name::LoadBitmaps(HINSTANCE instance)                                                               \
    {                                                                                                        \
        s_slike.Ucitaj(instance);                                                                            \
    }                                                                                                        \
    void Name::UnloadBitmaps()                                                                               \
    {                                                                                                        \
        s_slike.Oslobodi();                                                                                  \
    }                                                                                                        \
    BOOL Name::BitmapsLoaded()                                                                               \
    {                                                                                                        \
        return s_slike.Ucitane();                                                                            \
    }

#define STV_SIMPLE_FAMILY_PICTURES(Name, ...)                                                                \
    STV_FAMILY_PICTURES(Name, __VA_ARGS__)                                                                   \
    HBITMAP Name::GetBitmap(int option) const                                                                \
    {                                                                                                        \
        return option < BitmapCount() ? s_slike.Daj(option) : nullptr;                                       \
    }

STV_SIMPLE_FAMILY_PICTURES(CBitmapBtnSTKotnaLinija, 15006, 15007, 15008, 15009, 15010, 15011, 15012, 15055,
                           15056, 15057, 15058, 15059, 15060, 15061, 15062, 15063, 15064, 15065, 15066, 15067,
                           15054)
STV_SIMPLE_FAMILY_PICTURES(CBitmapBtnSTLinijaSerije, 15026, 15027, 15028, 15029, 15030, 15031, 15032, 15025,
                           15044, 15069, 15070, 15071, 15072, 15073, 15074, 15075, 15076, 15077, 15078, 15079,
                           15068)
STV_SIMPLE_FAMILY_PICTURES(CBitmapBtnSTTekstKote, 15018, 15019, 15020, 15021, 15017, 15157, 15158, 15159,
                           15160)
STV_SIMPLE_FAMILY_PICTURES(CBitmapBtnSTVezaSipkeISerije, 15034, 15035, 15036, 15037, 15038, 15039, 15040,
                           15041, 15042, 15043, 15033)
STV_SIMPLE_FAMILY_PICTURES(CBitmapBtnSTTipSidrenja, 15045, 15046, 15047, 15048)
STV_SIMPLE_FAMILY_PICTURES(CBitmapBtnSTPravacNosenja, 15082, 15083, 15081)
STV_SIMPLE_FAMILY_PICTURES(CBitmapBtnSTOblikSipke, 15090, 15092, 15091, 15093, 15094)
STV_SIMPLE_FAMILY_PICTURES(CBitmapBtnSTOblikSipke1, 15090, 15092, 15091, 15093)
STV_SIMPLE_FAMILY_PICTURES(CBitmapBtnSTOblikUzengije, 15090, 15092, 15094, 15095, 15091, 15093)
STV_SIMPLE_FAMILY_PICTURES(CBitmapBtnSTSimbolPresekaLinija, 15108, 15109, 15110, 15111, 15107)
STV_SIMPLE_FAMILY_PICTURES(CBitmapBtnSTSimbolPresekaZavrsetak, 15097, 15098, 15099, 15100, 15101, 15102,
                           15103, 15104, 15105, 15106, 15096)
STV_SIMPLE_FAMILY_PICTURES(CBitmapBtnSTSimbolNavojaSpojnice, 15097, 15098, 15099, 15100, 15096)
STV_SIMPLE_FAMILY_PICTURES(CBitmapBtnWizKontGredaOblikovanje, 15122, 15123, 15124)
STV_SIMPLE_FAMILY_PICTURES(CBitmapBtnSTKruzichiNaDuzi, 15182, 15181, 15180, 15183)
STV_SIMPLE_FAMILY_PICTURES(CBitmapBtnSTMrezaUPreseku, 15195, 15194, 15193)
STV_SIMPLE_FAMILY_PICTURES(CBitmapBtnSTSlojSipke, 15201, 15202, 15203, 15204, 15205, 15206, 15200, 15199,
                           15198, 15197, 15196)

STV_FAMILY_PICTURES(CBitmapBtnSTOblikovanjeDole, 15119, 15113, 15118, 15115, 15114, 15112, 15120, 15125,
                    15126, 15127, 15128, 15129, 15131, 15130, 15155, 15156)
STV_FAMILY_PICTURES(CBitmapBtnSTOblikovanjeGore, 15117, 15112, 15121, 15132, 15131, 15133)
STV_FAMILY_PICTURES(CBitmapBtnSTSpojnica, 15169, 15172, 15175, 15174, 15170, 15171, 15176, 15173)

HBITMAP CBitmapBtnSTOblikovanjeDole::GetBitmap(int option) const
{
    static const int kStored[4][4] = {{0, 4, 5, 14}, {1, 2, 3, 6}, {7, 11, 12, 15}, {8, 9, 10, 13}};
    if (option < 0 || option >= 4 || m_nVarijanta < 0 || m_nVarijanta >= 4) return nullptr;
    return s_slike.Daj(kStored[m_nVarijanta][option]);
}

void CBitmapBtnSTOblikovanjeDole::SetVarijantu(int varijanta)
{
    m_nVarijanta = varijanta;
    PripremiMeni();
}

HBITMAP CBitmapBtnSTOblikovanjeGore::GetBitmap(int option) const
{
    static const int kStored[4][2] = {{0, 1}, {0, 2}, {3, 4}, {3, 5}};
    const int varijanta = m_nVarijanta > 3 ? 2 + m_nVarijanta % 2 : m_nVarijanta;
    if (option < 0 || option >= 2 || varijanta < 0) return nullptr;
    return s_slike.Daj(kStored[varijanta][option]);
}

void CBitmapBtnSTOblikovanjeGore::SetVarijantu(int varijanta)
{
    m_nVarijanta = varijanta;
    PripremiMeni();
}

HBITMAP CBitmapBtnSTSpojnica::GetBitmap(int option) const
{
    if (option < 0 || option >= 4) return nullptr;
    return s_slike.Daj(m_nLevo ? option : 4 + option);
}

void CBitmapBtnSTSpojnica::PostaviZaLevuStranu(int levo)
{
    m_nLevo = levo;
    PripremiMeni();
}

void UcitajSlikeDugmadi(HINSTANCE instance)
{
    CBitmapBtnSTKotnaLinija::LoadBitmaps(instance);
    CBitmapBtnSTLinijaSerije::LoadBitmaps(instance);
    CBitmapBtnSTTekstKote::LoadBitmaps(instance);
    CBitmapBtnSTVezaSipkeISerije::LoadBitmaps(instance);
    CBitmapBtnSTTipSidrenja::LoadBitmaps(instance);
    CBitmapBtnSTPravacNosenja::LoadBitmaps(instance);
    CBitmapBtnSTOblikSipke::LoadBitmaps(instance);
    CBitmapBtnSTOblikSipke1::LoadBitmaps(instance);
    CBitmapBtnSTOblikUzengije::LoadBitmaps(instance);
    CBitmapBtnSTSimbolPresekaLinija::LoadBitmaps(instance);
    CBitmapBtnSTSimbolPresekaZavrsetak::LoadBitmaps(instance);
    CBitmapBtnSTSimbolNavojaSpojnice::LoadBitmaps(instance);
    CBitmapBtnSTOblikovanjeDole::LoadBitmaps(instance);
    CBitmapBtnSTOblikovanjeGore::LoadBitmaps(instance);
    CBitmapBtnWizKontGredaOblikovanje::LoadBitmaps(instance);
    CBitmapBtnSTKruzichiNaDuzi::LoadBitmaps(instance);
    CBitmapBtnSTSpojnica::LoadBitmaps(instance);
    CBitmapBtnSTMrezaUPreseku::LoadBitmaps(instance);
    CBitmapBtnSTSlojSipke::LoadBitmaps(instance);
}

void OslobodiSlikeDugmadi()
{
    CBitmapBtnSTKotnaLinija::UnloadBitmaps();
    CBitmapBtnSTTekstKote::UnloadBitmaps();
    CBitmapBtnSTLinijaSerije::UnloadBitmaps();
    CBitmapBtnSTVezaSipkeISerije::UnloadBitmaps();
    CBitmapBtnSTPravacNosenja::UnloadBitmaps();
    CBitmapBtnSTKruzichiNaDuzi::UnloadBitmaps();
    CBitmapBtnSTSpojnica::UnloadBitmaps();
}
