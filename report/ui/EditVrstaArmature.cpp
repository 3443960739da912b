/*
 * Checks and offers filter text against a list of steel names that is read once, when the edit is
 * constructed, and serves both the validation and the "..." button.
 */
#include "report/ui/EditVrstaArmature.h"
#include "report/model/CitacDokumenta.h"
#include "settings/PodaciSpecifikacije.h"

CEditVrstaArmature::CEditVrstaArmature(CEditNNotificationHandler* handler, int buttonId)
    : CEditEscSeqText(handler, buttonId)
{
    CCitacDokumenta citac(nullptr);
    CStringArray nazivi;
    citac.DajNaziveCelika(nazivi);
    for (int i = 0; i < nazivi.GetSize(); ++i)
        m_Nazivi.Add(nazivi[i]);
}

bool CEditVrstaArmature::IsTextValid(const CString& text) const
{
    // The stored value passes unchecked, so a filter naming a steel that is not in the list can
    // still be left as it is.
    if (text == GetValue()) return true;
    // The filter is a scratch object: only the success of the parse matters, and its content is
    // dropped.
    CFiltarArmature filtar;
    return filtar.PostaviTekst(text, &m_Nazivi);
}

int CEditVrstaArmature::EnumEscSeq(OCArray<CString>& items, OCArray<CString>& descriptions) const
{
    items.RemoveAll();
    descriptions.RemoveAll();
    for (int i = 0; i < m_Nazivi.GetSize(); ++i)
        items.Add(m_Nazivi[i]);
    items.Add(L"+");
    // The two arrays must stay the same length, so each item gets an empty description: two names
    // give three items with "+", and three descriptions.
    for (int i = 0; i < items.GetSize(); ++i)
        descriptions.Add(CString());
    return (int)items.GetSize();
}
