// What the slab section preview asks of its dialog: the selection and the remembered settings.
#pragma once

class IDijalogPresekPloce
{
public:
    virtual ~IDijalogPresekPloce() = default;

    // The selected record, -1 for none.
    virtual int DajIndeksSelektovanog() const = 0;
    // Whether the formwork is drawn.
    virtual bool CrtaSeOplata() const = 0;
    // Whether only the partial section is shown.
    virtual bool ParcijalniPresek() const = 0;
    virtual double MetaraPoJedinici() const = 0;
    // The covers left, right, top and bottom and the thickness.
    virtual void DajZastitneSlojeve(double& aLevo, double& aDesno, double& aGore, double& aDole,
                                    double& Dpl) const = 0;
};
