// The operations of the bar positions dialog on the positions of its formworks: adding,
// deleting and reordering, moving to another formwork, numbering and sorting. Each writes
// through the dialog's transaction, so the dialog's Cancel discards it.
#pragma once

#include "classlib/CString.h"
#include "entitystore/Id.h"

#include <vector>

class CBaseManager;
class CDlgBazaPozicija;

class COperacijeNadPozicijama
{
public:
    // Copies of the selected positions under free numbers of the current formwork.
    static void Dodaj(CDlgBazaPozicija& dlg);
    // Deletes the selected positions after the user's confirmation.
    static void Obrisi(CDlgBazaPozicija& dlg);
    // Exchanges the number of the first selected position with its upper or lower neighbour.
    static void Pomeri(CDlgBazaPozicija& dlg, bool gore);
    // The change dialog for the current or the selected positions, and its result.
    static void Promeni(CDlgBazaPozicija& dlg);
    // The sort dialog; its OK refills the list.
    static void Sort(CDlgBazaPozicija& dlg);
    // New numbers for the selected positions in the destination formwork, moved there when it
    // is not the current one; a negative first number keeps the numbers where they are free.
    static void Premesti(CDlgBazaPozicija& dlg, CId odrediste, int prviBroj);
    // Numbers 1, 2, ... in the order of the criteria (0 stirrups last, 1 steel grade, 2
    // diameter, 3 length; obrnuto 1 reverses one). An empty group: the listed positions.
    static void Sortiraj(CDlgBazaPozicija& dlg, const std::vector<int>& kriterijumi,
                         const std::vector<int>& obrnuto, const CString& grupa, int zbirno);
    // Positions equal to one of an earlier formwork take its number, the others run on from
    // the first number. False when a number would pass 9999: the pass stops there.
    static bool IzjednaciBrojeve(CDlgBazaPozicija& dlg, const CString& grupa, const CString& sve, int prvi,
                                 int bezNapomena, int bezOznaka);
    // One numbering or clean-up operation (kinds 1 to 7) on the current formwork (empty group)
    // or the formworks of a group.
    static void Izvrsi(CDlgBazaPozicija& dlg, int vrsta, const CString& grupa, int a, int b, int c);

    // "<" + the translated "sve oplate" + ">".
    static CString SveOplate();
    // The formworks of the group in the document's order; every one for the all-formworks entry.
    static std::vector<CId> OplateGrupe(CBaseManager& mgr, const CString& grupa);
};
