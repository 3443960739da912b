/*
 * Turns wizard data into a byte image through a blob filer and stores that image as the one field
 * of a versioned DWG or DXF record. Reading goes the other way: the image is decoded into a fresh
 * object from the factory map and copied into the target only once it has been read whole. Base
 * cloning and reading share that map, so a kind must be registered before either can succeed.
 */
#include "entitystore/WizardData.h"
#include "coresvc/Assert.h"
#include "hostcadsvc/FilerWithAcadPersistence.h"
#include "hostcadsvc/ZapisPolja.h"

#include <map>
#include <memory>

namespace
{
const wchar_t kPodklasa[] = L"AWizardData";
constexpr unsigned short kVerzija = 1;

// Kept to the end of the process: a module unloaded late still finds it.
std::map<int, CRegisterWizardFactory::FnFactory>& Fabrike()
{
    // Built on first use, so registrations made by static objects work in any initialization
    // order.
    static auto* fabrike = new std::map<int, CRegisterWizardFactory::FnFactory>;
    return *fabrike;
}

auto PoljaZapisa(CByteArray& bajtovi)
{
    // Holds a reference, so the array must outlive the write.
    return [&bajtovi](auto& op) { return op(bajtovi); };
}
} // namespace

bool AWizardData::operator==(const AWizardData& other) const
{
    return generic_is_equal(other);
}

AWizardData* AWizardData::Clone() const
{
    std::unique_ptr<AWizardData> kopija(CRegisterWizardFactory::Napravi(GetWizardID()));
    if (!kopija || !kopija->generic_copy(*this)) return nullptr;
    return kopija.release();
}

bool AWizardData::UBajtove(CByteArray& bajtovi) const
{
    CFilerWithAcadPersistence filer;
    if (filer.open(AFiler::omWrite) != AFiler::rOk) return false;
    const int upisano = CFilerUser::GetSaveTo2005Format() ? ToFiler2005(filer) : ToFiler(filer);
    // Closed before the result is tested, so a failed write leaves no open filer.
    filer.close();
    if (!upisano) return false;
    filer.GetBlob(bajtovi);
    return true;
}

bool AWizardData::IzBajtova(const CByteArray& bajtovi)
{
    CFilerWithAcadPersistence filer;
    filer.SetBlob(bajtovi);
    if (filer.open(AFiler::omRead) != AFiler::rOk) return false;
    // Leftover bytes count as failure: an image of 16 bytes of which FromFiler takes 12 gives
    // false.
    const bool procitano = FromFiler(filer) && filer.IsEOF();
    filer.close();
    return procitano;
}

bool AWizardData::Preuzmi(const CByteArray& bajtovi)
{
    std::unique_ptr<AWizardData> novi(CRegisterWizardFactory::Napravi(GetWizardID()));
    // The && order keeps this object untouched until the whole image has been read.
    return novi && novi->IzBajtova(bajtovi) && generic_copy(*novi);
}

Acad::ErrorStatus AWizardData::WriteToDWG(AcDbDwgFiler* filer) const
{
    CByteArray bajtovi;
    if (!UBajtove(bajtovi)) return Acad::eInvalidInput;
    return CZapisPolja::UDwg(filer, kVerzija, PoljaZapisa(bajtovi));
}

Acad::ErrorStatus AWizardData::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    // Must stay in scope through the call, since UBajtove picks the image by this switch.
    CPrebacivacFileraNaFormat2005 format2005;
    return WriteToDWG(filer);
}

template <class Filer> Acad::ErrorStatus AWizardData::Procitaj(Filer* filer)
{
    AWizardData* data = this;
    auto citanje = [](AWizardData* d, int, auto& citac)
    {
        CByteArray bajtovi;
        return citac(bajtovi) && citac.Uslov(d->Preuzmi(bajtovi), Acad::eInvalidInput);
    };
    if constexpr (std::is_same_v<Filer, AcDbDwgFiler>)
        return CZapisPolja::IzDwg(filer, data, kVerzija, citanje, __FILE__, __LINE__);
    else
        return CZapisPolja::IzDxf(filer, kPodklasa, data, kVerzija, citanje);
}

Acad::ErrorStatus AWizardData::ReadFromDWG(AcDbDwgFiler* filer)
{
    return Procitaj(filer);
}

Acad::ErrorStatus AWizardData::WriteToDXF(AcDbDxfFiler* filer) const
{
    CByteArray bajtovi;
    if (!UBajtove(bajtovi)) return Acad::eInvalidInput;
    return CZapisPolja::UDxf(filer, kPodklasa, kVerzija, PoljaZapisa(bajtovi));
}

Acad::ErrorStatus AWizardData::ReadFromDXF(AcDbDxfFiler* filer)
{
    return Procitaj(filer);
}

CRegisterWizardFactory::CRegisterWizardFactory(EWizardID id, FnFactory fn) : m_id(id)
{
    S4_ASSERT(fn && !Fabrike().count(id));
    Fabrike()[id] = fn;
}

CRegisterWizardFactory::~CRegisterWizardFactory()
{
    Fabrike().erase(m_id);
}

AWizardData* CRegisterWizardFactory::Napravi(EWizardID id)
{
    // Uses find, because operator[] would insert a null factory for an unknown kind.
    auto it = Fabrike().find(id);
    return it == Fabrike().end() ? nullptr : it->second();
}
