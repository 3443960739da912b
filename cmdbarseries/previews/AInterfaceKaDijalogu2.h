// What the bar previews and the area preview of the variable series dialogs ask of their dialog:
// the working series, position, line and area, the remembered offsets, and the requests they
// send back. The last five have answers of their own for dialogs that do not give them.
#pragma once

#include "classlib/CArray.h"

class ASerija;
class CCmndGfxContext;
class CLinijaSerije;
class COblastSerije;
class CPoliLinija3d;
class CVarPozicijaSipke;

class AInterfaceKaDijalogu2
{
public:
    virtual void OsveziPodatkeSegmenta() = 0;
    virtual void PromenaSegmenta(int segment) = 0;
    virtual double DajOfsetL() = 0;
    virtual double DajOfsetR() = 0;
    virtual double DajOfsetStrane0() = 0;
    virtual double DajOfsetStrane2() = 0;
    virtual CLinijaSerije const& DajLinijuSerije() = 0;
    // Null for a series in cross section.
    virtual COblastSerije const* DajOblastSerije() = 0;
    virtual void PostaviLinijuSerije(CLinijaSerije const& linija) = 0;
    virtual void PostaviOblastSerije(COblastSerije const& oblast) = 0;
    // Non-zero while several series are edited together: the previews stay empty.
    virtual int ViseSerija() = 0;
    virtual int UredjivanjeSerije() = 0;
    virtual ASerija* DajSeriju() = 0;
    virtual CVarPozicijaSipke* DajPoziciju() = 0;
    virtual void CrtajSeriju(CCmndGfxContext* gc) = 0;
    virtual void DajObrtanjeSipke(int& okoXose, int& okoYose) = 0;
    // The bar segments whose length is taken from the drawing.
    virtual CArray<int> const* DajSegmenteSaCrteza() = 0;
    // The view angle of a series in cross section.
    virtual double DajUgao() { return 0.0; }
    // Non-zero when the extra outline was filled.
    virtual int DajDodatnuKonturu(CPoliLinija3d&) { return 0; }
    // One flag per bar segment left out of the area; non-zero when any is set.
    virtual int DajIskljuceneSegmente(CArray<int>&) { return 0; }
    // 1 when only the chosen segments are labelled.
    virtual int DajSamoOdabrane() { return 0; }
    // A host colour index, -1 for the settings' colour.
    virtual int DajBojuSerije() { return -1; }

protected:
    ~AInterfaceKaDijalogu2() = default;
};
