#include "host/EdInput.h"
#include "host/Aced.h"
#include "host/AcDbEntity.h"
#include "host/ApertureIndex.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DocManager.h"
#include "host/EntityHitTest.h"
#include "host/HostAppServices.h"
#include "host/ResBuf.h"
#include "host/ScriptInput.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <map>
#include <set>

namespace
{
struct SInitGet
{
    int flags = 0;
    std::wstring keywords;
};

SInitGet& NextInitGet()
{
    static SInitGet initGet;
    return initGet;
}

// The input control of this request; the next one starts without.
SInitGet TakeInitGet()
{
    const SInitGet initGet = NextInitGet();
    NextInitGet() = SInitGet();
    return initGet;
}

std::wstring& LastInput()
{
    static std::wstring input;
    return input;
}

std::vector<std::wstring>& Recorded()
{
    static std::vector<std::wstring> commands;
    return commands;
}

// ERRNO values of the host.
constexpr int kErrnoMissed = 7;
constexpr int kErrnoNull = 52;

bool EqualNoCase(std::wstring_view a, std::wstring_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (towupper(a[i]) != towupper(b[i])) return false;
    return true;
}

void CopyOut(const std::wstring& text, wchar_t* result, size_t bufLen)
{
    if (!result || bufLen == 0) return;
    const size_t n = std::min(text.size(), bufLen - 1);
    wmemcpy(result, text.data(), n);
    result[n] = 0;
}

bool ParseInt(const std::wstring& s, int& value)
{
    if (s.empty()) return false;
    wchar_t* end = nullptr;
    errno = 0;
    const long v = wcstol(s.c_str(), &end, 10);
    if (*end || errno || v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

// The text of a real number; its value may come out not finite (1e999, inf, nan).
bool RealText(const std::wstring& s, double& value)
{
    if (s.empty() || iswspace(s[0])) return false;
    wchar_t* end = nullptr;
    value = wcstod(s.c_str(), &end);
    return !*end;
}

// "x,y" or "x,y,z" without spaces; the coordinates may come out not finite.
bool PointText(const std::wstring& text, AcGePoint3d& point)
{
    double xyz[3] = {0, 0, 0};
    size_t start = 0;
    for (int i = 0; i < 3; ++i)
    {
        const size_t comma = text.find(L',', start);
        const std::wstring part =
            text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start);
        if (!RealText(part, xyz[i])) return false;
        if (comma == std::wstring::npos)
        {
            if (i == 0) return false;
            point = AcGePoint3d(xyz[0], xyz[1], xyz[2]);
            return true;
        }
        start = comma + 1;
    }
    return false;
}

bool IsFinite(const AcGePoint3d& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// A keyword answer: the keyword of the list, or any text where arbitrary input is allowed.
bool TakeKeyword(const SInitGet& initGet, const std::wstring& text)
{
    const std::wstring keyword = host::MatchKeyword(initGet.keywords, text);
    if (keyword.empty() && !(initGet.flags & RSG_OTHER)) return false;
    LastInput() = keyword.empty() ? text : keyword;
    return true;
}

enum class EKind
{
    Int,
    Real,
    String,
    Kword
};

// A number, a text or a keyword: value gets the number, text the text.
int Request(EKind kind, const wchar_t* prompt, int cronly, std::wstring& text, double& number)
{
    const SInitGet initGet = TakeInitGet();
    return host::TakeAnswer(prompt,
                            [&](const std::vector<std::wstring>& words, int& rc, std::wstring& refusal)
                            {
                                const std::wstring& word = words[0];
                                const std::wstring arg = words.size() == 2 ? words[1] : L"";
                                if (words.size() == 1 && word == L"enter")
                                {
                                    text.clear();
                                    rc = RTNONE;
                                    if (kind == EKind::String) rc = RTNORM;
                                    return kind == EKind::String || !(initGet.flags & RSG_NONULL);
                                }
                                if (words.size() != 2) return false;
                                if (word == L"kw")
                                {
                                    if (!TakeKeyword(initGet, arg)) return false;
                                    text = LastInput();
                                    rc = kind == EKind::Kword ? RTNORM : RTKWORD;
                                    return true;
                                }
                                rc = RTNORM;
                                int whole = 0;
                                if (word == L"int" && (kind == EKind::Int || kind == EKind::Real) &&
                                    ParseInt(arg, whole))
                                {
                                    number = whole;
                                    return true;
                                }
                                if (word == L"real" && kind == EKind::Real)
                                    return host::ReadReal(arg, number, refusal);
                                if (word == L"text" && kind == EKind::String)
                                {
                                    text = cronly ? arg : arg.substr(0, arg.find(L' '));
                                    return true;
                                }
                                return false;
                            });
}

AcDbDatabase* Working()
{
    return acdbHostApplicationServices()->workingDatabase();
}

// An entity of model space, with the DXF name of its class and its handle.
struct SEntity
{
    AcDbObjectId id;
    const wchar_t* name;
    uint64_t handle;
};

// The entities of the working drawing's model space in the order they were added.
std::vector<SEntity> ModelSpace()
{
    std::vector<SEntity> entities;
    AcDbDatabase* db = Working();
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return entities;
    AcDbBlockTableRecord* model = nullptr;
    const Acad::ErrorStatus es = table->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    table->close();
    if (es != Acad::eOk) return entities;
    AcDbBlockTableRecordIterator* it = nullptr;
    if (model->newIterator(it) == Acad::eOk)
    {
        for (; !it->done(); it->step())
        {
            AcDbEntity* entity = nullptr;
            if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
            entities.push_back({entity->objectId(), entity->isA() ? entity->isA()->dxfName() : L"",
                                entity->objectId().handle().value()});
            entity->close();
        }
        delete it;
    }
    model->close();
    return entities;
}

// The entity that a pick word names: "none", "last", "last:<DXF name>" or a handle. False for a
// malformed word; a null id for a miss (nothing there, or no entity of model space).
bool FindPick(const std::wstring& word, AcDbObjectId& id)
{
    id = AcDbObjectId();
    if (word == L"none") return true;
    const auto entities = ModelSpace();
    if (word == L"last" || word.rfind(L"last:", 0) == 0)
    {
        const std::wstring dxfName = word.size() > 5 ? word.substr(5) : L"";
        if (word.size() == 5) return false;
        for (auto it = entities.rbegin(); it != entities.rend(); ++it)
            if (dxfName.empty() || EqualNoCase(dxfName, it->name))
            {
                id = it->id;
                break;
            }
        return true;
    }
    AcDbHandle handle;
    if (!AcDbHandle::fromText(word.c_str(), handle)) return false;
    for (const SEntity& entity : entities)
        if (entity.handle == handle.value()) id = entity.id;
    return true;
}

void ToName(const AcDbObjectId& id, ads_name name)
{
    name[0] = static_cast<int64_t>(id.handle().value());
    name[1] = 0;
}

std::map<int64_t, std::vector<AcDbObjectId>>& SelectionSets()
{
    static std::map<int64_t, std::vector<AcDbObjectId>> sets;
    return sets;
}

// The selection marker of each pick set by "_:S:$".
std::map<int64_t, Adesk::LongPtr>& PickMarkers()
{
    static std::map<int64_t, Adesk::LongPtr> markers;
    return markers;
}

// Evaluates the filter's tests from rb on up to the word close (none at the top), joined by
// or (any) or by and; a word or group it does not know makes it invalid.
bool Passes(const resbuf*& rb, std::wstring_view name, std::wstring_view close, bool any, bool& valid,
            int depth)
{
    bool result = !any;
    if (depth > 32)
    {
        valid = false;
        return false;
    }
    while (rb && valid)
    {
        bool test = false;
        if (rb->restype == RTDXF0)
        {
            test = EqualNoCase(name, rb->resval.rstring ? rb->resval.rstring : L"");
            rb = rb->rbnext;
        }
        else if (rb->restype == -4)
        {
            const std::wstring word = rb->resval.rstring ? rb->resval.rstring : L"";
            rb = rb->rbnext;
            if (!close.empty() && EqualNoCase(word, close)) return result;
            if (EqualNoCase(word, L"<or"))
                test = Passes(rb, name, L"or>", true, valid, depth + 1);
            else if (EqualNoCase(word, L"<and"))
                test = Passes(rb, name, L"and>", false, valid, depth + 1);
            else
                valid = false;
        }
        else
            valid = false;
        result = any ? result || test : result && test;
    }
    if (!close.empty()) valid = false; // not closed
    return valid && result;
}

bool PassesFilter(const resbuf* filter, std::wstring_view name)
{
    bool valid = true;
    return Passes(filter, name, L"", false, valid, 0);
}

// The radius of the pick aperture: the system variable PICKBOX (3 when not set or not a whole
// number), in pixels of a view that shows one drawing unit per pixel.
double PickBoxRadius()
{
    resbuf rb{};
    if (acedGetVar(L"PICKBOX", &rb) == RTNORM && rb.restype == RTSHORT) return rb.resval.rint;
    if (rb.restype == RTSTR) delete[] rb.resval.rstring;
    return 3.0;
}

double ApertureRadius()
{
    resbuf rb{};
    if (acedGetVar(L"APERTURE", &rb) == RTNORM && rb.restype == RTSHORT) return rb.resval.rint;
    if (rb.restype == RTSTR) delete[] rb.resval.rstring;
    return 10.0;
}

// The entity drawn last whose drawing comes within the pick box (system variable PICKBOX, in
// pixels of a view of one drawing unit per pixel) of the world point; null when none does.
AcDbObjectId TopmostWithinPickBox(const AcGePoint3d& point)
{
    const double radius = PickBoxRadius();
    const auto entities = ModelSpace();
    for (auto it = entities.rbegin(); it != entities.rend(); ++it)
    {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, it->id, AcDb::kForRead) != Acad::eOk) continue;
        const bool hit = host::TouchesAperture(*entity, point, radius);
        entity->close();
        if (hit) return it->id;
    }
    return AcDbObjectId();
}

// The entities a "select" line names that the filter lets through, each once in the order
// first named; false for a line that names no entity.
bool ScriptSelection(const std::vector<std::wstring>& words, const resbuf* filter,
                     std::vector<AcDbObjectId>& chosen)
{
    chosen.clear();
    const auto entities = ModelSpace();
    // Model space by handle, made at the first handle; of two entities with one handle the
    // later one, as a pick finds.
    std::vector<std::pair<uint64_t, size_t>> byHandle;
    size_t found = 0; // where the last handle was found in byHandle
    std::vector<size_t> named;
    for (size_t i = 1; i < words.size(); ++i)
    {
        if (words[i].rfind(L"all:", 0) == 0 && words[i].size() > 4)
        {
            const std::wstring_view kind = std::wstring_view(words[i]).substr(4);
            // The entities of a class share its name: each name is compared once in a row.
            const wchar_t* name = nullptr;
            bool same = false;
            for (size_t k = 0; k < entities.size(); ++k)
            {
                if (entities[k].name != name) same = EqualNoCase(name = entities[k].name, kind);
                if (same) named.push_back(k);
            }
            continue;
        }
        AcDbHandle handle;
        if (words[i] == L"none" || words[i].rfind(L"last", 0) == 0 ||
            !AcDbHandle::fromText(words[i].c_str(), handle))
            return false;
        if (byHandle.empty())
        {
            byHandle.reserve(entities.size());
            for (size_t k = 0; k < entities.size(); ++k)
                byHandle.emplace_back(entities[k].handle, k);
            // Entities added one after another come in the order of their handles.
            const auto byValue = [](const auto& a, const auto& b) { return a.first < b.first; };
            if (!std::is_sorted(byHandle.begin(), byHandle.end(), byValue))
                std::stable_sort(byHandle.begin(), byHandle.end(), byValue);
        }
        // Searched in steps that double from where the last handle was found: handles named in
        // their order are found at once.
        const uint64_t value = handle.value();
        if (byHandle.empty()) return false;
        auto lower = byHandle.begin(), upper = byHandle.end();
        if (byHandle[found].first <= value)
        {
            size_t at = found, step = 1;
            for (; at + step < byHandle.size() && byHandle[at + step].first <= value; step *= 2)
                at += step;
            lower += (ptrdiff_t)at;
            upper = byHandle.begin() + (ptrdiff_t)std::min(at + step, byHandle.size());
        }
        else
            upper = lower + (ptrdiff_t)found;
        const auto end =
            std::upper_bound(lower, upper, value, [](uint64_t h, const auto& e) { return h < e.first; });
        if (end == byHandle.begin() || std::prev(end)->first != value) return false;
        found = (size_t)(std::prev(end) - byHandle.begin());
        named.push_back(std::prev(end)->second);
    }
    // Each once, where the filter lets it through.
    std::vector<char> seen(entities.size(), 0);
    const wchar_t* name = nullptr;
    bool passes = false;
    for (size_t k : named)
        if (!seen[k])
        {
            seen[k] = 1;
            if (entities[k].name != name) passes = PassesFilter(filter, name = entities[k].name);
            if (passes) chosen.push_back(entities[k].id);
        }
    return true;
}
} // namespace

int acedInitGet(int flags, const wchar_t* keywordList)
{
    NextInitGet().flags = flags;
    NextInitGet().keywords = keywordList ? keywordList : L"";
    return RTNORM;
}

int acedGetInt(const wchar_t* prompt, int* result)
{
    std::wstring text;
    double number = 0;
    const int rc = Request(EKind::Int, prompt, 0, text, number);
    if (rc == RTNORM && result) *result = static_cast<int>(number);
    return rc;
}

int acedGetReal(const wchar_t* prompt, double* result)
{
    std::wstring text;
    double number = 0;
    const int rc = Request(EKind::Real, prompt, 0, text, number);
    if (rc == RTNORM && result) *result = number;
    return rc;
}

int acedGetString(int cronly, const wchar_t* prompt, wchar_t* result, size_t bufLen)
{
    std::wstring text;
    double number = 0;
    const int rc = Request(EKind::String, prompt, cronly, text, number);
    if (rc == RTNORM) CopyOut(text, result, bufLen);
    return rc;
}

int acedGetKword(const wchar_t* prompt, wchar_t* result, size_t bufLen)
{
    std::wstring text;
    double number = 0;
    const int rc = Request(EKind::Kword, prompt, 0, text, number);
    if (rc == RTNORM) CopyOut(text, result, bufLen);
    return rc;
}

namespace
{
// A value typed or measured from the base point (UCS) to a point given. typed(words, value,
// refusal) answers 1 for a value taken, 0 for one refused, -1 for words it does not take;
// fromPoint gives the value of a point; valid may refuse the value (setting the refusal). Enter
// gives RTNONE unless RSG_NONULL.
template <class Typed, class FromPoint, class Valid>
int Measure(const ads_point base, const wchar_t* prompt, double* result, Typed typed, FromPoint fromPoint,
            Valid valid)
{
    const SInitGet initGet = TakeInitGet();
    double value = 0;
    const int rc = host::TakeAnswer(
        prompt,
        [&](const std::vector<std::wstring>& words, int& rc, std::wstring& refusal)
        {
            if (words.size() == 1 && words[0] == L"enter")
            {
                rc = RTNONE;
                return !(initGet.flags & RSG_NONULL);
            }
            if (words.size() != 2) return false;
            rc = RTNORM;
            const int taken = typed(words, value, refusal);
            if (taken == 0) return false;
            if (taken < 0)
            {
                AcGePoint3d ucs, world;
                if (words[0] != L"pt" || !base || !host::ReadPoint(words[1], ucs, world, refusal))
                    return false;
                value = fromPoint(ucs);
                // What is measured to a point far out may overflow where the point does not.
                if (!std::isfinite(value))
                {
                    refusal = host::kPointOutOfRange;
                    return false;
                }
            }
            return valid(initGet.flags, value, refusal);
        });
    if (rc == RTNORM && result) *result = value;
    return rc;
}
} // namespace

int acedGetAngle(const ads_point base, const wchar_t* prompt, double* result)
{
    return Measure(
        base, prompt, result,
        [](const std::vector<std::wstring>& words, double& angle, std::wstring& refusal)
        {
            if (words[0] != L"angle") return -1;
            if (!host::ReadReal(words[1], angle, refusal)) return 0;
            angle *= M_PI / 180.0;
            return 1;
        },
        [&](const AcGePoint3d& ucs) { return std::atan2(ucs.y - base[1], ucs.x - base[0]); },
        [](int, double, std::wstring&) { return true; });
}

int acedGetDist(const ads_point base, const wchar_t* prompt, double* result)
{
    return Measure(
        base, prompt, result,
        [](const std::vector<std::wstring>& words, double& distance, std::wstring& refusal)
        {
            int whole = 0;
            if (words[0] == L"int" && ParseInt(words[1], whole))
            {
                distance = whole;
                return 1;
            }
            if (words[0] != L"dist" && words[0] != L"real") return -1;
            return host::ReadReal(words[1], distance, refusal) ? 1 : 0;
        },
        [&](const AcGePoint3d& ucs) { return std::hypot(ucs.x - base[0], ucs.y - base[1], ucs.z - base[2]); },
        [](int flags, double distance, std::wstring& refusal)
        {
            if (!(flags & RSG_NONEG) || distance >= 0) return true;
            refusal = L"Value must be positive.";
            return false;
        });
}

int acedGetInput(wchar_t* result, size_t bufLen)
{
    CopyOut(LastInput(), result, bufLen);
    return RTNORM;
}

int acedEntSel(const wchar_t* prompt, ads_name entity, ads_point point)
{
    const SInitGet initGet = TakeInitGet();
    int error = 0;
    const int rc = host::TakeAnswer(
        prompt,
        [&](const std::vector<std::wstring>& words, int& rc, std::wstring& refusal)
        {
            if (words.size() == 1 && words[0] == L"enter")
            {
                error = kErrnoNull;
                rc = RTERROR;
                return true;
            }
            if (words.size() == 2 && words[0] == L"kw")
            {
                rc = RTKWORD;
                return TakeKeyword(initGet, words[1]);
            }
            if (words[0] != L"pick" || words.size() < 2 || words.size() > 3) return false;
            // "pick @point" clicks at the point, "pick entity [@point]" names the entity.
            const bool atPoint = words[1].size() > 1 && words[1][0] == L'@';
            const std::wstring* pointWord = atPoint ? &words[1] : words.size() == 3 ? &words[2] : nullptr;
            if (atPoint && words.size() == 3) return false;
            AcGePoint3d at(0, 0, 0), world(0, 0, 0);
            if (pointWord && (pointWord->size() < 2 || (*pointWord)[0] != L'@' ||
                              !host::ReadPoint(pointWord->substr(1), at, world, refusal)))
                return false;
            AcDbObjectId id;
            if (atPoint)
                id = TopmostWithinPickBox(world);
            else if (!FindPick(words[1], id))
                return false;
            point[0] = at.x, point[1] = at.y, point[2] = at.z;
            if (id.isNull())
            {
                error = kErrnoMissed;
                rc = RTERROR;
            }
            else
            {
                ToName(id, entity);
                rc = RTNORM;
            }
            return true;
        });
    host::SetSystemVariableInt(L"ERRNO", error);
    return rc;
}

int acedSSGet(const wchar_t* mode, const void* pt1, const void*, const resbuf* filter, ads_name ss)
{
    const std::wstring how = mode ? mode : L"";
    bool valid = true;
    const resbuf* rb = filter;
    Passes(rb, L"", L"", false, valid, 0);
    if (!valid) return RTERROR;
    std::vector<AcDbObjectId> chosen;
    Adesk::LongPtr marker = -1;
    if (how == L"_:E" || how == L"_F")
    {
        if (!pt1) return RTERROR;
        std::vector<AcGePoint3d> fence;
        if (how == L"_:E")
        {
            const double* p = static_cast<const double*>(pt1);
            fence.push_back(host::UcsToWorld(AcGePoint3d(p[0], p[1], p[2])));
        }
        else
        {
            for (const resbuf* q = static_cast<const resbuf*>(pt1); q; q = q->rbnext)
                if (q->restype == RT3DPOINT || q->restype == RTPOINT)
                    fence.push_back(host::UcsToWorld(
                        AcGePoint3d(q->resval.rpoint[0], q->resval.rpoint[1], q->resval.rpoint[2])));
            if (fence.size() < 2) return RTERROR;
        }
        for (const auto& [id, name, entityHandle] : ModelSpace())
        {
            if (!PassesFilter(filter, name)) continue;
            AcDbEntity* entity = nullptr;
            if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) continue;
            if (how == L"_F" ? host::CrossesFence(*entity, fence)
                             : host::TouchesAperture(*entity, fence[0], ApertureRadius()))
                chosen.push_back(id);
            entity->close();
        }
    }
    else if (how == L"_:S:$" && pt1)
    {
        const wchar_t* const* prompts = static_cast<const wchar_t* const*>(pt1);
        const int rc = host::TakeAnswer(
            prompts[0],
            [&](const std::vector<std::wstring>& words, int& rc, std::wstring& refusal)
            {
                rc = RTERROR;
                chosen.clear();
                if (words.size() == 1 && words[0] == L"enter") return true;
                if (words[0] != L"pick" || words.size() != 2 || words[1].size() < 2 || words[1][0] != L'@')
                    return false;
                AcGePoint3d ucs, world;
                if (!host::ReadPoint(words[1].substr(1), ucs, world, refusal)) return false;
                const AcDbObjectId id = TopmostWithinPickBox(world);
                if (id.isNull()) return true;
                AcDbEntity* entity = nullptr;
                if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) return true;
                if (PassesFilter(filter, entity->isA() ? entity->isA()->dxfName() : L""))
                {
                    marker = host::MarkerAt(*entity, world, PickBoxRadius());
                    chosen.push_back(id);
                }
                entity->close();
                return true;
            });
        if (rc == RTCAN) return rc;
    }
    else if ((how == L"_:$" || how == L":$") && pt1)
    {
        const wchar_t* const* prompts = static_cast<const wchar_t* const*>(pt1);
        const int rc = host::TakeAnswer(prompts[0],
                                        [&](const std::vector<std::wstring>& words, int& rc, std::wstring&)
                                        {
                                            rc = RTERROR;
                                            if (words.size() == 1 && words[0] == L"enter")
                                            {
                                                chosen.clear();
                                                return true;
                                            }
                                            if (words[0] != L"select" || words.size() < 2) return false;
                                            return ScriptSelection(words, filter, chosen);
                                        });
        if (rc == RTCAN) return rc;
    }
    else
        return RTERROR;
    if (chosen.empty()) return RTERROR;
    static int64_t next = 0;
    ss[0] = ++next;
    ss[1] = 0;
    SelectionSets()[ss[0]] = chosen;
    if (marker >= 0) PickMarkers()[ss[0]] = marker;
    return RTNORM;
}

int acedSSLength(const ads_name ss, int32_t* length)
{
    const auto it = SelectionSets().find(ss[0]);
    if (it == SelectionSets().end() || !length) return RTERROR;
    *length = static_cast<int32_t>(it->second.size());
    return RTNORM;
}

int acedSSName(const ads_name ss, int32_t i, ads_name entity)
{
    const auto it = SelectionSets().find(ss[0]);
    if (it == SelectionSets().end() || i < 0 || i >= static_cast<int32_t>(it->second.size())) return RTERROR;
    ToName(it->second[i], entity);
    return RTNORM;
}

int acedSSFree(const ads_name ss)
{
    PickMarkers().erase(ss[0]);
    return SelectionSets().erase(ss[0]) ? RTNORM : RTERROR;
}

int acedSSNameX(resbuf** list, const ads_name ss, int32_t i)
{
    const auto it = SelectionSets().find(ss[0]);
    if (!list || it == SelectionSets().end() || i < 0 || i >= static_cast<int32_t>(it->second.size()))
        return RTERROR;
    const auto marker = PickMarkers().find(ss[0]);
    const bool pick = marker != PickMarkers().end();
    ads_name entity = {0, 0};
    ToName(it->second[i], entity);
    *list = acutBuildList(RTSHORT, pick ? 1 : 0, RTLONG, static_cast<int32_t>(pick ? marker->second : 0),
                          RTENAME, entity, 0);
    return *list ? RTNORM : RTERROR;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name entity)
{
    AcDbDatabase* db = Working();
    if (!db) return Acad::eNullObjectId;
    return db->getAcDbObjectId(id, false, AcDbHandle(static_cast<uint64_t>(entity[0])));
}

int acedCommand(int rtype, ...)
{
    va_list args;
    va_start(args, rtype);
    std::wstring command;
    for (int type = rtype; type != 0 && type != RTNONE; type = va_arg(args, int))
    {
        std::wstring word;
        if (type == RTSTR)
            word = va_arg(args, const wchar_t*);
        else if (type == RTSHORT)
            word = std::to_wstring(va_arg(args, int));
        else if (type == RTREAL)
            word = std::to_wstring(va_arg(args, double));
        else
        {
            va_end(args);
            return RTERROR;
        }
        command += (command.empty() ? L"" : L" ") + word;
    }
    va_end(args);
    Recorded().push_back(command);
    return RTNORM;
}

namespace host
{
std::vector<std::wstring> TakeRecordedCommands()
{
    std::vector<std::wstring> commands;
    commands.swap(Recorded());
    return commands;
}

bool FindModelSpaceEntity(const std::wstring& word, AcDbObjectId& id)
{
    return word != L"none" && FindPick(word, id);
}

int OpenSelectionSets()
{
    return static_cast<int>(SelectionSets().size());
}

const wchar_t* const kPointOutOfRange = L"Point out of range.";
const wchar_t* const kNumberOutOfRange = L"Number out of range.";

int TakeAnswer(const wchar_t* prompt,
               const std::function<bool(const std::vector<std::wstring>&, int&, std::wstring&)>& take,
               bool showFirst)
{
    InputQueue& input = Input();
    if (showFirst) acutPrintf(L"%s", prompt ? prompt : L"");
    for (;;)
    {
        const InputLine* line = input.Front();
        if (!line) return RTCAN;
        std::vector<std::wstring> words;
        const bool split = SplitWords(line->text, words);
        input.Pop();
        if (split && words.size() == 1 && words[0] == L"esc") return RTCAN;
        int rc = RTERROR;
        std::wstring refusal = L"Invalid input.";
        if (split && !words.empty() && take(words, rc, refusal)) return rc;
        acutPrintf(L"\n%s%s", refusal.c_str(), prompt ? prompt : L"");
    }
}

bool ParsePoint(const std::wstring& text, AcGePoint3d& point)
{
    AcGePoint3d read;
    if (!PointText(text, read) || !IsFinite(read)) return false;
    point = read;
    return true;
}

bool ReadPoint(const std::wstring& text, AcGePoint3d& ucs, AcGePoint3d& world, std::wstring& refusal)
{
    AcGePoint3d read;
    if (!PointText(text, read)) return false;
    const AcGePoint3d inWorld = IsFinite(read) ? UcsToWorld(read) : read;
    if (!IsFinite(inWorld))
    {
        refusal = kPointOutOfRange;
        return false;
    }
    ucs = read;
    world = inWorld;
    return true;
}

bool ReadReal(const std::wstring& text, double& value, std::wstring& refusal)
{
    double read = 0;
    if (!RealText(text, read)) return false;
    if (!std::isfinite(read))
    {
        refusal = kNumberOutOfRange;
        return false;
    }
    value = read;
    return true;
}

AcGePoint3d UcsToWorld(const AcGePoint3d& p)
{
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs);
    AcGePoint3d world = p;
    world.transformBy(ucs);
    return world;
}

AcGePoint3d WorldToUcs(const AcGePoint3d& p)
{
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs);
    AcGePoint3d local = p;
    local.transformBy(ucs.inverse());
    return local;
}

std::wstring MatchKeyword(const std::wstring& list, const std::wstring& text, int* index)
{
    if (index) *index = -1;
    if (text.empty()) return L"";
    int n = 0;
    size_t pos = 0;
    while (pos < list.size())
    {
        const size_t end = std::min(list.find(L' ', pos), list.size());
        const std::wstring entry = list.substr(pos, end - pos);
        pos = end + 1;
        if (entry.empty()) continue;
        const size_t comma = entry.find(L',');
        const std::wstring keyword = entry.substr(0, comma);
        const std::wstring abbreviation = comma == std::wstring::npos ? keyword : entry.substr(comma + 1);
        if (EqualNoCase(text, keyword) || EqualNoCase(text, abbreviation) ||
            (text.size() >= abbreviation.size() && text.size() < keyword.size() &&
             EqualNoCase(text, keyword.substr(0, text.size()))))
        {
            if (index) *index = n;
            return keyword;
        }
        ++n;
    }
    return L"";
}

void SetLastInput(const std::wstring& text)
{
    LastInput() = text;
}
} // namespace host

std::wstring host::Hover(const AcGePoint3d& point)
{
    const AcGePoint3d world = UcsToWorld(point);
    AcArray<AcDbObjectIdArray> aperture;
    // Only the entities whose boxes come near are drawn and tested.
    static host::CApertureIndex index;
    for (const AcDbObjectId& id : index.Candidates(Working(), world, ApertureRadius()))
    {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        if (host::TouchesAperture(*entity, world, ApertureRadius()))
        {
            AcDbObjectIdArray path;
            path.append(id);
            aperture.append(path);
        }
        entity->close();
    }
    std::wstring tooltip;
    AcApDocument* doc = curDoc();
    if (!doc) return tooltip;
    // A monitor may go away while it is called: call a copy of the list.
    const std::vector<AcEdInputPointMonitor*> monitors = doc->inputPointManager()->monitors();
    for (AcEdInputPointMonitor* monitor : monitors)
    {
        bool append = false;
        wchar_t* text = nullptr;
        monitor->monitorInputPoint(append, text, nullptr, doc, true, 0, world, world, world, world, world,
                                   aperture);
        if (!append || !text || !*text) continue;
        if (!tooltip.empty()) tooltip += L"\n";
        tooltip += text;
    }
    return tooltip;
}
