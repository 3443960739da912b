// The legacy specifier's entry in the tree window of the legacy objects.
#include "s3convert/Mesh/ui/StavkaStabla.h"
#include "s3convert/Spector/Specifikator.h"

HTREEITEM ClSpecifikator::AddToTree(CTreeCtrl* tree, HTREEITEM parent)
{
    return StavkaObjekta(tree, *this, GetTreeText(), parent);
}
