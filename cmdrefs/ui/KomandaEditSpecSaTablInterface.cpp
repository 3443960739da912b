#include "cmdrefs/ui/KomandaEditSpecSaTablInterface.h"
#include "cmdrefs/ui/SpecifikatorSaTablicomDlg.h"

bool CKomandaEditSpecSaTablInterface::Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>&)
{
    return gfnIzmeniSpecifikatoreSaTablicom(OCArray<CId>(entiteti));
}

AKomandaEditInterface* CKomandaEditSpecSaTablInterface::Napravi()
{
    return new CKomandaEditSpecSaTablInterface;
}
