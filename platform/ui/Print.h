// Printing of the class library, headless: the application's printer mode, the print dialog
// and what a view's printing keeps. The print dialog is answered by the driver with a printer
// profile (ui::Driver::OnPrintDialog): a PDF file, its unprintable strips, or no printer at
// all; without a driver it is cancelled. The printer prints into the PDF file (gfx/PdfPrinter.h).
#pragma once

#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "gfx/Gdi.h"

#include <cstdint>
#include <string>

typedef void* HGLOBAL;
// The printer mode's memory is the application's own; locking gives it as it stands.
inline void* GlobalLock(HGLOBAL memory)
{
    return memory;
}
inline BOOL GlobalUnlock(HGLOBAL)
{
    return TRUE;
}

#define DM_ORIENTATION 0x00000001
#define DM_PAPERSIZE 0x00000002
#define DM_PAPERLENGTH 0x00000004
#define DM_PAPERWIDTH 0x00000008
#define DM_COPIES 0x00000100
#define DM_DEFAULTSOURCE 0x00000200
#define DM_COLOR 0x00000800
#define DM_DUPLEX 0x00001000
#define DM_COLLATE 0x00008000
#define DMBIN_AUTO 7
#define DMCOLOR_COLOR 2
#define DMDUP_SIMPLEX 1
#define DMCOLLATE_TRUE 1
#define DMORIENT_PORTRAIT 1
#define DMORIENT_LANDSCAPE 2
#define DMPAPER_A4 9

// The printer mode as the platform stores it: 220 bytes, texts in UTF-16 code units.
struct DEVMODEW
{
    uint16_t dmDeviceName[32];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    short dmOrientation;
    short dmPaperSize;
    short dmPaperLength;
    short dmPaperWidth;
    short dmScale;
    short dmCopies;
    short dmDefaultSource;
    short dmPrintQuality;
    short dmColor;
    short dmDuplex;
    short dmYResolution;
    short dmTTOption;
    short dmCollate;
    uint16_t dmFormName[32];
    WORD dmLogPixels;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
    DWORD dmDisplayFlags;
    DWORD dmDisplayFrequency;
    DWORD dmICMMethod;
    DWORD dmICMIntent;
    DWORD dmMediaType;
    DWORD dmDitherType;
    DWORD dmReserved1;
    DWORD dmReserved2;
    DWORD dmPanningWidth;
    DWORD dmPanningHeight;
};
static_assert(sizeof(DEVMODEW) == 220);
typedef DEVMODEW DEVMODE;

#define PD_ALLPAGES 0x00000000
#define PD_PAGENUMS 0x00000002
#define PD_RETURNDC 0x00000100

struct PRINTDLGW
{
    DWORD lStructSize;
    HWND hwndOwner;
    HGLOBAL hDevMode;
    HGLOBAL hDevNames;
    HDC hDC;
    DWORD Flags;
    WORD nFromPage;
    WORD nToPage;
    WORD nMinPage;
    WORD nMaxPage;
    WORD nCopies;
};
typedef PRINTDLGW PRINTDLG;

namespace ui
{
// What the print dialog's driver answers: the PDF file that stands for the printer and its
// unprintable strips along the page's edges in millimetres, or no printer connected.
struct SPrinterProfile
{
    bool connected = true;
    std::wstring path;
    double top = 0, bottom = 0, left = 0, right = 0;
};

// The application's printer mode (A4 portrait until changed).
DEVMODEW& ApplicationDevMode();
// The printer of the profile on a page of the application's printer mode (A4, the sides
// exchanged in landscape), 600 pixels per inch: a new PDF printer device context, null when
// it cannot be made.
HDC CreateProfilePrinterDC(const SPrinterProfile& profile);
} // namespace ui

class CWnd;

// The print dialog: DoModal asks the driver; OK gives the printer's device context in m_pd.hDC
// (null when no printer is connected), the caller's to delete.
class CPrintDialog
{
public:
    explicit CPrintDialog(BOOL printSetupOnly, DWORD flags = PD_ALLPAGES, CWnd* parent = nullptr);
    virtual ~CPrintDialog() = default;
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    virtual INT_PTR DoModal();
    HDC GetPrinterDC() const { return m_pd.hDC; }

    PRINTDLGW m_pd{};
};

// What one printing of a view keeps: the dialog with its pages and the printer's device
// context (deleted with it), and the page being printed.
struct CPrintInfo
{
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT page) { m_pPD->m_pd.nMinPage = (WORD)page; }
    void SetMaxPage(UINT page) { m_pPD->m_pd.nMaxPage = (WORD)page; }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
    UINT GetFromPage() const { return m_pPD->m_pd.nFromPage; }
    UINT GetToPage() const { return m_pPD->m_pd.nToPage; }

    CPrintDialog* m_pPD;
    BOOL m_bDirect = FALSE;
    BOOL m_bPreview = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    CRect m_rectDraw;
};
