#include "host/Aced.h"
#include "os/PathName.h"
#include "host/DrawingFileName.h"
#include "host/HostAppServices.h"
#include "os/CodePage.h"

#include <cwchar>
#include <filesystem>
#include <cwctype>
#include <map>
#include <set>

namespace
{
std::wstring Upper(const wchar_t* s)
{
    std::wstring r = s ? s : L"";
    for (wchar_t& c : r)
        c = (wchar_t)towupper(c);
    return r;
}

// A text variable, a whole number (integer set) or a point (point set).
struct SVariable
{
    std::wstring text;
    bool integer = false;
    int number = 0;
    bool isPoint = false;
    double point[3] = {0, 0, 0};
    bool isReal = false;
    double real = 0.0;
};

std::map<std::wstring, SVariable>& Variables()
{
    static std::map<std::wstring, SVariable> variables;
    return variables;
}

std::set<std::wstring>& MenuGroups()
{
    static std::set<std::wstring> groups;
    return groups;
}
} // namespace

int acedGetVar(const wchar_t* name, resbuf* result)
{
    if (!result) return RTERROR;
    auto it = Variables().find(Upper(name));
    // The host's defaults of the variables nobody set: the pick box and the automatic save.
    if (it == Variables().end() && (Upper(name) == L"PICKBOX" || Upper(name) == L"SAVETIME"))
    {
        result->rbnext = nullptr;
        result->restype = RTSHORT;
        result->resval.rint = Upper(name) == L"PICKBOX" ? 3 : 10;
        return RTNORM;
    }
    // The working drawing's folder (with its closing slash) and file name.
    if (it == Variables().end() && (Upper(name) == L"DWGPREFIX" || Upper(name) == L"DWGNAME"))
    {
        std::wstring file = DrawingFileName(acdbHostApplicationServices()->workingDatabase());
        std::error_code error;
        if (file.empty()) file = L"Drawing1.dwg";
        const std::filesystem::path puna = std::filesystem::absolute(os::WideToPath(file), error);
        if (!error) file = os::PathToWide(puna.lexically_normal().string());
        const size_t slash = file.find_last_of(L"/\\");
        const std::wstring text =
            Upper(name) == L"DWGNAME" ? file.substr(slash + 1) : file.substr(0, slash + 1);
        result->rbnext = nullptr;
        result->restype = RTSTR;
        result->resval.rstring = new wchar_t[text.size() + 1];
        wcscpy(result->resval.rstring, text.c_str());
        return RTNORM;
    }
    if (it == Variables().end()) return RTERROR;
    result->rbnext = nullptr;
    if (it->second.isPoint)
    {
        result->restype = RT3DPOINT;
        for (int i = 0; i < 3; ++i)
            result->resval.rpoint[i] = it->second.point[i];
        return RTNORM;
    }
    if (it->second.isReal)
    {
        result->restype = RTREAL;
        result->resval.rreal = it->second.real;
        return RTNORM;
    }
    if (it->second.integer)
    {
        result->restype = RTSHORT;
        result->resval.rint = static_cast<short>(it->second.number);
        return RTNORM;
    }
    result->restype = RTSTR;
    result->resval.rstring = new wchar_t[it->second.text.size() + 1];
    wcscpy(result->resval.rstring, it->second.text.c_str());
    return RTNORM;
}

int acedSetVar(const wchar_t* name, const resbuf* value)
{
    if (!value) return RTERROR;
    switch (value->restype)
    {
    case RTSHORT:
        host::SetSystemVariableInt(name, value->resval.rint);
        return RTNORM;
    case RTLONG:
        host::SetSystemVariableInt(name, static_cast<int>(value->resval.rlong));
        return RTNORM;
    case RTSTR:
        host::SetSystemVariable(name, value->resval.rstring ? value->resval.rstring : L"");
        return RTNORM;
    case RTREAL:
    {
        // A whole-number variable takes no real.
        if (auto it = Variables().find(Upper(name)); it != Variables().end() && it->second.integer)
            return RTERROR;
        SVariable v;
        v.isReal = true;
        v.real = value->resval.rreal;
        Variables()[Upper(name)] = v;
        return RTNORM;
    }
    default:
        return RTERROR;
    }
}

bool acedCoordFromPixelToWorld(const CPoint& in, AcGePoint3d& out)
{
    out = AcGePoint3d(in.x, -in.y, 0);
    return true;
}

Acad::ErrorStatus acedVports2VportTableRecords()
{
    return Acad::eOk;
}

bool acedIsMenuGroupLoaded(const wchar_t* groupName)
{
    return MenuGroups().count(Upper(groupName)) != 0;
}

namespace host
{
void SetSystemVariable(const wchar_t* name, const wchar_t* value)
{
    if (value)
        Variables()[Upper(name)] = SVariable{value};
    else
        Variables().erase(Upper(name));
}

void SetSystemVariableInt(const wchar_t* name, int value)
{
    Variables()[Upper(name)] = SVariable{L"", true, value};
}

void SetSystemVariablePoint(const wchar_t* name, double x, double y, double z)
{
    SVariable v;
    v.isPoint = true;
    v.point[0] = x, v.point[1] = y, v.point[2] = z;
    Variables()[Upper(name)] = v;
}

void LoadMenuGroup(const wchar_t* groupName)
{
    MenuGroups().insert(Upper(groupName));
}

bool UnloadMenuGroup(const wchar_t* groupName)
{
    return MenuGroups().erase(Upper(groupName)) != 0;
}
} // namespace host

namespace
{
std::vector<host::SStatusBarCall>& StatusBar()
{
    static std::vector<host::SStatusBarCall> calls;
    return calls;
}
} // namespace

int acedSetStatusBarProgressMeter(const wchar_t* label, int minPos, int maxPos)
{
    StatusBar().push_back({L"meter", label ? label : L"", minPos, maxPos});
    return 0;
}

int acedSetStatusBarProgressMeterPos(int pos)
{
    StatusBar().push_back({L"pos", L"", pos, 0});
    return 0;
}

void acedRestoreStatusBar()
{
    StatusBar().push_back({L"restore", L"", 0, 0});
}

const std::vector<host::SStatusBarCall>& host::StatusBarCalls()
{
    return StatusBar();
}

void host::ClearStatusBarCalls()
{
    StatusBar().clear();
}
