#include "report/ui/ZaglavljeCellBorderDlg.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "gfx/CPen.h"
#include "settings/RepZaglavlje.h"
#include "settings/RepZaglavljeNodeTerm.h"
#include "gfx/CBitmap.h"
#include "gfx/Icon.h"
#include "ui/CPaintDC.h"
#include "ui/Pictures.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

#include <vector>

IMPLEMENT_DYNAMIC(CZaglavljeCellBorderDlg, CDialog)

namespace
{
constexpr int kIkona = 16;
constexpr COLORREF kProvidna = RGB(192, 192, 192);

// Four cells, each with one edge black and thick (top, left, right, bottom) and the others grey.
std::vector<BYTE> SlikeIvica()
{
    ui::RgbPixels p(4 * kIkona, kIkona, kProvidna);
    const COLORREF siva = RGB(128, 128, 128), crna = RGB(0, 0, 0);
    for (int i = 0; i < 4; ++i)
    {
        const int x0 = i * kIkona;
        for (int k = 2; k <= 13; ++k)
            if (k % 2 == 0)
            {
                p.Dot(x0 + k, 2, siva), p.Dot(x0 + k, 13, siva);
                p.Dot(x0 + 2, k, siva), p.Dot(x0 + 13, k, siva);
            }
        for (int k = 2; k <= 13; ++k)
            for (int d = 0; d < 2; ++d)
                switch (i)
                {
                case 0:
                    p.Dot(x0 + k, 2 + d, crna);
                    break;
                case 1:
                    p.Dot(x0 + 2 + d, k, crna);
                    break;
                case 2:
                    p.Dot(x0 + 13 - d, k, crna);
                    break;
                default:
                    p.Dot(x0 + k, 13 - d, crna);
                    break;
                }
    }
    return p.Bits();
}

constexpr int kIvice[4] = {CZaglavljeCellBorderDlg::kGore, CZaglavljeCellBorderDlg::kLevo,
                           CZaglavljeCellBorderDlg::kDesno, CZaglavljeCellBorderDlg::kDole};
} // namespace

void CStaticZaglavljeCellBorderPreview::SetMask(unsigned mask)
{
    m_nMask = mask;
    if (m_hWnd) Invalidate(TRUE);
}

void CStaticZaglavljeCellBorderPreview::OnPaint()
{
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    dc.FillSolidRect(r, RGB(255, 255, 255));
    r.DeflateRect(3, 3);
    const int l = r.left, t = r.top, d = r.right, b = r.bottom;
    auto linija = [&dc](int x1, int y1, int x2, int y2)
    {
        dc.MoveTo(x1, y1);
        dc.LineTo(x2, y2);
    };
    CPen tackasta(PS_DOT, 0, RGB(128, 128, 128));
    CPen* stara = dc.SelectObject(&tackasta);
    if (!(m_nMask & CZaglavljeCellBorderDlg::kMaskaGore)) linija(l, t, d, t);
    if (!(m_nMask & CZaglavljeCellBorderDlg::kMaskaLevo)) linija(l, t, l, b);
    if (!(m_nMask & CZaglavljeCellBorderDlg::kMaskaDesno)) linija(d - 1, t, d - 1, b);
    if (!(m_nMask & CZaglavljeCellBorderDlg::kMaskaDole)) linija(l, b - 1, d, b - 1);
    linija(l, (t + b) / 2, d, (t + b) / 2);
    linija((l + d) / 2, t, (l + d) / 2, b);
    CPen puna(PS_SOLID, 0, RGB(0, 0, 0));
    dc.SelectObject(&puna);
    for (int k = 0; k < 2; ++k)
    {
        if (m_nMask & CZaglavljeCellBorderDlg::kMaskaGore) linija(l, t + k, d, t + k);
        if (m_nMask & CZaglavljeCellBorderDlg::kMaskaLevo) linija(l + k, t, l + k, b);
        if (m_nMask & CZaglavljeCellBorderDlg::kMaskaDesno) linija(d - 1 - k, t, d - 1 - k, b);
        if (m_nMask & CZaglavljeCellBorderDlg::kMaskaDole) linija(l, b - 1 - k, d, b - 1 - k);
    }
    dc.SelectObject(stara);
}

CZaglavljeCellBorderDlg::CZaglavljeCellBorderDlg(CWnd* parent) : CDialog(IDD, parent)
{
    // The four 16-pixel images of the strip, the transparent colour left out.
    CBitmap traka;
    if (!traka.LoadBitmap(kSlike)) return;
    const CSize vel = traka.GetBitmapDimension();
    if (vel.cx < 4 * kIkona || vel.cy < kIkona) return;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ stara = SelectObject(dc, traka.m_hObject);
    std::vector<BYTE> rgba((size_t)kIkona * kIkona * 4);
    for (int i = 0; i < 4; ++i)
    {
        for (int y = 0; y < kIkona; ++y)
            for (int x = 0; x < kIkona; ++x)
            {
                const COLORREF c = GetPixel(dc, i * kIkona + x, y);
                BYTE* p = &rgba[((size_t)y * kIkona + x) * 4];
                p[0] = GetRValue(c), p[1] = GetGValue(c), p[2] = GetBValue(c);
                p[3] = (c & 0xFFFFFF) == kProvidna ? 0 : 255;
            }
        m_hIkone[i] = gfx::CreateIconRgba(kIkona, kIkona, rgba.data());
    }
    SelectObject(dc, stara);
    DeleteDC(dc);
}

CZaglavljeCellBorderDlg::~CZaglavljeCellBorderDlg()
{
    for (HICON& ikona : m_hIkone)
        if (ikona) DestroyIcon(ikona), ikona = nullptr;
}

void CZaglavljeCellBorderDlg::RegistrujResurse(HINSTANCE module)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Border"), 160, 132, 60);
    const DWORD ivica = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | BS_PUSHLIKE | BS_ICON;
    s.Dodaj({L"Button", L"", kGore, ivica, 0, RECT{70, 6, 20, 14}});
    s.Dodaj({L"Button", L"", kLevo, ivica, 0, RECT{14, 40, 20, 14}});
    s.Dodaj({L"Button", L"", kDesno, ivica, 0, RECT{126, 40, 20, 14}});
    s.Dodaj({L"Button", L"", kDole, ivica, 0, RECT{70, 74, 20, 14}});
    s.Dodaj({L"Static", L"", kUzorak, WS_CHILD | WS_VISIBLE, 0, RECT{40, 24, 80, 46}});
    s.DodajPotvrdu(kPridruziSvima, ZA_PREVOD(L"Pridruzi svima"), 14, 94, 132, BS_AUTOCHECKBOX);
    s.RegistrujSaOk(module, 23, 110);
    static const std::vector<BYTE> slike = SlikeIvica();
    const ui::SBitmapResource slika{kSlike, 4 * kIkona, kIkona, 24, slike.data(), slike.size()};
    ui::RegisterBitmapResources(module, &slika, 1);
}

void CZaglavljeCellBorderDlg::SetMask(unsigned mask)
{
    m_nMask = mask;
    UpdateFromMask();
}

void CZaglavljeCellBorderDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    for (int i = 0; i < 4; ++i)
        DDX_Control(dx, kIvice[i], m_btnIvice[i]);
    DDX_Control(dx, kUzorak, m_Uzorak);
    DDX_Check(dx, kPridruziSvima, m_bApplyToAll);
}

BOOL CZaglavljeCellBorderDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_btnOK.SetIcon(CButtonST::hIconOk);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);
    for (int i = 0; i < 4; ++i)
        m_btnIvice[i].SetIcon(m_hIkone[i]);
    UpdateFromMask();
    return TRUE;
}

void CZaglavljeCellBorderDlg::UpdateFromMask()
{
    for (int i = 0; i < 4; ++i)
        if (m_btnIvice[i].m_hWnd) m_btnIvice[i].SetCheck((m_nMask >> i) & 1 ? BST_CHECKED : BST_UNCHECKED);
    m_Uzorak.SetMask(m_nMask);
}

BOOL CZaglavljeCellBorderDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id >= kGore && id <= kDole)
    {
        unsigned maska = 0;
        for (int i = 0; i < 4; ++i)
            if (IsDlgButtonChecked(kIvice[i]) == BST_CHECKED) maska |= 1u << i;
        m_nMask = maska;
        m_Uzorak.SetMask(maska);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

bool PrimeniOkvirCelije(CRepZaglavlje& header, CRepZaglavljeNodeTerm* cell, unsigned mask, bool all)
{
    if (all)
    {
        header.SetBorderMaskForAllNodes(mask);
        return true;
    }
    if (!cell || cell->GetBorderMask() == mask) return false;
    cell->SetBorderMask(mask);
    return true;
}
