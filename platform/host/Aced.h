// The host's editor services: system variables and the loaded menu groups.
#pragma once

#include "host/AcDb.h"
#include "host/ge/AcGePoint3d.h"
#include "classlib/CPoint.h"

#include <string>
#include <vector>

// A system variable into the result buffer: a whole number as RTSHORT, a real as RTREAL; a text value is
// allocated for the caller, who releases it with acutDelBuffer. RTERROR for a variable the host does not
// have. PICKBOX, the half size of the pick box in pixels, is 3 until it is set.
int acedGetVar(const wchar_t* name, resbuf* result);
// Sets a system variable from the first buffer: RTSHORT and RTLONG as a whole number, RTREAL as
// a real (not into a whole-number variable), RTSTR as a text; RTERROR for a null buffer or
// another type.
int acedSetVar(const wchar_t* name, const resbuf* value);
// The stand-in's viewport shows one drawing unit per pixel: pixel (0, 0) lies at the world
// origin and pixel y runs down the screen (toward -y).
bool acedCoordFromPixelToWorld(const CPoint& in, AcGePoint3d& out);
// Writes the editor's viewports into the viewport table; the stand-in's records are always
// written.
Acad::ErrorStatus acedVports2VportTableRecords();
// The menu group of that name (letter case ignored) is loaded.
bool acedIsMenuGroupLoaded(const wchar_t* groupName);

namespace host
{
// Sets a text system variable; a null value removes it.
void SetSystemVariable(const wchar_t* name, const wchar_t* value);
// Sets a whole-number system variable (ERRNO).
void SetSystemVariableInt(const wchar_t* name, int value);
// Sets a point system variable (VIEWCTR), read as RT3DPOINT.
void SetSystemVariablePoint(const wchar_t* name, double x, double y, double z);
void LoadMenuGroup(const wchar_t* groupName);
// False when no such group was loaded.
bool UnloadMenuGroup(const wchar_t* groupName);
} // namespace host

// The status-bar progress meter. The stand-in shows nothing: it records each call, in order,
// for the tests to read.
int acedSetStatusBarProgressMeter(const wchar_t* label, int minPos, int maxPos);
int acedSetStatusBarProgressMeterPos(int pos);
void acedRestoreStatusBar();

namespace host
{
// One call of the progress meter: "meter" with its text and range, "pos" with the position,
// or "restore".
struct SStatusBarCall
{
    std::wstring kind;
    std::wstring text;
    int a = 0;
    int b = 0;
};
const std::vector<SStatusBarCall>& StatusBarCalls();
void ClearStatusBarCalls();
} // namespace host
