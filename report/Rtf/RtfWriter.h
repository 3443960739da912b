// The bottom of the RTF export: the stream that writes RTF tokens into a file, the base of every
// element written through it and the exception that aborts a write. The file is written as a
// stream: an element is built, written at once and destroyed.
#pragma once

#include "classlib/CString.h"
#include "coresvc/OCArray.h"

#include <cstddef>
#include <cstdio>

class CRtfWriter
{
public:
    // A writer of a new file at the path, or null when it cannot be created.
    static CRtfWriter* Open(const wchar_t* path);
    // A writer into an open stream, which Close flushes and leaves open for its owner.
    static CRtfWriter* Over(std::FILE* stream);
    ~CRtfWriter();
    CRtfWriter(const CRtfWriter&) = delete;
    CRtfWriter& operator=(const CRtfWriter&) = delete;

    // "\" and the word: empty, "'" and two hexadecimal digits, "*", or letters only; any other
    // word writes nothing and gives false. A line break after it when asked.
    bool ControlWord(const wchar_t* word, bool lineBreak = false);
    // The control word followed by the value in decimal.
    bool ControlWordN(const wchar_t* word, int value, bool lineBreak = false);
    // Printable text with "\", "{" and "}" escaped, each character as its low seven bits; a text
    // with a control character writes nothing and gives false.
    bool Text(const wchar_t* text);
    // A report text, so that every character survives: the host's escapes and codes and the
    // Greek marks resolved, ASCII as Text, any other character as a Unicode group per UTF-16
    // unit; a tab as "\tab", CR, LF or CR LF as one "\line", another control character as a
    // space.
    bool UnicodeText(const wchar_t* text);
    // A face name of a font table: ASCII as Text, any other character as "\'hh" in the code page
    // where the code page has it, else as "\u" with each UTF-16 unit and the substitute "?".
    bool FaceName(const wchar_t* face, int codePage);
    // One shape property group: {\sp{\sn name}{\sv value}}.
    bool ShapeProperty(const wchar_t* name, int value);
    // The byte as two lowercase hexadecimal digits, through Text.
    bool HexByte(unsigned char byte);
    // The border word of a table row's side (0 left, 1 right, 2 top, 3 bottom, 4 inside
    // horizontal, 5 inside vertical, any other top), or of a cell's (0 to 3 as for the row, any
    // other left), then a single line of 15 twips in colour 2.
    bool RowBorder(int side);
    bool CellBorder(int side);
    // An enhanced-metafile picture group of the bytes, width by height metres on the page, the
    // bytes as one run of hexadecimal digits.
    bool EmfPicture(const OCArray<unsigned char>& bytes, double width, double height);
    bool BeginGroup();
    // False at depth 0.
    bool EndGroup(bool lineBreak = false);
    // Ends a table row left unfinished: a cell for each defined cell not yet ended, then the row.
    bool CloseRow();
    // Closes every open group and the file.
    void Close();

    int GetDepth() const { return m_nDepth; }

    // For tests of failures: of the writes that follow, numbered from 1, count writes from the
    // first on fail and write nothing.
    void FailWrites(int first, int count = 1);

private:
    explicit CRtfWriter(std::FILE* file);
    bool Put(const char* bytes, size_t count);
    bool LineBreak();
    // "\uN" with the unit as a signed 16-bit number.
    bool UnicodeUnit(unsigned unit);

    std::FILE* m_pFile;
    // The language's code page and character set as the writer was made, read once for the
    // whole document.
    int m_nCodePage;
    unsigned char m_nCharset;
    bool m_bOwnsFile = true;
    bool m_bInRow = false;
    int m_nRowCellDefinitions = 0;
    int m_nRowCells = 0;
    bool m_bPendingDelimiter = false;
    int m_nDepth = 0;
    // Writes counted for FailWrites; those numbered above m_nFailFirst, up to m_nFailFirst +
    // m_nFailCount, fail.
    long long m_nWrites = 0;
    long long m_nFailFirst = 0;
    long long m_nFailCount = 0;
};

// An element of the RTF output.
class CRtfObject
{
public:
    CRtfObject() = default;
    virtual ~CRtfObject() = default;
    // True on success.
    virtual bool Write(CRtfWriter& writer) = 0;
    // An upper bound of the characters Write produces.
    virtual int GetMaxLength() = 0;
};

// Aborts the writing of an element; the code never reaches the user.
class CRtfException
{
public:
    explicit CRtfException(int code) : m_nCode(code) {}
    int GetCode() const { return m_nCode; }

private:
    int m_nCode;
};

// Twips of a length in metres: the nearest whole twip, halves going up.
int RtfTwips(double metres);
// A number rounded to the nearest whole one an RTF word takes: a value that is not finite is 0,
// one past the range of a word its nearer end.
int RtfCeoBroj(double v);

// A text kept scrambled among the program's constants: one character per value, its low 16 bits
// under the program's key.
CString UnscrambleText(const int* values, int count);
template <size_t N> CString UnscrambleText(const int (&values)[N])
{
    return UnscrambleText(values, (int)N);
}
