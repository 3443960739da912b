// The bar schedule as a file for bending machines: the records the reader kept in the chapters,
// their mark placeholders filled in, their checksums made anew, one byte per character.
#pragma once

#include "classlib/CString.h"

#include <string>
#include <vector>

class CIzvestaj;

// The four marks the user gives the records: project "j", drawing "r", manufacturer "v",
// layer "a".
struct SOznakeBvbs
{
    CString projekat;
    CString crtez;
    CString proizvodjac;
    CString sloj;
};

// A mark as a field holds it: without field ends and line ends, in Latin letters of code page
// 1252.
CString OcistiOznakuBvbs(const CString& oznaka);

// The records of every bar schedule table in chapter order; those of the second schedule follow
// when the filter sets the two apart, or when the first holds none, each record once.
std::vector<CString> ZapisiZaBvbs(const CIzvestaj& izvestaj, bool razlikaOdFiltera);

// One record as written: the placeholders replaced by the cleaned marks, a control character
// other than a line end a blank (the last two are kept), the low byte of each character, and
// the checksum of each of its lines computed again.
std::string BajtoviZapisaBvbs(const CString& zapis, const SOznakeBvbs& oznake);

// The records one after another into the file, through a temporary file beside it: false, the
// old file untouched, when it cannot be written.
bool ZapisiBvbsFajl(const wchar_t* putanja, const std::vector<CString>& zapisi, const SOznakeBvbs& oznake);
