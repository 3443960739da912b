#include "ui/RichEdit.h"
#include "os/CodePage.h"
#include "ui/ControlStates.h"
#include "ui/Window.h"
#include "ui/RtfText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
struct RichEditState
{
    // The document as it was streamed in as RTF; empty for a plain text.
    std::string rtf;
    bool jeRtf = false;
};
ui::ControlStates<RichEditState> gRichEdits;

std::wstring Tekst(HWND window)
{
    std::wstring tekst(GetWindowTextLengthW(window) + 1, L'\0');
    tekst.resize(GetWindowTextW(window, tekst.data(), (int)tekst.size()));
    return tekst;
}

void PostaviTekst(HWND window, const std::wstring& tekst)
{
    DefWindowProcW(window, WM_SETTEXT, 0, (LPARAM)tekst.c_str());
}

std::string Utf16Le(const std::wstring& tekst)
{
    const std::u16string jedinice = os::WideToUtf16(tekst);
    std::string bajtovi;
    for (char16_t u : jedinice)
    {
        bajtovi += (char)(u & 0xFF);
        bajtovi += (char)(u >> 8);
    }
    return bajtovi;
}

std::wstring IzUtf16Le(const std::string& bajtovi)
{
    std::u16string jedinice;
    for (size_t i = 0; i + 1 < bajtovi.size(); i += 2)
        jedinice += (char16_t)((unsigned char)bajtovi[i] | ((unsigned char)bajtovi[i + 1] << 8));
    return os::Utf16ToWide(jedinice);
}

LRESULT StreamIn(HWND window, RichEditState& s, WPARAM format, EDITSTREAM* stream)
{
    if (!stream || !stream->pfnCallback) return 0;
    stream->dwError = 0;
    std::string bajtovi;
    std::vector<BYTE> komad(4096);
    for (;;)
    {
        LONG n = 0;
        const DWORD greska = stream->pfnCallback(stream->dwCookie, komad.data(), (LONG)komad.size(), &n);
        if (greska)
        {
            // The document stays as it was.
            stream->dwError = greska;
            return 0;
        }
        if (n <= 0) break;
        bajtovi.append((const char*)komad.data(), (size_t)std::min<LONG>(n, (LONG)komad.size()));
    }
    std::wstring tekst;
    if (format & SF_RTF)
    {
        tekst = ui::RtfPlainText(bajtovi, os::GetACP());
        s.rtf = bajtovi;
        s.jeRtf = true;
    }
    else
    {
        tekst = (format & SF_UNICODE) ? IzUtf16Le(bajtovi) : os::AnsiToWide(bajtovi);
        s.rtf.clear();
        s.jeRtf = false;
    }
    PostaviTekst(window, tekst);
    return (format & SF_RTF) ? (LRESULT)bajtovi.size() : (LRESULT)tekst.size();
}

LRESULT StreamOut(HWND window, const RichEditState& s, WPARAM format, EDITSTREAM* stream)
{
    if (!stream || !stream->pfnCallback) return 0;
    stream->dwError = 0;
    const std::wstring tekst = Tekst(window);
    std::string bajtovi;
    if (format & SF_RTF)
        bajtovi = s.jeRtf ? s.rtf : ui::RtfFromText(tekst, os::GetACP());
    else
        bajtovi = (format & SF_UNICODE) ? Utf16Le(tekst) : os::WideToAnsi(tekst);
    size_t dato = 0;
    while (dato < bajtovi.size())
    {
        const LONG n = (LONG)std::min<size_t>(4096, bajtovi.size() - dato);
        LONG uzeto = 0;
        const DWORD greska = stream->pfnCallback(stream->dwCookie, (LPBYTE)bajtovi.data() + dato, n, &uzeto);
        if (greska)
        {
            stream->dwError = greska;
            break;
        }
        if (uzeto <= 0) break;
        dato += (size_t)std::min(uzeto, n);
    }
    if (format & SF_RTF) return (LRESULT)dato;
    return (LRESULT)((format & SF_UNICODE) ? dato / 2 : dato);
}
} // namespace

LRESULT CALLBACK ui::RichEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (gRichEdits.Track(window, message)) return 0;
    RichEditState* s = gRichEdits.Find(window);
    if (!s) return DefWindowProcW(window, message, wParam, lParam);
    switch (message)
    {
    case EM_STREAMIN:
        return StreamIn(window, *s, wParam, (EDITSTREAM*)lParam);
    case EM_STREAMOUT:
        return StreamOut(window, *s, wParam, (EDITSTREAM*)lParam);
    case WM_SETTEXT:
        s->rtf.clear();
        s->jeRtf = false;
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
