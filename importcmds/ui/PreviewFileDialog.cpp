#include "importcmds/ui/PreviewFileDialog.h"

#include "coresvc/Translator.h"
#include "importcmds/exchange/KomentarRazmene.h"
#include "ui/CPaintDC.h"
#include "ui/Controls.h"
#include "ui/DialogTemplate.h"
#include "ui/Paint.h"
#include "ui/Pictures.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/TranslatedFileDialog.h"

// The strip's template styles the headless windows do not tell apart.
#ifndef DS_3DLOOK
#define DS_3DLOOK 0x0004u
#endif
#ifndef DS_FIXEDSYS
#define DS_FIXEDSYS 0x0008u
#endif

HINSTANCE CPreviewFileDialog::s_hModul = nullptr;

void CImportPylomarPreview::Prikazi(CWnd*, CString& komentar)
{
    komentar = KomentarFajlaRazmene(m_strFajl);
}

void CPreviewFileDialog::RegistrujResurse(HINSTANCE module)
{
    s_hModul = module;
    ui::DialogTemplate t;
    t.id = IDD;
    t.style = WS_CHILD | WS_CLIPSIBLINGS | DS_CONTROL | DS_SETFONT | DS_FIXEDSYS | DS_3DLOOK;
    t.fontName = L"MS Shell Dlg";
    t.fontSize = 8;
    t.rect = {0, 0, 279, 43};
    t.items = {
        {L"Static", L"$$Static", kKomentar, WS_CHILD | WS_VISIBLE | SS_LEFT, 0, RECT{13, 11, 240, 20}},
        {L"Button", L"", kOkvirPregleda, WS_CHILD | BS_GROUPBOX, 0, RECT{10, 2, 250, 34}},
    };
    ui::RegisterDialogTemplates(module, &t, 1);
}

CPreviewFileDialog::CPreviewFileDialog(CAbstractPreview* pregled, BOOL otvaranje, LPCTSTR defExt,
                                       LPCTSTR fileName, DWORD flags, LPCTSTR filter, CWnd* parent,
                                       const wchar_t* naslov)
    : CFileDialog(otvaranje, defExt, fileName, flags, filter, parent, 0, FALSE), m_pPregled(pregled),
      m_bOtvaranje(otvaranje), m_pNaslov(naslov)
{
    m_ofn.Flags |= OFN_ENABLETEMPLATE;
    m_ofn.Flags &= ~OFN_ENABLESIZING;
    m_ofn.hInstance = s_hModul;
    m_ofn.lpTemplateName = MAKEINTRESOURCEW(IDD);
    m_strOznaka = CString(gPyLang.Do(L"Komentar")) + L":";
}

CString CPreviewFileDialog::TekstKomentara() const
{
    return m_strOznaka + L" " + m_strKomentar;
}

BOOL CPreviewFileDialog::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    // The strip's controls are the common dialog's own here, so its title and texts are set on
    // this window.
    if (m_pNaslov)
        SetWindowText(m_pNaslov);
    else
    {
        CString naslov;
        GetWindowText(naslov);
        SetWindowText(gPyLang.Do(naslov));
    }
    CTranslatedFileDialog::PrevediDugmadIOznake(*this, m_bOtvaranje);
    return TRUE;
}

void CPreviewFileDialog::OnInitDone()
{
    if (CWnd* okvir = GetDlgItem(kOkvirPregleda))
    {
        okvir->GetWindowRect(&m_rectPregleda);
        ScreenToClient(&m_rectPregleda);
    }
    OsveziKomentar();
}

void CPreviewFileDialog::OnFileNameChange()
{
    if (!m_bPromenjenFolder)
    {
        const CString path = GetPathName();
        if (path != m_pPregled->DajFajl())
        {
            m_pPregled->PostaviFajl(path);
            InvalidateRect(&m_rectPregleda, TRUE);
        }
    }
    m_bPromenjenFolder = 0;
}

void CPreviewFileDialog::OnFolderChange()
{
    m_bPromenjenFolder = 1;
    m_pPregled->PostaviFajl(CString());
    InvalidateRect(&m_rectPregleda, TRUE);
}

void CPreviewFileDialog::OnPaint()
{
    CPaintDC dc(this);
    m_pPregled->Prikazi(this, m_strKomentar);
    OsveziKomentar();
}

void CPreviewFileDialog::OsveziKomentar()
{
    SetDlgItemText(kKomentar, TekstKomentara());
}

INT_PTR gfnIzborFajlaSaPregledom(CString& path, BOOL otvaranje, const wchar_t* defExt,
                                 const wchar_t* fileName, DWORD flags, const wchar_t* filter, HWND parent,
                                 const wchar_t* naslov)
{
    // Popped on every path, also when the dialog throws.
    CResourceScope resursi(CPreviewFileDialog::Modul());
    CImportPylomarPreview pregled;
    CWnd* roditelj = parent ? CWnd::FromHandle(parent) : nullptr;
    CPreviewFileDialog dijalog(&pregled, otvaranje, defExt, fileName, flags, filter, roditelj, naslov);
    const INT_PTR rezultat = dijalog.DoModal();
    path = dijalog.GetPathName();
    return rezultat;
}
