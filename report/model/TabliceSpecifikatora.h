// The printable tables that EntityStore draws beside a specifier and a BAMTEC carpet, laid out by
// the table formats of the working drawing's report settings. Module set-up stores them in
// CSpecifikator::fnVratiTablicuSpecifikatora and CPodaciIspisaTabliceBamTeca::fnVratiTablicuBamTeca.
#pragma once

#include "classlib/CArray.h"
#include "coresvc/OCArray.h"

class CPodaciPodoblikaPozicije;
class CPodaciIspisaTablice;
class CStavkaSpiskaSipakaBamTeca;
class CPodaciIspisaTabliceBamTeca;

// Kind 0: the variants of a bar position (format "Tablica specifikatora"), with one column per
// variable segment and per arc; another kind: a mesh in cross section. Without rows or without
// a document of the drawing the table has no columns.
void VratiTablicuSpecifikatora(int vrsta, const CArray<CPodaciPodoblikaPozicije>& redovi,
                               CPodaciIspisaTablice& tablica);
// The bars of a carpet (format "Tablica BamTeca"); a weight column adds the net and gross lines.
void VratiTablicuBamTeca(const OCArray<CStavkaSpiskaSipakaBamTeca>& redovi,
                         CPodaciIspisaTabliceBamTeca& tablica);
