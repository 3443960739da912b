/*
 * Turns control words, text, groups and pictures into RTF bytes on a stdio stream. The bytes go
 * out through Put, and a false result stops the operation, leaving what was written so far. Three
 * pieces of state tie the methods together: the group depth, which lets Close end what is still
 * open; the pending delimiter, set by a control word and settled by the text, brace or line break
 * after it; and the cell counts, from which CloseRow completes an unfinished table row.
 */
#include "report/Rtf/RtfWriter.h"
#include "os/PathName.h"
#include "coresvc/DualString.h"
#include "coresvc/Greek.h"
#include "coresvc/HostText.h"
#include "coresvc/Translator.h"
#include "os/CodePage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <string>

namespace
{
constexpr int kKljuc = 0x6B3D;

bool Slovo(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

bool HexCifra(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

// Neither a C0 or C1 control character nor a value outside the code points.
bool Stampljiv(wchar_t c)
{
    // A negative wchar_t wraps to a huge unsigned value, so the one upper bound turns it away too.
    const unsigned u = (unsigned)c;
    return u >= 0x20 && u != 0x7F && !(u >= 0x80 && u < 0xA0) && u <= 0x10FFFF;
}

// The byte as "'hh", lowercase.
std::wstring Simbol(unsigned char b)
{
    static const wchar_t cifre[] = L"0123456789abcdef";
    return {L'\'', cifre[b >> 4], cifre[b & 15]};
}
} // namespace

CRtfWriter::CRtfWriter(std::FILE* file)
    : m_pFile(file), m_nCodePage(gPySubLang.GetCurrentCodePage()),
      m_nCharset(gPySubLang.GetCurrentCharacterSet())
{
}

CRtfWriter* CRtfWriter::Open(const wchar_t* path)
{
    if (!path || !*path) return nullptr;
    // Binary: every line break is written as CR LF by the writer itself.
    std::FILE* file = std::fopen(os::WideToPath(path).c_str(), "wb");
    return file ? new CRtfWriter(file) : nullptr;
}

CRtfWriter* CRtfWriter::Over(std::FILE* stream)
{
    if (!stream) return nullptr;
    CRtfWriter* writer = new CRtfWriter(stream);
    writer->m_bOwnsFile = false;
    return writer;
}

CRtfWriter::~CRtfWriter()
{
    // After Close the pointer is null and nothing is closed twice. Without Close the file is
    // closed here, but open groups get no closing braces.
    if (m_pFile && m_bOwnsFile) std::fclose(m_pFile);
}

void CRtfWriter::FailWrites(int first, int count)
{
    // With 10 writes done, FailWrites(3) stores 12: writes 11 and 12 pass and write 13 fails.
    m_nFailFirst = m_nWrites + first - 1;
    m_nFailCount = count;
}

bool CRtfWriter::Put(const char* bytes, size_t count)
{
    ++m_nWrites;
    if (m_nWrites > m_nFailFirst && m_nWrites <= m_nFailFirst + m_nFailCount) return false;
    // The writer is the stream's only user while it writes: no lock for each piece.
    return m_pFile && fwrite_unlocked(bytes, 1, count, m_pFile) == count;
}

bool CRtfWriter::LineBreak()
{
    if (!Put("\r\n", 2)) return false;
    m_bPendingDelimiter = false;
    return true;
}

bool CRtfWriter::ControlWord(const wchar_t* word, bool lineBreak)
{
    if (!word) return false;
    const size_t n = wcslen(word);
    const bool simbol = n > 0 && word[0] == L'\'';
    if (simbol)
    {
        if (n != 3 || !HexCifra(word[1]) || !HexCifra(word[2])) return false;
    }
    else if (n > 0 && word[0] == L'*')
    {
        if (n != 1) return false;
    }
    else
        for (size_t i = 0; i < n; ++i)
            if (!Slovo(word[i])) return false;

    // Letters, "'" with hexadecimal digits or "*": ASCII as checked above.
    char bytes[64];
    std::string longer;
    char* out = bytes;
    // Words of up to 63 letters fit the stack buffer with their backslash; a longer one goes to
    // the heap.
    if (n + 1 > sizeof bytes)
    {
        longer.resize(n + 1);
        out = longer.data();
    }
    out[0] = '\\';
    for (size_t i = 0; i < n; ++i)
        out[i + 1] = (char)word[i];
    if (!Put(out, n + 1)) return false;
    // Text right after a word would be read as part of it, so a space is owed. "'hh" has a fixed
    // length and takes none: a space there would show up as text.
    m_bPendingDelimiter = !simbol;
    // The table row being written: its cell definitions and the cells ended so far.
    const bool rowWord = n >= 3 && n <= 5 && (word[0] == L't' || word[0] == L'c' || word[0] == L'r');
    // The four words that matter to a row have 3 to 5 letters and begin with t, c or r; the others
    // skip the comparisons.
    if (!rowWord) return !lineBreak || LineBreak();
    if (wcscmp(word, L"trowd") == 0)
    {
        m_bInRow = true;
        m_nRowCellDefinitions = m_nRowCells = 0;
    }
    else if (wcscmp(word, L"cellx") == 0)
        ++m_nRowCellDefinitions;
    else if (wcscmp(word, L"cell") == 0)
        ++m_nRowCells;
    else if (wcscmp(word, L"row") == 0)
        m_bInRow = false;
    return !lineBreak || LineBreak();
}

bool CRtfWriter::CloseRow()
{
    if (!m_bInRow) return true;
    // With no cell ended yet, the paragraph is first put into the table. With three cells defined
    // and one ended, the loop writes two more: ControlWord counts each "cell" itself, which ends
    // the loop, and "row" clears m_bInRow, so a second call writes nothing.
    if (m_nRowCells == 0 && !(ControlWord(L"pard") && ControlWord(L"intbl"))) return false;
    while (m_nRowCells < m_nRowCellDefinitions)
        if (!ControlWord(L"cell")) return false;
    return ControlWord(L"row", true);
}

bool CRtfWriter::ControlWordN(const wchar_t* word, int value, bool lineBreak)
{
    // The digits must touch the letters, so the line break waits until they are out.
    if (!ControlWord(word, false)) return false;
    const std::string number = std::to_string(value);
    if (!Put(number.data(), number.size())) return false;
    return !lineBreak || LineBreak();
}

bool CRtfWriter::Text(const wchar_t* text)
{
    // The whole text is built before the first write, so a refused character leaves nothing
    // behind, not even the delimiter.
    std::string out;
    for (const wchar_t* p = text; p && *p; ++p)
    {
        const wchar_t c = *p;
        if (!Stampljiv(c)) return false;
        if (c == L'\\' || c == L'{' || c == L'}') out += '\\';
        out += (char)(c & 0x7F);
    }
    // An empty or null text still writes the space that is owed. The flag falls only once the
    // space is out.
    if (m_bPendingDelimiter)
    {
        if (!Put(" ", 1)) return false;
        m_bPendingDelimiter = false;
    }
    return out.empty() || Put(out.data(), out.size());
}

bool CRtfWriter::UnicodeUnit(unsigned unit)
{
    // RTF takes the number as signed 16 bits: the unit 0xD83D, 55357, is written as -10179.
    return ControlWordN(L"u", unit > 32767 ? (int)unit - 65536 : (int)unit);
}

bool CRtfWriter::UnicodeText(const wchar_t* text)
{
    const int codePage = m_nCodePage;
    const BYTE charset = m_nCharset;
    CString converted = ConvertAcadUnicodeToANSI(CString(text), codePage);
    converted = ConvertAcadEscSeq(converted, charset, true);
    converted = CGreek::ConvertToUnicode(converted, codePage);

    // ASCII gathers here and goes out in one piece. It must be flushed before a control word or a
    // group, or the characters would change their order.
    std::wstring run;
    auto flush = [&]
    {
        const bool ok = run.empty() || Text(run.c_str());
        run.clear();
        return ok;
    };
    const int n = converted.GetLength();
    for (int i = 0; i < n; ++i)
    {
        const wchar_t c = converted[i];
        if (c == L'\t' || c == L'\r' || c == L'\n')
        {
            if (!flush()) return false;
            if (c == L'\r' && i + 1 < n && converted[i + 1] == L'\n') ++i;
            if (!ControlWord(c == L'\t' ? L"tab" : L"line")) return false;
        }
        else if ((unsigned)c < 0x20 || c == 0x7F)
            run += L' ';
        else if ((unsigned)c < 128)
            run += c;
        else
        {
            if (!flush()) return false;
            bool ok = true;
            os::Utf16Units((uint32_t)c,
                           [&](uint32_t unit) {
                               ok = ok && BeginGroup() && ControlWordN(L"uc", 1) && UnicodeUnit(unit) &&
                                    Text(L"q") && EndGroup(false);
                           });
            if (!ok) return false;
        }
    }
    return flush();
}

bool CRtfWriter::FaceName(const wchar_t* face, int codePage)
{
    std::wstring run;
    auto flush = [&]
    {
        const bool ok = run.empty() || Text(run.c_str());
        run.clear();
        return ok;
    };
    for (const wchar_t* p = face; p && *p; ++p)
    {
        if ((unsigned)*p < 128)
        {
            run += *p;
            continue;
        }
        if (!flush()) return false;
        char bytes[8];
        BOOL missing = FALSE;
        const int count =
            WideCharToMultiByte((UINT)codePage, 0, p, 1, bytes, sizeof bytes, nullptr, &missing);
        // Just a single byte without a default character fits "\'hh"; in code page 1250 U+0160
        // gives "\'8a". A character of several bytes takes the Unicode way.
        if (count == 1 && !missing)
        {
            if (!ControlWord(Simbol((unsigned char)bytes[0]).c_str())) return false;
            continue;
        }
        bool ok = true;
        os::Utf16Units((uint32_t)*p, [&](uint32_t unit) { ok = ok && UnicodeUnit(unit) && Text(L"?"); });
        if (!ok) return false;
    }
    return flush();
}

bool CRtfWriter::BeginGroup()
{
    if (!Put("{", 1)) return false;
    // The depth rises only after the brace is out, so Close writes no brace for a group that
    // failed to open.
    ++m_nDepth;
    m_bPendingDelimiter = false;
    return true;
}

bool CRtfWriter::EndGroup(bool lineBreak)
{
    if (m_nDepth == 0 || !Put("}", 1)) return false;
    --m_nDepth;
    m_bPendingDelimiter = false;
    return !lineBreak || LineBreak();
}

bool CRtfWriter::ShapeProperty(const wchar_t* name, int value)
{
    return BeginGroup() && ControlWord(L"sp") && BeginGroup() && ControlWord(L"sn") && Text(name) &&
           EndGroup() && BeginGroup() && ControlWord(L"sv") && Text(std::to_wstring(value).c_str()) &&
           EndGroup() && EndGroup();
}

bool CRtfWriter::HexByte(unsigned char byte)
{
    static const wchar_t kCifre[] = L"0123456789abcdef";
    const wchar_t pair[3] = {kCifre[byte >> 4], kCifre[byte & 15], 0};
    return Text(pair);
}

bool CRtfWriter::EmfPicture(const OCArray<unsigned char>& bytes, double width, double height)
{
    if (!(BeginGroup() && ControlWord(L"pict") && ControlWord(L"emfblip") &&
          ControlWordN(L"picwgoal", RtfTwips(width)) && ControlWordN(L"pichgoal", RtfTwips(height))))
        return false;
    // One run of digits, as HexByte writes them, in one write.
    static const char kCifre[] = "0123456789abcdef";
    // The delimiter joins the digits, so the picture data is one write even when there are no
    // bytes.
    std::string hex(m_bPendingDelimiter ? 1 : 0, ' ');
    hex.reserve(hex.size() + 2 * (size_t)bytes.GetSize());
    for (int i = 0; i < bytes.GetSize(); ++i)
    {
        hex += kCifre[bytes[i] >> 4];
        hex += kCifre[bytes[i] & 15];
    }
    if (!hex.empty() && !Put(hex.data(), hex.size())) return false;
    m_bPendingDelimiter = false;
    return EndGroup();
}

namespace
{
bool Border(CRtfWriter& w, const wchar_t* word)
{
    return w.ControlWord(word) && w.ControlWord(L"brdrs") && w.ControlWordN(L"brdrw", 15) &&
           w.ControlWordN(L"brdrcf", 2);
}
} // namespace

bool CRtfWriter::RowBorder(int side)
{
    static const wchar_t* const kWords[] = {L"trbrdrl", L"trbrdrr", L"trbrdrt",
                                            L"trbrdrb", L"trbrdrh", L"trbrdrv"};
    return Border(*this, side >= 0 && side < 6 ? kWords[side] : L"trbrdrt");
}

bool CRtfWriter::CellBorder(int side)
{
    static const wchar_t* const kWords[] = {L"clbrdrl", L"clbrdrr", L"clbrdrt", L"clbrdrb"};
    return Border(*this, side >= 0 && side < 4 ? kWords[side] : L"clbrdrl");
}

void CRtfWriter::Close()
{
    // A brace that cannot be written ends the closing, so a failing file never holds it up.
    while (m_nDepth > 0)
        if (!EndGroup(false)) break;
    if (m_pFile) m_bOwnsFile ? std::fclose(m_pFile) : std::fflush(m_pFile);
    // With the stream gone Put fails, so a second Close writes nothing.
    m_pFile = nullptr;
}

int RtfCeoBroj(double v)
{
    // Far inside int, so that sums of a few such numbers stay defined too.
    constexpr double kGranica = 1 << 30;
    if (!std::isfinite(v)) return 0;
    // Adding a half before the floor sends 2.5 to 3 and -2.5 to -2. The clamp must precede the
    // cast, since converting a double outside int is undefined.
    return (int)std::floor(std::clamp(v + 0.5, -kGranica, kGranica));
}

int RtfTwips(double metres)
{
    // An inch is 0.0254 metres and 1440 twips: 0.02 metres is 1133.86, so 1134.
    return RtfCeoBroj(metres / 0.0254 * 1440);
}

CString UnscrambleText(const int* values, int count)
{
    std::wstring text;
    // XOR undoes itself, so the same key scrambles and restores.
    for (int i = 0; i < count; ++i)
        text += (wchar_t)((values[i] ^ kKljuc) & 0xFFFF);
    return CString(text.c_str());
}
