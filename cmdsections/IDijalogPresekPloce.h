// What the slab section previews ask of their dialog: the selection, the cut entities and the
// remembered settings.
#pragma once

#include "classlib/CArray.h"
#include "entitystore/Id.h"

class IDijalogPresekPloce
{
public:
    virtual ~IDijalogPresekPloce() = default;

    // The selected record, -1 for none.
    virtual int DajIndeksSelektovanog() const = 0;
    // The cut entity of the selected record, an empty id for none.
    virtual CId DajIdSelektovanog() const = 0;
    // The cut entities of all records, in record order.
    virtual void DajIdoveEntiteta(CArray<CId>& ids) const = 0;
    // Whether the section is seen from the other side.
    virtual int DajObrniStranu() const = 0;
    // Whether the formwork is drawn.
    virtual bool CrtaSeOplata() const = 0;
    // Whether only the partial section is shown.
    virtual bool ParcijalniPresek() const = 0;
    virtual double MetaraPoJedinici() const = 0;
    // The covers left, right, top and bottom and the thickness.
    virtual void DajZastitneSlojeve(double& aLevo, double& aDesno, double& aGore, double& aDole,
                                    double& Dpl) const = 0;
};
