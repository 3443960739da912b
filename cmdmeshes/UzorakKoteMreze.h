// What the mesh dialogs share: the sample label of a mesh in the label preview, the style data
// of a mesh dimension style, the positions of a formwork and the cut of an additional mark.
#pragma once

#include "entitystore/Id.h"
#include "classlib/CString.h"

class CEditWithCmndGCPreviewKota;
class CMenadzerPozicijaMreza;
class CPodaciStilaKote_Mreza;
class CWnd;

struct SUzorakKoteMreze
{
    int m_nRedniBroj = -1;
    CString m_strOznaka, m_strKomentar;
    // Metres.
    double m_dB = 0, m_dL = 0, m_dDB = 0, m_dDL = 0;
    int m_nBrojKomada = 0;
    bool m_bObostrano = false;
    // Quantities and names of meshes 1 to 3; an empty name: no such mesh.
    int m_nKolicina[3] = {0, 0, 0};
    CString m_strMreza[3];
    CId m_idOplata;
};

namespace UzorakKoteMreze
{
// The designation: n1 when above 1, mesh 1, then "+" with n2 and mesh 2, mesh 3 alike.
CString Oznaka(const SUzorakKoteMreze& u);
// The sample into both label interpreters; with a style its rows are written too.
void Popuni(CEditWithCmndGCPreviewKota& pregled, const SUzorakKoteMreze& u,
            const CPodaciStilaKote_Mreza* stil);
// The data of the document's mesh style of that name; false (stil unchanged) when there is none.
bool Stil(const CString& ime, CPodaciStilaKote_Mreza& stil);
// The formwork's mesh positions into the manager's table, cleared first.
void UcitajPozicije(CMenadzerPozicijaMreza& menadzer, const CId& oplata);
// Cuts the mark in the edit to the longest a position takes.
void SkratiOznaku(CWnd* oznaka);
} // namespace UzorakKoteMreze
