// Lines typed into the command bar of a preview: every line gives a result of a known kind, text
// exactly when the option asks for text or the line is no valid syntax, an integer that is the
// floor of the real the same line gives, and spaces around the line change nothing.
// Input: one byte of option choices (bit 0 integers, bit 1 text, bit 2 keywords), then the
// line, one character per byte.
#include "fuzz/Fuzz.h"
#include "gfxcontext/CmndParser.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
const wchar_t* const kKeywords = L"Zoom/Sve/xyz/12";

CCmndOption Option(int choices)
{
    CCmndOption option;
    option.AddNewRequest(CCmndResult::rtPoint);
    option.AddNewRequest(CCmndResult::rtDouble);
    if (choices & 1) option.AddNewRequest(CCmndResult::rtInt);
    if (choices & 2) option.AddNewRequest(CCmndResult::rtText);
    if (choices & 4) option.SetOption(kKeywords);
    return option;
}

CCmndResult Parse(const CString& line, int choices)
{
    CCmndOption option = Option(choices);
    CCmndParser parser;
    return parser.ParseCmndLine(line, &option);
}

// The same value: equal, both infinite alike, or both not a number.
bool Same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool SameResult(const CCmndResult& a, const CCmndResult& b)
{
    if (a.GetResultType() != b.GetResultType() || a.IsRelative() != b.IsRelative() ||
        a.IsKbdAnd2d() != b.IsKbdAnd2d())
        return false;
    CTacka p, q;
    double d = 0, e = 0;
    int n = 0, m = 0;
    if (a.GetResult(p) &&
        (b.GetResult(q), !Same(p.GetX(), q.GetX()) || !Same(p.GetY(), q.GetY()) || !Same(p.GetZ(), q.GetZ())))
        return false;
    if (a.GetResult(d) && (b.GetResult(e), !Same(d, e))) return false;
    if (a.GetResult(n) && (b.GetResult(m), n != m)) return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!fuzz::SeedFolder().empty())
    {
        const char* const lines[] = {"12",
                                     "\x01"
                                     "12.9",
                                     "@3,4",
                                     "3 , 4 , 5",
                                     "10<0<45",
                                     "@4*2.5",
                                     "   @5",
                                     "1.5E+2",
                                     "-.5",
                                     "5,.<3",
                                     "1<2,3",
                                     "\x04"
                                     "s",
                                     "\x02"
                                     "x",
                                     "1e-99999",
                                     "10<0<90"};
        int i = 0;
        for (const char* line : lines)
        {
            std::string seed = line[0] < 8 ? std::string(line) : std::string(1, '\0') + line;
            fuzz::WriteSeed("line" + std::to_string(i++), seed);
        }
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const int choices = data[0] & 7;
    CString line;
    for (size_t i = 1; i < size; ++i)
        line += (wchar_t)data[i];

    CCmndResult r = Parse(line, choices);
    fuzz::Check(r.IsKbd() == 1, "a typed line is a keyboard result");
    const int kind = r.GetResultType();
    fuzz::Check(kind == 0 || kind == 1 || kind == 2 || kind == 4 || kind == 8 || kind == 16 || kind == 32,
                "a result of one kind");
    CString text;
    if (r.GetResult(text)) fuzz::Check(text == line, "a text result is the whole line");
    if (choices & 2) fuzz::Check(kind == CCmndResult::rtText, "text asked for: every line is text");
    if (kind == CCmndResult::rtOption)
    {
        int index = -1;
        r.GetResult(index);
        fuzz::Check((choices & 4) && index >= 0 && index < 4, "a keyword of the option");
    }
    if (kind == CCmndResult::rtInt)
    {
        // The integer is the floor of the real that the line gives when no integer is asked for.
        CCmndResult real = Parse(line, choices & 4);
        double x = 0;
        int n = 0;
        r.GetResult(n);
        fuzz::Check(real.GetResult(x) && std::floor(x) == (double)n, "the integer is the floor of the real");
    }
    if (kind == CCmndResult::rtText && !(choices & 2) && (choices & 1))
    {
        // A line refused as an integer is no number, or one without an int floor.
        CCmndResult real = Parse(line, choices & 4);
        double x = 0;
        if (real.GetResult(x))
            fuzz::Check(!(std::floor(x) >= -2147483648.0 && std::floor(x) <= 2147483647.0),
                        "an int-sized number is taken as an integer");
    }
    if (!(choices & 6))
    {
        // Spaces before and after a line change nothing but the text of a text result.
        CCmndResult padded = Parse(L" " + line + L" ", choices);
        fuzz::Check(SameResult(r, padded), "spaces around the line change the result");
    }
    return 0;
}
