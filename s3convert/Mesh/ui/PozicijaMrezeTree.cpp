// The mesh position's entry in the tree window of the legacy objects.
#include "s3convert/Mesh/Mreza.h"
#include "s3convert/Mesh/MrezaUPreseku.h"
#include "s3convert/Mesh/PozicijaMreze.h"
#include "ui/CTreeCtrl.h"

namespace
{
HTREEITEM Stavka(CTreeCtrl* tree, const CString& tekst, HTREEITEM parent, DWORD_PTR podatak = 0)
{
    return tree->InsertItem(TVIF_TEXT | TVIF_PARAM, tekst, 0, 0, 0, 0, (LPARAM)podatak, parent, TVI_LAST);
}

// The entity's item with its handle; " stat: " when it cannot be made writable.
HTREEITEM StavkaEntiteta(CTreeCtrl* tree, AcDbObject& o, CString tekst, HTREEITEM parent)
{
    if (!tree) return nullptr;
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
    return Stavka(tree, tekst, parent, (DWORD_PTR)o.getDbHandle().value());
}
} // namespace

HTREEITEM ClMreza::AddToTree(CTreeCtrl* tree, HTREEITEM parent)
{
    return StavkaEntiteta(tree, *this, GetTreeText(), parent);
}

HTREEITEM ClMrezaUPreseku::AddToTree(CTreeCtrl* tree, HTREEITEM parent)
{
    return StavkaEntiteta(tree, *this, GetTreeText(), parent);
}

HTREEITEM ClPozicijaMreze::AddToTree(CTreeCtrl* tree, HTREEITEM parent)
{
    if (!tree) return nullptr;
    CString tekst = GetTreeText();
    if (!isWriteEnabled())
    {
        // Told when another holds the position open: it could not be changed from the tree.
        if (Acad::ErrorStatus es = upgradeOpen())
        {
            tekst += L" stat: ";
            tekst += acadErrorStatusText(es);
        }
        else
            downgradeOpen();
    }
    const HTREEITEM stavka = Stavka(tree, tekst, parent, (DWORD_PTR)getDbHandle().value());
    const struct
    {
        const wchar_t* naziv;
        const ClIdArray* niz;
    } grupe[] = {{L"M", &m_aMreza}, {L"MUP", &m_aMrezaUPreseku}};
    for (const auto& g : grupe)
    {
        const HTREEITEM grupa = Stavka(tree, g.naziv, stavka);
        for (int i = 0; i < g.niz->GetCount(); ++i)
        {
            AcDbObject* dete = nullptr;
            if (Acad::ErrorStatus es = acdbOpenObject(dete, g.niz->GetAt(i), AcDb::kForRead))
            {
                Stavka(tree, CString(L"Opening Error: ") + acadErrorStatusText(es), grupa);
                continue;
            }
            if (auto* m = dynamic_cast<ClMreza*>(dete))
                m->AddToTree(tree, grupa);
            else if (auto* u = dynamic_cast<ClMrezaUPreseku*>(dete))
                u->AddToTree(tree, grupa);
            dete->close();
        }
    }
    return stavka;
}
