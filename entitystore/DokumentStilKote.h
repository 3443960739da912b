// The dimension styles of a drawing: one style list for each class 0 to 8, the application's
// lists (settings-file origin) and the styles only the drawing has (document origin).
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "hostcadsvc/ZapisPolja.h"
#include "coresvc/OCArray.h"
#include "classlib/CMap.h"
#include "settings/ObjektiStilaKote.h"

#include <cstdint>
#include <vector>

class AcDbObject;
class AcDbDatabase;

class ENTITYSTORE_API CDokumentStilKote
{
public:
    static constexpr int kBrojKlasa = 9;

    CDokumentStilKote();
    // Deep copies of the nine lists, every record; the owner stays the copy's own.
    CDokumentStilKote(const CDokumentStilKote& izvor);
    CDokumentStilKote& operator=(const CDokumentStilKote& izvor);

    // Copies of the application's lists, every entry of settings-file origin.
    void PreuzmiIzAplikacije();
    // Takes the application's lists with the drawing's own entries after them: an entry equal
    // to one of the application's under its name is of settings-file origin, the others of
    // document origin; one whose name the application uses for other data gets a unique name,
    // told to the notification.
    void SpojiSaAplikacijom(AMergeNotification* obavestenje);

    // Null outside the classes 0 to 8.
    const AConfigList* ConfigListR(int klasa) const;
    AConfigList* ConfigListW(int klasa);
    // The name the user chose last for the class and subclass when the list has it, else the
    // list's first name; empty for an empty list or another class.
    CString DajDefaultNazivStila(int klasa, int podRazred) const;
    // The style names of the class that the entities of the drawing use (series, dimensions,
    // specifiers, symbols, assembly reinforcement), each once, in drawing order. Kept for every
    // class while the drawing shows the change stamp they were gathered at.
    void DajSpisakKoriscenihStilova(int klasa, OCArray<CString>& imena) const;
    // The same names as the keys of the map, each with the value given; the map is emptied first.
    void DajSpisakKoriscenihStilova(int klasa, CMapStringToPtr& imena, void* vrednost) const;
    // The object that holds the styles: its drawing is the one looked at (else the working one).
    void PostaviVlasnika(const AcDbObject* vlasnik) { m_pVlasnik = vlasnik; }

    // The lists read take document origin again (their records do not hold it).
    template <class O, class Op> static bool Polja(O& o, Op& op)
    {
        bool procitano = op(o.m_sipka) && op(o.m_serijaUOsnovi) && op(o.m_serijaUPoduznomPreseku) &&
                         op(o.m_serijaUPoprecnomPreseku) && op(o.m_poprecniPresek) && op(o.m_specifikator) &&
                         op(o.m_mreza) && op(o.m_simbolPreseka) && op(o.m_montArm);
        if constexpr (!std::is_const_v<O>)
            if (procitano) o.UDokumentu();
        return procitano;
    }

private:
    void UDokumentu();
    // The names in use of the class, gathered anew when the drawing changed; null for another
    // class or without a drawing.
    const std::vector<CString>* KorisceniStilovi(int klasa) const;

    CKonfigListaStilaKote_Sipka m_sipka;
    CKonfigListaStilaKote_SerijaUOsnovi m_serijaUOsnovi;
    CKonfigListaStilaKote_SerijaUPoduznomPreseku m_serijaUPoduznomPreseku;
    CKonfigListaStilaKote_SerijaUPoprecnomPreseku m_serijaUPoprecnomPreseku;
    CKonfigListaStilaKote_PoprecniPresek m_poprecniPresek;
    CKonfigListaStilaKote_Specifikator m_specifikator;
    CKonfigListaStilaKote_Mreza m_mreza;
    CKonfigListaStilaKote_SimbolPreseka m_simbolPreseka;
    CKonfigListaStilaKote_MontArm m_montArm;
    AConfigList* m_liste[kBrojKlasa];
    const AcDbObject* m_pVlasnik = nullptr;
    // The style names in use of every class, as the drawing at that stamp has them.
    struct SKorisceni
    {
        const AcDbDatabase* crtez = nullptr;
        uint64_t pecat = 0;
        std::vector<std::vector<CString>> imena;
    };
    mutable SKorisceni m_korisceni;
};
