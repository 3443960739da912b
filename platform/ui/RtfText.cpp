/*
 * Reads RTF into text with a format for each character, and writes text or such a document back as
 * RTF. The reader goes once over the bytes: braces push and pop a state of formatting and
 * skipping, control words change the state on top, and text bytes gather in a buffer until
 * something forces their conversion. That buffer is emptied before the state changes, so the
 * characters get the format under which they were read. The document writer goes over the text
 * twice, first to collect fonts and colours for the tables, then to write paragraphs and runs that
 * refer to them by index.
 */
#include "ui/RtfText.h"
#include "gfx/DibFormat.h"
#include "gfx/EnhMetaFile.h"
#include "gfx/Gdi.h"
#include "os/CodePage.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace
{
// Groups nested deeper than this keep the state of the last one kept.
const size_t kNajvecaDubina = 256;
// The most hexadecimal digits of one picture kept (32 MB of data).
const size_t kNajviseSlike = size_t(64) << 20;

// What a group inherits: '{' pushes a copy of the state in force and '}' drops it, so a change
// within a group ends with that group.
struct SGrupa
{
    // Nothing of the group is text.
    bool preskoci = false;
    // Within the font table.
    bool fontovi = false;
    // Fallback characters after \u.
    int uc = 1;
    // The code page of the current font; 0: the document's.
    UINT kodnaStrana = 0;
    // Within the colour table.
    bool boje = false;
    // Within a picture (\pict) whose data is kept.
    bool slika = false;
    // The character and paragraph formatting in force.
    ui::SRtfFormat format;
};

// Maps a \fcharset number to a Windows code page, for example 238 to 1250. For a number without a
// page of its own it gives 0, which makes Bajt fall back to the document's page.
UINT KodnaStranaSkupa(int charset)
{
    switch (charset)
    {
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    default:
        return 0;
    }
}

// Tells whether a word opens a destination whose content is not body text. Rec then marks the
// whole group as skipped, and the groups within inherit the mark. The match is exact and
// case-sensitive.
bool Odrediste(const std::string& rec)
{
    static const char* const kOdredista[] = {
        "fonttbl",
        "colortbl",
        "stylesheet",
        "info",
        "pict",
        "object",
        "fldinst",
        "datafield",
        "themedata",
        "listtable",
        "rsidtbl",
        "generator",
        "xmlnstbl",
        "latentstyles",
        "listoverridetable",
        "colorschememapping",
        "mmathPr",
        "filetbl",
        "header",
        "footer",
        "headerl",
        "headerr",
        "headerf",
        "footerl",
        "footerr",
        "footerf",
        "pgdsctbl",
        "revtbl",
        "userprops",
        "nonshppict",
        "pntext",
    };
    for (const char* o : kOdredista)
        if (rec == o) return true;
    return false;
}

// A reader for one pass: the position and the tables are not reset, so each document needs a new
// object. It keeps a reference to the RTF string, which must outlive it.
class CCitac
{
public:
    CCitac(const std::string& rtf, UINT kodnaStrana) : m_rtf(rtf), m_kodnaStrana(kodnaStrana) {}

    // The text with the format of each character.
    ui::SRtfDocument Dokument()
    {
        // Set before the read, since Rec keeps picture data only with this flag; without it \pict
        // is one more skipped destination.
        m_slike = true;
        m_dokument.text = Tekst();
        for (ui::SRtfFormat& f : m_dokument.formats)
        {
            // Font names and colours are looked up only now, when both tables are complete; during
            // the read the formats hold just numbers.
            auto ime = m_imenaFontova.find(f.font);
            f.face = ime != m_imenaFontova.end() ? ime->second : std::wstring();
            // With the table "{\colortbl;\red255\green0\blue0;}" m_boje has two entries: \cf1 is
            // red, while \cf0 and \cf2 are automatic.
            f.autoColour = f.colourIndex <= 0 || f.colourIndex >= (int)m_boje.size();
            f.colour = f.autoColour ? 0 : m_boje[f.colourIndex];
        }
        return m_dokument;
    }

    std::wstring Tekst()
    {
        // The document ends with its outermost group.
        while (m_i < m_rtf.size() && !(m_otvoren && m_grupe.empty()))
        {
            // Bare line breaks in the source only wrap it and are no text; a paragraph end needs a
            // control word or a backslash before the break.
            const unsigned char c = (unsigned char)m_rtf[m_i++];
            if (c == '{')
                Otvori();
            else if (c == '}')
                Zatvori();
            else if (c == '\\')
                Kontrola();
            else if (c != '\r' && c != '\n')
                Bajt(c);
        }
        // Input cut off before its last brace may still have bytes waiting.
        Isprazni();
        return m_tekst;
    }

private:
    // The reference is good only until the next push or pop on m_grupe.
    SGrupa& Tekuca() { return m_grupe.empty() ? m_koren : m_grupe.back(); }

    void Otvori()
    {
        // Bytes gathered so far belong to the outer group, so they are converted before the new
        // state is on top.
        Isprazni();
        m_preskociZamenu = 0;
        m_otvoren = true;
        // Past the depth limit groups are only counted, so that braces still pair up: at depth 258
        // the stack holds 256 and m_visak is 2, and the first two '}' only lower the count.
        if (m_grupe.size() < kNajvecaDubina)
            m_grupe.push_back(Tekuca());
        else
            ++m_visak;
    }
    void Zatvori()
    {
        Isprazni();
        m_preskociZamenu = 0;
        // Decided before the pop, while the picture's own state is still on top. Groups nested in
        // the picture inherit slika too, so the depth tells them apart.
        const bool krajSlike = !m_visak && Tekuca().slika && m_grupe.size() == m_dubinaSlike;
        if (m_visak)
            --m_visak;
        else if (!m_grupe.empty())
            m_grupe.pop_back();
        // After the pop, so that the picture takes the format of the group around it.
        if (krajSlike) ZavrsiSliku();
    }

    // The picture's data read whole becomes an object character; data that is not sound, or
    // of another kind than a bitmap or an enhanced metafile, gives nothing.
    void ZavrsiSliku()
    {
        auto slika = std::make_shared<ui::SRtfPicture>();
        slika->emf = m_emf;
        // Bajt lets only hexadecimal digits into m_hex. A pair makes a byte, "4F" giving 4 * 16 +
        // 15 = 79; an odd digit at the end is dropped.
        for (size_t k = 0; k + 1 < m_hex.size(); k += 2)
        {
            auto cifra = [](char c)
            { return std::isdigit((unsigned char)c) ? c - '0' : (c | 0x20) - 'a' + 10; };
            slika->bytes += (char)(cifra(m_hex[k]) * 16 + cifra(m_hex[k + 1]));
        }
        m_hex.clear();
        const BYTE* b = (const BYTE*)slika->bytes.data();
        if (m_emf)
        {
            // The handle serves only to test the data and read its header, and is deleted at once;
            // the picture keeps the bytes.
            HENHMETAFILE h = SetEnhMetaFileBits((UINT)slika->bytes.size(), b);
            if (!h) return;
            ENHMETAHEADER z{};
            GetEnhMetaFileHeader(h, sizeof z, &z);
            DeleteEnhMetaFile(h);
            // A positive \picw or \pich wins. The bounds include their last pixel, hence the 1:
            // left 0 and right 99 make a width of 100.
            slika->width = m_picw > 0 ? m_picw : z.rclBounds.right - z.rclBounds.left + 1;
            slika->height = m_pich > 0 ? m_pich : z.rclBounds.bottom - z.rclBounds.top + 1;
        }
        else if (m_dib)
        {
            gfx::SPackedDibParts delovi;
            if (!gfx::CheckPackedDib(b, slika->bytes.size(), delovi)) return;
            BITMAPINFOHEADER z;
            // Copied out, because the bytes of a string need not be aligned for the structure, and
            // before the resize below, which may make b invalid.
            std::memcpy(&z, b, sizeof z);
            // Drops whatever follows the bitmap's own header and bits.
            slika->bytes.resize(delovi.infoSize + delovi.bitsSize);
            slika->width = z.biWidth;
            // A negative height marks a bitmap stored from the top down; the size kept is
            // positive.
            slika->height = z.biHeight < 0 ? -z.biHeight : z.biHeight;
        }
        else
            return;
        if (Tekuca().preskoci || slika->width <= 0 || slika->height <= 0) return;
        Isprazni();
        // One character and one format are added together, which keeps m_tekst and the formats the
        // same length.
        m_tekst += L'\uFFFC';
        ui::SRtfFormat f = Tekuca().format;
        f.picture = std::move(slika);
        m_dokument.formats.push_back(f);
    }

    // Handles what follows a backslash, which Tekst has already consumed: a letter starts a
    // control word, anything else is a symbol of one character. A lone backslash at the end gives
    // nothing.
    void Kontrola()
    {
        if (m_i >= m_rtf.size()) return;
        const char c = m_rtf[m_i];
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        {
            Rec();
            return;
        }
        ++m_i;
        switch (c)
        {
        case '\'':
        {
            // Takes up to two digits: \'e9 is 14 * 16 + 9 = 233. The value goes through Bajt like
            // a plain byte, so it can be half of a double-byte character or count as a fallback
            // character.
            int bajt = 0, cifara = 0;
            for (; cifara < 2 && m_i < m_rtf.size() && std::isxdigit((unsigned char)m_rtf[m_i]);
                 ++cifara, ++m_i)
                bajt = bajt * 16 + (std::isdigit((unsigned char)m_rtf[m_i]) ? m_rtf[m_i] - '0'
                                                                            : (m_rtf[m_i] | 0x20) - 'a' + 10);
            if (cifara) Bajt((unsigned char)bajt);
            return;
        }
        case '\\':
        case '{':
        case '}':
            Bajt((unsigned char)c);
            return;
        case '~':
            Znak(0xA0);
            return;
        case '_':
            Znak(0x2011);
            return;
        case '*':
            // The group is skipped even if its word is known, yet Rec still acts on some words in
            // it, such as those of fonts and bullets.
            Tekuca().preskoci = true;
            return;
        case '\r':
        case '\n':
            // Of a backslash with "\r\n" after it only the '\r' is taken here; Tekst ignores the
            // '\n', so one paragraph end results.
            Znak('\r');
            Znak('\n');
            return;
        default:
            return;
        }
    }

    // Reads a control word with its optional number, then acts on it. The order of the tests
    // matters: words of pictures, tables, fonts and bullets come before the check for a skipped
    // group, since they stand in such groups, while formatting and text words come after it.
    void Rec()
    {
        std::string rec;
        while (m_i < m_rtf.size() && std::isalpha((unsigned char)m_rtf[m_i]) && rec.size() < 32)
            rec += m_rtf[m_i++];
        // The rest of an overlong word is consumed, or it would show up as text.
        while (m_i < m_rtf.size() && std::isalpha((unsigned char)m_rtf[m_i]))
            ++m_i;
        bool imaBroj = false, negativan = false;
        long long broj = 0;
        // A minus belongs to the word only with a digit after it; otherwise it stays in the input
        // as text.
        if (m_i < m_rtf.size() && m_rtf[m_i] == '-' && m_i + 1 < m_rtf.size() &&
            std::isdigit((unsigned char)m_rtf[m_i + 1]))
        {
            negativan = true;
            ++m_i;
        }
        while (m_i < m_rtf.size() && std::isdigit((unsigned char)m_rtf[m_i]))
        {
            imaBroj = true;
            // Digits beyond the limit are read but dropped, so the value is at most 999999999 and
            // fits an int.
            if (broj < 100000000) broj = broj * 10 + (m_rtf[m_i] - '0');
            ++m_i;
        }
        // One space ends the word and is part of it; a second one is text.
        if (m_i < m_rtf.size() && m_rtf[m_i] == ' ') ++m_i;
        const int n = (int)(negativan ? -broj : broj);
        // Must come before any change to the state, as the waiting bytes still belong to the old
        // format and code page.
        Isprazni();
        if (rec != "u" && rec != "bin") m_preskociZamenu = 0;
        SGrupa& g = Tekuca();
        // The words of the picture itself; any other word counts as in a skipped group, so that
        // both readers read the rest alike.
        if (g.slika && m_grupe.size() == m_dubinaSlike)
        {
            if (rec == "emfblip") m_emf = true;
            if (rec == "dibitmap") m_dib = true;
            if (rec == "picw" && imaBroj) m_picw = n;
            if (rec == "pich" && imaBroj) m_pich = n;
            if (rec == "emfblip" || rec == "dibitmap" || rec == "picw" || rec == "pich") return;
        }
        // Tested before Odrediste, which lists "pict" as well and would only skip it. A group must
        // be open, since the picture is finished at its closing brace.
        if (rec == "pict" && m_slike && !g.preskoci && !m_grupe.empty())
        {
            // Skipping keeps text and formatting words inside the picture out of the document;
            // Bajt looks at slika first and so still gets the digits.
            g.preskoci = g.slika = true;
            m_dubinaSlike = m_grupe.size();
            m_hex.clear();
            m_emf = m_dib = false;
            m_picw = m_pich = 0;
            return;
        }
        if (rec == "bin")
        {
            // Binary data: skipped whole.
            if (imaBroj && n > 0) m_i += std::min<size_t>((size_t)n, m_rtf.size() - m_i);
        }
        else if (Odrediste(rec))
        {
            // Both table flags are set anew, so a destination nested in a table is not read as
            // part of it.
            g.preskoci = true;
            g.fontovi = rec == "fonttbl";
            g.boje = rec == "colortbl";
            if (g.fontovi) m_dubinaFontova = m_grupe.size();
        }
        else if (g.boje && imaBroj && (rec == "red" || rec == "green" || rec == "blue"))
        {
            // Replaces one byte of the colour, red being the lowest: \red255\green128\blue0 builds
            // 0x0080FF.
            const int v = std::clamp(n, 0, 255);
            const int pomak = rec == "red" ? 0 : rec == "green" ? 8 : 16;
            m_boja = (m_boja & ~(0xFFu << pomak)) | ((COLORREF)v << pomak);
        }
        else if (rec == "ansicpg" && imaBroj && n > 0)
            m_kodnaStrana = (UINT)n;
        else if (rec == "uc" && imaBroj && n >= 0)
            g.uc = n;
        else if (rec == "u" && imaBroj)
        {
            if (!g.preskoci) Znak((wchar_t)(n < 0 ? n + 65536 : n) & 0xFFFF);
            m_preskociZamenu = g.uc;
        }
        else if (rec == "f" && imaBroj)
        {
            // In the font table \f names the entry being described; elsewhere it selects a font,
            // and with it the code page found for that number so far.
            if (!g.fontovi) g.format.font = n;
            if (g.fontovi)
            {
                m_font = n;
                m_imeFonta.clear();
            }
            else if (auto it = m_fontovi.find(n); it != m_fontovi.end())
                g.kodnaStrana = it->second;
            else
                g.kodnaStrana = 0;
        }
        else if (rec == "fcharset" && imaBroj && g.fontovi)
            m_fontovi[m_font] = KodnaStranaSkupa(n);
        else if (rec == "pn")
            m_dubinaPn = m_grupe.size();
        else if (rec == "pnlvlblt" && m_dubinaPn >= 2 && m_dubinaPn == m_grupe.size())
            // Bullets are the paragraph's, outside the group that describes them.
            m_grupe[m_dubinaPn - 2].format.bullet = true;
        else if (g.preskoci)
            return;
        else if (Oblikovanje(g.format, rec, imaBroj, n))
            return;
        else if (rec == "par" || rec == "line" || rec == "row" || rec == "sect" || rec == "page")
        {
            Znak('\r');
            Znak('\n');
        }
        else if (rec == "tab" || rec == "cell")
            Znak('\t');
        else if (rec == "emdash")
            Znak(0x2014);
        else if (rec == "endash")
            Znak(0x2013);
        else if (rec == "bullet")
            Znak(0x2022);
        else if (rec == "lquote")
            Znak(0x2018);
        else if (rec == "rquote")
            Znak(0x2019);
        else if (rec == "ldblquote")
            Znak(0x201C);
        else if (rec == "rdblquote")
            Znak(0x201D);
        else if (rec == "emspace" || rec == "enspace" || rec == "qmspace")
            Znak(' ');
    }

    // A byte of text in the current code page.
    void Bajt(unsigned char c)
    {
        // Digits count only at the picture's own depth; line breaks, nested groups and digits over
        // the limit are dropped.
        if (Tekuca().slika)
        {
            if (m_grupe.size() == m_dubinaSlike && std::isxdigit(c) && m_hex.size() < kNajviseSlike)
                m_hex += (char)c;
            return;
        }
        if (m_preskociZamenu > 0)
        {
            --m_preskociZamenu;
            return;
        }
        // A font's entry is in the table or in a group of its own; deeper groups name nothing.
        if (Tekuca().fontovi && m_grupe.size() <= m_dubinaFontova + 1)
        {
            // A font's name ends with ';'.
            if (c == ';')
                m_imenaFontova[m_font] = os::CodePageToWide(m_imeFonta, m_kodnaStrana);
            else
                m_imeFonta += (char)c;
            return;
        }
        if (Tekuca().boje)
        {
            // The ';' closes an entry, and the components start from 0 again for the next one.
            if (c == ';')
            {
                // An empty entry is the automatic colour, black here.
                m_boje.push_back(m_boja);
                m_boja = 0;
            }
            return;
        }
        if (Tekuca().preskoci) return;
        const UINT strana = Tekuca().kodnaStrana ? Tekuca().kodnaStrana : m_kodnaStrana;
        // The buffer holds bytes of one code page only. They are converted together because a
        // character can take two: \'82\'a0 in page 932 is one character.
        if (strana != m_stranaBajtova) Isprazni();
        m_stranaBajtova = strana;
        m_bajtovi += (char)c;
    }

    // Adds a character that needs no code page, after the bytes that came before it.
    void Znak(wchar_t c)
    {
        if (Tekuca().preskoci) return;
        Isprazni();
        // A UTF-16 pair given as two characters is one.
        if (c >= 0xDC00 && c < 0xE000 && !m_tekst.empty() && m_tekst.back() >= 0xD800 &&
            m_tekst.back() < 0xDC00)
        {
            // 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. No format is added, as
            // the first half has brought one.
            m_tekst.back() = (wchar_t)(0x10000 + ((m_tekst.back() - 0xD800) << 10) + (c - 0xDC00));
            return;
        }
        m_tekst += c;
        m_dokument.formats.push_back(Tekuca().format);
    }

    // Character and paragraph words; false for any other word.
    static bool Oblikovanje(ui::SRtfFormat& f, const std::string& rec, bool imaBroj, int n)
    {
        // A switch without a number is on: \b and \b1 set bold, \b0 clears it.
        const bool ukljuceno = !imaBroj || n != 0;
        // Font sizes up to 1638 points, as RTF allows.
        if (rec == "fs" && imaBroj && n > 0)
            f.halfPoints = std::min(n, 3276);
        else if (rec == "b")
            f.bold = ukljuceno;
        else if (rec == "i")
            f.italic = ukljuceno;
        else if (rec == "ul")
            f.underline = ukljuceno;
        else if (rec == "ulnone")
            f.underline = false;
        else if (rec == "cf" && imaBroj)
            f.colourIndex = n;
        else if (rec == "plain")
        {
            // \plain resets the character formatting, with font 0 and 12 points, but the
            // paragraph's fields must survive it.
            const ui::SRtfFormat p = f;
            f = ui::SRtfFormat{};
            f.align = p.align;
            f.bullet = p.bullet;
            f.leftIndent = p.leftIndent;
            f.firstIndent = p.firstIndent;
        }
        else if (rec == "pard")
        {
            f.align = 0;
            f.bullet = false;
            f.leftIndent = f.firstIndent = 0;
        }
        else if (rec == "li" && imaBroj)
            f.leftIndent = std::clamp(n, -31680, 31680);
        else if (rec == "fi" && imaBroj)
            f.firstIndent = std::clamp(n, -31680, 31680);
        else if (rec == "ql")
            f.align = 0;
        else if (rec == "qc")
            f.align = 1;
        else if (rec == "qr")
            f.align = 2;
        else if (rec == "qj")
            f.align = 3;
        else
            return false;
        return true;
    }

    // The bytes gathered become text.
    void Isprazni()
    {
        // Also leaves the formats alone when nothing is waiting, so callers may flush freely.
        if (m_bajtovi.empty()) return;
        m_tekst += os::CodePageToWide(m_bajtovi, m_stranaBajtova);
        // Growing to the text's length gives each new character the current format, however many
        // bytes it took.
        m_dokument.formats.resize(m_tekst.size(), Tekuca().format);
        m_bajtovi.clear();
    }

    const std::string& m_rtf;
    size_t m_i = 0;
    // The caller's page until \ansicpg replaces it.
    UINT m_kodnaStrana;
    // The state in force outside any group.
    SGrupa m_koren;
    std::vector<SGrupa> m_grupe;
    // Open groups beyond the depth limit, which have no state of their own.
    size_t m_visak = 0;
    // Set by the first '{'; together with an empty stack it means that the document has ended.
    bool m_otvoren = false;
    int m_preskociZamenu = 0;
    // Code pages by font number, filled from \fcharset; 0 stands for the document's.
    std::map<int, UINT> m_fontovi;
    int m_font = 0;
    std::string m_bajtovi;
    // The page of the bytes now in m_bajtovi, which may differ from the one in force.
    UINT m_stranaBajtova = 0;
    std::wstring m_tekst;
    ui::SRtfDocument m_dokument;
    std::map<int, std::wstring> m_imenaFontova;
    std::string m_imeFonta;
    // The stack depth of the font table's group, by which Bajt tells entries from deeper groups.
    size_t m_dubinaFontova = 0;
    // Pictures are read (formatted text only): the depth of the one being read and its data.
    bool m_slike = false;
    size_t m_dubinaSlike = 0;
    std::string m_hex;
    bool m_emf = false, m_dib = false;
    int m_picw = 0, m_pich = 0;
    // The depth of the last \pn group; \pnlvlblt counts only at that depth.
    size_t m_dubinaPn = 0;
    // Colours in the order of the table, so that \cf is the index.
    std::vector<COLORREF> m_boje;
    COLORREF m_boja = 0;
};
} // namespace

std::wstring ui::RtfPlainText(const std::string& rtf, UINT codePage)
{
    return CCitac(rtf, codePage).Tekst();
}

ui::SRtfDocument ui::RtfFormattedText(const std::string& rtf, UINT codePage)
{
    return CCitac(rtf, codePage).Dokument();
}

namespace
{
// One character of text as RTF in the code page.
void RtfZnak(std::string& rtf, wchar_t c, UINT codePage)
{
    if (c == '\t')
        rtf += "\\tab ";
    else if (c == '\\' || c == '{' || c == '}')
        (rtf += '\\') += (char)c;
    else if (c >= 0x20 && c < 0x80)
        rtf += (char)c;
    else
    {
        const std::string bajtovi =
            c < 0x20 ? std::string() : os::WideToCodePage(std::wstring(1, c), codePage);
        if (bajtovi.size() == 1 && bajtovi != "?")
        {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", (unsigned char)bajtovi[0]);
            rtf += hex;
        }
        else
            os::Utf16Units((uint32_t)c,
                           [&rtf](uint32_t u)
                           {
                               char znak[16];
                               std::snprintf(znak, sizeof znak, "\\u%d?", (int)(int16_t)u);
                               rtf += znak;
                           });
    }
}
} // namespace

namespace
{
// Writes the picture as a \pict group that ZavrsiSliku can read back, two digits a byte. The line
// break after 64 bytes is not data to the reader.
void Slika(std::string& rtf, const ui::SRtfPicture& slika)
{
    char broj[96];
    std::snprintf(broj, sizeof broj, "{\\pict%s\\picw%d\\pich%d\r\n", slika.emf ? "\\emfblip" : "\\dibitmap0",
                  slika.width, slika.height);
    rtf += broj;
    static const char kHex[] = "0123456789abcdef";
    for (size_t i = 0; i < slika.bytes.size(); ++i)
    {
        const unsigned char b = (unsigned char)slika.bytes[i];
        rtf += kHex[b >> 4];
        rtf += kHex[b & 15];
        if (i % 64 == 63) rtf += "\r\n";
    }
    rtf += "}";
}
} // namespace

std::string ui::RtfFromText(const std::wstring& text, UINT codePage)
{
    char zaglavlje[128];
    std::snprintf(zaglavlje, sizeof zaglavlje,
                  "{\\rtf1\\ansi\\ansicpg%u\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n\\pard\\f0 ", codePage);
    std::string rtf = zaglavlje;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const wchar_t c = text[i];
        if (c == '\r' || c == '\n')
        {
            // "\r\n" is one paragraph end, and so is either character alone.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            rtf += "\\par\r\n";
        }
        else
            RtfZnak(rtf, c, codePage);
    }
    rtf += "}";
    return rtf;
}

std::string ui::RtfFromDocument(const SRtfDocument& document, UINT codePage)
{
    // The fonts and colours the characters use, in order of first use; colour 0 is the
    // automatic one.
    std::vector<std::wstring> fontovi;
    std::vector<COLORREF> boje;
    // Gives the position of a value in the list, adding it at the end if it is new. The first pass
    // fills the lists; the second must find everything there, because the tables are written by
    // then.
    auto indeks = [](auto& niz, const auto& v)
    {
        auto it = std::find(niz.begin(), niz.end(), v);
        if (it != niz.end()) return (int)(it - niz.begin());
        niz.push_back(v);
        return (int)niz.size() - 1;
    };
    // Characters beyond the end of formats get the default format.
    auto formatOf = [&](size_t i)
    { return i < document.formats.size() ? document.formats[i] : SRtfFormat{}; };
    // Both passes must choose the name through this, or a run could refer to a font that the table
    // lacks.
    auto lice = [](const SRtfFormat& f) { return f.face.empty() ? std::wstring(L"Arial") : f.face; };
    bool nabrajanje = false;
    for (size_t i = 0; i < document.text.size(); ++i)
    {
        const SRtfFormat f = formatOf(i);
        indeks(fontovi, lice(f));
        if (!f.autoColour) indeks(boje, f.colour);
        nabrajanje = nabrajanje || f.bullet;
    }
    if (fontovi.empty()) fontovi.push_back(L"Arial");
    // Bullets are drawn in a symbol font of their own.
    const int simboli = nabrajanje ? indeks(fontovi, std::wstring(L"Symbol")) : 0;
    char broj[200];
    std::snprintf(broj, sizeof broj, "{\\rtf1\\ansi\\ansicpg%u\\deff0{\\fonttbl", codePage);
    std::string rtf = broj;
    for (size_t i = 0; i < fontovi.size(); ++i)
    {
        std::snprintf(broj, sizeof broj, "{\\f%d ", (int)i);
        rtf += broj;
        for (wchar_t c : fontovi[i])
            RtfZnak(rtf, c, codePage);
        rtf += ";}";
    }
    rtf += "}{\\colortbl;";
    for (COLORREF boja : boje)
    {
        // For 0x0000FF this gives \red255\green0\blue0.
        std::snprintf(broj, sizeof broj, "\\red%u\\green%u\\blue%u;", (unsigned)(boja & 0xFF),
                      (unsigned)((boja >> 8) & 0xFF), (unsigned)((boja >> 16) & 0xFF));
        rtf += broj;
    }
    rtf += "}\r\n";
    // Each paragraph takes the format of its end; each run of one format is a group.
    size_t i = 0;
    // The end itself is included, so empty text, or text that ends with '\r', still gets its last,
    // empty paragraph.
    while (i <= document.text.size())
    {
        size_t kraj = document.text.find('\r', i);
        const bool poslednji = kraj == std::wstring::npos;
        if (poslednji) kraj = document.text.size();
        // The '\r' carries the paragraph's format. The last paragraph has none, so its last
        // character serves, or the default format if it is empty.
        const SRtfFormat p = formatOf(poslednji && kraj > i ? kraj - 1 : kraj);
        static const char* const kPoravnanja[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
        rtf += "\\pard";
        // Clamped, since the value is an index into the four words.
        rtf += kPoravnanja[std::clamp(p.align, 0, 3)];
        if (p.bullet)
        {
            // The \pntext group is for readers that do not know \pn; the reader above skips it and
            // takes the bullet from \pnlvlblt.
            std::snprintf(broj, sizeof broj,
                          "{\\pntext\\f%d\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf%d\\pnindent0{\\pntxtb\\'b7}}",
                          simboli, simboli);
            rtf += broj;
        }
        if (p.firstIndent || p.leftIndent)
        {
            std::snprintf(broj, sizeof broj, "\\fi%d\\li%d", p.firstIndent, p.leftIndent);
            rtf += broj;
        }
        for (size_t j = i; j < kraj;)
        {
            const SRtfFormat f = formatOf(j);
            // A picture stands for its object character, which is not written itself.
            if (f.picture)
            {
                Slika(rtf, *f.picture);
                ++j;
                continue;
            }
            size_t k = j;
            // Compares just what a run writes. The font and colour numbers of the source document
            // are left out, as the tables are built anew.
            auto isti = [&f](const SRtfFormat& g)
            {
                return g.face == f.face && g.halfPoints == f.halfPoints && g.bold == f.bold &&
                       g.italic == f.italic && g.underline == f.underline && g.autoColour == f.autoColour &&
                       (f.autoColour || g.colour == f.colour);
            };
            // Character j always matches itself, so a run has at least one character and the loop
            // moves on.
            while (k < kraj && !formatOf(k).picture && isti(formatOf(k)))
                ++k;
            // Colours are shifted by 1 because the table starts with the empty automatic entry.
            // The space at the end keeps digits of the text from joining the number of \cf.
            std::snprintf(broj, sizeof broj, "{\\f%d\\fs%d%s%s%s\\cf%d ", indeks(fontovi, lice(f)),
                          f.halfPoints, f.bold ? "\\b" : "", f.italic ? "\\i" : "", f.underline ? "\\ul" : "",
                          f.autoColour ? 0 : indeks(boje, f.colour) + 1);
            rtf += broj;
            for (; j < k; ++j)
                RtfZnak(rtf, document.text[j], codePage);
            rtf += "}";
        }
        if (poslednji) break;
        rtf += "\\par\r\n";
        i = kraj + 1;
    }
    rtf += "}";
    return rtf;
}
