/*
 * Reduces section series to pairs of ordinal numbers and compares two such lists regardless of
 * order. Building a list goes from the series to its parent position and on to that position's
 * formwork, closing what it opened before the next record.
 */
#include "cmdsections/engine/PodaciUzengijeRasporeda.h"
#include "cmdsections/engine/PodaciSerijeZaPresek.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"

#include <vector>

void CPodaciUzengijeRasporeda::Napravi(OCArray<CPodaciUzengijeRasporeda>& uzengije,
                                       const OCArray<CPodaciSerijeZaPresek>& serije)
{
    uzengije.RemoveAll();
    CBaseManager mgr(nullptr, etlLevel1);
    for (int i = 0; i < serije.GetSize(); ++i)
    {
        CPodaciUzengijeRasporeda u;
        const CId& id = serije[i].m_idSerije;
        const S4Entity* serija = id.IsNull() ? nullptr : mgr.getentR(id);
        CId roditelj;
        bool konstantna = false;
        if (serija)
        {
            konstantna = dynamic_cast<const CKonstSerijaUpoduznomPreseku*>(serija) != nullptr;
            // For a series of any other class the parent stays null, so no position is looked up.
            if (konstantna || dynamic_cast<const CPromSerijaUpoduznomPreseku*>(serija))
                roditelj = serija->GetParent();
            mgr.closeent(serija);
        }
        const S4Object* o = roditelj.IsNull() ? nullptr : mgr.getobjR(roditelj);
        // The position must fit the series: a constant one accepts only CPozicijaSipke, a variable
        // one only CVarPozicijaSipke. The flag carries the class over, since the series is already
        // closed.
        const APozicijaSipke* pozicija =
            konstantna ? static_cast<const APozicijaSipke*>(dynamic_cast<const CPozicijaSipke*>(o))
                       : dynamic_cast<const CVarPozicijaSipke*>(o);
        if (pozicija)
        {
            // Set before the formwork is looked up, so a record can hold a position number beside
            // formwork -1.
            u.m_nPozicija = pozicija->GetRedniBroj();
            const CId idOplate = pozicija->GetParent();
            const auto* oplata =
                idOplate.IsNull() ? nullptr : dynamic_cast<const COplata*>(mgr.getobjR(idOplate));
            if (oplata)
            {
                u.m_nOplata = oplata->GetRedniBroj();
                mgr.closeobj(oplata);
            }
        }
        if (o) mgr.closeobj(o);
        uzengije.Add(u);
    }
}

int CPodaciUzengijeRasporeda::IstiSkupovi(const OCArray<CPodaciUzengijeRasporeda>& a,
                                          const OCArray<CPodaciUzengijeRasporeda>& b)
{
    if (a.GetSize() != b.GetSize()) return 0;
    // Marks the records of b already paired, so duplicates count: for A, A, B against A, B, B the
    // second A finds no free partner and the result is 0.
    std::vector<char> uzet(b.GetSize(), 0);
    for (int i = 0; i < a.GetSize(); ++i)
    {
        int j = 0;
        // Taking the first free match is enough, because equality is exact and equal records are
        // interchangeable.
        while (j < b.GetSize() && (uzet[j] || !(a[i] == b[j])))
            ++j;
        if (j == b.GetSize()) return 0;
        uzet[j] = 1;
    }
    return 1;
}
