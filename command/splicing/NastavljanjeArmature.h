// Splicing and anchorage of bar series: what the slab tiling calls of it, and the list of
// splicing modes that dialogs offer in a combo box.
#pragma once

#include "command/CommandApi.h"
#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/PozicijaSipke.h"

class CComboBox;
class CToler;

class COMMAND_API CNastavljanjeArmature
{
public:
    // Turns the symbol of each bent series in plan to the side on which the bend next to its
    // splice segment lies (flag 1), or away from it (flag 0); other ids are passed over.
    static void PodesiObrtanjaSimvolovSerija(CArray<CId, const CId&> const& ids, int flag, CToler const& tol);
    // Erases the series and takes each position left without instances out of its formwork.
    static void ObrisiSerije(OCArray<CId> const& ids);

    // Cuts every bar and every constant series in plan of the constant position at the fraction t
    // of the length of its bar, the two pieces overlapping by the lap preklop (drawing units)
    // centred on the cut. par[0] and par[1] receive the positions of the part before the cut and
    // of the remainder; a non-null id makes its piece join that position when the shapes match.
    // New positions take the first free numbers and everything of the old position but its
    // number, note and lists; the old position goes when nothing is left in it. Nothing changes
    // when nothing can be cut, when the split fails or when the formwork has no room (with
    // poruka the message says so).
    static void NastavljanjeCelePozicije(double t, CId idPozicije, double preklop, CId* const par,
                                         int poruka);

    // Refills the combo box and the list with the modes that the flags allow, in mode order
    // (-1 first, 9 last), and selects the line of the mode (of 9 for -1 with bezVarPozIzbor);
    // no line when the mode is not offered.
    static void PopuniSpisakNacinPrekidanja(APozicijaSipke::eNacinNastavljanja nacin,
                                            OCArray<APozicijaSipke::eNacinNastavljanja>& spisak,
                                            int bezVarPozIzbor, int kruzna, CComboBox& combo, int naizmenicno,
                                            int sveIste, int bezOgranicenja, int bezVarijabilnih,
                                            int osnovniKadKruzna);
    // The index of the first entry of the mode; -1 when there is none.
    static int IndeksSpiskaNacinPrekidanja(APozicijaSipke::eNacinNastavljanja nacin,
                                           OCArray<APozicijaSipke::eNacinNastavljanja> const& spisak);
    // The mode of the selected line; 9 gives -1 with the flag set, any other the flag clear.
    // Without a selected line: mode 0 with the flag clear.
    static APozicijaSipke::eNacinNastavljanja
    DajNacinNastavljanjaOdIndeksaSpiska(int& bezVarPoz, CComboBox const& combo,
                                        OCArray<APozicijaSipke::eNacinNastavljanja> const& spisak);
};
