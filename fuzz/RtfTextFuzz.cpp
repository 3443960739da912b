// Rich text of page-header cells, as stored settings bring it: the reader gives one format per
// character and the same text as the plain reader, apart from the object characters of its
// pictures; the rich-edit control takes it, draws it into a small device context without harm,
// and an edited document written back as RTF reads back to the control's text.
// Input: the RTF bytes.
#include "fuzz/Fuzz.h"
#include "gfx/Gdi.h"
#include "ui/CRichEditCtrl.h"
#include "ui/RtfText.h"
#include "ui/Window.h"

#include <cstring>
#include <string>

namespace
{
struct SIzvor
{
    const std::string& bajtovi;
    size_t i;
};

DWORD CALLBACK Daje(DWORD_PTR cookie, LPBYTE buffer, LONG cb, LONG* n)
{
    auto& z = *(SIzvor*)cookie;
    *n = (LONG)std::min<size_t>((size_t)cb, z.bajtovi.size() - z.i);
    std::memcpy(buffer, z.bajtovi.data() + z.i, (size_t)*n);
    z.i += (size_t)*n;
    return 0;
}

DWORD CALLBACK Uzima(DWORD_PTR cookie, LPBYTE buffer, LONG cb, LONG* n)
{
    ((std::string*)cookie)->append((const char*)buffer, (size_t)cb);
    *n = cb;
    return 0;
}

// The control's own text with its paragraph ends as the reader gives them.
std::wstring SaKrajevima(const std::wstring& tekst)
{
    std::wstring izlaz;
    for (wchar_t c : tekst)
        izlaz += c == '\r' ? std::wstring(L"\r\n") : std::wstring(1, c);
    return izlaz;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!fuzz::SeedFolder().empty())
    {
        fuzz::WriteSeed("cell",
                        "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"
                        "{\\colortbl;\\red255\\green0\\blue0;}\\pard\\qc\\f0\\fs20\\b Projekat \\cf1 #p/#n"
                        "\\b0\\par\\pard\\i\\'9a\\u268?x\\par}");
        fuzz::WriteSeed("plain", "{\\rtf1 a\\tab b\\line c}");
        // A 1 x 1 bitmap of 24 bits between two letters.
        fuzz::WriteSeed("picture",
                        "{\\rtf1 a{\\pict\\dibitmap0\\picw1\\pich1 28000000010000000100000001001800"
                        "000000000000000000000000000000000000000000000000ff000000}b}");
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string rtf((const char*)data, size);
    const ui::SRtfDocument d = ui::RtfFormattedText(rtf, 1252);
    fuzz::Check(d.text.size() == d.formats.size(), "a character without its format");
    std::wstring bezSlika;
    for (size_t i = 0; i < d.text.size() && i < d.formats.size(); ++i)
        if (!d.formats[i].picture) bezSlika += d.text[i];
    fuzz::CheckEqual(ui::RtfPlainText(rtf, 1252), bezSlika, "the two readers differ");

    HWND okvir =
        CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    CRichEditCtrl ctrl;
    ctrl.Create(WS_CHILD, CRect(0, 0, 100, 100), CWnd::FromHandle(okvir), 1);
    SIzvor izvor{rtf, 0};
    EDITSTREAM ulaz{(DWORD_PTR)&izvor, 0, Daje};
    ctrl.StreamIn(SF_RTF, ulaz);
    HDC dc = gfx::CreateSurfaceDC(64, 48);
    FORMATRANGE fr{dc, dc, {60, 60, 900, 660}, {0, 0, 960, 720}, {0, -1}};
    const long kraj = ctrl.FormatRange(&fr, TRUE);
    fuzz::Check(kraj >= 0 && kraj <= ctrl.GetWindowTextLength(), "drawn past the text");
    DeleteDC(dc);
    ctrl.SetSel(0, 1);
    ctrl.ReplaceSel(L"#");
    std::string izlaz;
    EDITSTREAM van{(DWORD_PTR)&izlaz, 0, Uzima};
    ctrl.StreamOut(SF_RTF, van);
    CString tekst;
    ctrl.GetWindowText(tekst);
    fuzz::CheckEqual(SaKrajevima((const wchar_t*)tekst), ui::RtfFormattedText(izlaz, 1252).text,
                     "written RTF reads back");
    ctrl.DestroyWindow();
    DestroyWindow(okvir);
    return 0;
}
