// The host's command-line input. Each request prints its prompt and takes one line of the
// input queue as the user's answer (the words are in tools/cadhost/SCRIPT.md); a line it cannot
// use prints "Invalid input." and the prompt again, and the next line is taken. With the queue
// empty the request is cancelled, as by Esc. Results: RTNORM, RTNONE (Enter), RTCAN (Esc),
// RTKWORD (a keyword, or any text where arbitrary input is allowed), RTERROR.
#pragma once

#include "host/AcDb.h"
#include "host/CoordSystems.h"
#include "host/DbObject.h"
#include "host/ge/AcGePoint3d.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Flags of acedInitGet.
#define RSG_NONULL 1
#define RSG_NONEG 4
#define RSG_OTHER 128

// The name of an entity or of a selection set.
typedef int64_t ads_name[2];

// Sets the input control and keyword list ("KEYWORD,abbreviation " or "keyword ", blank
// separated) of the next request only.
int acedInitGet(int flags, const wchar_t* keywordList);
int acedGetInt(const wchar_t* prompt, int* result);
int acedGetReal(const wchar_t* prompt, double* result);
// A text answer; without cronly the text ends at its first blank. Enter gives an empty text.
// The text is cut to fit bufLen characters with the terminator.
int acedGetString(int cronly, const wchar_t* prompt, wchar_t* result, size_t bufLen);
// One keyword of the list set by acedInitGet, in its full form.
int acedGetKword(const wchar_t* prompt, wchar_t* result, size_t bufLen);
// An angle in radians, in the UCS plane: typed ("angle", degrees) or, with a base point (UCS),
// the direction from it to a point given. RTNONE for Enter (unless RSG_NONULL), RTCAN.
int acedGetAngle(const ads_point base, const wchar_t* prompt, double* result);
// A distance: typed ("dist", or "real"/"int") or, with a base point (UCS), the distance from
// it to a point given. RTNONE for Enter (unless RSG_NONULL), RTCAN; with RSG_NONEG a negative
// value is refused ("Value must be positive.").
int acedGetDist(const ads_point base, const wchar_t* prompt, double* result);
// The keyword or text of the last request that answered RTKWORD.
int acedGetInput(wchar_t* result, size_t bufLen);
// One entity of model space picked by the user, with the pick point in the current UCS. A pick
// that hits nothing answers RTERROR with the system variable ERRNO 7, Enter RTERROR with
// ERRNO 52; a keyword (acedInitGet) answers RTKWORD.
int acedEntSel(const wchar_t* prompt, ads_name entity, ads_point point);
// A selection of entities of model space, those the filter lets through (null: all). The
// filter is a chain of entity type names (RTDXF0) and groups -4 "<or" ... "or>" and
// "<and" ... "and>", a list of tests that all must pass; any other entry answers RTERROR.
// Modes: "_:$" lets the user select (pt1 is the prompt pair, const wchar_t* [2], select and
// remove prompt; the select prompt is shown); "_:E" takes the entities whose drawing comes
// within the pick aperture (system variable APERTURE, 10 when not set, in drawing units) of
// the point pt1 (three doubles, UCS); "_:S:$" one pick of the user (pt1 as for "_:$"; a
// "pick" line, the topmost entity within the pick box at its point, or "enter" for none) with
// the selection marker of the pick (acedSSNameX); "_F" the entities whose drawing crosses the fence pt1
// (a list of RT3DPOINT entries, UCS). The hit tests look at the plan view. Other modes
// answer RTERROR. An empty selection answers RTERROR, Esc RTCAN.
int acedSSGet(const wchar_t* mode, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss);
int acedSSLength(const ads_name ss, int32_t* length);
int acedSSName(const ads_name ss, int32_t i, ads_name entity);
int acedSSFree(const ads_name ss);
// The entry i of a selection (its entity: acedSSName): a new list, released by acutRelRb, of
// the selection method (RTSHORT: 1 a pick, 0 otherwise), the selection marker of the pick
// (RTLONG, 0 without one) and the entity's name (RTENAME).
int acedSSNameX(resbuf** list, const ads_name ss, int32_t i);
// The id of an entity name in the working drawing.
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name entity);
// Runs a host command given as value pairs (RTSTR text, RTSHORT int, RTREAL double) ended by
// RTNONE or 0; the host records it.
int acedCommand(int rtype, ...);

namespace host
{
// The commands run through acedCommand, each as its words joined by blanks.
std::vector<std::wstring> TakeRecordedCommands();
// Selection sets not yet freed.
int OpenSelectionSets();

// Prints the prompt and takes lines of the input queue until one answers: take gets the
// line's words and gives true with rc set, or false for a line it cannot use: the refusal it
// set (by default "Invalid input.") and the prompt again. "esc", an empty queue and a line
// with an unclosed quote answer (or are refused) before take sees them: RTCAN, RTCAN, refused.
// Without showFirst the prompt is shown only again after an invalid line.
int TakeAnswer(const wchar_t* prompt,
               const std::function<bool(const std::vector<std::wstring>&, int&, std::wstring&)>& take,
               bool showFirst = true);
// "x,y" or "x,y,z": finite numbers without spaces.
bool ParsePoint(const std::wstring& text, AcGePoint3d& point);
// The refusals of an answer whose value is not finite: a point given (its coordinates, or
// where it lies in the world or what is measured to it) and a number typed.
extern const wchar_t* const kPointOutOfRange;
extern const wchar_t* const kNumberOutOfRange;
// A point answer (UCS) and where it lies in the world. False for a text that is no point
// (refusal left as it is) and, with refusal kPointOutOfRange, for a point whose coordinates or
// whose place in the world are not finite.
bool ReadPoint(const std::wstring& text, AcGePoint3d& ucs, AcGePoint3d& world, std::wstring& refusal);
// A typed real number; as ReadPoint, with kNumberOutOfRange for one that is not finite
// (1e999, inf, nan).
bool ReadReal(const std::wstring& text, double& value, std::wstring& refusal);
// Moves the cursor to the point (UCS): the entities of model space whose drawing comes within
// the pick aperture go, in drawing order, to every point monitor of the current document
// (point computed). Gives the tooltip text the monitors added, joined by "\n"; empty when
// none added any.
std::wstring Hover(const AcGePoint3d& point);
// The entity of model space that a script word names, as an entity pick takes it: its handle,
// "last" or "last:<DXF name>". False for a malformed word; a null id when it names none.
bool FindModelSpaceEntity(const std::wstring& word, AcDbObjectId& id);
// Points between the current UCS and the world.
AcGePoint3d UcsToWorld(const AcGePoint3d& p);
AcGePoint3d WorldToUcs(const AcGePoint3d& p);
// The keyword of the list that the text names: the keyword itself, its abbreviation, or a
// start of it at least as long as the abbreviation, case ignored; empty when none. index (when
// given) gets its place in the list, -1 for none.
std::wstring MatchKeyword(const std::wstring& list, const std::wstring& text, int* index = nullptr);
// The text that acedGetInput gives from now on.
void SetLastInput(const std::wstring& text);
} // namespace host
