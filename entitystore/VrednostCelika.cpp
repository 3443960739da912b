/*
 * Looks up a bar diameter in two steps, the steel grade by name and then the bending-shape item
 * inside that grade, with the same first-element fallback at both. The overload for a drawing only
 * finds and opens the document, then hands its standard to the first overload. Mesh diameters come
 * from a global table instead and have no such fallback.
 */
#include "entitystore/VrednostCelika.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "entitystore/creation/Otvoreno.h"

#include <algorithm>

namespace
{
// The first element of that name, else the first one; null for an empty array.
template <class T, class F> const T* PrviPoImenu(const OCArray<T>& niz, const CString& naziv, F ime)
{
    // This test must come first, since the fallback below takes the address of element 0.
    if (!niz.GetSize()) return nullptr;
    const auto it = std::find_if(niz.begin(), niz.end(), [&](const T& e) { return ime(e) == naziv; });
    // The pointer leads into the array itself, so it holds only while the array lives and is not
    // resized.
    return it != niz.end() ? &*it : &niz[0];
}
} // namespace

double GetVrednostCelika(const CPropis& propis, const CString& celik, const CString& oblArm)
{
    const CCelikItem* c = PrviPoImenu(propis.m_celikItemArr, celik,
                                      [](const CCelikItem& e) -> const CString& { return e.GetNaziv(); });
    const COblikovanjeArmatureItem* item =
        c ? PrviPoImenu(c->m_oaiArr, oblArm,
                        [](const COblikovanjeArmatureItem& e) -> const CString& { return e.GetNaziv(); })
          : nullptr;
    return item ? item->GetPrecnik() : 0;
}

double GetVrednostCelika(const CString& celik, const CString& oblArm, AcDbDatabase* db)
{
    CBaseManager mgr(db);
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return 0;
    TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
    // The standard is read while the document is held open; only a plain number leaves the
    // function.
    return dokument ? GetVrednostCelika(dokument->GetPropis(), celik, oblArm) : 0;
}

double GetVrednostCelikaNone(const CString&, const CString&)
{
    return 0;
}

void GetTipskaMrezaBL(const CString& mreza, double& prvi, double& drugi)
{
    prvi = drugi = 0;
    for (int i = 0; i < gBazaTipskihMreza.GetSize(); ++i)
    {
        const CKarakteristikeMreze& m = gBazaTipskihMreza.Get(i);
        // The loop does not stop at a match, so a later entry of the same name overwrites the
        // earlier diameters.
        if (m.GetNaziv() != mreza) continue;
        prvi = m.GetPrecnik1();
        drugi = m.GetPrecnik2();
    }
}

void GetTipskaMrezaBLNone(const CString&, double& prvi, double& drugi)
{
    prvi = drugi = 0;
}
