// The input of an element wizard as the entity model keeps it: its kind (EWizardID, stored in
// drawings), the base of every wizard's data and the factories by which a drawing that is read
// rebuilds the data of each kind.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "coresvc/FilerUser.h"
#include "hostcadsvc/AcadFilerUser.h"

class CByteArray;

// The numbers are stored in drawings.
enum EWizardID : int
{
    // Data kept as it was read: its kind has no factory, or its record does not read.
    ewiNepoznat = -1,
    ewiTemeljnaStopa = 0,
    ewiTemeljnaTraka = 1,
    ewiJednokrakoStepeniste = 2,
    ewiPotporniZid = 3,
    ewiKontGreda = 4,
    ewiArmBetZid = 5,
    ewiParametarskiWizard = 6,
    ewiStub = 7,
};

// A wizard's data class gives the destructor, ToFiler, ToFiler2005, FromFiler and GetWizardID;
// the rest is the base's.
class ENTITYSTORE_API AWizardData : public CFilerUser, public AAcadFilerUser
{
public:
    // Equal filer images (generic_is_equal).
    virtual bool operator==(const AWizardData& other) const;
    virtual EWizardID GetWizardID() const = 0;
    // A new object from the factory of the same kind made equal to this one through a filer;
    // null when the kind has no factory or the copy fails. The caller owns it.
    virtual AWizardData* Clone() const;

    // In a drawing: a class version (1), then the filer image as a byte array (the 2005 image
    // in WriteToDWG2005 and under the 2005 switch). A read takes only a whole image that the
    // data reads to its end, else it answers eInvalidInput and leaves the data as it was; an
    // unknown version answers 301.
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const final;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const final;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) final;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const final;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) final;

    // The filer image (ToFiler2005 under the 2005 switch); false when the data cannot write it.
    bool UBajtove(CByteArray& bajtovi) const;
    // Reads an image into this object; false when FromFiler fails or leaves bytes unread (what
    // FromFiler read stays read: read into a new object).
    bool IzBajtova(const CByteArray& bajtovi);

private:
    // bajtovi, read whole, into a new object of the kind copied into this one.
    bool Preuzmi(const CByteArray& bajtovi);
    template <class Filer> Acad::ErrorStatus Procitaj(Filer* filer);
};

// The registration of a factory of one kind: from construction (the wizards' module load) to
// destruction (its unload). A second registration of a kind while the first lives is an
// assertion.
class ENTITYSTORE_API CRegisterWizardFactory
{
public:
    typedef AWizardData* (*FnFactory)();

    CRegisterWizardFactory(EWizardID id, FnFactory fn);
    ~CRegisterWizardFactory();
    CRegisterWizardFactory(const CRegisterWizardFactory&) = delete;
    CRegisterWizardFactory& operator=(const CRegisterWizardFactory&) = delete;

    // A new, empty data object of the kind (the caller owns it); null when no factory is
    // registered or it fails.
    static AWizardData* Napravi(EWizardID id);

private:
    EWizardID m_id;
};
