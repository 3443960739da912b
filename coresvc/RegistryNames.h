// Registry paths, key names and value names shared by the plug-in, the modules and the
// launcher. Each module holds its own copies.
#pragma once

#include "classlib/CString.h"

inline const CString gstrProductKey = L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)";
inline const CString gstrProductInitKey = gstrProductKey + L"\\Init";
inline const CString gstrAppFolderName = L"Stavrix7 (A10.x64)";
inline const CString gstrAcadKeyR18_0 = L"SOFTWARE\\Autodesk\\AutoCAD\\R18.0";
inline const CString gstrAcadKeyR18_1 = L"SOFTWARE\\Autodesk\\AutoCAD\\R18.1";
inline const CString gstrAcadKeyR18_2 = L"SOFTWARE\\Autodesk\\AutoCAD\\R18.2";
inline const CString gstrCurVer = L"CurVer";
inline const CString gstrProfiles = L"Profiles";
inline const CString gstrProductProfile = L"Stavrix7";
inline const CString gstrCuiPlainHost = L"S7Acad";
inline const CString gstrCuiProduct = L"S7Stavrix";
inline const CString gstrTemplateFile = L"Stavrix7.dwt";
inline const CString gstrAcadLocation = L"AcadLocation";
inline const CString gstrAcadVer = L"AcadVer";
inline const CString gstrMenu = L"Menu";
inline const CString gstrPrevLanguage = L"PrevLanguage";
inline const CString gstrDispCodePage = L"DispCodePage";
