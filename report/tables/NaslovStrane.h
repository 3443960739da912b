// The title rules of a table's page, shared by the paged report, the tables placed into the
// drawing and the RTF export: which types print chapters apart, which titles carry the first
// chapter's name and its formwork count.
#pragma once

#include "classlib/CString.h"

class CPoglavlje;
class CReportSettings;

namespace naslovstrane
{
// Chapters of the type printed apart, one band each.
bool Razdvojeno(const CReportSettings& s, int tip);
// Whether the page title carries the first chapter's name.
bool NaslovSaImenom(const CReportSettings& s, int tip, int poOplatama);
// Types whose title also tells how many of the chapter's formwork there are.
bool SaKolicinom(int tip);
CString UZagradi(const CString& naslov, const CString& ime);
// The quantity of the chapter's source formwork in the working drawing; -1 for none or one that
// no longer opens. Reads the drawing: never from a drawing thread.
int KolicinaOplate(const CPoglavlje& p);
} // namespace naslovstrane
