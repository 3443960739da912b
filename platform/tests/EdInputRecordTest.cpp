/*
 * Runs prompt requests on scripted answers and collects everything they give back in one long
 * text, which goes with a file path to uzorak::Proveri. The first test queues a case's lines, sets
 * the input control, makes the request and writes down the result code, value, last input, unread
 * lines and command line. The second calls the matching and parsing functions directly. Queue,
 * control, last input and command line belong to the host, so state left by one case would show up
 * in the record of the next.
 */
#include "host/EdInput.h"
#include "host/Arx.h"
#include "host/ScriptInput.h"
#include "os/CodePage.h"
#include "testkit/PromptFixture.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace EdInputRecordTests
{
using EdInputRecordTest = PromptFixture;

// The value doubles as an index into the names in Name, so a new request must take the same place
// in both. Line, Short, AngleFromBase and DistFromBase share a host call with a plainer request
// and differ from it in one argument.
enum class ERequest
{
    Int,
    Real,
    String,
    Line,
    Short,
    Kword,
    Angle,
    AngleFromBase,
    Dist,
    DistFromBase
};

const char* Name(ERequest r)
{
    static const char* const names[] = {"int",         "real",           "string", "string line",
                                        "string of 4", "kword",          "angle",  "angle from 10,20",
                                        "dist",        "dist from 1,2,2"};
    return names[(int)r];
}

std::string Rc(int rc)
{
    switch (rc)
    {
    case RTNORM:
        return "norm";
    case RTNONE:
        return "none";
    case RTCAN:
        return "cancel";
    case RTKWORD:
        return "keyword";
    case RTERROR:
        return "error";
    default:
        return std::to_string(rc);
    }
}

// Twelve significant digits hide the rounding noise of the change from radians to degrees, so pi/2
// * 180/pi is written as 90. The longest result, such as -1.23456789012e-308, has 19 characters
// and fits the buffer.
std::string Number(double x)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.12g", x);
    return b;
}

// Prompts begin with line breaks; written as | they keep a case's command line on one line of the
// record. Going byte by byte works because in UTF-8 the byte of a line break never occurs inside a
// longer character.
std::string Shown(const std::wstring& text)
{
    std::string r;
    for (char c : os::WideToUtf8(text))
        r += c == '\n' ? std::string("|") : std::string(1, c);
    return r;
}

struct SCase
{
    ERequest request;
    int flags;
    // Null and empty differ: an empty list still leads to a call of acedInitGet, while null with
    // flags of 0 leads to none.
    const wchar_t* keywords;
    std::vector<const wchar_t*> lines;
};

// Each request answered by its lines: the result, the value, the last input and the command line.
TEST_F(EdInputRecordTest, EveryRequestWithItsAnswers)
{
    const wchar_t* const kw = L"Levo,L Desno,D ZAvrsi,ZA";
    // Several lines in a case let the request go on after a refusal. Many values sit at an edge:
    // 2147483648 is one past the largest int, z is one letter short of the abbreviation ZA, and
    // 1.5e308,-1.5e308 has finite coordinates but lies about 2.1e308 from the base, beyond the
    // largest double.
    const std::vector<SCase> cases = {
        {ERequest::Int, 0, nullptr, {L"int 0"}},
        {ERequest::Int, 0, nullptr, {L"int 2147483647"}},
        {ERequest::Int, 0, nullptr, {L"int 2147483648", L"int -2147483648"}},
        {ERequest::Int, 0, nullptr, {L"int +5"}},
        {ERequest::Int, 0, nullptr, {L"int", L"int 1 2", L"int \"3", L"int 4"}},
        {ERequest::Int, 0, nullptr, {L"real 1", L"text 1", L"dist 1", L"enter"}},
        {ERequest::Int, RSG_NONULL, nullptr, {L"enter", L"esc"}},
        {ERequest::Int, 0, kw, {L"kw d"}},
        {ERequest::Int, 0, kw, {L"kw x", L"kw Z", L"kw zav"}},
        {ERequest::Int, RSG_OTHER, kw, {L"kw anything"}},
        {ERequest::Int, 0, nullptr, {L"ESC", L"int 1"}},
        {ERequest::Real, 0, nullptr, {L"real -0.5"}},
        {ERequest::Real, 0, nullptr, {L"int -7"}},
        {ERequest::Real,
         0,
         nullptr,
         {L"real 1e999", L"real nan", L"real 1.5x", L"real \" 2\"", L"real 1e-3"}},
        {ERequest::Real, RSG_NONULL, nullptr, {L"enter", L"real 2"}},
        {ERequest::Real, 0, nullptr, {L"enter"}},
        {ERequest::String, 0, nullptr, {L"text \"two words\""}},
        {ERequest::String, 0, nullptr, {L"enter"}},
        {ERequest::String, RSG_NONULL, nullptr, {L"enter"}},
        {ERequest::String, 0, nullptr, {L"int 5", L"text x"}},
        {ERequest::Line, 0, nullptr, {L"text \"two words\""}},
        {ERequest::Short, 0, nullptr, {L"text abcdefg"}},
        {ERequest::Kword, 0, kw, {L"kw L"}},
        {ERequest::Kword, 0, kw, {L"kw levo"}},
        {ERequest::Kword, 0, kw, {L"kw Des"}},
        {ERequest::Kword, 0, kw, {L"kw Desnoo", L"kw z", L"kw za"}},
        {ERequest::Kword, 0, kw, {L"kw zavrsi"}},
        {ERequest::Kword, 0, kw, {L"enter"}},
        {ERequest::Kword, RSG_NONULL, kw, {L"enter", L"esc"}},
        {ERequest::Kword, RSG_OTHER, kw, {L"kw slobodno"}},
        {ERequest::Kword, 0, L"", {L"kw a"}},
        {ERequest::Kword, 0, L"  A  B,X ", {L"kw x", L"kw b"}},
        {ERequest::Angle, 0, nullptr, {L"angle 90"}},
        {ERequest::Angle, 0, nullptr, {L"angle -45.5"}},
        {ERequest::Angle, 0, nullptr, {L"pt 1,1", L"angle inf", L"angle 0"}},
        {ERequest::Angle, 0, nullptr, {L"enter"}},
        {ERequest::Angle, RSG_NONULL, nullptr, {L"enter", L"angle 1"}},
        {ERequest::AngleFromBase, 0, nullptr, {L"pt 10,30"}},
        {ERequest::AngleFromBase, 0, nullptr, {L"pt 0,20"}},
        {ERequest::AngleFromBase, 0, nullptr, {L"pt 10,10,5"}},
        {ERequest::AngleFromBase, 0, nullptr, {L"pt 10", L"pt 1e999,0", L"pt 11,21"}},
        {ERequest::AngleFromBase, 0, kw, {L"kw desno"}},
        {ERequest::Dist, 0, nullptr, {L"dist 2.5"}},
        {ERequest::Dist, 0, nullptr, {L"real 3"}},
        {ERequest::Dist, 0, nullptr, {L"int 4"}},
        {ERequest::Dist, 0, nullptr, {L"dist -1"}},
        {ERequest::Dist, RSG_NONEG, nullptr, {L"dist -1", L"int -2", L"dist 0"}},
        {ERequest::Dist, 0, nullptr, {L"pt 3,4", L"angle 3", L"dist 1e999", L"dist 5"}},
        {ERequest::DistFromBase, 0, nullptr, {L"pt 4,6,2"}},
        {ERequest::DistFromBase, RSG_NONEG, nullptr, {L"pt 1,2,2"}},
        {ERequest::DistFromBase,
         0,
         nullptr,
         {L"pt 1.5e308,-1.5e308", L"pt 1,2,3,4", L"pt 1,2,", L"pt 4,2,-2"}},
        {ERequest::DistFromBase, RSG_NONULL | RSG_NONEG, nullptr, {L"enter", L"esc"}},
        {ERequest::DistFromBase, 0, kw, {L"kw L"}},
    };
    std::string r;
    for (const SCase& c : cases)
    {
        // gtest calls SetUp once for the whole test, so it is called again here to give each case
        // the fixture's starting state.
        SetUp();
        // A request that leaves the last input alone then shows as "before" in the record.
        host::SetLastInput(L"before");
        for (const wchar_t* line : c.lines)
            host::Input().Push(line);
        if (c.flags || c.keywords) acedInitGet(c.flags, c.keywords);
        r += std::string(Name(c.request)) + " flags " + std::to_string(c.flags) +
             (c.keywords ? " [" + os::WideToUtf8(c.keywords) + "]" : "") + ":";
        for (const wchar_t* line : c.lines)
            r += " <" + os::WideToUtf8(line) + ">";
        int rc = 0;
        std::string value;
        // From (10,20) the point 10,30 lies straight up, at 90 degrees, and 11,21 at 45. From
        // (1,2,2) both 4,6,2 and 4,2,-2 are 5 away; the second is just 3 away in the plane, which
        // tells the two kinds of distance apart.
        const ads_point angleBase = {10, 20, 0}, distBase = {1, 2, 2};
        switch (c.request)
        {
        case ERequest::Int:
        {
            // Starts at 99 so that the record tells a value written by the request from one it
            // left alone.
            int v = 99;
            rc = acedGetInt(L"\nBroj: ", &v);
            value = std::to_string(v);
            break;
        }
        case ERequest::Real:
        {
            double v = 99;
            rc = acedGetReal(L"\nBroj: ", &v);
            value = Number(v);
            break;
        }
        case ERequest::String:
        case ERequest::Line:
        case ERequest::Short:
        {
            wchar_t text[32] = L"old";
            // The size counts the end mark, so a size of 4 leaves room for three letters of
            // abcdefg.
            rc = acedGetString(c.request == ERequest::Line, L"\nTekst: ", text,
                               c.request == ERequest::Short ? 4 : 32);
            value = "\"" + os::WideToUtf8(text) + "\"";
            break;
        }
        case ERequest::Kword:
        {
            wchar_t text[32] = L"old";
            rc = acedGetKword(L"\nIzbor: ", text, 32);
            value = "\"" + os::WideToUtf8(text) + "\"";
            break;
        }
        case ERequest::Angle:
        case ERequest::AngleFromBase:
        {
            double v = 99;
            rc = acedGetAngle(c.request == ERequest::Angle ? nullptr : angleBase, L"\nUgao: ", &v);
            // The request answers in radians. An untouched 99 therefore appears as 5672.2821718
            // deg, not as 99.
            value = Number(v * 180 / M_PI) + " deg";
            break;
        }
        case ERequest::Dist:
        case ERequest::DistFromBase:
        {
            double v = 99;
            rc = acedGetDist(c.request == ERequest::Dist ? nullptr : distBase, L"\nRazmak: ", &v);
            value = Number(v);
            break;
        }
        }
        wchar_t input[8] = L"";
        acedGetInput(input, 8);
        // Whether lines are left must be asked before the queue is cleared below; 1 means that the
        // request ended without reading them all.
        r += "\n  " + Rc(rc) + " " + value + " input \"" + os::WideToUtf8(input) + "\" left " +
             std::to_string(host::Input().Empty() ? 0 : 1) + "\n  " + Shown(host::CommandLineOutput()) + "\n";
        // The input control held for this request only.
        host::Input().Clear();
        // An empty answer tells whether the control is gone: without it acedGetInt gives RTNONE,
        // while a lasting RSG_NONULL would refuse the line and run into the end of the script, a
        // cancel.
        host::Input().Push(L"enter");
        int after = 5;
        r += "  next request without control: " + Rc(acedGetInt(L"", &after)) + "\n";
    }
    // One text holds the cases in table order, so adding, moving or changing a case changes what
    // is handed over here.
    uzorak::Proveri("platform/tests/uzorci/EdInputRequests.txt", r);
}

// Keywords matched against lists, points and reals read, with their refusals.
TEST(EdInputRecord, KeywordsPointsAndRealsRead)
{
    std::string r;
    const wchar_t* const lists[] = {L"Levo,L Desno,D ZAvrsi,ZA", L"Da Ne", L"", L"  Prvi,P  "};
    for (const wchar_t* list : lists)
        for (const wchar_t* text : {L"", L"l", L"LEVO", L"lev", L"levoo", L"d", L"des", L"z", L"za", L"zav",
                                    L"ZAVRSI", L"da", L"n", L"ne", L"p", L"pr", L"prvi", L"x"})
        {
            int index = 7;
            const std::wstring k = host::MatchKeyword(list, text, &index);
            // Pairs without a match are left out of the record; an empty keyword with another
            // index, even the untouched 7, is still written.
            if (k.empty() && index == -1) continue;
            r += "[" + os::WideToUtf8(list) + "] " + os::WideToUtf8(text) + " -> " + os::WideToUtf8(k) + " " +
                 std::to_string(index) + "\n";
        }
    for (const wchar_t* text : {L"1,2", L"1,2,3", L"-1.5,2e3,0", L"1", L"1,", L",1", L"1,2,3,4", L"1, 2",
                                L" 1,2", L"1e999,0", L"nan,0", L"1,2,inf", L"a,b", L""})
    {
        // The nines, and the dash for the refusal, show which outputs a failed parse or read
        // leaves alone. The UCS point is not part of the record.
        AcGePoint3d p(9, 9, 9), ucs(9, 9, 9), world(9, 9, 9);
        std::wstring refusal = L"-";
        const bool parsed = host::ParsePoint(text, p);
        const bool read = host::ReadPoint(text, ucs, world, refusal);
        r += "point <" + os::WideToUtf8(text) + ">: parsed " + std::to_string(parsed) + " " + Number(p.x) +
             "," + Number(p.y) + "," + Number(p.z) + "; read " + std::to_string(read) + " " +
             Number(world.x) + "," + Number(world.y) + "," + Number(world.z) + " " + os::WideToUtf8(refusal) +
             "\n";
    }
    for (const wchar_t* text : {L"0", L"-2.5", L"1e3", L"1e999", L"-inf", L"nan", L"1x", L" 1", L"", L"0x10"})
    {
        double v = 9;
        std::wstring refusal = L"-";
        const bool read = host::ReadReal(text, v, refusal);
        r += "real <" + os::WideToUtf8(text) + ">: " + std::to_string(read) + " " + Number(v) + " " +
             os::WideToUtf8(refusal) + "\n";
    }
    uzorak::Proveri("platform/tests/uzorci/EdInputWords.txt", r);
}
} // namespace EdInputRecordTests
