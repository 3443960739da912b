#include "cmdbarseries/KomandaEditSerijeInterface.h"

std::vector<SPozivKukice>& gfnPoziviKukica()
{
    static std::vector<SPozivKukice> pozivi;
    return pozivi;
}
