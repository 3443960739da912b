/*
 * Keeps one polymorphic data object inside a drawing object and converts it to an id with bytes
 * (Slika) and back (Obnovi). Data that cannot be rebuilt is held as raw bytes under its stored id,
 * so saving again writes the same content. NadjiIliDodaj keeps equal data from being stored twice
 * in the document.
 */
#include "entitystore/Wizard.h"
#include "entitystore/ArxSadrzalac.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "coresvc/Assert.h"

ACRX_DXF_DEFINE_MEMBERS(CWizard, S4Object, 0, L"S4WIZARD", L"Stavrix7")

CNeprocitaniWizardData::CNeprocitaniWizardData(int zapisaniID, const CByteArray& bajtovi)
    : m_nZapisaniID(zapisaniID), m_bajtovi(bajtovi)
{
}

int CNeprocitaniWizardData::ToFiler(AFiler& filer) const
{
    // No bytes counts as success without touching the filer.
    return m_bajtovi.IsEmpty() || filer.write(m_bajtovi.GetData(), 1, m_bajtovi.GetSize()) == AFiler::rOk;
}

int CNeprocitaniWizardData::ToFiler2005(AFiler& filer) const
{
    return ToFiler(filer);
}

int CNeprocitaniWizardData::FromFiler(AFiler&)
{
    // Always reports failure: the bytes come in through the constructor only.
    return 0;
}

AWizardData* CNeprocitaniWizardData::Clone() const
{
    return new CNeprocitaniWizardData(*this);
}

CWizard::CWizard() = default;

CWizard::~CWizard() = default;

bool CWizard::SetData(const AWizardData& data)
{
    // The copy is made before the old data is let go, so a failed Clone leaves the object as it
    // was. The caller keeps its own data.
    std::unique_ptr<AWizardData> kopija(data.Clone());
    if (!kopija) return false;
    m_pData = std::move(kopija);
    return true;
}

const AWizardData& CWizard::GetData() const
{
    S4_ASSERT(HasData());
    return *m_pData;
}

int CWizard::Slika(CByteArray& bajtovi) const
{
    bajtovi.RemoveAll();
    if (!m_pData) return ewiNepoznat;
    if (!m_pData->UBajtove(bajtovi)) bajtovi.RemoveAll();
    // Unread data must give back the id it was stored under, not its own class id, or the next
    // Obnovi would look for the wrong kind.
    if (auto* neprocitan = dynamic_cast<const CNeprocitaniWizardData*>(m_pData.get()))
        return neprocitan->DajZapisaniID();
    return m_pData->GetWizardID();
}

void CWizard::Obnovi(int id, const CByteArray& bajtovi)
{
    // This pair is what Slika gives for an object without data, so the empty state survives the
    // round trip.
    if (id == ewiNepoznat && bajtovi.IsEmpty())
    {
        m_pData.reset();
        return;
    }
    std::unique_ptr<AWizardData> data(id >= 0 ? CRegisterWizardFactory::Napravi((EWizardID)id) : nullptr);
    // An id the factory does not make, an object that reports another id, and bytes it cannot read
    // all end in the same raw holder.
    if (!data || data->GetWizardID() != id || !data->IzBajtova(bajtovi))
        data = std::make_unique<CNeprocitaniWizardData>(id, bajtovi);
    m_pData = std::move(data);
}

Acad::ErrorStatus CWizard::subErase(bool erasing)
{
    if (erasing) AArxSadrzalac::IzbaciIzRoditelja(GetParent(), objectId());
    return S4Object::subErase(erasing);
}

CId CWizard::NadjiIliDodaj(CBaseManager& manager, const AWizardData& data)
{
    CDokument* dokument = CDokument::getW(manager);
    if (!dokument) return CId();
    std::unique_ptr<AObjectIdArray> wizardi(dokument->ObjectArrayW(1));
    CId nadjen;
    for (int i = 0; wizardi && nadjen.IsNull() && i < wizardi->BrojElemenata(); ++i)
    {
        S4Object* objekat = manager.getobjR(wizardi->DajId(i));
        const CWizard* wizard = CWizard::cast(objekat);
        // HasData comes before GetData, which requires data, and the kinds are matched before the
        // contents are compared.
        if (wizard && wizard->HasData() && wizard->GetData().GetWizardID() == data.GetWizardID() &&
            wizard->GetData() == data)
            nadjen = wizardi->DajId(i);
        manager.closeobj(objekat);
    }
    if (nadjen.IsNull() && wizardi)
    {
        auto* wizard = new CWizard;
        if (wizard->SetData(data))
            nadjen = wizardi->DodajNovi(wizard, manager);
        else
            delete wizard;
    }
    // The array was obtained from the open document, so it is released before that document is
    // closed.
    wizardi.reset();
    manager.closeobj(dokument);
    return nadjen;
}
