#include "report/ui/ReportUtil.h"
#include "coresvc/Translator.h"
#include "gfx/DibFormat.h"
#include "gfx/InfoContext.h"
#include "gfx/WinMetaFile.h"
#include "os/MessageBox.h"
#include "os/System.h"
#include "ui/Cursor.h"
#include "host/AcEditor.h"
#include "host/DocManager.h"
#include "host/DrawingFileName.h"
#include "host/HostAppServices.h"
#include "os/Files.h"
#include "ui/CWnd.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

OCArray<CString> CReportUtil::m_nizKesiranihFontova;
std::set<std::wstring> CReportUtil::m_mapaKesiranihFontova;
int CReportUtil::s_nNabrajanja = 0;

namespace
{
// The enumeration calls through its declared type and hands the extended records.
int CALLBACK NabrojPorodicu(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM p)
{
    return CReportUtil::EnumFontFamCallBackEx((ENUMLOGFONTEXW*)font, (NEWTEXTMETRICEXW*)metrics, (int)type,
                                              p);
}
} // namespace

void CReportUtil::InitNizKesiranihFontova()
{
    if (m_nizKesiranihFontova.GetSize() > 0) return;
    // A device context of the display.
    HDC dc = ::CreateCompatibleDC(nullptr);
    LOGFONTW sve{};
    sve.lfCharSet = DEFAULT_CHARSET;
    ++s_nNabrajanja;
    ::EnumFontFamiliesExW(dc, &sve, &NabrojPorodicu, 0, 0);
    if (dc) ::DeleteDC(dc);
}

bool CReportUtil::JeNizKesiranihFontovaPopunjen()
{
    return m_nizKesiranihFontova.GetSize() > 0;
}

int CALLBACK CReportUtil::EnumFontFamCallBackEx(ENUMLOGFONTEXW* font, NEWTEXTMETRICEXW*, int, LPARAM)
{
    if (!font) return 1;
    const std::wstring ime(font->elfFullName, wcsnlen(font->elfFullName, LF_FULLFACESIZE));
    if (m_mapaKesiranihFontova.insert(ime).second) m_nizKesiranihFontova.Add(CString(ime.c_str()));
    return 1;
}

CString GetActiveDrawingName()
{
    const AcApDocument* dokument = acDocManager ? acDocManager->curDocument() : nullptr;
    CString putanja(dokument ? dokument->fileName()
                             : DrawingFileName(acdbHostApplicationServices()->workingDatabase()));
    const int kosa = std::max(putanja.ReverseFind(L'/'), putanja.ReverseFind(L'\\'));
    if (putanja.Mid(kosa + 1).CompareNoCase(L"Stavrix7.dwt") != 0) return putanja;
    CString naslov;
    if (CWnd* okvir = acedGetAcadFrame()) okvir->GetWindowText(naslov);
    const int prva = naslov.Find(L'['), poslednja = naslov.ReverseFind(L']');
    return prva >= 0 && poslednja > prva + 1 ? naslov.Mid(prva + 1, poslednja - prva - 1) : CString();
}

CString ActiveDrawingNameWithExtension(const wchar_t* extension)
{
    const CString ime = GetActiveDrawingName();
    if (ime.IsEmpty()) return CString();
    wchar_t disk[_MAX_DRIVE] = {}, folder[_MAX_DIR] = {}, naziv[_MAX_FNAME] = {}, nastavak[_MAX_EXT] = {};
    if (_wsplitpath_s(ime, disk, _MAX_DRIVE, folder, _MAX_DIR, naziv, _MAX_FNAME, nastavak, _MAX_EXT) != 0)
        return CString();
    wchar_t putanja[_MAX_PATH] = {};
    if (_wmakepath_s(putanja, _MAX_PATH, disk, folder, naziv, extension) != 0) return CString();
    return putanja;
}

UINT CReportUtil::m_cfEmbeddedObject = 0;
UINT CReportUtil::m_cfEmbedSource = 0;
UINT CReportUtil::m_cfFileName = 0;
UINT CReportUtil::m_cfFileNameW = 0;
UINT CReportUtil::m_cfRTF = 0;
UINT CReportUtil::m_cfRETextObj = 0;

CString CReportUtil::GetCurrentDirectoryW()
{
    std::vector<wchar_t> folder(MAX_PATH);
    for (;;)
    {
        const DWORD n = ::GetCurrentDirectoryW((DWORD)folder.size(), folder.data());
        if (n == 0) return CString();
        if (n < folder.size()) return CString(folder.data());
        folder.resize(n + 1);
    }
}

bool CReportUtil::QueryDelete()
{
    const CString tekst = gPyLang.Do(
        L"Promena dimenzija celije ce rezultovati gubitkom nekih celija. Da li zelite da nastavite?");
    return ::MessageBoxW(nullptr, tekst, gPyLang.Do(L"Upozorenje"), MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

EBtnState CReportUtil::GetCharEffectBtnState(const CHARFORMATW& format, DWORD mask, DWORD effect)
{
    if (!(format.dwMask & mask)) return eBtnMixed;
    return (format.dwEffects & effect) ? eBtnOn : eBtnOff;
}

EBtnState CReportUtil::GetParaAlignBtnState(const PARAFORMAT& format, WORD alignment)
{
    if (!(format.dwMask & PFM_ALIGNMENT)) return eBtnMixed;
    return format.wAlignment == alignment ? eBtnOn : eBtnOff;
}

EBtnState CReportUtil::GetBulletBtnState(const PARAFORMAT& format)
{
    if (!(format.dwMask & PFM_NUMBERING)) return eBtnMixed;
    return (format.wNumbering & 1) ? eBtnOn : eBtnOff;
}

void CReportUtil::SetCharColor(CRichEditCtrl& edit, COLORREF colour)
{
    CHARFORMATW cf{};
    edit.GetSelectionCharFormat(cf);
    cf.dwMask = CFM_COLOR;
    cf.dwEffects = 0;
    cf.crTextColor = colour;
    CWaitCursor cekanje;
    edit.SetSelectionCharFormat(cf);
}

void CReportUtil::SetCharFormat(CRichEditCtrl& edit, DWORD mask, DWORD effect)
{
    CHARFORMATW cf{};
    edit.GetSelectionCharFormat(cf);
    if (cf.dwMask & mask)
        cf.dwEffects ^= effect;
    else
        cf.dwEffects |= effect;
    cf.dwMask = mask;
    CWaitCursor cekanje;
    edit.SetSelectionCharFormat(cf);
}

void CReportUtil::SetParaAlign(CRichEditCtrl& edit, WORD alignment)
{
    PARAFORMAT pf{};
    edit.GetParaFormat(pf);
    pf.dwMask = PFM_ALIGNMENT;
    pf.wAlignment = alignment;
    CWaitCursor cekanje;
    edit.SetParaFormat(pf);
}

void CReportUtil::SetParaBullet(CRichEditCtrl& edit)
{
    PARAFORMAT pf{};
    edit.GetParaFormat(pf);
    if ((pf.dwMask & PFM_NUMBERING) && pf.wNumbering == PFN_BULLET)
    {
        pf.wNumbering = 0;
        pf.dxOffset = 0;
        pf.dxStartIndent = 0;
        pf.dwMask = PFM_NUMBERING | PFM_STARTINDENT | PFM_OFFSET;
    }
    else
    {
        pf.wNumbering = PFN_BULLET;
        pf.dwMask = PFM_NUMBERING;
        if (pf.dxOffset == 0)
        {
            pf.dxOffset = 360;
            pf.dwMask = PFM_NUMBERING | PFM_STARTINDENT | PFM_OFFSET;
        }
    }
    CWaitCursor cekanje;
    edit.SetParaFormat(pf);
}

void CReportUtil::RegisterClipboardFormats()
{
    static bool registrovani = false;
    if (registrovani) return;
    m_cfEmbeddedObject = ::RegisterClipboardFormatW(L"Embedded Object");
    m_cfEmbedSource = ::RegisterClipboardFormatW(L"Embed Source");
    m_cfFileName = ::RegisterClipboardFormatW(L"FileName");
    m_cfFileNameW = ::RegisterClipboardFormatW(L"FileNameW");
    m_cfRTF = ::RegisterClipboardFormatW(L"Rich Text Format");
    m_cfRETextObj = ::RegisterClipboardFormatW(L"RichEdit Text and Objects");
    registrovani = true;
}

bool CReportUtil::CanPaste(CRichEditCtrl& edit)
{
    if (::CountClipboardFormats() == 0) return false;
    RegisterClipboardFormats();
    const UINT formati[] = {CF_TEXT,      m_cfRTF,       m_cfEmbedSource, m_cfEmbeddedObject,
                            m_cfFileName, m_cfFileNameW, CF_METAFILEPICT, CF_DIB,
                            CF_BITMAP,    CF_ENHMETAFILE};
    for (UINT format : formati)
        if (::IsClipboardFormatAvailable(format)) return true;
    return edit.CanPaste(0) != FALSE;
}

HRESULT CReportUtil::QueryAcceptData(IDataObject* data, CLIPFORMAT* format, DWORD, BOOL really, HGLOBAL)
{
    // The data object is given up on every path.
    struct SOtpusti
    {
        IDataObject* data;
        ~SOtpusti()
        {
            if (data) data->Release();
        }
    } otpusti{data};
    if (!really) return S_OK;
    RegisterClipboardFormats();
    const CLIPFORMAT ponuden = format ? *format : 0;
    if (ponuden == m_cfRTF || ponuden == m_cfRETextObj || ponuden == CF_TEXT) return S_OK;
    if (ponuden != 0) return S_FALSE;
    if (!data) return S_FALSE;
    const UINT redom[] = {m_cfRETextObj,   m_cfRTF, CF_TEXT,  CF_ENHMETAFILE,
                          CF_METAFILEPICT, CF_DIB,  CF_BITMAP};
    for (UINT f : redom)
    {
        FORMATETC pitanje{(CLIPFORMAT)f, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL | TYMED_ENHMF};
        if (data->QueryGetData(&pitanje) != S_OK) continue;
        // The control chooses among its own formats.
        if (f != m_cfRETextObj && format) *format = (CLIPFORMAT)f;
        return S_OK;
    }
    return S_FALSE;
}

namespace
{
// The whole file, or false when it cannot be read or is larger than a clipboard block may be.
bool ProcitajFajl(const CString& putanja, std::vector<BYTE>& bajtovi)
{
    FILE* f = _wfopen(putanja, L"rb");
    if (!f) return false;
    BYTE komad[65536];
    size_t n = 0;
    while ((n = std::fread(komad, 1, sizeof komad, f)) > 0 && bajtovi.size() <= os::kGlobalBlockLimit)
        bajtovi.insert(bajtovi.end(), komad, komad + n);
    std::fclose(f);
    return bajtovi.size() <= os::kGlobalBlockLimit;
}

// The packed bitmap of a bitmap file: "BM", its header's size and pixel offset within the file,
// and a bitmap that gfx::CheckPackedDib takes with its pixels at that offset; the pixels follow
// the colour table in it.
bool PakovanaSlika(const std::vector<BYTE>& fajl, std::vector<BYTE>& dib)
{
    const size_t zaglavlje = 14;
    if (fajl.size() <= zaglavlje || fajl[0] != 'B' || fajl[1] != 'M') return false;
    const uint32_t doPiksela = fajl[10] | fajl[11] << 8 | fajl[12] << 16 | (uint32_t)fajl[13] << 24;
    if (doPiksela < zaglavlje || doPiksela > fajl.size()) return false;
    gfx::SPackedDibParts delovi;
    if (!gfx::CheckPackedDib(fajl.data() + zaglavlje, fajl.size() - zaglavlje, delovi, doPiksela - zaglavlje))
        return false;
    dib.assign(fajl.begin() + zaglavlje, fajl.begin() + zaglavlje + delovi.infoSize);
    dib.insert(dib.end(), fajl.begin() + doPiksela, fajl.begin() + doPiksela + delovi.bitsSize);
    return true;
}

// Puts the data as the format on the emptied clipboard; false, the clipboard untouched, when it
// cannot be opened.
bool NaClipboard(UINT format, HANDLE podaci)
{
    if (!::OpenClipboard(nullptr)) return false;
    ::EmptyClipboard();
    const bool stavljeno = ::SetClipboardData(format, podaci) != nullptr;
    ::CloseClipboard();
    return stavljeno;
}
} // namespace

bool CReportUtil::CopyPictureFileToClipboard(const CString& path)
{
    if (path.GetLength() <= 3) return false;
    const CString nastavak = path.Right(4);
    const bool bmp = nastavak.CompareNoCase(L".bmp") == 0;
    const bool wmf = nastavak.CompareNoCase(L".wmf") == 0;
    const bool emf = nastavak.CompareNoCase(L".emf") == 0;
    if (!bmp && !wmf && !emf) return false;
    std::vector<BYTE> fajl;
    if (!ProcitajFajl(path, fajl)) return false;
    if (bmp)
    {
        std::vector<BYTE> dib;
        if (!PakovanaSlika(fajl, dib)) return false;
        HGLOBAL blok = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, dib.size());
        if (!blok) return false;
        std::copy(dib.begin(), dib.end(), (BYTE*)::GlobalLock(blok));
        ::GlobalUnlock(blok);
        if (NaClipboard(CF_DIB, blok)) return true;
        ::GlobalFree(blok);
        return false;
    }
    HENHMETAFILE slika = nullptr;
    if (wmf)
    {
        HMETAFILE metafajl = ::GetMetaFileW(path);
        if (!metafajl) return false;
        std::vector<BYTE> bitovi(::GetMetaFileBitsEx(metafajl, 0, nullptr));
        ::GetMetaFileBitsEx(metafajl, (UINT)bitovi.size(), bitovi.data());
        ::DeleteMetaFile(metafajl);
        HDC ekran = ::CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
        METAFILEPICT opis{MM_TEXT, 100, 100, nullptr};
        slika = ::SetWinMetaFileBits((UINT)bitovi.size(), bitovi.data(), ekran, &opis);
        if (ekran) ::DeleteDC(ekran);
    }
    else
        slika = ::SetEnhMetaFileBits((UINT)fajl.size(), fajl.data());
    if (!slika) return false;
    if (NaClipboard(CF_ENHMETAFILE, slika)) return true;
    ::DeleteEnhMetaFile(slika);
    return false;
}
