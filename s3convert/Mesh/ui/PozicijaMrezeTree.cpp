// The mesh position's entry in the tree window of the legacy objects.
#include "s3convert/Mesh/Mreza.h"
#include "s3convert/Mesh/MrezaUPreseku.h"
#include "s3convert/Mesh/PozicijaMreze.h"
#include "s3convert/Mesh/ui/StavkaStabla.h"
#include "ui/CTreeCtrl.h"

// Fills the tree window from open database objects. A mesh position gets an item with two groups
// below it, M and MUP; each stored id is opened for read, handed to the child's own AddToTree and
// closed again. Object items go through StavkaObjekta, which probes whether the object can be made
// writable. Items hold handle values, not pointers, so closing the objects does not disturb them.
HTREEITEM StavkaStabla(CTreeCtrl* tree, const CString& tekst, HTREEITEM parent, DWORD_PTR podatak)
{
    return tree->InsertItem(TVIF_TEXT | TVIF_PARAM, tekst, 0, 0, 0, 0, (LPARAM)podatak, parent, TVI_LAST);
}

HTREEITEM StavkaObjekta(CTreeCtrl* tree, AcDbObject& o, CString tekst, HTREEITEM parent)
{
    if (!tree) return nullptr;
    // An object already open for write skips the probe, since the downgrade after it would take
    // away the caller's write access.
    if (!o.isWriteEnabled())
    {
        if (Acad::ErrorStatus es = o.upgradeOpen())
        {
            tekst += L" stat: ";
            tekst += acadErrorStatusText(es);
        }
        else
            o.downgradeOpen();
    }
    return StavkaStabla(tree, tekst, parent, (DWORD_PTR)o.getDbHandle().value());
}

HTREEITEM ClMreza::AddToTree(CTreeCtrl* tree, HTREEITEM parent)
{
    return StavkaObjekta(tree, *this, GetTreeText(), parent);
}

HTREEITEM ClMrezaUPreseku::AddToTree(CTreeCtrl* tree, HTREEITEM parent)
{
    return StavkaObjekta(tree, *this, GetTreeText(), parent);
}

HTREEITEM ClPozicijaMreze::AddToTree(CTreeCtrl* tree, HTREEITEM parent)
{
    // The group items below go through StavkaStabla, which uses the tree without checking it.
    if (!tree) return nullptr;
    // Told when another holds the position open: it could not be changed from the tree.
    const HTREEITEM stavka = StavkaObjekta(tree, *this, GetTreeText(), parent);
    const struct
    {
        const wchar_t* naziv;
        const ClIdArray* niz;
    } grupe[] = {{L"M", &m_aMreza}, {L"MUP", &m_aMrezaUPreseku}};
    for (const auto& g : grupe)
    {
        const HTREEITEM grupa = StavkaStabla(tree, g.naziv, stavka);
        for (int i = 0; i < g.niz->GetCount(); ++i)
        {
            AcDbObject* dete = nullptr;
            // A child that fails to open leaves its error text under the group, with data 0, and
            // the loop goes on; there is nothing to close.
            if (Acad::ErrorStatus es = acdbOpenObject(dete, g.niz->GetAt(i), AcDb::kForRead))
            {
                StavkaStabla(tree, CString(L"Opening Error: ") + acadErrorStatusText(es), grupa);
                continue;
            }
            // An object of neither class gets no item but is still closed.
            if (auto* m = dynamic_cast<ClMreza*>(dete))
                m->AddToTree(tree, grupa);
            else if (auto* u = dynamic_cast<ClMrezaUPreseku*>(dete))
                u->AddToTree(tree, grupa);
            dete->close();
        }
    }
    return stavka;
}
