/*
 * Keeps one printer mode for the process and answers printing with a PDF device context. DoModal
 * asks the driver for a profile and passes it to CreateProfilePrinterDC, which reads the page's
 * orientation from ApplicationDevMode at that moment, so a change of mode counts if it is made
 * before the dialog runs. CPrintInfo owns its dialog and deletes the device context the dialog
 * left in m_pd.hDC.
 */
#include "ui/Print.h"
#include "gfx/PdfPrinter.h"
#include "os/MessageBox.h"
#include "ui/CWnd.h"
#include "ui/Driver.h"

#include <cmath>
#include <cstring>

namespace
{
const double kA4Width = 210;
const double kA4Height = 297;
const int kPrinterDpi = 600;

DEVMODEW NewDevMode()
{
    DEVMODEW mode;
    std::memset(&mode, 0, sizeof mode);
    const char name[] = "PDF";
    // sizeof counts the closing zero, so four units are written.
    for (size_t i = 0; i < sizeof name; ++i)
        mode.dmDeviceName[i] = (uint16_t)name[i];
    mode.dmSize = sizeof(DEVMODEW);
    mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE;
    mode.dmOrientation = DMORIENT_PORTRAIT;
    mode.dmPaperSize = DMPAPER_A4;
    mode.dmCopies = 1;
    return mode;
}

int Pixels(double mm)
{
    // Rounded to the nearest pixel: 5 mm is 5 / 25.4 * 600 = 118.1, so 118.
    return (int)std::lround(mm / 25.4 * kPrinterDpi);
}
} // namespace

DEVMODEW& ui::ApplicationDevMode()
{
    static DEVMODEW mode = NewDevMode();
    return mode;
}

HDC ui::CreateProfilePrinterDC(const SPrinterProfile& profile)
{
    const bool landscape = ApplicationDevMode().dmOrientation == DMORIENT_LANDSCAPE;
    HDC dc = gfx::CreatePdfPrinterDC(profile.path, landscape ? kA4Height : kA4Width,
                                     landscape ? kA4Width : kA4Height);
    if (!dc) return nullptr;
    if (!gfx::SetPrinterStrips(dc, Pixels(profile.top), Pixels(profile.bottom), Pixels(profile.left),
                               Pixels(profile.right)))
    {
        DeleteDC(dc);
        return nullptr;
    }
    return dc;
}

CPrintDialog::CPrintDialog(BOOL, DWORD flags, CWnd* parent)
{
    m_pd.lStructSize = sizeof m_pd;
    m_pd.hwndOwner = parent ? parent->m_hWnd : nullptr;
    m_pd.Flags = flags | PD_RETURNDC;
    m_pd.hDevMode = os::GlobalForMemory(&ui::ApplicationDevMode(), sizeof(DEVMODEW));
    m_pd.nCopies = 1;
}

INT_PTR CPrintDialog::DoModal()
{
    ui::Driver* driver = ui::GetDriver();
    ui::SPrinterProfile profile;
    if (!driver || !driver->OnPrintDialog(profile)) return IDCANCEL;
    m_pd.hDC = profile.connected ? ui::CreateProfilePrinterDC(profile) : nullptr;
    // All pages.
    m_pd.nFromPage = m_pd.nMinPage;
    m_pd.nToPage = m_pd.nMaxPage;
    return IDOK;
}

CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE))
{
    m_pPD->m_pd.nMinPage = 1;
    m_pPD->m_pd.nMaxPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo()
{
    // hDC is still null after a cancelled dialog or when no printer is connected.
    if (m_pPD->m_pd.hDC) DeleteDC(m_pPD->m_pd.hDC);
    delete m_pPD;
}
