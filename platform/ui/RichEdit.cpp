/*
 * Keeps a rich text document as the window text plus one format per character, and loads, saves,
 * edits, lays out and paints it. RichEditProc finds the window's RichEditState and passes messages
 * to the functions above it. User edits follow one order: Zapamti stores a snapshot, text and
 * formats change together, the kept RTF bytes are dropped, and Promenjen marks and reports the
 * change. Uskladi must run before formats are indexed by text position, since the window text can
 * change apart from them. Nacrtaj paints through FormatRange, which also serves EM_FORMATRANGE.
 */
#include "ui/RichEdit.h"
#include "gfx/DibFormat.h"
#include "gfx/EnhMetaFile.h"
#include "gfx/Gdi.h"
#include "gfx/UserDraw.h"
#include "os/CodePage.h"
#include "ui/ControlStates.h"
#include "ui/Paint.h"
#include "ui/RtfText.h"
#include "ui/System.h"
#include "ui/Window.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

const IID IID_IRichEditOleCallback = {
    0x00020D03, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

namespace
{
// What the control knows beyond the window text, which DefWindowProcW stores. The formats run
// parallel to the characters of that text, a paragraph end '\r' and a picture's placeholder
// included.
struct RichEditState
{
    // The document as it was streamed in as RTF; empty for a plain text.
    std::string rtf;
    // While true, rtf holds the streamed bytes of the unchanged document and StreamOut gives them
    // back byte for byte. An edit must clear both, or the old document would be saved.
    bool jeRtf = false;
    // The format of each character of the window text.
    std::vector<ui::SRtfFormat> formati;
    // Limited to the text when it is set, but the text may become shorter afterwards, so readers
    // pass it through Ogranicen again.
    CHARRANGE izbor{0, 0};
    HDC uredjaj = nullptr;
    LPARAM sirinaReda = 0;
    IRichEditOleCallback* povratni = nullptr;
    DWORD maskaDogadjaja = 0;
    DWORD opcije = 0;
    // Set by Promenjen, cleared by a stream-in, and set or cleared by EM_SETMODIFY.
    bool izmenjen = false;
    // The document before each undoable change, the last one on top.
    struct SSnimak
    {
        std::wstring tekst;
        std::vector<ui::SRtfFormat> formati;
        std::string rtf;
        bool jeRtf;
        CHARRANGE izbor;
    };
    // Full copies rather than differences, so a step can be restored without the ones after it. A
    // stream-in, WM_SETTEXT and an EM_REPLACESEL that is not undoable empty the list.
    std::vector<SSnimak> ponisti;
};
ui::ControlStates<RichEditState> gRichEdits;

// The format of plain text: Arial, 10 points.
ui::SRtfFormat ObicanFormat()
{
    ui::SRtfFormat f;
    f.face = L"Arial";
    f.halfPoints = 20;
    return f;
}

std::wstring Tekst(HWND window)
{
    // One unit more than the length leaves room for the closing zero; the text is then cut to the
    // count really copied.
    std::wstring tekst(GetWindowTextLengthW(window) + 1, L'\0');
    tekst.resize(GetWindowTextW(window, tekst.data(), (int)tekst.size()));
    return tekst;
}

void PostaviTekst(HWND window, const std::wstring& tekst)
{
    // Goes straight to DefWindowProcW. Sent as a message it would reach the WM_SETTEXT case of
    // RichEditProc, which resets the formats, the selection and the undo list.
    DefWindowProcW(window, WM_SETTEXT, 0, (LPARAM)tekst.c_str());
}

// The text with its line ends made the control's own: "\r\n" and "\n" become "\r"; the formats,
// when given, follow their characters.
std::wstring SvojiKrajeviRedova(const std::wstring& tekst, std::vector<ui::SRtfFormat>* formati)
{
    std::wstring izlaz;
    std::vector<ui::SRtfFormat> f;
    for (size_t i = 0; i < tekst.size(); ++i)
    {
        wchar_t c = tekst[i];
        // The '\r' before it has already given the line end: "a\r\nb" becomes "a\rb" with three
        // formats, the one of '\n' dropped.
        if (c == '\n' && i > 0 && tekst[i - 1] == '\r') continue;
        if (c == '\n') c = '\r';
        izlaz += c;
        // Characters beyond the given formats take the plain one, so both results have the same
        // length.
        if (formati) f.push_back(i < formati->size() ? (*formati)[i] : ObicanFormat());
    }
    if (formati) *formati = std::move(f);
    return izlaz;
}

// The formats match the window text (a text set from outside takes the plain format).
void Uskladi(HWND window, RichEditState& s)
{
    const size_t n = (size_t)GetWindowTextLengthW(window);
    // A longer text repeats the last format and a shorter one cuts the rest: three formats for
    // five characters gain two copies of the third.
    if (s.formati.size() != n) s.formati.resize(n, s.formati.empty() ? ObicanFormat() : s.formati.back());
}

std::string Utf16Le(const std::wstring& tekst)
{
    const std::u16string jedinice = os::WideToUtf16(tekst);
    std::string bajtovi;
    for (char16_t u : jedinice)
    {
        // Low byte first: the unit 0x010D becomes 0x0D, 0x01.
        bajtovi += (char)(u & 0xFF);
        bajtovi += (char)(u >> 8);
    }
    return bajtovi;
}

std::wstring IzUtf16Le(const std::string& bajtovi)
{
    std::u16string jedinice;
    // An odd last byte makes no unit and is left out.
    for (size_t i = 0; i + 1 < bajtovi.size(); i += 2)
        jedinice += (char16_t)((unsigned char)bajtovi[i] | ((unsigned char)bajtovi[i + 1] << 8));
    return os::Utf16ToWide(jedinice);
}

// The most undo steps kept.
constexpr size_t kKoraciPonistavanja = 100;

// Keeps the document as it is before an undoable change.
void Zapamti(HWND window, RichEditState& s)
{
    // The snapshot's formats must match its text, since Ponisti puts both back as they are.
    Uskladi(window, s);
    // At the limit the oldest step goes, so the 101st change can be undone but the first no
    // longer.
    if (s.ponisti.size() >= kKoraciPonistavanja) s.ponisti.erase(s.ponisti.begin());
    s.ponisti.push_back(RichEditState::SSnimak{Tekst(window), s.formati, s.rtf, s.jeRtf, s.izbor});
}

// The control shows the change; the parent hears of it when it asked to.
void Javi(HWND window, const RichEditState& s)
{
    // No erasing is asked for, because Nacrtaj fills the whole client area itself.
    InvalidateRect(window, nullptr, FALSE);
    if (s.maskaDogadjaja & ENM_CHANGE) ui::NotifyParent(window, EN_CHANGE);
}

// The user changed the document.
void Promenjen(HWND window, RichEditState& s)
{
    // Kept apart from Javi because loading a document or setting the text is reported too, yet
    // does not count as the user's change.
    s.izmenjen = true;
    Javi(window, s);
}

// Replaces the document with what the callback delivers. The result is the number of bytes for RTF
// and the number of characters for plain text.
LRESULT StreamIn(HWND window, RichEditState& s, WPARAM format, EDITSTREAM* stream)
{
    if (!stream || !stream->pfnCallback) return 0;
    stream->dwError = 0;
    // The bytes are gathered in full before the state is touched; the RTF is also parsed as a
    // whole, not piece by piece.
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
        // A callback that succeeds with no bytes marks the end of the stream.
        if (n <= 0) break;
        // A reported count above the buffer's 4096 bytes is cut to it, so nothing is read past
        // komad.
        bajtovi.append((const char*)komad.data(), (size_t)std::min<LONG>(n, (LONG)komad.size()));
    }
    std::wstring tekst;
    if (format & SF_RTF)
    {
        ui::SRtfDocument d = ui::RtfFormattedText(bajtovi, os::GetACP());
        for (ui::SRtfFormat& f : d.formats)
            if (f.face.empty()) f.face = L"Arial";
        // The line ends are joined with the formats alongside, so that both still match before
        // they are stored.
        tekst = SvojiKrajeviRedova(d.text, &d.formats);
        s.formati = std::move(d.formats);
        // Kept as received, so that saving an unedited document gives back the same bytes.
        s.rtf = bajtovi;
        s.jeRtf = true;
    }
    else
    {
        const std::wstring ulaz = (format & SF_UNICODE) ? IzUtf16Le(bajtovi) : os::AnsiToWide(bajtovi);
        tekst = SvojiKrajeviRedova(ulaz, nullptr);
        s.formati.assign(tekst.size(), ObicanFormat());
        s.rtf.clear();
        s.jeRtf = false;
    }
    PostaviTekst(window, tekst);
    // A loaded document starts afresh: caret at the start, nothing to undo, not modified.
    // Snapshots of the document before it would otherwise bring that one back.
    s.izbor = CHARRANGE{0, 0};
    s.ponisti.clear();
    s.izmenjen = false;
    Javi(window, s);
    // Plain text is counted after the line ends are joined, so "a\r\nb" counts as 3.
    return (format & SF_RTF) ? (LRESULT)bajtovi.size() : (LRESULT)tekst.size();
}

// Hands the document to the callback in pieces of up to 4096 bytes. An error or a callback that
// takes nothing ends the loop, and the result covers what was taken until then.
LRESULT StreamOut(HWND window, RichEditState& s, WPARAM format, EDITSTREAM* stream)
{
    if (!stream || !stream->pfnCallback) return 0;
    stream->dwError = 0;
    const std::wstring tekst = Tekst(window);
    std::string bajtovi;
    if (format & SF_RTF)
    {
        Uskladi(window, s);
        // Unedited RTF goes out as it came in; otherwise it is built from the text and the
        // formats, which Uskladi has just matched.
        bajtovi = s.jeRtf ? s.rtf : ui::RtfFromDocument(ui::SRtfDocument{tekst, s.formati}, os::GetACP());
    }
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
        // The callback may take less than it was offered; the next piece starts where it stopped.
        // A count above the offer is cut, so dato cannot pass the end.
        dato += (size_t)std::min(uzeto, n);
    }
    if (format & SF_RTF) return (LRESULT)dato;
    // UTF-16 is reported in units of two bytes: 10 bytes taken are 5.
    return (LRESULT)((format & SF_UNICODE) ? dato / 2 : dato);
}

// The range within the text: -1 as cpMax (or a negative cpMin) is its end.
CHARRANGE Ogranicen(CHARRANGE r, LONG duzina)
{
    // In a text of 10 characters {0, -1} becomes {0, 10}, {7, 3} becomes {3, 7}, and both {-1, 0}
    // and {12, 15} become {10, 10}. The results can index the text as a half-open range.
    if (r.cpMin < 0) return CHARRANGE{duzina, duzina};
    if (r.cpMax < 0 || r.cpMax > duzina) r.cpMax = duzina;
    r.cpMin = std::min(r.cpMin, duzina);
    if (r.cpMin > r.cpMax) std::swap(r.cpMin, r.cpMax);
    return r;
}

// The bare replacement: it neither stores an undo step nor reports the change. Callers decide on
// the snapshot before it and call Promenjen after it.
LRESULT ReplaceSel(HWND window, RichEditState& s, const wchar_t* umetak)
{
    Uskladi(window, s);
    std::wstring tekst = Tekst(window);
    const CHARRANGE r = Ogranicen(s.izbor, (LONG)tekst.size());
    const std::wstring novo = SvojiKrajeviRedova(umetak ? umetak : L"", nullptr);
    // A selection passes on the format of its first character, a caret that of the character
    // before it, and a caret at the start that of the first character. An empty document gives the
    // plain format.
    ui::SRtfFormat f = r.cpMax > r.cpMin   ? s.formati[(size_t)r.cpMin]
                       : r.cpMin > 0       ? s.formati[(size_t)r.cpMin - 1]
                       : s.formati.empty() ? ObicanFormat()
                                           : s.formati.front();
    // Text takes the font of its neighbour, never its picture.
    f.picture.reset();
    // Text and formats are replaced at the same positions and by the same count; otherwise the
    // characters behind would take their neighbours' formats.
    tekst.replace((size_t)r.cpMin, (size_t)(r.cpMax - r.cpMin), novo);
    s.formati.erase(s.formati.begin() + r.cpMin, s.formati.begin() + r.cpMax);
    s.formati.insert(s.formati.begin() + r.cpMin, novo.size(), f);
    PostaviTekst(window, tekst);
    // The kept bytes no longer hold the document.
    s.rtf.clear();
    s.jeRtf = false;
    // The caret lands behind the new text: four characters put over {2, 5} leave it at 6.
    const LONG kraj = r.cpMin + (LONG)novo.size();
    s.izbor = CHARRANGE{kraj, kraj};
    return 0;
}

// One line of a laid-out range: characters [from, to) drawn, and the width, ascent and descent.
struct SRed
{
    // The '\r' that ends a paragraph is not within the range, while spaces at a line's end are.
    size_t from, to;
    // Without the spaces at the line's end, so that alignment goes by what is seen.
    double sirina = 0;
    int uspon = 0, pad = 0;
};

// Gives the fonts and character widths of one layout. Font heights follow the resolution of the
// drawing context, while measuring is done on the target context when there is one. It owns its
// fonts and keeps them until it is destroyed, so a returned SFont reference must not outlive it.
class CRaspored
{
public:
    CRaspored(HDC dc, HDC meri) : m_dc(dc), m_meri(meri ? meri : dc)
    {
        m_dpiY = std::max(1, GetDeviceCaps(m_dc, LOGPIXELSY));
    }
    ~CRaspored()
    {
        // None of these may still be selected into a context; the users of Font therefore put the
        // previous font back at once.
        for (auto& [kljuc, font] : m_fontovi)
            DeleteObject(font.font);
    }
    CRaspored(const CRaspored&) = delete;
    CRaspored& operator=(const CRaspored&) = delete;

    struct SFont
    {
        HFONT font;
        TEXTMETRICW metrika;
    };

    const SFont& Font(const ui::SRtfFormat& f)
    {
        // Just what shapes the font. Colour, alignment and indents are left out, so characters
        // differing in those share a font.
        auto kljuc = std::make_tuple(f.face, f.halfPoints, f.bold, f.italic, f.underline);
        auto it = m_fontovi.find(kljuc);
        if (it != m_fontovi.end()) return it->second;
        LOGFONTW lf{};
        // Half points to pixels, 144 half points being an inch: 20 at 96 pixels per inch is 13.3,
        // so 13. The minus sign asks for the character height instead of the cell height.
        lf.lfHeight = -(LONG)std::lround(f.halfPoints * (double)m_dpiY / 144.0);
        lf.lfWeight = f.bold ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = f.italic;
        lf.lfUnderline = f.underline;
        const std::wstring lice = f.face.empty() ? std::wstring(L"Arial") : f.face;
        // At most 31 characters; the zeroed LOGFONTW supplies the closing zero.
        std::copy_n(lice.c_str(), std::min<size_t>(lice.size(), 31), lf.lfFaceName);
        SFont font{CreateFontIndirectW(&lf), {}};
        HGDIOBJ bio = SelectObject(m_meri, font.font);
        GetTextMetricsW(m_meri, &font.metrika);
        SelectObject(m_meri, bio);
        return m_fontovi.emplace(kljuc, font).first->second;
    }

    // Measures one character by itself. The width of a line is the sum of these, so layout and
    // drawing advance by the same figures.
    double Sirina(const std::wstring& tekst, size_t i, const ui::SRtfFormat& f)
    {
        const SFont& font = Font(f);
        HGDIOBJ bio = SelectObject(m_meri, font.font);
        SIZE velicina{0, 0};
        GetTextExtentPoint32W(m_meri, &tekst[i], 1, &velicina);
        SelectObject(m_meri, bio);
        return velicina.cx;
    }

private:
    HDC m_dc, m_meri;
    int m_dpiY = 96;
    std::map<std::tuple<std::wstring, int, bool, bool, bool>, SFont> m_fontovi;
};

// The picture stretched into the rectangle.
void CrtajSliku(HDC dc, const ui::SRtfPicture& slika, int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    const BYTE* b = (const BYTE*)slika.bytes.data();
    if (slika.emf)
    {
        HENHMETAFILE emf = SetEnhMetaFileBits((UINT)slika.bytes.size(), b);
        if (!emf) return;
        const RECT r{x, y, x + w, y + h};
        PlayEnhMetaFile(dc, emf, &r);
        DeleteEnhMetaFile(emf);
        return;
    }
    gfx::SPackedDibParts delovi;
    if (!gfx::CheckPackedDib(b, slika.bytes.size(), delovi)) return;
    // The pixels begin right after the header and colours, delovi.infoSize bytes into the block.
    StretchDIBits(dc, x, y, w, h, 0, 0, slika.width, slika.height, b + delovi.infoSize, (const BITMAPINFO*)b,
                  DIB_RGB_COLORS, SRCCOPY);
}

// Lays the range out into the rectangle and, if asked, draws it. The result is the position of the
// first character that did not fit, from which a caller can continue on the next page. Measuring
// and drawing share all steps up to the output, so both end at the same character.
LRESULT FormatRange(HWND window, RichEditState& s, BOOL crtaj, const FORMATRANGE* fr)
{
    // Without a range only the cache is cleared; nothing is kept between calls here.
    if (!fr || !fr->hdc) return 0;
    Uskladi(window, s);
    const std::wstring tekst = Tekst(window);
    // Here a negative cpMin means the whole text; Ogranicen alone would make it an empty range at
    // the end.
    const CHARRANGE r = Ogranicen(fr->chrg.cpMin < 0 ? CHARRANGE{0, -1} : fr->chrg, (LONG)tekst.size());
    // Twips into logical units of the device context.
    const double px = std::max(1, GetDeviceCaps(fr->hdc, LOGPIXELSX)) / 1440.0;
    // An inch is 1440 twips: 720 twips at 600 pixels per inch are 300 pixels.
    const double py = std::max(1, GetDeviceCaps(fr->hdc, LOGPIXELSY)) / 1440.0;
    const double levo = fr->rc.left * px, desno = fr->rc.right * px;
    const double gore = fr->rc.top * py, dole = fr->rc.bottom * py;
    const double sirina = std::max(0.0, desno - levo);
    CRaspored raspored(fr->hdc, fr->hdcTarget);
    auto formatOf = [&](size_t i) -> const ui::SRtfFormat& { return s.formati[i]; };

    // The lines, a paragraph at a time; a line breaks after the last space that fits.
    std::vector<SRed> redovi;
    // Indexed by position in the whole text, though filled just for the range. Paragraph ends keep
    // width 0.
    std::vector<double> sirine(tekst.size(), 0);
    // A picture is as large as its pixels on a screen of 96 pixels per inch.
    const double slikaX = std::max(1, GetDeviceCaps(fr->hdc, LOGPIXELSX)) / 96.0;
    // At 600 pixels per inch the factor is 6.25, so a picture 96 pixels high becomes 600.
    const double slikaY = std::max(1, GetDeviceCaps(fr->hdc, LOGPIXELSY)) / 96.0;
    auto visinaSlike = [&](const ui::SRtfFormat& f) { return (int)std::lround(f.picture->height * slikaY); };
    for (size_t i = (size_t)r.cpMin; i < (size_t)r.cpMax; ++i)
        if (formatOf(i).picture)
            sirine[i] = formatOf(i).picture->width * slikaX;
        else if (tekst[i] != '\r')
            sirine[i] = raspored.Sirina(tekst, i, formatOf(i));
    size_t i = (size_t)r.cpMin;
    while (i < (size_t)r.cpMax)
    {
        SRed red{i, i};
        double w = 0;
        // The position after the last space on this line; npos until there is one.
        size_t prelom = std::string::npos;
        size_t j = i;
        for (; j < (size_t)r.cpMax && tekst[j] != '\r'; ++j)
        {
            // A space may hang over the edge, and j > i puts at least one character on a line, so
            // the loop moves on even in a very narrow rectangle. With width 100 and characters of
            // 30, "ab cd" reaches 120 at 'c' and returns to 3: "ab " stays and "cd" starts the
            // next line. A word without a space before it is split where it overflows.
            if (tekst[j] != ' ' && w + sirine[j] > sirina && j > i)
            {
                if (prelom != std::string::npos) j = prelom;
                break;
            }
            w += sirine[j];
            if (tekst[j] == ' ') prelom = j + 1;
        }
        red.to = j;
        // A paragraph end belongs to its line.
        size_t sledeci = j;
        // The next line starts behind the '\r', which red.to leaves out.
        if (j < (size_t)r.cpMax && tekst[j] == '\r') sledeci = j + 1;
        // Trailing spaces take no room.
        size_t vidljivo = red.to;
        while (vidljivo > red.from && tekst[vidljivo - 1] == ' ')
            --vidljivo;
        for (size_t k = red.from; k < vidljivo; ++k)
            red.sirina += sirine[k];
        // The height of the line: its fonts, with that of its paragraph end.
        const size_t doKraja = std::min(tekst.size(), std::max(sledeci, red.from + 1));
        // An empty paragraph has no characters to draw, but its '\r' is covered here and its font
        // gives the blank line a height.
        for (size_t k = red.from; k < doKraja; ++k)
        {
            const TEXTMETRICW& m = raspored.Font(formatOf(k)).metrika;
            // A picture stands on the baseline, so its whole height counts as ascent.
            if (formatOf(k).picture) red.uspon = std::max(red.uspon, visinaSlike(formatOf(k)));
            red.uspon = std::max(red.uspon, (int)m.tmAscent);
            red.pad = std::max(red.pad, (int)m.tmDescent);
        }
        redovi.push_back(red);
        if (sledeci == i) ++sledeci;
        i = sledeci;
    }

    // The lines that fit, drawn from the top.
    double y = gore;
    LONG kraj = r.cpMin;
    // The background mode, alignment and colours set below are undone by RestoreDC at the end.
    const int sacuvano = crtaj ? SaveDC(fr->hdc) : 0;
    if (crtaj)
    {
        SetBkMode(fr->hdc, TRANSPARENT);
        SetTextAlign(fr->hdc, TA_BASELINE | TA_LEFT);
    }
    for (size_t n = 0; n < redovi.size(); ++n)
    {
        const SRed& red = redovi[n];
        // Half a pixel of tolerance keeps a line that misses only by the rounding of twips. If the
        // first line does not fit, the result stays at cpMin.
        if (y + red.uspon + red.pad > dole + 0.5) break;
        if (crtaj)
        {
            // The character at red.to is the paragraph's '\r' or, on a wrapped line, the first one
            // of the next line in the same paragraph. At the end of the text the last drawn
            // character decides.
            const int align = red.to < tekst.size() ? formatOf(red.to).align
                              : red.to > red.from   ? formatOf(red.to - 1).align
                                                    : 0;
            double x = levo;
            if (align == 1) x += (sirina - red.sirina) / 2;
            if (align == 2) x += sirina - red.sirina;
            // Text and pictures of a line share this baseline, whatever their heights.
            const int osnova = (int)std::lround(y + red.uspon);
            // A pass takes either one picture or one run of text; k is moved inside the loop.
            for (size_t k = red.from; k < red.to;)
            {
                const ui::SRtfFormat& f = formatOf(k);
                if (f.picture)
                {
                    CrtajSliku(fr->hdc, *f.picture, (int)std::lround(x), osnova - visinaSlike(f),
                               (int)std::lround(sirine[k]), visinaSlike(f));
                    x += sirine[k++];
                    continue;
                }
                size_t m = k;
                double w = 0;
                // Neighbours that look alike go out in one call. The run ends at a picture or at a
                // change of font or colour; w sums the measured widths to place the next run.
                while (m < red.to && !formatOf(m).picture && formatOf(m).face == f.face &&
                       formatOf(m).halfPoints == f.halfPoints && formatOf(m).bold == f.bold &&
                       formatOf(m).italic == f.italic && formatOf(m).underline == f.underline &&
                       formatOf(m).colour == f.colour)
                    w += sirine[m++];
                HGDIOBJ bio = SelectObject(fr->hdc, raspored.Font(f).font);
                SetTextColor(fr->hdc, f.colour);
                TextOutW(fr->hdc, (int)std::lround(x), osnova, &tekst[k], (int)(m - k));
                SelectObject(fr->hdc, bio);
                x += w;
                k = m;
            }
        }
        y += red.uspon + red.pad;
        // The start of the next line, or cpMax after the last. With lines starting at 0, 40 and 80
        // and room for two, the result is 80.
        kraj = n + 1 < redovi.size() ? (LONG)redovi[n + 1].from : r.cpMax;
    }
    if (crtaj) RestoreDC(fr->hdc, sacuvano);
    return kraj;
}
} // namespace

namespace
{
// The characters the selection names: of an empty one, the character after the caret (before
// it at the end).
std::vector<size_t> Izabrani(const RichEditState& s)
{
    std::vector<size_t> izabrani;
    const CHARRANGE r = Ogranicen(s.izbor, (LONG)s.formati.size());
    for (LONG i = r.cpMin; i < r.cpMax; ++i)
        izabrani.push_back((size_t)i);
    // In a text of 5 characters a caret at 2 names character 2, and a caret at 5 names character
    // 4.
    if (izabrani.empty() && !s.formati.empty())
        izabrani.push_back(std::min((size_t)r.cpMin, s.formati.size() - 1));
    return izabrani;
}

// Fills in the first character's values and keeps a mask bit only where the other characters agree
// with it. A mixed selection thus still gets usable values, and the mask tells which hold
// throughout.
LRESULT CharFormat(HWND window, RichEditState& s, WPARAM which, CHARFORMATW* cf)
{
    if (!cf) return 0;
    Uskladi(window, s);
    std::vector<ui::SRtfFormat> izabrani;
    if (which & SCF_SELECTION)
        for (size_t i : Izabrani(s))
            izabrani.push_back(s.formati[i]);
    // Reached without SCF_SELECTION and for an empty document: the plain format is reported.
    if (izabrani.empty()) izabrani.push_back(ObicanFormat());
    const ui::SRtfFormat& f = izabrani[0];
    DWORD maska = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_COLOR;
    for (const ui::SRtfFormat& g : izabrani)
    {
        if (g.face != f.face) maska &= ~CFM_FACE;
        if (g.halfPoints != f.halfPoints) maska &= ~CFM_SIZE;
        if (g.bold != f.bold) maska &= ~CFM_BOLD;
        if (g.italic != f.italic) maska &= ~CFM_ITALIC;
        if (g.underline != f.underline) maska &= ~CFM_UNDERLINE;
        // Two automatic colours count as equal whatever colour is stored beside them.
        if (g.autoColour != f.autoColour || (!g.autoColour && g.colour != f.colour)) maska &= ~CFM_COLOR;
    }
    cf->dwMask = maska;
    cf->dwEffects = (f.bold ? CFE_BOLD : 0) | (f.italic ? CFE_ITALIC : 0) |
                    (f.underline ? CFE_UNDERLINE : 0) | (f.autoColour ? CFE_AUTOCOLOR : 0);
    // Half points to twips: 20 becomes 200, which is 10 points.
    cf->yHeight = f.halfPoints * 10;
    cf->yOffset = 0;
    cf->crTextColor = f.colour;
    cf->bCharSet = 0;
    cf->bPitchAndFamily = 0;
    const size_t n = std::min<size_t>(f.face.size(), 31);
    std::copy_n(f.face.c_str(), n, cf->szFaceName);
    cf->szFaceName[n] = 0;
    return maska;
}

// The document is edited: the kept bytes no longer hold it.
void Izmenjen(RichEditState& s)
{
    // Needed after any edit that does not go through ReplaceSel, since StreamOut prefers the kept
    // bytes while jeRtf is true.
    s.rtf.clear();
    s.jeRtf = false;
}

// Applies the fields named in dwMask to the selection, or to the whole text with SCF_ALL, as one
// undoable change.
LRESULT SetCharFormat(HWND window, RichEditState& s, WPARAM which, const CHARFORMATW* cf)
{
    if (!cf) return FALSE;
    Uskladi(window, s);
    CHARRANGE r = Ogranicen(s.izbor, (LONG)s.formati.size());
    // With an empty selection, or with neither flag, the function succeeds without a change; it
    // returns before Zapamti, so no empty undo step arises.
    if (which & SCF_ALL)
        r = CHARRANGE{0, (LONG)s.formati.size()};
    else if (!(which & SCF_SELECTION) || r.cpMin == r.cpMax)
        return TRUE;
    const DWORD m = cf->dwMask;
    // Read up to the field's 32 characters, because a name that fills it has no closing zero.
    const std::wstring lice(cf->szFaceName, wcsnlen(cf->szFaceName, 32));
    Zapamti(window, s);
    for (LONG i = r.cpMin; i < r.cpMax; ++i)
    {
        ui::SRtfFormat& f = s.formati[(size_t)i];
        if (m & CFM_BOLD) f.bold = (cf->dwEffects & CFE_BOLD) != 0;
        if (m & CFM_ITALIC) f.italic = (cf->dwEffects & CFE_ITALIC) != 0;
        if (m & CFM_UNDERLINE) f.underline = (cf->dwEffects & CFE_UNDERLINE) != 0;
        if (m & CFM_COLOR)
        {
            f.autoColour = (cf->dwEffects & CFE_AUTOCOLOR) != 0;
            // An automatic colour is stored as 0; otherwise the low 24 bits hold the red, green
            // and blue.
            f.colour = f.autoColour ? 0 : cf->crTextColor & 0xFFFFFF;
        }
        // Twips to half points, the rest dropped: 245 becomes 24. A height under 10 would give 0
        // and is raised to 1; zero or less leaves the size alone.
        if ((m & CFM_SIZE) && cf->yHeight > 0) f.halfPoints = std::clamp((int)(cf->yHeight / 10), 1, 3276);
        if ((m & CFM_FACE) && !lice.empty()) f.face = lice;
    }
    Izmenjen(s);
    Promenjen(window, s);
    return TRUE;
}

// The characters of the paragraphs the selection touches, each paragraph with its end.
std::pair<size_t, size_t> Pasusi(HWND window, const RichEditState& s)
{
    const std::wstring tekst = Tekst(window);
    const CHARRANGE r = Ogranicen(s.izbor, (LONG)tekst.size());
    size_t od = (size_t)r.cpMin;
    while (od > 0 && tekst[od - 1] != '\r')
        --od;
    // Starts from the last selected character, not the one after it. In "ab\rcd\r" the selection
    // {0, 3} ends with the first '\r' and yields {0, 3}, leaving the second paragraph out; a caret
    // at 4 yields {3, 6}.
    size_t kraj = (size_t)std::max(r.cpMax - 1, r.cpMin);
    while (kraj < tekst.size() && tekst[kraj] != '\r')
        ++kraj;
    // The last paragraph may have no '\r', hence the limit at the text's length.
    return {od, std::min(kraj + 1, tekst.size())};
}

WORD Poravnanje(int align)
{
    static const WORD kPoravnanja[] = {PFA_LEFT, PFA_CENTER, PFA_RIGHT, PFA_JUSTIFY};
    // Values outside 0 to 3 are held to the nearest end, so the table is not read beyond its four
    // entries.
    return kPoravnanja[std::clamp(align, 0, 3)];
}

// Works like CharFormat for the touched paragraphs: values come from the first character, and a
// mask bit goes when a later one differs.
LRESULT ParaFormat(HWND window, RichEditState& s, PARAFORMAT* pf)
{
    if (!pf) return 0;
    Uskladi(window, s);
    auto [od, kraj] = Pasusi(window, s);
    // A caret in an empty last paragraph has no character of its own; od then equals the length
    // and the plain format is used.
    const ui::SRtfFormat prvi = od < s.formati.size() ? s.formati[od] : ObicanFormat();
    DWORD maska = PFM_ALIGNMENT | PFM_NUMBERING | PFM_STARTINDENT | PFM_OFFSET;
    for (size_t i = od; i < kraj; ++i)
    {
        const ui::SRtfFormat& g = s.formati[i];
        if (g.align != prvi.align) maska &= ~PFM_ALIGNMENT;
        if (g.bullet != prvi.bullet) maska &= ~PFM_NUMBERING;
        // What is compared is the first line's indent, the sum of the two stored values, because
        // that is what dxStartIndent reports.
        if (g.leftIndent + g.firstIndent != prvi.leftIndent + prvi.firstIndent) maska &= ~PFM_STARTINDENT;
        if (g.firstIndent != prvi.firstIndent) maska &= ~PFM_OFFSET;
    }
    pf->dwMask = maska;
    pf->wNumbering = prvi.bullet ? PFN_BULLET : 0;
    pf->wReserved = 0;
    pf->dxStartIndent = prvi.leftIndent + prvi.firstIndent;
    pf->dxRightIndent = 0;
    // The offset tells how far the later lines lie from the first, the reverse of firstIndent: a
    // leftIndent of 720 with a firstIndent of -360 reports start 360 and offset 360.
    pf->dxOffset = -prvi.firstIndent;
    pf->wAlignment = Poravnanje(prvi.align);
    pf->cTabCount = 0;
    return maska;
}

// Changes whole paragraphs even when part of one is selected, so that the characters of a
// paragraph agree on alignment and indents.
LRESULT SetParaFormat(HWND window, RichEditState& s, const PARAFORMAT* pf)
{
    if (!pf) return FALSE;
    Uskladi(window, s);
    auto [od, kraj] = Pasusi(window, s);
    const DWORD m = pf->dwMask;
    const LONG granica = 31680; // 22 inches, as far as an indent goes
    Zapamti(window, s);
    for (size_t i = od; i < kraj; ++i)
    {
        ui::SRtfFormat& f = s.formati[i];
        // The stored indents are turned into start and offset, changed as the mask says, and
        // turned back. Setting just the start to 1000 with an offset of 360 gives leftIndent 1360
        // and firstIndent -360, so the hanging part survives.
        LONG pocetak = f.leftIndent + f.firstIndent, pomak = -f.firstIndent;
        if (m & PFM_ALIGNMENT)
            f.align = pf->wAlignment == PFA_CENTER    ? 1
                      : pf->wAlignment == PFA_RIGHT   ? 2
                      : pf->wAlignment == PFA_JUSTIFY ? 3
                                                      : 0;
        if (m & PFM_NUMBERING) f.bullet = pf->wNumbering == PFN_BULLET;
        // Limited before the addition below, which keeps the sums of given values small.
        if (m & PFM_STARTINDENT) pocetak = std::clamp(pf->dxStartIndent, -granica, granica);
        if (m & PFM_OFFSET) pomak = std::clamp(pf->dxOffset, -granica, granica);
        f.leftIndent = pocetak + pomak;
        f.firstIndent = -pomak;
    }
    Izmenjen(s);
    Promenjen(window, s);
    return TRUE;
}

UINT FormatRtf()
{
    // Registered once per process; the system gives the same number for this name to every
    // program, which lets them exchange RTF.
    static const UINT rtf = RegisterClipboardFormatW(L"Rich Text Format");
    return rtf;
}

// The formats a paste takes, in the order tried.
std::vector<UINT> FormatiLepljenja(const RichEditState& s)
{
    // The richest comes first, so text offered in several forms keeps its formatting. Pictures are
    // accepted only while a callback is set.
    std::vector<UINT> formati{FormatRtf(), CF_UNICODETEXT, CF_TEXT};
    if (s.povratni)
    {
        formati.push_back(CF_ENHMETAFILE);
        formati.push_back(CF_DIB);
    }
    return formati;
}

LRESULT CanPaste(const RichEditState& s, UINT format)
{
    // Format 0 asks whether anything on the clipboard can be pasted.
    for (UINT f : FormatiLepljenja(s))
        if ((format == 0 || format == f) && IsClipboardFormatAvailable(f)) return TRUE;
    return FALSE;
}

// The formatted characters that a format's data gives; false for data that is not sound.
bool IzPodataka(UINT format, const STGMEDIUM& medium, const ui::SRtfFormat& okolni, ui::SRtfDocument& d)
{
    if (format == CF_ENHMETAFILE)
    {
        // For this format the medium carries a metafile handle, not a memory block, so it must not
        // be locked as memory below.
        HENHMETAFILE emf = (HENHMETAFILE)medium.hGlobal;
        ENHMETAHEADER h{};
        if (!GetEnhMetaFileHeader(emf, sizeof h, &h)) return false;
        // The span of the bounds, taken in 64 bits and held to what an int holds.
        auto raspon = [](LONG a, LONG b)
        { return (int)std::clamp<int64_t>((int64_t)b - a + 1, INT_MIN, INT_MAX); };
        auto slika = std::make_shared<ui::SRtfPicture>();
        slika->emf = true;
        // The first call gives the length, the second fills the bytes.
        slika->bytes.resize(GetEnhMetaFileBits(emf, 0, nullptr));
        GetEnhMetaFileBits(emf, (UINT)slika->bytes.size(), (BYTE*)slika->bytes.data());
        slika->width = raspon(h.rclBounds.left, h.rclBounds.right);
        slika->height = raspon(h.rclBounds.top, h.rclBounds.bottom);
        ui::SRtfFormat f = okolni;
        f.picture = std::move(slika);
        // One placeholder character stands for the picture and its format carries it, which keeps
        // text and formats equally long.
        d.text = L"\uFFFC";
        d.formats.assign(1, f);
        return true;
    }
    const BYTE* bajtovi = (const BYTE*)GlobalLock(medium.hGlobal);
    const size_t n = GlobalSize(medium.hGlobal);
    bool dobro = true;
    if (format == CF_DIB)
    {
        gfx::SPackedDibParts delovi;
        dobro = gfx::CheckPackedDib(bajtovi, n, delovi);
        if (dobro)
        {
            BITMAPINFOHEADER h;
            // Copied out once the block has been checked, so the reading needs no particular
            // alignment of the memory.
            std::memcpy(&h, bajtovi, sizeof h);
            auto slika = std::make_shared<ui::SRtfPicture>();
            // A memory block can be larger than its content; only the header, colours and pixels
            // are kept.
            slika->bytes.assign((const char*)bajtovi, delovi.infoSize + delovi.bitsSize);
            slika->width = h.biWidth;
            // A negative height marks rows stored from the top down: -20 is a picture 20 pixels
            // high.
            slika->height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
            ui::SRtfFormat f = okolni;
            f.picture = std::move(slika);
            d.text = L"\uFFFC";
            d.formats.assign(1, f);
        }
    }
    else if (format == CF_UNICODETEXT)
    {
        std::u16string jedinice;
        // Ends at the first zero unit or at the block's end, so text without a closing zero is
        // read no further than its memory.
        for (size_t i = 0; i + 1 < n; i += 2)
        {
            const char16_t u = (char16_t)(bajtovi[i] | bajtovi[i + 1] << 8);
            if (!u) break;
            jedinice += u;
        }
        d.text = SvojiKrajeviRedova(os::Utf16ToWide(jedinice), nullptr);
        d.formats.assign(d.text.size(), okolni);
    }
    else
    {
        // The search for the closing zero stops at the size of the block.
        const std::string tekst((const char*)bajtovi, strnlen((const char*)bajtovi, n));
        if (format == FormatRtf())
        {
            d = ui::RtfFormattedText(tekst, os::GetACP());
            for (ui::SRtfFormat& f : d.formats)
                if (f.face.empty()) f.face = L"Arial";
            // The formats go along, since joining the line ends removes characters.
            d.text = SvojiKrajeviRedova(d.text, &d.formats);
        }
        else
        {
            d.text = SvojiKrajeviRedova(os::AnsiToWide(tekst), nullptr);
            d.formats.assign(d.text.size(), okolni);
        }
    }
    GlobalUnlock(medium.hGlobal);
    return dobro;
}

// Takes the clipboard's data in place of the selection. A trazeni of 0 lets the order of
// FormatiLepljenja choose; any other value admits that format alone.
LRESULT Paste(HWND window, RichEditState& s, UINT trazeni)
{
    IDataObject* podaci = nullptr;
    if (FAILED(OleGetClipboard(&podaci)) || !podaci) return 0;
    CLIPFORMAT format = (CLIPFORMAT)trazeni;
    if (s.povratni)
    {
        // The callback's own reference, which it gives up.
        podaci->AddRef();
        // The callback can refuse the paste or write another format into the variable; the choice
        // below goes by what it left there.
        if (s.povratni->QueryAcceptData(podaci, &format, RECO_PASTE, TRUE, nullptr) != S_OK)
        {
            podaci->Release();
            return 0;
        }
    }
    UINT izabran = 0;
    for (UINT f : FormatiLepljenja(s))
    {
        FORMATETC pitanje{(CLIPFORMAT)f, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL | TYMED_ENHMF};
        // The first format that is both wanted and offered wins; izabran stays 0 when there is
        // none, and no data is fetched.
        if ((format == 0 || format == f) && podaci->QueryGetData(&pitanje) == S_OK)
        {
            izabran = f;
            break;
        }
    }
    STGMEDIUM medium{};
    FORMATETC trazi{(CLIPFORMAT)izabran, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL | TYMED_ENHMF};
    const bool imaPodatke = izabran && podaci->GetData(&trazi, &medium) == S_OK;
    podaci->Release();
    if (!imaPodatke) return 0;

    Uskladi(window, s);
    const std::wstring stari = Tekst(window);
    const CHARRANGE r = Ogranicen(s.izbor, (LONG)stari.size());
    const ui::SRtfFormat okolni = r.cpMax > r.cpMin ? s.formati[(size_t)r.cpMin]
                                  : r.cpMin > 0     ? s.formati[(size_t)r.cpMin - 1]
                                                : (s.formati.empty() ? ObicanFormat() : s.formati.front());
    ui::SRtfDocument umetak;
    const bool dobro = IzPodataka(izabran, medium, okolni, umetak);
    if (medium.tymed == TYMED_ENHMF)
        DeleteEnhMetaFile((HENHMETAFILE)medium.hGlobal);
    else
        GlobalFree(medium.hGlobal);
    // Unsound data leaves the document and the undo list untouched, as Zapamti comes after this.
    if (!dobro) return 0;
    Zapamti(window, s);
    std::wstring tekst = stari;
    tekst.replace((size_t)r.cpMin, (size_t)(r.cpMax - r.cpMin), umetak.text);
    s.formati.erase(s.formati.begin() + r.cpMin, s.formati.begin() + r.cpMax);
    // The pasted formats replace those of the selection at the same place where the text was
    // replaced.
    s.formati.insert(s.formati.begin() + r.cpMin, umetak.formats.begin(), umetak.formats.end());
    PostaviTekst(window, tekst);
    Izmenjen(s);
    // The caret goes behind the pasted text, one position on for a picture.
    const LONG kraj = r.cpMin + (LONG)umetak.text.size();
    s.izbor = CHARRANGE{kraj, kraj};
    Promenjen(window, s);
    return 0;
}

// The user's replacement of the selection, undoable.
void Upisi(HWND window, RichEditState& s, const std::wstring& umetak)
{
    const CHARRANGE r = Ogranicen(s.izbor, GetWindowTextLengthW(window));
    // Replacing nothing with nothing makes no undo step and reports no change, as with Backspace
    // at the start of the text.
    if (umetak.empty() && r.cpMin == r.cpMax) return;
    // Before the replacement, because the snapshot must hold the old text, formats and RTF bytes.
    Zapamti(window, s);
    ReplaceSel(window, s, umetak.c_str());
    Promenjen(window, s);
}

// The selection as "Rich Text Format" and as text (both kinds) on the emptied clipboard; false for an empty
// one.
bool Kopiraj(HWND window, RichEditState& s)
{
    Uskladi(window, s);
    const std::wstring tekst = Tekst(window);
    const CHARRANGE r = Ogranicen(s.izbor, (LONG)tekst.size());
    // Returns before the clipboard is opened, so copying an empty selection leaves its content
    // alone. Cutting relies on the result: text is removed only after a true.
    if (r.cpMin == r.cpMax) return false;
    ui::SRtfDocument d{tekst.substr((size_t)r.cpMin, (size_t)(r.cpMax - r.cpMin)),
                       std::vector<ui::SRtfFormat>(s.formati.begin() + r.cpMin, s.formati.begin() + r.cpMax)};
    const std::string rtf = ui::RtfFromDocument(d, os::GetACP());
    std::u16string jedinice = os::WideToUtf16(d.text);
    auto blok = [](const void* bajtovi, size_t n)
    {
        // Movable memory is what the clipboard takes. It owns the block once SetClipboardData
        // succeeds, so it is not freed here.
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, n);
        if (h)
        {
            std::memcpy(GlobalLock(h), bajtovi, n);
            GlobalUnlock(h);
        }
        return h;
    };
    if (!OpenClipboard(window)) return false;
    // Makes this window the clipboard's owner, which must happen before data is set.
    EmptyClipboard();
    // The size counts the closing zero, at which readers of text stop.
    SetClipboardData(FormatRtf(), blok(rtf.c_str(), rtf.size() + 1));
    jedinice.push_back(0);
    SetClipboardData(CF_UNICODETEXT, blok(jedinice.data(), jedinice.size() * sizeof(char16_t)));
    const std::string ansi = os::WideToAnsi(d.text);
    SetClipboardData(CF_TEXT, blok(ansi.c_str(), ansi.size() + 1));
    CloseClipboard();
    return true;
}

bool Ponisti(HWND window, RichEditState& s)
{
    if (s.ponisti.empty()) return false;
    // Taken off the list first; the state being left is not stored, so there is no redo.
    RichEditState::SSnimak k = std::move(s.ponisti.back());
    s.ponisti.pop_back();
    // Text, formats, RTF bytes and selection come from one snapshot and are put back together. If
    // the bytes were valid at that time, StreamOut gives them out again.
    PostaviTekst(window, k.tekst);
    s.formati = std::move(k.formati);
    s.rtf = std::move(k.rtf);
    s.jeRtf = k.jeRtf;
    s.izbor = k.izbor;
    // Undoing counts as a change too: the document is marked modified even when it is back at its
    // loaded state.
    Promenjen(window, s);
    return true;
}

// Enters a typed character, unless the control is read-only. Ctrl together with Alt is let
// through, because AltGr arrives as both and types characters on many keyboards.
LRESULT Znak(HWND window, RichEditState& s, wchar_t c)
{
    if (GetWindowLongW(window, GWL_STYLE) & ES_READONLY) return 0;
    // A key with Ctrl is a command of its own, not a character.
    if (GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0) return 0;
    if (c == VK_BACK)
    {
        CHARRANGE r = Ogranicen(s.izbor, GetWindowTextLengthW(window));
        // Without a selection the character before the caret is selected and then removed like any
        // selection; at position 0 nothing is selected and Upisi returns.
        if (r.cpMin == r.cpMax && r.cpMin > 0) s.izbor = CHARRANGE{r.cpMin - 1, r.cpMax};
        Upisi(window, s, L"");
        return 0;
    }
    if (c == VK_RETURN)
    {
        // A paragraph end is a single '\r' in the window text. Without ES_MULTILINE the key is
        // swallowed.
        if (GetWindowLongW(window, GWL_STYLE) & ES_MULTILINE) Upisi(window, s, L"\r");
        return 0;
    }
    // Other control characters would enter the text as invisible characters; the tab is kept.
    if (c < 0x20 && c != VK_TAB) return 0;
    Upisi(window, s, std::wstring(1, c));
    return 0;
}

// Handles the keys that give no character: the Ctrl commands, Delete and the movements of the
// caret. What changes the document is held back while the control is read-only; copying and moving
// are not.
void Taster(HWND window, RichEditState& s, int vk)
{
    const LONG n = GetWindowTextLengthW(window);
    CHARRANGE r = Ogranicen(s.izbor, n);
    const bool ro = (GetWindowLongW(window, GWL_STYLE) & ES_READONLY) != 0;
    if (GetKeyState(VK_CONTROL) < 0)
    {
        switch (vk)
        {
        case 'Z':
            if (!ro) Ponisti(window, s);
            break;
        case 'C':
            Kopiraj(window, s);
            break;
        case 'X':
            // Kopiraj comes first and must succeed, otherwise the cut text would be lost.
            if (!ro && Kopiraj(window, s)) Upisi(window, s, L"");
            break;
        case 'V':
            if (!ro) Paste(window, s, 0);
            break;
        case 'A':
            s.izbor = CHARRANGE{0, n};
            break;
        }
        // With Ctrl held the keys below are not looked at.
        return;
    }
    // Movement starts from the end of the selection; a cpMax of -1 stands for the end of the text.
    LONG kursor = s.izbor.cpMax < 0 ? n : std::min(s.izbor.cpMax, n);
    switch (vk)
    {
    case VK_DELETE:
        if (ro) return;
        // At the end of the text the range stays empty and Upisi does nothing.
        if (r.cpMin == r.cpMax) s.izbor = CHARRANGE{r.cpMin, std::min(n, r.cpMin + 1)};
        Upisi(window, s, L"");
        return;
    case VK_LEFT:
        kursor = std::max<LONG>(0, kursor - 1);
        break;
    case VK_RIGHT:
        kursor = std::min(n, kursor + 1);
        break;
    case VK_HOME:
        kursor = 0;
        break;
    case VK_END:
        kursor = n;
        break;
    default:
        return;
    }
    // Shift keeps the start of the selection: from {3, 5} the right arrow gives {3, 6} with Shift
    // and the caret {6, 6} without.
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    s.izbor =
        CHARRANGE{shift ? std::min(r.cpMin, kursor) : kursor, shift ? std::max(r.cpMin, kursor) : kursor};
}
} // namespace

namespace
{
// The document drawn in the client area as it would print, on the window's colour (the button
// face while disabled or read-only), inside a sunken edge when the control has a border.
void Nacrtaj(HWND window, RichEditState& s)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    if (!dc) return;
    RECT r;
    GetClientRect(window, &r);
    const DWORD stil = (DWORD)GetWindowLongW(window, GWL_STYLE);
    const bool obicno = IsWindowEnabled(window) && !(stil & ES_READONLY);
    FillRect(dc, &r, GetSysColorBrush(obicno ? COLOR_WINDOW : COLOR_BTNFACE));
    if (stil & WS_BORDER) DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
    const int dpiX = std::max(1, GetDeviceCaps(dc, LOGPIXELSX)),
              dpiY = std::max(1, GetDeviceCaps(dc, LOGPIXELSY));
    // Pixels to twips, since FormatRange expects those: the 3 pixel margin at 96 pixels per inch
    // is 45. The margins keep the text clear of the sunken edge.
    const RECT tw{(r.left + 3) * 1440 / dpiX, (r.top + 2) * 1440 / dpiY, (r.right - 3) * 1440 / dpiX,
                  (r.bottom - 2) * 1440 / dpiY};
    // The window's context serves for drawing and measuring, and {0, -1} names the whole text.
    // Lines below the client area are not drawn.
    FORMATRANGE fr{dc, dc, tw, tw, {0, -1}};
    FormatRange(window, s, TRUE, &fr);
    EndPaint(window, &ps);
}
} // namespace

// Works on the state kept for the window; a window without one is left to DefWindowProcW, as are
// the messages not listed here.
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
    case EM_EXSETSEL:
        // Stored already limited, so {0, -1} over 10 characters returns 10.
        if (lParam) s->izbor = Ogranicen(*(const CHARRANGE*)lParam, GetWindowTextLengthW(window));
        return s->izbor.cpMax;
    case EM_EXGETSEL:
        if (lParam) *(CHARRANGE*)lParam = Ogranicen(s->izbor, GetWindowTextLengthW(window));
        return 0;
    case EM_REPLACESEL:
        // wParam says whether the change can be undone. If not, the earlier steps go as well:
        // undoing one would also wipe out this unrecorded change.
        if (wParam)
            Zapamti(window, *s);
        else
            s->ponisti.clear();
        ReplaceSel(window, *s, (const wchar_t*)lParam);
        Promenjen(window, *s);
        return 0;
    case EM_SETSEL:
        s->izbor = Ogranicen(CHARRANGE{(LONG)wParam, (LONG)lParam}, GetWindowTextLengthW(window));
        return 0;
    case EM_GETSEL:
    {
        const CHARRANGE r = Ogranicen(s->izbor, GetWindowTextLengthW(window));
        if (wParam) *(DWORD*)wParam = (DWORD)r.cpMin;
        if (lParam) *(DWORD*)lParam = (DWORD)r.cpMax;
        // The result has 16 bits for each end; the two pointers receive the full positions of a
        // longer text.
        return MAKELONG(r.cpMin, r.cpMax);
    }
    case EM_GETMODIFY:
        return s->izmenjen;
    case EM_SETMODIFY:
        s->izmenjen = wParam != 0;
        return 0;
    case EM_CANUNDO:
        return !s->ponisti.empty();
    case EM_UNDO:
    case WM_UNDO:
        return Ponisti(window, *s);
    case WM_CUT:
        if (!(GetWindowLongW(window, GWL_STYLE) & ES_READONLY) && Kopiraj(window, *s)) Upisi(window, *s, L"");
        return 0;
    case WM_COPY:
        Kopiraj(window, *s);
        return 0;
    case WM_CLEAR:
        if (!(GetWindowLongW(window, GWL_STYLE) & ES_READONLY)) Upisi(window, *s, L"");
        return 0;
    case WM_CHAR:
        return Znak(window, *s, (wchar_t)wParam);
    case WM_KEYDOWN:
        Taster(window, *s, (int)wParam);
        return 0;
    case WM_GETDLGCODE:
    {
        LRESULT kod = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        const DWORD stil = (DWORD)GetWindowLongW(window, GWL_STYLE);
        const MSG* msg = (const MSG*)lParam;
        // lParam is null when the question concerns no particular key.
        const bool tab = msg && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB;
        // Asking for all keys brings Enter to the control instead of the dialog's default button.
        // Tab is exempt, so it can still move the focus.
        if ((stil & ES_MULTILINE) && (stil & ES_WANTRETURN) && !tab) kod |= DLGC_WANTALLKEYS;
        return kod;
    }
    case WM_LBUTTONDOWN:
        SetFocus(window);
        return 0;
    case WM_PAINT:
        Nacrtaj(window, *s);
        return 0;
    case WM_ENABLE:
        // The background depends on whether the window is enabled, so it must be painted again.
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case EM_GETEVENTMASK:
        return s->maskaDogadjaja;
    case EM_SETEVENTMASK:
    {
        const DWORD stara = s->maskaDogadjaja;
        s->maskaDogadjaja = (DWORD)lParam;
        return stara;
    }
    case EM_GETOPTIONS:
        return s->opcije;
    case EM_SETOPTIONS:
        // An operation not listed changes nothing; the result is the options as they now stand.
        switch (wParam)
        {
        case ECOOP_SET:
            s->opcije = (DWORD)lParam;
            break;
        case ECOOP_OR:
            s->opcije |= (DWORD)lParam;
            break;
        case ECOOP_AND:
            s->opcije &= (DWORD)lParam;
            break;
        case ECOOP_XOR:
            s->opcije ^= (DWORD)lParam;
            break;
        }
        return s->opcije;
    case EM_SETTARGETDEVICE:
        s->uredjaj = (HDC)wParam;
        s->sirinaReda = lParam;
        return TRUE;
    case EM_SETOLECALLBACK:
        s->povratni = (IRichEditOleCallback*)lParam;
        return TRUE;
    case EM_GETCHARFORMAT:
        return CharFormat(window, *s, wParam, (CHARFORMATW*)lParam);
    case EM_SETCHARFORMAT:
        return SetCharFormat(window, *s, wParam, (const CHARFORMATW*)lParam);
    case EM_GETPARAFORMAT:
        return ParaFormat(window, *s, (PARAFORMAT*)lParam);
    case EM_SETPARAFORMAT:
        return SetParaFormat(window, *s, (const PARAFORMAT*)lParam);
    case EM_CANPASTE:
        return CanPaste(*s, (UINT)wParam);
    case WM_PASTE:
        return Paste(window, *s, 0);
    case EM_PASTESPECIAL:
        return Paste(window, *s, (UINT)wParam);
    case EM_FORMATRANGE:
        return FormatRange(window, *s, (BOOL)wParam, (const FORMATRANGE*)lParam);
    case WM_SETTEXT:
    {
        s->rtf.clear();
        s->jeRtf = false;
        // The line ends are joined first, so that the formats are counted on the very text the
        // window will hold.
        const std::wstring tekst = SvojiKrajeviRedova(lParam ? (const wchar_t*)lParam : L"", nullptr);
        s->formati.assign(tekst.size(), ObicanFormat());
        s->izbor = CHARRANGE{0, 0};
        s->ponisti.clear();
        // The text with joined line ends is passed on instead of the caller's, which might be
        // longer than the formats.
        const LRESULT r = DefWindowProcW(window, message, wParam, (LPARAM)tekst.c_str());
        // Reported as a change, but izmenjen is left as it was, since the text came from the
        // program.
        Javi(window, *s);
        return r;
    }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
