// A wizard's input stored in the drawing, in object list 1 of the document: one AWizardData,
// linked from every entity the wizard drew (AInstanca::SetWizard). Its record (version 1) is the
// kind (int), then the data's filer image as a byte array; a read rebuilds the data through the
// factory of its kind. Input that cannot be rebuilt (no factory of its kind, an image the data
// does not read to its end) is kept as it was read (CNeprocitaniWizardData) and written back
// byte for byte.
#pragma once

#include "entitystore/S4Object.h"
#include "entitystore/WizardData.h"
#include "classlib/CStringArray.h"

#include <memory>
#include <type_traits>

class CBaseManager;

// Wizard input kept as it was read: its kind is ewiNepoznat, so no wizard starts on it; its
// filer image is the bytes read.
class ENTITYSTORE_API CNeprocitaniWizardData : public AWizardData
{
public:
    CNeprocitaniWizardData(int zapisaniID, const CByteArray& bajtovi);

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    // It is never read as itself: 0.
    int FromFiler(AFiler& filer) override;
    EWizardID GetWizardID() const override { return ewiNepoznat; }
    // A copy of the stored kind and bytes.
    AWizardData* Clone() const override;

    // The kind the record named.
    int DajZapisaniID() const { return m_nZapisaniID; }
    const CByteArray& DajBajtove() const { return m_bajtovi; }

private:
    int m_nZapisaniID;
    CByteArray m_bajtovi;
};

class ENTITYSTORE_API CWizard : public S4Object
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CWizard)
    static constexpr wchar_t kPodklasa[] = L"CWizard";
    static constexpr unsigned short kVerzija = 1;

    // Empty.
    CWizard();
    ~CWizard() override;

    // Stores a copy of the data (its Clone); false, nothing changed, when it cannot be copied.
    bool SetData(const AWizardData& data);
    // The stored data; only while HasData().
    const AWizardData& GetData() const;
    bool HasData() const { return m_pData != nullptr; }

    // The id of the first CWizard of the document's list 1 whose data is of the kind of data and
    // has its filer image (each opened for reading and closed); else a new CWizard with a copy
    // of data added to the list. Null when the drawing has no document that opens for writing
    // or the data cannot be copied.
    static CId NadjiIliDodaj(CBaseManager& manager, const AWizardData& data);

    template <class O, class Op> static void Polja(O& o, Op& op, int)
    {
        CByteArray bajtovi;
        if constexpr (std::is_const_v<O>)
        {
            const int id = o.Slika(bajtovi);
            op(id) && op(bajtovi);
        }
        else
        {
            int id = ewiNepoznat;
            if (op(id) && op(bajtovi)) o.Obnovi(id, bajtovi);
        }
    }

protected:
    // Leaves the document's list; the links of the entities stay and open as null.
    Acad::ErrorStatus subErase(bool erasing) override;

    ZAPIS_NIVOA(CWizard, S4Object)

private:
    // The kind to store and the image; an empty wizard is ewiNepoznat without bytes (read back
    // empty), and data that cannot write its image stores none.
    int Slika(CByteArray& bajtovi) const;
    void Obnovi(int id, const CByteArray& bajtovi);

    std::unique_ptr<AWizardData> m_pData;
};
