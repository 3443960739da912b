#include "host/DxfFiler.h"
#include "host/DbDatabase.h"
#include "os/CodePage.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace
{
bool In(short c, int a, int b)
{
    return c >= a && c <= b;
}

bool IsPoint(short c)
{
    return In(c, 10, 18) || c == 210 || In(c, 1010, 1013);
}

std::string Escape(const std::wstring& text)
{
    std::string out;
    for (char c : os::WideToUtf8(text))
    {
        if (c == '^')
            out += "^ ";
        else if ((unsigned char)c < 32)
        {
            out += '^';
            out += (char)(c + 64);
        }
        else
            out += c;
    }
    return out;
}

bool Unescape(const std::string& line, std::wstring& text)
{
    std::string out;
    for (size_t i = 0; i < line.size(); ++i)
    {
        if (line[i] != '^')
        {
            out += line[i];
            continue;
        }
        if (++i >= line.size()) return false;
        if (line[i] == ' ')
            out += '^';
        else if (line[i] >= 64 && line[i] < 96)
            out += (char)(line[i] - 64);
        else
            return false;
    }
    text = os::Utf8ToWide(out);
    return true;
}

// A finite number: "nan", "inf" and values too large for a double are refused; the smallest
// (subnormal) ones, for which the C library reports a range error, are taken.
bool ParseReal(const std::string& s, double& v)
{
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(v);
}

bool ParseInt(const std::string& s, int64_t& v)
{
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    v = std::strtoll(s.c_str(), &end, 10);
    return end == s.c_str() + s.size() && errno == 0;
}

std::string Trim(std::string s)
{
    while (!s.empty() && (s.back() == '\r' || s.back() == ' '))
        s.pop_back();
    size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a);
}
} // namespace

int AcDbDxfFiler::valueKind(short c)
{
    if (In(c, 310, 319) || c == 1004) return -1;
    if (IsPoint(c)) return RT3DPOINT;
    if (In(c, 19, 59) || In(c, 110, 149) || In(c, 210, 239) || In(c, 460, 469) || In(c, 1014, 1059))
        return RTREAL;
    if (In(c, 60, 79) || In(c, 170, 179) || In(c, 270, 299) || In(c, 370, 389) || In(c, 400, 409) ||
        In(c, 1060, 1070))
        return RTSHORT;
    if (In(c, 90, 99) || In(c, 420, 429) || In(c, 440, 459) || c == 1071) return RTLONG;
    return RTSTR;
}

AcDbDxfFiler::AcDbDxfFiler(AcDb::AcDbDwgVersion version) : m_version(version) {}

AcDbDxfFiler::AcDbDxfFiler(const std::vector<SGroup>& groups, AcDb::AcDbDwgVersion version)
    : m_groups(groups), m_version(version)
{
}

Acad::ErrorStatus AcDbDxfFiler::dxfVersion(AcDb::AcDbDwgVersion& version,
                                           AcDb::MaintenanceReleaseVersion& maint) const
{
    version = m_version;
    maint = AcDb::kMReleaseCurrent;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::writeString(short code, const wchar_t* text)
{
    if (m_status != Acad::eOk) return m_status;
    if (valueKind(code) != RTSTR) return m_status = Acad::eInvalidDxfCode;
    SGroup g;
    g.code = code;
    g.text = text ? text : L"";
    m_groups.push_back(g);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::writeInteger(short code, int64_t v)
{
    if (m_status != Acad::eOk) return m_status;
    int kind = valueKind(code);
    if (kind != RTSHORT && kind != RTLONG) return m_status = Acad::eInvalidDxfCode;
    SGroup g;
    g.code = code;
    g.integer = kind == RTSHORT ? (int16_t)v : (int32_t)v;
    if (In(code, 280, 289)) g.integer = (int8_t)v;
    m_groups.push_back(g);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::writeDouble(short code, double v, int)
{
    if (m_status != Acad::eOk) return m_status;
    if (valueKind(code) != RTREAL) return m_status = Acad::eInvalidDxfCode;
    if (!std::isfinite(v)) return refuseNonFinite();
    SGroup g;
    g.code = code;
    g.real[0] = v;
    m_groups.push_back(g);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::writePoint3d(short code, const double xyz[3])
{
    if (m_status != Acad::eOk) return m_status;
    if (valueKind(code) != RT3DPOINT) return m_status = Acad::eInvalidDxfCode;
    if (!std::isfinite(xyz[0]) || !std::isfinite(xyz[1]) || !std::isfinite(xyz[2])) return refuseNonFinite();
    SGroup g;
    g.code = code;
    for (int i = 0; i < 3; ++i)
        g.real[i] = xyz[i];
    m_groups.push_back(g);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::refuseNonFinite()
{
    m_nonFinite = true;
    return m_status = Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbDxfFiler::writeBinaryChunk(short code, const ads_binary& chunk)
{
    if (m_status != Acad::eOk) return m_status;
    if (valueKind(code) != -1 || chunk.clen < 0 || (chunk.clen && !chunk.buf))
        return m_status = Acad::eInvalidDxfCode;
    SGroup g;
    g.code = code;
    g.binary.assign((BYTE*)chunk.buf, (BYTE*)chunk.buf + chunk.clen);
    m_groups.push_back(g);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::readResBuf(resbuf* rb)
{
    if (m_status != Acad::eOk) return m_status;
    if (m_pos >= m_groups.size()) return m_status = Acad::eEndOfFile;
    const SGroup& g = m_groups[m_pos++];
    rb->rbnext = nullptr;
    rb->restype = g.code;
    switch (valueKind(g.code))
    {
    case -1:
        m_readBinary = g.binary;
        rb->resval.rbinary.clen = (short)m_readBinary.size();
        rb->resval.rbinary.buf = (char*)m_readBinary.data();
        break;
    case RT3DPOINT:
        for (int i = 0; i < 3; ++i)
            rb->resval.rpoint[i] = g.real[i];
        break;
    case RTREAL:
        rb->resval.rreal = g.real[0];
        break;
    case RTSHORT:
        rb->resval.rint = (short)g.integer;
        break;
    case RTLONG:
        rb->resval.rlong = (int32_t)g.integer;
        break;
    default:
        m_readText = g.text;
        rb->resval.rstring = m_readText.data();
        break;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::pushBackItem()
{
    if (m_pos == 0) return Acad::eInvalidInput;
    --m_pos;
    return Acad::eOk;
}

bool AcDbDxfFiler::atSubclassData(const wchar_t* name)
{
    if (m_pos < m_groups.size() && m_groups[m_pos].code == 100 && m_groups[m_pos].text == (name ? name : L""))
    {
        ++m_pos;
        return true;
    }
    return false;
}

std::string AcDbDxfFiler::toText() const
{
    std::ostringstream out;
    char buf[64];
    auto code = [&](int c)
    {
        snprintf(buf, sizeof buf, "%3d\n", c);
        out << buf;
    };
    auto real = [&](double v)
    {
        snprintf(buf, sizeof buf, "%.17g\n", v);
        out << buf;
    };
    for (const SGroup& g : m_groups)
    {
        code(g.code);
        switch (valueKind(g.code))
        {
        case -1:
            for (BYTE b : g.binary)
            {
                snprintf(buf, sizeof buf, "%02X", b);
                out << buf;
            }
            out << "\n";
            break;
        case RT3DPOINT:
            real(g.real[0]);
            code(g.code + 10);
            real(g.real[1]);
            if (g.dimensions == 3)
            {
                code(g.code + 20);
                real(g.real[2]);
            }
            break;
        case RTREAL:
            real(g.real[0]);
            break;
        case RTSHORT:
        case RTLONG:
            out << g.integer << "\n";
            break;
        default:
            out << Escape(g.text) << "\n";
        }
    }
    return out.str();
}

bool AcDbDxfFiler::fromText(const std::string& text, std::vector<SGroup>& groups, std::string& why)
{
    std::vector<int> lineOf;
    return fromText(text, groups, lineOf, why);
}

bool AcDbDxfFiler::fromText(const std::string& text, std::vector<SGroup>& groups, std::vector<int>& lineOf,
                            std::string& why)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
    {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    std::vector<SGroup> parsed;
    std::vector<int> parsedLines;
    size_t i = 0;
    auto fail = [&](const std::string& what)
    {
        why = "line " + std::to_string(i + 1) + ": " + what;
        return false;
    };
    auto readCode = [&](int64_t& c) { return ParseInt(Trim(lines[i]), c) && c >= -32768 && c <= 32767; };
    while (i < lines.size())
    {
        if (i + 1 >= lines.size()) return fail("a group code without a value");
        int64_t c;
        if (!readCode(c)) return fail("a group code must be a number");
        SGroup g;
        g.code = (short)c;
        parsedLines.push_back((int)i + 1);
        const std::string& value = lines[i + 1];
        switch (valueKind(g.code))
        {
        case -1:
        {
            std::string v = Trim(value);
            if (v.size() % 2) return fail("binary data needs two hex digits a byte");
            for (size_t k = 0; k < v.size(); k += 2)
            {
                char* end;
                std::string hex = v.substr(k, 2);
                unsigned long b = std::strtoul(hex.c_str(), &end, 16);
                if (*end || !isxdigit((unsigned char)hex[0])) return fail("binary data must be hex digits");
                g.binary.push_back((BYTE)b);
            }
            if (g.binary.size() > 127) return fail("a binary chunk holds at most 127 bytes");
            break;
        }
        case RT3DPOINT:
        {
            if (!ParseReal(Trim(value), g.real[0])) return fail("a coordinate must be a number");
            for (int k = 1; k < 3; ++k)
            {
                size_t j = i + 2;
                int64_t ck = 0;
                if (!(j + 1 < lines.size() && ParseInt(Trim(lines[j]), ck) && ck == g.code + 10 * k))
                {
                    // A point of two coordinates ends where no z group follows.
                    if (k == 2)
                    {
                        g.dimensions = 2;
                        break;
                    }
                    return fail("a point needs its coordinates");
                }
                i = j;
                if (!ParseReal(Trim(lines[i + 1]), g.real[k])) return fail("a coordinate must be a number");
            }
            break;
        }
        case RTREAL:
            if (!ParseReal(Trim(value), g.real[0])) return fail("a real value must be a number");
            break;
        case RTSHORT:
        case RTLONG:
        {
            int64_t v;
            int64_t lo = valueKind(g.code) == RTSHORT ? -32768 : INT32_MIN;
            int64_t hi = valueKind(g.code) == RTSHORT ? 32767 : INT32_MAX;
            if (!ParseInt(Trim(value), v) || v < lo || v > hi) return fail("an integer value out of range");
            g.integer = v;
            break;
        }
        default:
            if (!Unescape(value, g.text)) return fail("a malformed '^' escape in text");
        }
        parsed.push_back(g);
        i += 2;
    }
    groups.swap(parsed);
    lineOf.swap(parsedLines);
    return true;
}

Acad::ErrorStatus AcDbDxfFiler::writePoint2d(short code, const double xy[2])
{
    double xyz[3] = {xy[0], xy[1], 0.0};
    if (Acad::ErrorStatus es = writePoint3d(code, xyz)) return es;
    m_groups.back().dimensions = 2;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::writeObjectId(short code, const AcDbObjectId& id)
{
    if (!In(code, 330, 369)) return m_status = Acad::eInvalidDxfCode;
    return writeString(code, id.handle().text().c_str());
}

Acad::ErrorStatus AcDbDxfFiler::readObjectId(AcDbObjectId& id)
{
    resbuf rb;
    if (Acad::ErrorStatus es = readResBuf(&rb)) return es;
    if (!In(rb.restype, 330, 369)) return m_status = Acad::eInvalidDxfCode;
    AcDbHandle handle;
    if (!AcDbHandle::fromText(rb.resval.rstring, handle)) return m_status = Acad::eInvalidDxfCode;
    id = AcDbObjectId();
    if (handle.isNull()) return Acad::eOk;
    if (!m_database || m_database->getAcDbObjectId(id, false, handle) != Acad::eOk)
    {
        id = AcDbObjectId();
        m_missing.push_back(handle.text());
    }
    return Acad::eOk;
}

double AcDbDxfFiler::degreesOf(double radians)
{
    return radians * 180.0 / M_PI;
}

double AcDbDxfFiler::radiansOf(double degrees)
{
    const double r = degrees * M_PI / 180.0;
    double up = r, down = r;
    for (int i = 0; i < 8; ++i)
    {
        if (degreesOf(up) == degrees) return up;
        if (degreesOf(down) == degrees) return down;
        up = std::nextafter(up, HUGE_VAL);
        down = std::nextafter(down, -HUGE_VAL);
    }
    return r;
}
