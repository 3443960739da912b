// What the mesh-in-section preview tells the dialog that embeds it, and what it asks of it.
#pragma once

#include "classlib/CArray.h"
#include "entitystore/Id.h"

class CGCMrezaUPresekuNotifier
{
public:
    virtual ~CGCMrezaUPresekuNotifier() = default;
    // The chosen segment of the line changed.
    virtual void PromenjenIzabraniSegment() = 0;
    // The geometry content was drawn: the segment lengths and OK follow the offset line.
    virtual void OsveziDuzineSegmenata() = 0;
};

// The mesh-in-section dialog as its preview sees it.
class CVlasnikPregledaMrezeUPreseku
{
public:
    virtual ~CVlasnikPregledaMrezeUPreseku() = default;
    // The edited meshes.
    virtual CArray<CId> const& DajIdoveEntiteta() const = 0;
    // The dialog's side points when all edited meshes share them, else −1.
    virtual int DajZajednickeBocneTacke() const = 0;
};

// The typical mesh-in-section dialog: told when the chosen typical polyline, segment or box
// changed; it reads them from the preview.
class IParentTipskaMrezaDlg
{
public:
    virtual ~IParentTipskaMrezaDlg() = default;
    virtual void SelectionChanged() = 0;
};
