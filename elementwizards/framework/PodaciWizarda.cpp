#include "elementwizards/framework/PodaciWizarda.h"

#include "geometryzvx/primitives/Toler.h"

void CWizardPotporniZid::GetEdge(CDuz2d& ivica, int tip) const
{
    if (tip >= 0 && tip < kBrojIvica) ivica = m_iviceOplate[tip];
}

void CWizardPotporniZid::DajIviceZaKotiranje(OCArray<CDuz>& grupa1, OCArray<CDuz>& grupa2,
                                             OCArray<CDuz>& grupa3, OCArray<CDuz>& grupa4) const
{
    struct SIvica
    {
        bool uslovna;
        bool grupe[4];
    };
    static const SIvica kIvice[kBrojIvica] = {
        {false, {true, false, false, false}}, {true, {true, false, true, false}},
        {false, {true, false, true, false}},  {false, {false, false, true, false}},
        {false, {false, true, false, false}}, {true, {false, true, true, false}},
        {false, {false, true, false, false}}, {false, {false, false, false, true}},
    };
    OCArray<CDuz>* grupe[4] = {&grupa1, &grupa2, &grupa3, &grupa4};
    for (OCArray<CDuz>* g : grupe)
        g->RemoveAll();
    for (int i = 0; i < kBrojIvica; ++i)
    {
        CDuz2d ivica;
        GetEdge(ivica, i);
        const CDuz duz(CTacka(ivica.GetTeme1().GetX(), ivica.GetTeme1().GetY(), 0),
                       CTacka(ivica.GetTeme2().GetX(), ivica.GetTeme2().GetY(), 0));
        if (kIvice[i].uslovna && duz.Duzina() <= CToler::gDefltTol.GetTackaToler()) continue;
        for (int g = 0; g < 4; ++g)
            if (kIvice[i].grupe[g]) grupe[g]->Add(duz);
    }
}
